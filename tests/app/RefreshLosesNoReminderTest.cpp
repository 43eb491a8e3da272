// A reload from the database empties the reminder queue: every reminder it held, shown or waiting
// and not acknowledged, comes back and can still be acknowledged the same day.
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include "app/FmMain.h"
#include "app/FmMsg.h"
#include "appvars/WrenReg.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TreeView.h"
#include "platform/ui/menus/Menus.h"

#include <set>

namespace {

class RefreshLosesNoReminderTest : public ProgramFixture {
protected:
    // The reminder windows that come within a few ticks, each clicked once it has risen; the ids
    // of those shown.
    std::set<int> ClickEveryReminderThatComes()
    {
        std::set<int> shown;
        for (int tick = 0; tick < 6; ++tick) {
            FNow += EncodeTime(0, 0, 1, 0);
            Tick();
            if (!FM_Msg)
                continue;
            RunSlideIn();
            shown.insert(CurrentAlarmID);
            ClickOnText(FM_Msg->Lb_Node);
            RunSlideOut();
        }
        return shown;
    }
    std::set<std::string> Called()
    {
        std::string hex = Config("Call Setting", "Called");
        std::set<std::string> ids;
        if (hex == "<none>")
            return ids;
        std::string id;
        for (size_t i = 0; i + 1 < hex.size(); i += 2) {
            char byte = static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
            if (byte == '\r' || byte == '\n') {
                if (!id.empty())
                    ids.insert(id);
                id.clear();
            } else {
                id += byte;
            }
        }
        return ids;
    }
};

TEST_F(RefreshLosesNoReminderTest, AShownAndAWaitingReminderBothComeBackAndAreAcknowledged)
{
    StartLoggedIn();
    ShowMainWindow();
    const int shownId = AddEvent("喝水", false, "day", EncodeTime(9, 31, 0, 0))->Data;
    const int waitingId = AddEvent("开会", false, "custom", EncodeDate(2011, 4, 7) + EncodeTime(9, 32, 0, 0))->Data;
    SetNow(EncodeDate(2011, 4, 7) + EncodeTime(9, 40, 0, 0));  // the next day, both late
    Tick();
    ASSERT_NE(FM_Msg, nullptr);
    RunSlideIn();
    ASSERT_EQ(AlarmQueue->Count(), 2);

    dialogs.Answer(mrYes);  // "你确定要从数据库刷新列表吗？"
    realinput::Choose(Fm_Main->N10);
    ASSERT_EQ(dialogs.MessageTexts().back(), "刷新数据成功！");
    ASSERT_NE(FM_Msg, nullptr);  // the window shown before the reload is still up
    ClickOnText(FM_Msg->Lb_Node);  // its id was emptied from the queue: not an acknowledgement
    RunSlideOut();

    EXPECT_EQ(ClickEveryReminderThatComes(), (std::set<int>{shownId, waitingId}));
    EXPECT_EQ(Called(), (std::set<std::string>{IntToStr(shownId), IntToStr(waitingId)}));
    EXPECT_EQ(AlarmQueue->Count(), 0);
}

}  // namespace
