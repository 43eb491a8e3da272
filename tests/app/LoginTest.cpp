// The log-in before the message loop: automatic and modal paths, the database's answers, the two
// check boxes, the remembered password and the acknowledged list read back after a log-in.
#include "ProgramFixture.h"

#include <QImage>
#include <QPixmap>
#include <QCursor>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <unistd.h>
#include "tests/support/RealInput.h"

#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "app/FmPW.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/db/Connection.h"
#include "platform/db/CreateDatabase.h"
#include "platform/db/Query.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Image.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "skin/controls/SkinButton.h"

namespace {

class LoginTest : public ProgramFixture {};

TEST_F(LoginTest, LogInFlows)
{
    struct Case {
        const char *name;
        const char *config;        // Config.ini before the start
        const char *dbPassword;    // the database's password
        const char *typed;         // what the user types when the window opens; nullptr: closes it
        bool windowOpens;          // the modal window was shown
        const char *boxOnOpen;     // the password box when it opened
        std::vector<std::string> messages;
        bool loggedIn, mainShown;  // the outcome, and whether the main window shows at the loop
    } cases[] = {
        {"automatic, right", "[Setting]\r\nAutoRun=1\r\nAutoPS=1\r\nPS=6162630D0A\r\n", "abc", nullptr, false, "", {}, true, false},
        {"automatic, wrong", "[Setting]\r\nAutoRun=1\r\nAutoPS=1\r\nPS=78790D0A\r\n", "abc", "abc", true, "xy",
         {"密码错误，请重新输入！"}, true, true},
        {"automatic without remembered", "[Setting]\r\nAutoRun=1\r\nPS=6162630D0A\r\n", "abc", "abc", true, "", {}, true, true},
        {"manual, wrong then closed", "", "abc", "nope", true, "", {"密码错误，请重新输入！"}, false, false},
        {"manual, empty password", "", "", "", true, "", {}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (*c.config)
            WriteConfig(c.config);
        if (*c.dbPassword)
            SetDatabasePassword(c.dbPassword);
        bool opened = false;
        std::string boxOnOpen;
        const char *typed = c.typed;
        Start([&](TFM_Login *login) {
            opened = true;
            boxOnOpen = login->Ed_PD->Text();
            if (typed)
                TypeAndLogIn(login, typed);
        });
        EXPECT_EQ(opened, c.windowOpens);
        EXPECT_EQ(boxOnOpen, c.boxOnOpen);
        EXPECT_EQ(dialogs.MessageTexts(), c.messages);
        EXPECT_EQ(LoggedIn, c.loggedIn);
        if (c.loggedIn) {
            EXPECT_FALSE(Application->Terminated());
            EXPECT_EQ(Application->ShowMainForm, c.mainShown);
            EXPECT_EQ(MainWindowShown, c.mainShown);
            EXPECT_TRUE(tray.Visible());  // the data loading shows the tray icon
            EXPECT_TRUE(GetNodeTree().Query->Active());
        } else {
            EXPECT_TRUE(Application->Terminated());  // closing without success ends the program
            EXPECT_FALSE(tray.Visible());
        }
        dialogs.Clear();
    }
}

TEST_F(LoginTest, MissingOrBusyDatabase)
{
    // A missing file, or a folder in its place: pressing 登陆 says which file and why, then what to
    // do, the system's text last; the window stays for another try.
    const std::string database = ProgramPath("DB\\Mossbrook.mdb");
    const std::string hint = "请确认数据库文件在程序文件夹的 DB 文件夹中。";
    const struct {
        bool folder;
        const char *cause;
        const char *detail;
    } cases[] = {{false, "：文件或它所在的文件夹不存在。", "No such file or directory"},
                 {true, "：这是一个文件夹，不是文件。", "Is a directory"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cause);
        DeleteFile(database);
        if (c.folder) {
            ASSERT_TRUE(ForceDirectories(database));
        }
        bool stays = false;
        Start([&](TFM_Login *login) {
            realinput::Activate(login);
            realinput::Click(login->BT_Login);
            stays = login->Visible();
        });
        EXPECT_TRUE(stays);
        ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
        EXPECT_EQ(dialogs.MessageTexts()[0],
                  "无法打开数据库文件 [" + database + "]" + c.cause + hint + "\n详细信息：" + c.detail);
        EXPECT_EQ(dialogs.LastMessage().Icon, DialogIcon::Error);
        EXPECT_FALSE(LoggedIn);
        TearDown();
        if (c.folder)
            ::rmdir(database.c_str());
        SetUp();
        dialogs.Clear();
    }

    auto holder = NewNoteQuery();  // another process holds the file
    holder->Connection().Open();
    Start([](TFM_Login *login) { TypeAndLogIn(login, ""); });
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"数据库文件正在被使用，无法验证密码！"});
    EXPECT_EQ(dialogs.LastMessage().Icon, DialogIcon::Warning);
    EXPECT_FALSE(LoggedIn);
}

// Another program's database with a table named `main` once logged in, opened an empty main window
// on which adding failed, and called the file damaged in English.
TEST_F(LoginTest, AnotherProgramsTableMainIsRefusedAndLeftAsItWas)
{
    const std::string database = ProgramPath("DB\\Mossbrook.mdb");
    DeleteFile(database);
    ASSERT_TRUE(CreateDatabase(database, "CREATE TABLE main (id INTEGER PRIMARY KEY, name TEXT, body BLOB);"
                                         "INSERT INTO main (name) VALUES ('not a note')"));
    const std::string bytes = ReadFileBytes(database);
    bool stays = false;
    Start([&](TFM_Login *login) {
        TypeAndLogIn(login, "");
        stays = login->Visible();
    });
    EXPECT_TRUE(stays);
    EXPECT_FALSE(LoggedIn);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"数据库文件 [" + database +
                                                               "] 不是 Mossbrook 数据库（表 main 不是事件表：没有列 pid）！"
                                                               "文件保持原样，未被改写。"});
    EXPECT_EQ(ReadFileBytes(database), bytes);
}

TEST_F(LoginTest, CheckBoxesAndTheRememberedPassword)
{
    Start([&](TFM_Login *login) {
        realinput::Click(login->CB_Auto);  // ticks "记住密码" too
        EXPECT_TRUE(login->CB_Auto->Checked());
        EXPECT_TRUE(login->CB_PS->Checked());
        EXPECT_EQ(Config("Setting", "AutoRun"), "1");
        EXPECT_EQ(Config("Setting", "AutoPS"), "1");
        realinput::Click(login->CB_PS);
        EXPECT_TRUE(login->CB_Auto->Checked());
        EXPECT_EQ(Config("Setting", "AutoPS"), "0");
        realinput::Click(login->CB_PS);
        TypeAndLogIn(login, "");
    });
    ASSERT_TRUE(LoggedIn);
    EXPECT_EQ(Config("Setting", "PS"), "0D0A");  // the empty password: only CR LF
}

TEST_F(LoginTest, TheSettingsButtonOpensOneSettingsWindowAndHoldsTheLogIn)
{
    TFM_PW *opened = nullptr;
    bool loggedInMeanwhile = true;
    Start([&](TFM_Login *login) {
        realinput::Click(login->BT_Setting);
        opened = FM_PW;
        realinput::Click(login->BT_Setting);
        EXPECT_EQ(FM_PW, opened);
        TypeAndLogIn(login, "");  // nothing while the settings window is open
        loggedInMeanwhile = LoggedIn;
        realinput::CloseWindow(FM_PW);
        Settle();
        TypeAndLogIn(login, "");
    });
    EXPECT_NE(opened, nullptr);
    EXPECT_FALSE(loggedInMeanwhile);
    EXPECT_TRUE(LoggedIn);
}

TEST_F(LoginTest, TheAcknowledgedListOfTodayIsReadBack)
{
    WriteConfig("[Date]\r\nNow=2011/4/6\r\n[Call Setting]\r\nCalled=370D0A31320D0A\r\n");
    StartLoggedIn();
    EXPECT_EQ(AlarmShown->Text(), "7\r\n12\r\n");
}

TEST_F(LoginTest, AnUndecodablePictureShowsNoneAndTheProgramStarts)
{
    WriteFileAtomically(Path("login.jpg"), "not a picture");
    WriteConfig("[Form]\r\nSkin=" + Path("login.jpg") + "\r\n");
    bool empty = false;
    Start([&](TFM_Login *login) {
        empty = login->Image1->Picture().Empty();
        TypeAndLogIn(login, "");
    });
    EXPECT_TRUE(empty);
    EXPECT_TRUE(LoggedIn);
}

// The prompt once stood in an opaque grey box over the log-in picture.
TEST_F(LoginTest, ThePromptIsDrawnOverThePicture)
{
    QImage red(186, 466, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.setPixel(0, 465, qRgb(255, 255, 255));  // the picture's transparent colour, taken from this corner
    ASSERT_TRUE(red.save(QString::fromStdString(Path("login.bmp")), "BMP"));
    WriteConfig("[Form]\r\nSkin=" + Path("login.bmp") + "\r\n");
    int red_pixels = 0, other_pixels = 0, pixels = 0;
    Start([&](TFM_Login *login) {
        login->Show();
        Settle();
        const TLabel *label = login->Label1;
        const QImage shown = login->ClientWidget()->grab().toImage();
        for (int y = label->Top(); y < label->Top() + label->Height(); ++y)
            for (int x = label->Left(); x < label->Left() + label->Width(); ++x) {
                const QColor c = shown.pixelColor(x * shown.width() / login->ClientWidth(), y * shown.height() / login->ClientHeight());
                ++pixels;
                if (c == QColor(Qt::red))
                    ++red_pixels;
                else if (c.red() < 128 || c.green() > 128)
                    ++other_pixels;  // the text (dark), or a box of another colour
            }
        TypeAndLogIn(login, "");
    });
    EXPECT_GT(red_pixels, pixels / 2) << "the picture shows around the text";
    EXPECT_GT(other_pixels, 0) << "the text is drawn";
}

TEST_F(LoginTest, OnlyTheLogInWindowShowsBeforeTheLoopAndItsPictureDragsIt)
{
    bool mainVisible = true, topMost = false;
    int left = 0;
    std::string caption;
    TPoint before, after, afterRightPress;
    Start([&](TFM_Login *login) {
        mainVisible = Fm_Main->Visible();
        topMost = login->FormStyle() == fsStayOnTop;
        caption = login->Caption();
        left = login->Left();
        // A right press starts no drag; a left one does, and moving with it held moves the window
        // under the pointer, which stays on its grip. The moves carry the points the window system
        // reports: a pointer still on the screen while the window moves.
        QWindow *window = login->Widget()->windowHandle();
        const TPoint grip = login->Image1->ClientToScreen(Point(10, 10));
        auto pointer = [&](int dx, int dy) {
            const QPoint screen(grip.X + dx, grip.Y + dy);
            QCursor::setPos(screen);
            return window->mapFromGlobal(screen);
        };
        QTest::mouseMove(window, pointer(0, 0));
        QTest::mousePress(window, Qt::RightButton, {}, pointer(0, 0));
        QTest::mouseMove(window, pointer(20, 20));
        QTest::mouseRelease(window, Qt::RightButton, {}, pointer(20, 20));
        realinput::Pump();
        afterRightPress = TPoint{login->Left(), login->Top()};
        before = afterRightPress;
        realinput::Drag(login->Image1, Point(10, 10), login->Image1, Point(25, 7));
        const QPoint end = QCursor::pos();
        EXPECT_EQ(login->Image1->ScreenToClient(Point(end.x(), end.y())), Point(10, 10));  // still on its grip
        QTest::mouseMove(window, pointer(80, 80));  // button up: stays
        realinput::Pump();
        after = TPoint{login->Left(), login->Top()};
        TypeAndLogIn(login, "");
    });
    EXPECT_FALSE(mainVisible);
    EXPECT_TRUE(topMost);
    EXPECT_EQ(caption, "Mossbrook");
    EXPECT_EQ(left, 1280 - (186 + 6) - 20);  // the client and the frame's borders
    EXPECT_EQ(afterRightPress.X, left);
    EXPECT_EQ(after.X, before.X + 15);
    EXPECT_EQ(after.Y, before.Y - 3);

    // The automatic log-in shows nothing at all: the program starts in the tray.
    TearDown();
    SetUp();
    WriteConfig("[Setting]\r\nAutoRun=1\r\nAutoPS=1\r\nPS=0D0A\r\n");
    Start();
    ASSERT_TRUE(LoggedIn);
    EXPECT_EQ(FM_Login, nullptr);
    EXPECT_FALSE(Fm_Main->Visible());
    EXPECT_FALSE(Application->ShowMainForm);
}

}  // namespace
