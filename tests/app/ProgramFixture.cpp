/*
 * Gives each test its own program folder with an empty note database, a fixed clock and screen,
 * and test registry folders, then drives the program as a user would. Every helper shares FDir,
 * FNow and the program's global forms and variables. SetUp must run before any Start, and TearDown
 * undoes the seams and releases the forms and the database. RestartLoggedInWith runs that whole
 * cycle again inside one test, so SetUp cannot assume it runs only once per test.
 */
#include "ProgramFixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPalette>
#include <QRegion>

#include <filesystem>

#include "app/FmAddTree.h"
#include "app/FmExit.h"
#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "app/FmMsg.h"
#include "app/Startup.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "notes/NoteSchema.h"
#include "platform/core/IniFile.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Registry.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/desktop/Screen.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/controls/TreeViewWidget.h"
#include "skin/controls/SkinSpeedButton.h"
#include "skin/frame/SkinFrame.h"
#include "tests/support/RealInput.h"

void ProgramFixture::SetUp()
{
    // An ASSERT here leaves SetUp early, which skips every seam below.
    ASSERT_TRUE(FDir.isValid());
    SetProgramDir(FDir.path().toStdString() + "/");
    ForceDirectories(Path("Structure"));
    // A test may start the program several times: each start finds a fresh folder.
    for (const char *file : {"DB\\Mossbrook.mdb", "Config.ini", "Structure\\Tree.tr", "Structure\\Pointer.tr"})
        DeleteFile(ProgramPath(file));
    // The four files were just deleted, so a repeated start gets a new, empty database rather than
    // the previous start's notes.
    CreateNoteDatabase(ProgramPath("DB\\Mossbrook.mdb"));
    SetRegistryFolders(Path("config"), Path("autostart"));
    SetScreenLayout(Rect(0, 0, 1280, 800), Rect(0, 0, 1280, 760));  // a 40-pixel task bar at the bottom
    // The clock lambda reads FNow on every call, so SetNow or FNow += EncodeTime(0, 0, 1, 0) moves
    // the program's time without a restart. The clock starts at 2011-04-06 09:30:00.
    FNow = EncodeDate(2011, 4, 6) + EncodeTime(9, 30, 0, 0);  // a Wednesday
    SetClock([this] { return FNow; });

    // These globals outlive a start, so leftovers from a start earlier in the same test would
    // otherwise leak into the next one.
    LoginPassword.clear();
    DBPath = ProgramPath("DB\\Mossbrook.mdb");
    AlarmBuffers.clear();
    AlarmCount = AlarmCountTemp = 0;
    CurrentAlarmID = 0;
    CurrentNodeID = -1;
    CurrentTitle.clear();
    FindIndex = 0;
    AddAsChild = false;
    AlarmPopupShown = false;
    MainWindowShown = true;
    RootBold = false;
    SoundOn = true;
    DragHorz = DragVert = DragActive = false;
    DragOriginX = DragOriginY = 0;
    LoggedIn = false;
    // The start leaves the main window hidden; tests show it themselves through ShowMainWindow.
    Application->ShowMainForm = false;
    Application->ResetTerminated();
    Application->Restore();  // a test that ended in the tray leaves the application minimised
    // As in a new run: no store and no reminder lists until the log-in makes them.
    ResetNodeTree();
    AlarmQueue.reset();
    AlarmShown.reset();
}

void ProgramFixture::TearDown()
{
    // The modal runner is cleared first, so no scripted log-in runs while the forms below are torn
    // down.
    Application->ModalRunner = nullptr;
    delete FM_Msg;
    delete Fm_Exit;
    delete Fm_AddTree;
    delete FM_Login;
    // The store is released before the main form is deleted, and Settle then delivers the deferred
    // deletions.
    ResetNodeTree();  // lets go of the test's database
    delete Fm_Main;
    Settle();
    ResetScreenLayout();
    SetRegistryFolders("", "");
    ResetClock();
    SetProgramDir("");
}

std::string ProgramFixture::Path(const std::string &relative) const { return FDir.path().toStdString() + "/" + relative; }

void ProgramFixture::WriteConfig(const std::string &text) { WriteFileAtomically(ProgramPath("Config.ini"), ToAnsi(text)); }

// The plain look writes only `more`, with no [Form] section.
void ProgramFixture::UseTheme(const std::string &name, const std::string &more)
{
    if (name.empty()) {
        WriteConfig(more);
        return;
    }
    namespace fs = std::filesystem;
    fs::create_directories(Path("Theme"));
    // The exists check lets several calls link the same theme once, as the loop over ThemeNames
    // does. create_directory_symlink would fail on a second link with the same name.
    if (!fs::exists(Path("Theme/" + name)))
        fs::create_directory_symlink(fs::path(MB_PROGRAM_DIR) / "Theme" / name, Path("Theme/" + name));
    // For example, name "X" gives "[Form]\r\nTheme=<program folder>Theme\X\skin.ini\r\n" followed
    // by `more`.
    WriteConfig("[Form]\r\nTheme=" + ProgramPath("Theme\\" + name + "\\skin.ini") + "\r\n" + more);
}

void ProgramFixture::RestartLoggedInWith(const std::string &theme, const std::string &more)
{
    // FDir stays the same folder. What makes it fresh is SetUp deleting the database, Config.ini
    // and the tree files.
    TearDown();
    SetUp();
    UseTheme(theme, more);
    StartLoggedIn();
    ShowMainWindow();
}

std::vector<std::string> ProgramFixture::EveryLook()
{
    // The first entry is always the plain look, so the list holds one more entry than ThemeNames.
    std::vector<std::string> looks = {""};
    for (const char *name : ThemeNames) looks.push_back(name);
    return looks;
}

std::string ProgramFixture::Config(const char *section, const char *key)
{
    return TIniFile(ProgramPath("Config.ini")).ReadString(section, key, "<none>");
}

void ProgramFixture::SetDatabasePassword(const std::string &password)
{
    auto query = NewNoteQuery();
    query->Connection().Open();
    // The database is opened here and changed with LoginPassword, which SetUp clears to empty.
    query->Connection().ChangePassword(password, LoginPassword);
}

void ProgramFixture::Start(std::function<void(TFM_Login *login)> user)
{
    // Only a TFM_Login form reaches `user`; any other modal form returns at once without acting.
    Application->ModalRunner = [user](TForm *form) {
        if (auto *login = dynamic_cast<TFM_Login *>(form); login && user)
            user(login);
    };
    StartProgram();
    // The runner is dropped after the start, so later modal windows are not scripted by this one.
    Application->ModalRunner = nullptr;
    Settle();
}

void ProgramFixture::TypeAndLogIn(TFM_Login *login, const std::string &password)
{
    realinput::Activate(login);
    realinput::Click(login->Ed_PD);
    // Ctrl+A followed by Backspace clears any text left in the box before typing.
    realinput::Key(Qt::Key_A, Qt::ControlModifier);  // whatever the box holds is typed over
    realinput::Key(Qt::Key_Backspace);
    realinput::Type(password);
    realinput::Key(Qt::Key_Return);
}

void ProgramFixture::StartLoggedIn()
{
    Start([](TFM_Login *login) { TypeAndLogIn(login, ""); });
    // A failed ASSERT only returns from this helper, so the calling test carries on unless it
    // checks for itself.
    ASSERT_TRUE(LoggedIn);
}

TTreeNode *ProgramFixture::AddEvent(const std::string &title, bool asChild, const std::string &alarmType,
                                    TDateTime alarmTime, const std::string &alarmDate)
{
    TTreeView &view = Fm_Main->TV->View();
    TTreeNode *selected = view.Selected();
    // Any non-empty alarm type switches the reminder on.
    uint8_t on = alarmType.empty() ? 0 : 1;
    if (asChild)
        GetNodeTree().AddChildNode(view, selected, 0, on, alarmTime, alarmDate, alarmType, title, selected->Data);
    else
        GetNodeTree().AddNode(view, selected, 0, on, alarmTime, alarmDate, alarmType, title,
                              selected && selected->Parent() ? selected->Parent()->Data : 0);
    // The result is whatever the tree selects after the add.
    return view.Selected();
}

TTreeNode *ProgramFixture::Node(const std::string &title)
{
    TTreeNodes &items = Fm_Main->TV->Items();
    // The search is linear over all items, and the first match wins.
    for (int i = 0; i < items.Count(); ++i)
        if (items.Item(i)->Text() == title)
            return items.Item(i);
    return nullptr;
}

void ProgramFixture::ShowMainWindow()
{
    Fm_Main->Show();
    realinput::Activate(Fm_Main);
}

TPoint ProgramFixture::At(TTreeNode *node)
{
    TreeViewWidget *tree = Fm_Main->TV->TreeWidget();
    // The node is scrolled into view first, so its visual rect is on screen.
    tree->ScrollTo(node);
    const QPoint centre = tree->viewport()->mapToGlobal(tree->VisualRect(node).center());
    return Fm_Main->TV->ScreenToClient(Point(centre.x(), centre.y()));
}

std::vector<TTreeNode *> ProgramFixture::Highlighted()
{
    TreeViewWidget *tree = Fm_Main->TV->TreeWidget();
    const QImage shot = tree->viewport()->grab().toImage();
    const QPalette palette = tree->viewport()->palette();
    std::vector<TTreeNode *> highlighted;
    TTreeNodes &items = Fm_Main->TV->Items();
    for (int i = 0; i < items.Count(); ++i) {
        // Past the caption's end the row shows only its background.
        const QRect row = tree->VisualRect(items.Item(i));
        // The sample point is one pixel inside the row's right edge, past the caption, where only
        // the row's background is drawn.
        const QPoint at(row.right() - 1, row.center().y());
        if (row.isNull() || !shot.rect().contains(at))
            continue;
        const QColor pixel = shot.pixelColor(at);
        // The style may shade its highlight slightly.
        auto near = [&](const QColor &colour) {
            // The match allows a total channel difference below 24. For example, (50,118,205)
            // against (48,120,200) differs by 2+2+5=9, which counts as highlighted.
            return qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) + qAbs(pixel.blue() - colour.blue()) < 24;
        };
        // Both the active and the inactive highlight count, so a window that has lost focus still
        // reports its selection.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            if (near(palette.color(group, QPalette::Highlight))) {
                highlighted.push_back(items.Item(i));
                break;
            }
    }
    return highlighted;
}

void ProgramFixture::ClickNode(TTreeNode *node, Qt::MouseButton button)
{
    realinput::Click(Fm_Main->TV, At(node), button);
}

void ProgramFixture::TypeInBody(const std::string &text)
{
    realinput::Activate(Fm_Main);
    realinput::Click(Fm_Main->RE_Text);
    realinput::Key(Qt::Key_End, Qt::ControlModifier);
    realinput::Type(text);
}

void ProgramFixture::ClickFrameButton(const std::string &name, TForm *form, TbsSkinFrame *frame)
{
    if (!form) {
        form = Fm_Main;
        frame = Fm_Main->BSF;
    }
    TbsActiveSkinObject *button = frame->ObjectByName(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->Visible) << name;
    const TRect r = button->ObjectRect;
    const TRect client = form->ClientRectInWindow();
    // Client coordinates of the button's centre: left of and above the client area.
    realinput::Click(form, Point((r.Left + r.Right) / 2 - client.Left, (r.Top + r.Bottom) / 2 - client.Top));
}

void ProgramFixture::OpenTrayMenu()
{
    // The fixed point (600,700) lies inside the 1280x760 work area that SetUp sets.
    Fm_Main->PM_Tray->Popup(600, 700);
    EXPECT_TRUE(realinput::PumpUntil([] { return Fm_Main->PM_Tray->IsShown(); })) << "the tray menu did not open";
}

void ProgramFixture::ClickOnText(TControl *label)
{
    realinput::Pump();  // the window is repainted and shaped again, as before the user sees it
    QWidget *widget = label->Widget();
    const QRegion shape = widget->window()->mask();
    // The scan goes row by row from the top-left corner. An empty mask means the window is not
    // shaped, so (0,0) is clicked.
    for (int y = 0; y < widget->height(); ++y)
        for (int x = 0; x < widget->width(); ++x)
            if (shape.isEmpty() || shape.contains(widget->mapTo(widget->window(), QPoint(x, y)))) {
                realinput::Click(label, Point(x, y));
                return;
            }
    ADD_FAILURE() << "no stroke of the text lies in the window's shape";
}

// The timer handler is called directly, so each tick happens exactly when the test asks for it.
void ProgramFixture::Tick() { Fm_Main->TM_Alarm->OnTimer(Fm_Main->TM_Alarm); }

void ProgramFixture::RunSlideIn()
{
    // The loop stops after 1000 steps, when the timer disables itself, or when FM_Msg becomes
    // null, so a slide that never ends cannot hang the test.
    for (int step = 0; FM_Msg && FM_Msg->TM_Show->Enabled() && step < 1000; ++step)
        FM_Msg->TM_ShowTimer(FM_Msg->TM_Show);
}

void ProgramFixture::RunSlideOut()
{
    for (int step = 0; FM_Msg && FM_Msg->TM_Close->Enabled() && step < 1000; ++step)
        FM_Msg->TM_CloseTimer(FM_Msg->TM_Close);
    Settle();
}

void ProgramFixture::Settle()
{
    // Three rounds are made because deleting one window can post further events. Deferred
    // deletions are sent explicitly, since processEvents does not deliver them on its own.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
