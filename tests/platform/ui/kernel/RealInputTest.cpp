// Input as the window system delivers it reaches the controls' messages and handlers: clicks, double
// clicks and drags at client points, keys and Chinese text to the focused control, commands of the
// menu bar and of a pop-up menu by mouse and by keyboard, and the window manager's minimise and
// close. The window tests rely on each of these paths.
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/Panel.h"
#include "tests/support/RealInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test starts from a 400x300 form holding two panels and an edit. Log gathers strings from
// Left's handlers and from the tests' own handlers, so a test can compare the whole sequence at
// once. The controls are owned by Form and go with it in TearDown.
struct RealInputTest : testing::Test {
    TForm *Form = new TForm(Application);
    TPanel *Left = new TPanel(Form);
    TPanel *Right = new TPanel(Form);
    TEdit *Edit = new TEdit(Form);
    std::vector<std::string> Log;

    void SetUp() override
    {
        Form->SetBounds(40, 50, 400, 300);
        // Ownership by Form does not place a control in its window; SetParent does, and without it
        // the controls would get no input.
        for (TControl *c : std::initializer_list<TControl *>{Left, Right, Edit}) c->SetParent(Form);
        Left->SetBounds(10, 40, 150, 100);
        Right->SetBounds(200, 40, 150, 100);
        Edit->SetBounds(10, 200, 200, 24);
        // A logged entry is the button as a number, "double" when ssDouble is set, then the client
        // point. A right press at (20,30) logs "down 1 20,30", as the first test expects.
        Left->OnMouseDown = [this](TObject *, TMouseButton b, TShiftState s, int x, int y) {
            Log.push_back("down " + std::to_string(b) + (s & ssDouble ? " double " : " ") + std::to_string(x) + "," +
                          std::to_string(y));
        };
        Left->OnClick = [this](TObject *) { Log.push_back("click"); };
        Left->OnDblClick = [this](TObject *) { Log.push_back("dblclick"); };
        Form->Show();
        // The form is active before every test, so keys and menu shortcuts reach it.
        realinput::Activate(Form);
    }
    void TearDown() override
    {
        delete Form;
        realinput::Pump();
    }
};

TEST_F(RealInputTest, ClicksArriveAtTheClientPoint)
{
    realinput::Click(Left, Point(7, 9));
    realinput::Click(Left, Point(20, 30), Qt::RightButton);
    // A left press logs its down and then its click; the right press logs only its down.
    EXPECT_EQ(Log, (std::vector<std::string>{"down 0 7,9", "click", "down 1 20,30"}));
    Log.clear();
    realinput::DoubleClick(Left, Point(5, 5));
    // The first press of a double click comes through as a plain click. The second comes after
    // dblclick, with ssDouble set.
    EXPECT_EQ(Log, (std::vector<std::string>{"down 0 5,5", "click", "dblclick", "down 0 double 5,5"}));
}

TEST_F(RealInputTest, DragDropsOnTheTargetAtThePoint)
{
    // With dmAutomatic, a press on Left starts the drag; the test never starts it itself.
    Left->SetDragMode(dmAutomatic);
    // Right must accept in OnDragOver, or the drop never reaches OnDragDrop.
    Right->OnDragOver = [](TObject *, TObject *, int, int, TDragState, bool &accept) { accept = true; };
    Right->OnDragDrop = [this](TObject *, TObject *source, int x, int y) {
        // "? " marks a source other than Left; x,y are Right's client point.
        Log.push_back(std::string(source == Left ? "from left " : "? ") + std::to_string(x) + "," + std::to_string(y));
    };
    realinput::Drag(Left, Point(10, 10), Right, Point(30, 40));
    // Only the last entry is checked, because Left's OnMouseDown also logs the press that starts
    // the drag.
    EXPECT_EQ(Log.back(), "from left 30,40");
}

TEST_F(RealInputTest, KeysAndChineseTextReachTheFocusedControl)
{
    std::vector<int> keys;
    // Ctrl is folded in as 0x1000, so Ctrl+A ('A' = 65) logs 65 | 0x1000 = 4161 and can't be
    // mistaken for a plain A.
    Edit->OnKeyDown = [&](TObject *, int &key, TShiftState shift) { keys.push_back(key | (shift & ssCtrl ? 0x1000 : 0)); };
    Edit->SetFocus();
    realinput::Type("Ab 记事");
    realinput::Key(Qt::Key_Home);
    realinput::Key(Qt::Key_A, Qt::ControlModifier);
    realinput::Key(Qt::Key_Return);
    EXPECT_EQ(Edit->Text(), "Ab 记事");
    // SelLength counts characters: "Ab 记事" is 5 of them, though it is 9 bytes in UTF-8.
    EXPECT_EQ(Edit->SelLength(), 5);  // Ctrl+A selected it all
    // Only the last two key downs are checked, Ctrl+A then Return; how many downs the typing and
    // Home produce is left open.
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[keys.size() - 2], 'A' | 0x1000);
    EXPECT_EQ(keys.back(), VK_RETURN);
}

TEST_F(RealInputTest, MenuCommandsByMouseAndByKeyboard)
{
    // Each item is owned by the form and logs its caption when clicked, so the log names the
    // command that ran.
    auto item = [this](TMenuItem *parent, const char *caption) {
        auto *i = new TMenuItem(Form);
        i->SetCaption(caption);
        i->OnClick = [this, caption](TObject *) { Log.push_back(caption); };
        parent->Add(i);
        return i;
    };
    auto *bar = new TMainMenu(Form);
    TMenuItem *file = item(bar->Items(), "文件");
    item(file, "打开");
    TMenuItem *more = item(file, "更多");
    TMenuItem *deep = item(more, "深处");
    TMenuItem *disabled = item(file, "不可用");
    disabled->SetEnabled(false);
    TMenuItem *last = item(file, "最后");
    Form->SetMenu(bar);
    auto *popup = new TPopupMenu(Form);
    item(popup->Items(), "一");
    TMenuItem *two = item(popup->Items(), "二");
    Left->SetPopupMenu(popup);

    // Both ways run the same sequence on a cleared log, and `<< way` names the way that failed.
    for (realinput::MenuWay way : {realinput::ByMouse, realinput::ByKeyboard}) {
        Log.clear();
        realinput::Choose(deep, way);
        realinput::Choose(last, way);
        // With no point given, the right click lands on Left's centre: a 150x100 panel gives
        // 75,50, as the logged down shows.
        realinput::Click(Left, Qt::RightButton);
        realinput::Choose(two, way);
        EXPECT_EQ(Log, (std::vector<std::string>{"深处", "最后", "down 1 75,50", "二"})) << way;
    }
}

TEST_F(RealInputTest, WindowManagerMinimisesAndCloses)
{
    std::vector<WPARAM> commands;
    // The hook records the wParam of each WM_SYSCOMMAND and passes every message on to WndProc, so
    // the form behaves as before.
    Form->WindowProc = [&](TMessage &m) {
        if (m.Msg == WM_SYSCOMMAND) commands.push_back(m.WParam);
        Form->WndProc(m);
    };
    realinput::SetWindowState(Form, Qt::WindowMinimized);
    EXPECT_EQ(Form->WindowState(), wsMinimized);
    realinput::SetWindowState(Form, Qt::WindowNoState);
    EXPECT_EQ(Form->WindowState(), wsNormal);
    // With the close refused, CloseWindow reports false and the form stays shown. The SC_CLOSE
    // command is still heard.
    Form->OnCloseQuery = [](TObject *, bool &canClose) { canClose = false; };
    EXPECT_FALSE(realinput::CloseWindow(Form));
    EXPECT_TRUE(Form->Visible());
    // Restored from the task bar, the form hears the restore command too.
    EXPECT_EQ(commands, (std::vector<WPARAM>{SC_MINIMIZE, SC_RESTORE, SC_CLOSE}));
}

}  // namespace
