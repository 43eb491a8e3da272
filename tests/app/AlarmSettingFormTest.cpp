// The reminder controls shared by the add-event and change-reminder windows: enabling per type, the
// builder of the stored values for every type, the validation warnings, the minute box's checks and
// filling the controls from a stored reminder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QClipboard>
#include <QLineEdit>

#include <memory>

#include "app/FmAddTree.h"
#include "app/FmAlarm.h"
#include "platform/core/DateTime.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/DateTimePicker.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "skin/controls/SkinSpeedButton.h"
#include "tests/support/RealInput.h"

namespace {

// The user picks entry `index` of a combo box from its list.
void Choose(TComboBox *box, int index) { realinput::Pick(box, index); }

// The user selects what an editable combo box holds and types `text` over it (Delete empties it).
void TypeInto(TComboBox *box, const std::string &text)
{
    realinput::Click(box);
    realinput::Key(Qt::Key_A, Qt::ControlModifier);
    realinput::Key(Qt::Key_Delete);
    realinput::Type(text);
}

// The user pastes `text` over what an editable combo box holds.
void PasteInto(TComboBox *box, const std::string &text)
{
    QApplication::clipboard()->setText(QString::fromStdString(text));
    realinput::Click(box);
    realinput::Key(Qt::Key_A, Qt::ControlModifier);
    realinput::Key(Qt::Key_V, Qt::ControlModifier);
}

// The user clicks the date box's year and types the date; each complete part moves on to the next
// (a month "1" waits for a second digit: not used here). A disabled box takes no key, so there the date stands for one left in it from before.
void EnterDate(TDateTimePicker *box, int year, int month, int day)
{
    if (!box->Enabled()) {
        box->SetDate(EncodeDate(year, month, day));
        return;
    }
    realinput::Click(box, Point(8, box->ClientHeight() / 2));
    realinput::Type(std::to_string(year));
    realinput::Type(std::to_string(month));
    realinput::Type(std::to_string(day));
    EXPECT_EQ(box->Date(), EncodeDate(year, month, day));
}

class AlarmSettingFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetClock([] { return EncodeDate(2011, 4, 6) + EncodeTime(9, 30, 0, 0); });
        form = new TFm_Alarm(Application);
        form->Show();
        realinput::Activate(form);
    }
    void TearDown() override
    {
        delete form;
        ResetClock();
    }

    TFm_Alarm *form = nullptr;
    DialogScript dialogs;
};

TEST_F(AlarmSettingFormTest, DesignedStateAndTheReminderBox)
{
    EXPECT_FALSE(form->CB_Confirm->Checked());
    for (TWinControl *c : {static_cast<TWinControl *>(form->Cb_Type), static_cast<TWinControl *>(form->Cb_Par),
                           static_cast<TWinControl *>(form->DTP), static_cast<TWinControl *>(form->Cb_HH),
                           static_cast<TWinControl *>(form->CB_MI), static_cast<TWinControl *>(form->Cb_cfm)})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    ASSERT_EQ(form->Cb_HH->Items().Count(), 24);
    EXPECT_EQ(form->Cb_HH->Items()[0], "06");
    EXPECT_EQ(form->Cb_HH->Items()[18], "00");
    EXPECT_EQ(form->Cb_HH->Items()[23], "05");
    EXPECT_EQ(form->Cb_HH->Text(), "10");
    EXPECT_EQ(form->CB_MI->Items().Count(), 12);
    EXPECT_EQ(form->CB_MI->Items()[11], "55");
    EXPECT_EQ(form->CB_MI->Text(), "00");
    EXPECT_EQ(form->Cb_Type->Items().Count(), 7);
    EXPECT_EQ(form->Cb_Type->ItemIndex(), -1);

    realinput::Click(form->CB_Confirm);
    EXPECT_TRUE(form->Cb_Type->Enabled());
    Choose(form->Cb_Type, atDay);
    realinput::Click(form->CB_Confirm);  // unticking disables only the type box
    EXPECT_FALSE(form->Cb_Type->Enabled());
    EXPECT_TRUE(form->Cb_HH->Enabled());
}

TEST_F(AlarmSettingFormTest, EnablingPerType)
{
    struct Row {
        int type;
        bool dtp, par, time, workdays;
        int parItems;
    };
    const Row rows[] = {
        {atMinute, false, false, false, true, 0}, {atHour, false, false, false, true, 0},
        {atDay, false, false, true, true, 0},     {atWeek, false, true, true, true, 7},
        {atMonth, false, true, true, true, 31},   {atYear, true, false, true, false, -1},
        {atCustom, true, false, true, false, -1},
    };
    realinput::Click(form->CB_Confirm);
    for (const Row &r : rows) {
        if (r.type == atYear) Choose(form->Cb_Type, atMonth);  // fill the parameter list first
        EnterDate(form->DTP, 2000, 12, 1);
        Choose(form->Cb_Type, r.type);
        SCOPED_TRACE(AlarmTypeCaptions[r.type]);
        EXPECT_EQ(form->DTP->Enabled(), r.dtp);
        EXPECT_EQ(form->Cb_Par->Enabled(), r.par);
        EXPECT_EQ(form->Cb_HH->Enabled(), r.time);
        EXPECT_EQ(form->CB_MI->Enabled(), r.time);
        EXPECT_EQ(form->Cb_cfm->Enabled(), r.workdays);
        if (r.parItems > 0) {
            EXPECT_EQ(form->Cb_Par->Items().Count(), r.parItems);
            EXPECT_EQ(form->Cb_Par->ItemIndex(), -1);  // refilling clears the choice
        }
        if (r.dtp) {
            EXPECT_EQ(form->DTP->Date(), EncodeDate(2011, 4, 6));  // today
        }
    }
    Choose(form->Cb_Type, atWeek);
    EXPECT_EQ(form->Cb_Par->Items()[0], "周一");
    EXPECT_EQ(form->Cb_Par->Items()[6], "周日");
    Choose(form->Cb_Par, 2);
    Choose(form->Cb_Type, atMonth);
    EXPECT_EQ(form->Cb_Par->ItemIndex(), -1);  // a choice made before the refill goes with the old list
}

TEST_F(AlarmSettingFormTest, BuilderForEveryType)
{
    struct Row {
        int type;
        int par;  // index into the parameter list, -1 none
        const char *word;
        const char *parText;
        TDateTime time;
    };
    const TDateTime nineOFive = EncodeTime(9, 5, 0, 0);
    const TDateTime march3 = EncodeDate(2012, 3, 3) + nineOFive;
    const Row rows[] = {
        {atMinute, -1, "minute", "", -7},      {atHour, -1, "hour", "", -7},
        {atDay, -1, "day", "", nineOFive},     {atWeek, 2, "week", "周三", nineOFive},
        {atMonth, 30, "month", "31", nineOFive}, {atYear, -1, "year", "", march3},
        {atCustom, -1, "custom", "", march3},
    };
    realinput::Click(form->CB_Confirm);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.word);
        Choose(form->Cb_Type, r.type);
        if (r.par >= 0) Choose(form->Cb_Par, r.par);
        EnterDate(form->DTP, 2012, 3, 3);
        if (form->Cb_HH->Enabled()) {
            Choose(form->Cb_HH, form->Cb_HH->Items().IndexOf("09"));
            Choose(form->CB_MI, form->CB_MI->Items().IndexOf("05"));
        }
        std::string word, par;
        TDateTime time = -7;  // what the caller put in stays for the types without a time
        EXPECT_TRUE(form->CheckAlarmInput());
        form->GetAlarmSetting(word, par, time);
        EXPECT_EQ(word, r.word);
        EXPECT_EQ(par, r.parText);
        EXPECT_NEAR(time, r.time, 1e-9);
    }

    realinput::Click(form->CB_Confirm);  // off: nothing is built, whatever the controls show
    std::string word = "keep", par = "keep";
    TDateTime time = 1;
    form->GetAlarmSetting(word, par, time);
    EXPECT_EQ(word, "keep");
    EXPECT_EQ(time, 1);
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(AlarmSettingFormTest, ValidationWarnsAndKeepsTheWindowOpen)
{
    realinput::Click(form->CB_Confirm);
    struct Row {
        std::function<void()> arrange;
        const char *warning;
    };
    const Row rows[] = {
        {[] {}, "提醒类型不能为空！"},
        {[&] { Choose(form->Cb_Type, atWeek); }, "提醒参数不能为空！"},
        {[&] { Choose(form->Cb_Type, atMonth); }, "提醒参数不能为空！"},
        {[&] { Choose(form->Cb_Type, atDay); TypeInto(form->CB_MI, ""); }, "请输入0到59之间的数字！"},
        {[&] { Choose(form->Cb_Type, atYear); form->CB_MI->SetText("60"); }, "请输入0到59之间的数字！"},  // no key gives these:
        {[&] { Choose(form->Cb_Type, atCustom); form->CB_MI->SetText("5x"); }, "请输入0到59之间的数字！"},  // the box refuses them
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.warning);
        dialogs.Clear();
        r.arrange();
        realinput::Click(form->BT_OK);  // stops before anything reaches the note store
        ASSERT_EQ(dialogs.MessageTexts(), std::vector<std::string>{r.warning});
        EXPECT_EQ(dialogs.LastMessage().Icon, DialogIcon::Warning);
        EXPECT_TRUE(form->Visible());
        EXPECT_EQ(Fm_Alarm, nullptr);
    }
    realinput::Click(form->CB_Confirm);  // with the reminder off nothing is checked
    EXPECT_TRUE(form->CheckAlarmInput());
}

TEST_F(AlarmSettingFormTest, EnterConfirmsAndEscapeCloses)
{
    realinput::Click(form->CB_Confirm);
    dialogs.Clear();
    realinput::Key(Qt::Key_Return);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"提醒类型不能为空！"}) << "Enter is the OK button";
    EXPECT_TRUE(form->Visible());
    bool closed = false;
    form->OnClose = [&closed](TObject *, TCloseAction &action) {
        closed = true;
        action = caHide;  // the fixture frees it
    };
    realinput::Key(Qt::Key_Escape);
    EXPECT_TRUE(closed) << "Escape closes the window";
    EXPECT_FALSE(form->Visible());
}

TEST_F(AlarmSettingFormTest, MinuteBoxTakesDigitsOnlyAndAtMost59)
{
    realinput::Click(form->CB_Confirm);
    Choose(form->Cb_Type, atDay);
    TypeInto(form->CB_MI, "1");  // the box completes it from its list: "10", the "0" selected
    EXPECT_EQ(form->CB_MI->Text(), "10");
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Backspace, Qt::Key_Colon, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        dialogs.Clear();
        realinput::Key(key);
        EXPECT_EQ(form->CB_MI->Text(), "10");  // swallowed
        EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"请输入0到59之间的数字！"});
    }
    dialogs.Clear();
    realinput::Type("7");  // over the selected "0"
    EXPECT_EQ(form->CB_MI->Text(), "17");
    EXPECT_TRUE(dialogs.Calls().empty());
    TypeInto(form->CB_MI, "8");
    realinput::Type("1");  // typed past 59: the largest minute at once
    EXPECT_EQ(form->CB_MI->Text(), "59");

    PasteInto(form->CB_MI, "75");  // pasted: becomes the largest minute at once
    EXPECT_EQ(form->CB_MI->Text(), "59");
    PasteInto(form->CB_MI, "60");
    EXPECT_EQ(form->CB_MI->Text(), "59");
    PasteInto(form->CB_MI, "45");
    EXPECT_EQ(form->CB_MI->Text(), "45");

    // An input method's digits are taken as typed ones (its refusals: InsistentInputMethod below).
    TypeInto(form->CB_MI, "");
    dialogs.Clear();
    realinput::Compose("", "3");
    EXPECT_EQ(form->CB_MI->Text(), "30");  // completed from the list, as a typed digit is
    EXPECT_TRUE(dialogs.Calls().empty());
    TypeInto(form->CB_MI, "");  // an empty box is left for the check at OK
    EXPECT_EQ(form->CB_MI->Text(), "");
}

// An input method that goes on committing while a box is up over the window, as IBus with pinyin
// did: each warning opened in the midst of a commit brought the next commit, box after box.
class InsistentInputMethod : public DialogScript {
public:
    int ShowMessageBox(const MessageRequest &request) override
    {
        if (realinput::InsideCommit())
            ++OpenedInsideCommit;
        if (++Shown < 20)
            realinput::Compose("shi", "十");
        return DialogScript::ShowMessageBox(request);
    }
    int Shown = 0;
    int OpenedInsideCommit = 0;
};

TEST(MinuteBoxInputMethodTest, ARefusedCommitWarnsOnceAfterItsEventAndLeavesTheBoxAsItWas)
{
    for (const bool adding : {false, true}) {
        SCOPED_TRACE(adding ? "the add window" : "the change-reminder window");
        std::unique_ptr<TAlarmSettingForm> form;
        if (adding)
            form = std::make_unique<TFm_AddTree>(Application);
        else
            form = std::make_unique<TFm_Alarm>(Application);
        form->Show();
        realinput::Activate(form.get());
        realinput::Click(form->CB_Confirm);
        Choose(form->Cb_Type, atDay);
        TypeInto(form->CB_MI, "45");
        ASSERT_EQ(form->CB_MI->Text(), "45");

        InsistentInputMethod inputMethod;
        realinput::Compose("wu shi", "五十");
        EXPECT_EQ(form->CB_MI->Text(), "45");
        EXPECT_EQ(inputMethod.MessageTexts(), std::vector<std::string>{MsgMinuteRange});
        EXPECT_EQ(inputMethod.OpenedInsideCommit, 0) << "a box inside the commit blocks the input method";

        realinput::Compose("wu", "五");  // the warning was answered: a new refusal says so again
        EXPECT_EQ(inputMethod.MessageTexts().size(), 2u);
        EXPECT_EQ(form->CB_MI->Text(), "45");
    }
}

TEST_F(AlarmSettingFormTest, WorkdaysTickSurvivesDisabling)
{
    realinput::Click(form->CB_Confirm);
    Choose(form->Cb_Type, atDay);
    realinput::Click(form->Cb_cfm);
    Choose(form->Cb_Type, atYear);
    EXPECT_FALSE(form->Cb_cfm->Enabled());
    EXPECT_TRUE(form->Cb_cfm->Checked());
}

TEST_F(AlarmSettingFormTest, ShowsAStoredReminder)
{
    form->ShowStoredAlarm(true, "day", "", EncodeTime(9, 5, 0, 0), true);
    EXPECT_TRUE(form->CB_Confirm->Checked());
    EXPECT_TRUE(form->Cb_Type->Enabled());
    EXPECT_EQ(form->Cb_Type->Text(), "每天");
    EXPECT_EQ(form->Cb_HH->Text(), "09");
    EXPECT_EQ(form->CB_MI->Text(), "5");
    EXPECT_TRUE(form->Cb_HH->Enabled());
    EXPECT_TRUE(form->Cb_cfm->Checked());
    EXPECT_TRUE(form->Cb_cfm->Enabled());
    EXPECT_FALSE(form->DTP->Enabled());
    std::string word, par;
    TDateTime time = 0;
    form->GetAlarmSetting(word, par, time);  // stored again unchanged
    EXPECT_EQ(word, "day");
    EXPECT_NEAR(time, EncodeTime(9, 5, 0, 0), 1e-9);
}

TEST_F(AlarmSettingFormTest, ShowsStoredRemindersOfEveryKind)
{
    {
        TFm_Alarm week(Application);
        week.ShowStoredAlarm(true, "week", "周三", EncodeTime(0, 0, 0, 0), false);
        EXPECT_EQ(week.Cb_Par->Text(), "周三");
        EXPECT_TRUE(week.Cb_Par->Enabled());
        EXPECT_EQ(week.Cb_HH->ItemIndex(), 18);  // "00"
        EXPECT_EQ(week.CB_MI->Text(), "0");
    }
    {
        TFm_Alarm month(Application);
        month.ShowStoredAlarm(true, "month", "40", EncodeTime(23, 55, 0, 0), false);
        EXPECT_EQ(month.Cb_Par->ItemIndex(), -1);  // not in the list: nothing chosen
        EXPECT_EQ(month.Cb_HH->Text(), "23");
        EXPECT_EQ(month.CB_MI->Text(), "55");
    }
    {
        TFm_Alarm year(Application);
        year.ShowStoredAlarm(true, "custom", "", EncodeDate(2010, 12, 24) + EncodeTime(18, 30, 0, 0), false);
        EXPECT_TRUE(year.DTP->Enabled());
        EXPECT_EQ(year.DTP->Date(), EncodeDate(2010, 12, 24));
        EXPECT_FALSE(year.Cb_cfm->Enabled());
        EXPECT_EQ(year.Cb_HH->Text(), "18");
    }
    {
        TFm_Alarm off(Application);
        off.ShowStoredAlarm(false, "day", "", EncodeTime(9, 5, 0, 0), false);
        EXPECT_FALSE(off.CB_Confirm->Checked());
        EXPECT_FALSE(off.Cb_Type->Enabled());
        EXPECT_EQ(off.Cb_Type->ItemIndex(), -1);
    }
}

}  // namespace
