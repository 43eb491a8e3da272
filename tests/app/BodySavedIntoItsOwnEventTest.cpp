// Every save of the editor's body goes to the event whose body the editor holds. While the save
// question for event A is open the selection already stands on the next event B; whatever saves
// then (the question itself, the save button, the exit, a log-out) must store into A and leave B's
// own body alone.
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include "app/FmMain.h"
#include "app/FmMsg.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/desktop/Session.h"

#include <QCoreApplication>

#include <csignal>
#include <functional>

namespace {

const char *const Question = "[A] 的内容已更改，需要保存吗？";

// The dialog seam while it lives: the first time the save question opens, `WhileAsked` runs, as an
// event reaching the program during the question's own message loop; then the scripted answer.
class QuestionScript : public DialogScript {
public:
    std::function<void()> WhileAsked;
    int ShowMessageBox(const MessageRequest &request) override
    {
        if (request.Text == Question && WhileAsked)
            std::exchange(WhileAsked, nullptr)();
        return DialogScript::ShowMessageBox(request);
    }
};

std::string StoredBody(int id)
{
    struct Body : TEditorLines {
        std::string text;
        void Clear() override { text.clear(); }
        void LoadFromStream(TStream &s) override { text = s.ReadAll(); }
    } body;
    GetNodeTree().GetNode(id, body);
    return body.text;
}

bool Holds(const std::string &body, const std::string &text) { return body.find(text) != std::string::npos; }

struct SavePath {
    const char *Name;
    bool BViaReminder;               // A is left by "查看详情" on B's reminder, not by a click on B
    std::function<void()> WhileAsked;
    std::vector<int> Answers;        // in the order the boxes open (nested ones first)
};

class BodySavedIntoItsOwnEventTest : public ProgramFixture, public testing::WithParamInterface<SavePath> {};

}  // namespace

TEST_P(BodySavedIntoItsOwnEventTest, TheTypedTextGoesToTheEditedEventAndTheNextKeepsItsOwn)
{
    const SavePath &path = GetParam();
    ForceDirectories(Path("Sound"));
    WriteFileAtomically(ProgramPath("Sound\\ShortMessage.wav"), "RIFF");
    StartLoggedIn();
    ShowMainWindow();
    const int a = AddEvent("A")->Data;
    const int b = path.BViaReminder ? AddEvent("B", false, "day", EncodeTime(9, 31, 0, 0))->Data : AddEvent("B")->Data;
    ClickNode(Node("B"));
    TypeInBody("own body of B");
    realinput::Click(Fm_Main->TB_Save);
    ClickNode(Node("A"));
    TypeInBody("typed in A");
    if (path.BViaReminder) {
        SetNow(EncodeDate(2011, 4, 6) + EncodeTime(9, 31, 0, 0));
        Tick();
        RunSlideIn();
        ASSERT_NE(FM_Msg, nullptr);
    }

    QuestionScript script;
    script.WhileAsked = path.WhileAsked;
    for (int answer : path.Answers)
        script.Answer(answer);
    WatchSessionEnd();
    if (path.BViaReminder)
        ClickOnText(FM_Msg->LB_Detail);
    else
        ClickNode(Node("B"));

    ASSERT_FALSE(script.MessageTexts().empty());
    EXPECT_EQ(script.MessageTexts().back(), Question) << "A was left through the question";
    EXPECT_TRUE(Holds(StoredBody(a), "typed in A")) << path.Name;
    EXPECT_TRUE(Holds(StoredBody(b), "own body of B")) << path.Name;
    EXPECT_FALSE(Holds(StoredBody(b), "typed in A")) << path.Name;
}

namespace {

void ExitFromTheTray()
{
    Fm_Main->PM_Tray->Popup(600, 700);  // the tray's menu still opens
    ASSERT_TRUE(realinput::PumpUntil([] { return Fm_Main->PM_Tray->IsShown(); }));
    realinput::Choose(Fm_Main->N3);
}

void LogOut()
{
    std::raise(SIGTERM);
    for (int i = 0; i < 100 && !Application->Terminated(); ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(Application->Terminated());
}

const SavePath SavePaths[] = {
    {"Question", false, nullptr, {mrYes}},
    {"QuestionAfterDetail", true, nullptr, {mrYes}},
    {"SaveButton", false, [] { realinput::Click(Fm_Main->TB_Save); }, {mrNo}},
    {"TrayExit", false, ExitFromTheTray, {mrYes /* exit */, mrYes /* save at the close */, mrNo /* the first question */}},
    {"LogOut", false, LogOut, {mrNo}},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(EverySavePath, BodySavedIntoItsOwnEventTest, testing::ValuesIn(SavePaths),
                         [](const testing::TestParamInfo<SavePath> &info) { return std::string(info.param.Name); });
