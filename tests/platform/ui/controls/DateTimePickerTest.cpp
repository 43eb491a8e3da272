// The date picker as the user works it: a date typed section by section, stepped with the arrows,
// and chosen from its drop-down calendar; the time of day it carries stays, and OnChange reports
// the user's changes only.
#include "platform/core/DateTime.h"
#include "platform/ui/controls/DateTimePicker.h"
#include "platform/ui/kernel/Form.h"
#include "tests/support/RealInput.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QTableView>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class DateTimePickerTest : public testing::Test {
protected:
    void SetUp() override
    {
        form.SetBounds(100, 100, 300, 120);
        picker.SetParent(&form);
        picker.SetBounds(10, 10, 120, 21);
        picker.SetDateTime(EncodeDate(2011, 4, 6) + EncodeTime(9, 5, 0, 0));
        picker.OnChange = [this](TObject *) { ++changes; };
        form.Show();
        realinput::Activate(&form);
    }
    std::string Shown() const { return picker.Editor()->text().toStdString(); }

    TForm form{nullptr};
    TDateTimePicker picker{&form};
    int changes = 0;
};

TEST_F(DateTimePickerTest, TypedPartByPart)
{
    realinput::Click(&picker, Point(8, 10));  // selects the year
    realinput::Type("2012");                   // a complete part moves on to the next
    realinput::Type("3");
    realinput::Type("15");
    EXPECT_EQ(Shown(), "2012/3/15");
    EXPECT_EQ(picker.Date(), EncodeDate(2012, 3, 15));
    EXPECT_NEAR(picker.DateTime(), EncodeDate(2012, 3, 15) + EncodeTime(9, 5, 0, 0), 1e-9);
    EXPECT_GT(changes, 0);
    // A click on the month selects it: one digit replaces it.
    changes = 0;
    realinput::Click(&picker, Point(picker.Editor()->fontMetrics().horizontalAdvance("2012/") + 5, 10));
    realinput::Type("7");
    EXPECT_EQ(picker.Date(), EncodeDate(2012, 7, 15));
    EXPECT_GT(changes, 0);
}

TEST_F(DateTimePickerTest, SteppedWithTheArrowsInThePartClicked)
{
    realinput::Click(&picker, Point(picker.ClientWidth() - 30, 10));  // the day
    realinput::Key(Qt::Key_Down);
    EXPECT_EQ(picker.Date(), EncodeDate(2011, 4, 5));
    realinput::Click(&picker, Point(8, 10));  // the year
    realinput::Key(Qt::Key_Up);
    realinput::Key(Qt::Key_Up);
    EXPECT_EQ(Shown(), "2013/4/5");
    EXPECT_NEAR(picker.DateTime(), EncodeDate(2013, 4, 5) + EncodeTime(9, 5, 0, 0), 1e-9);
    EXPECT_EQ(changes, 3);
}

TEST_F(DateTimePickerTest, ChosenFromTheDropDownCalendar)
{
    realinput::Click(&picker, Point(picker.ClientWidth() - 6, picker.ClientHeight() / 2));  // the arrow
    QCalendarWidget *calendar = picker.Editor()->calendarWidget();
    ASSERT_TRUE(realinput::PumpUntil([calendar] { return calendar->isVisible(); }));
    auto *days = calendar->findChild<QTableView *>();
    ASSERT_NE(days, nullptr);
    // The cell of the 20th: of the shown month, as the days around it are 1 to 14 or 23 to 31.
    QModelIndex twentieth;
    for (int row = 0; row < days->model()->rowCount(); ++row)
        for (int column = 0; column < days->model()->columnCount(); ++column) {
            const QModelIndex cell = days->model()->index(row, column);
            if (cell.data().toString() == "20") twentieth = cell;
        }
    ASSERT_TRUE(twentieth.isValid());
    QWidget *grid = days->viewport();
    const QPoint at = days->visualRect(twentieth).center();
    QTest::mouseClick(grid->window()->windowHandle(), Qt::LeftButton, {}, grid->mapTo(grid->window(), at));
    realinput::Pump();
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(picker.Date(), EncodeDate(2011, 4, 20));
    EXPECT_NEAR(picker.DateTime(), EncodeDate(2011, 4, 20) + EncodeTime(9, 5, 0, 0), 1e-9);
    EXPECT_EQ(changes, 1);
}

// The calendar speaks the program's language: its month and the days of the week in Chinese, the
// week starting on Monday.
TEST_F(DateTimePickerTest, TheCalendarNamesMonthAndWeekdaysInChinese)
{
    realinput::Click(&picker, Point(picker.ClientWidth() - 6, picker.ClientHeight() / 2));  // the arrow
    QCalendarWidget *calendar = picker.Editor()->calendarWidget();
    ASSERT_TRUE(realinput::PumpUntil([calendar] { return calendar->isVisible(); }));
    auto *month = calendar->findChild<QToolButton *>("qt_calendar_monthbutton");
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text().toStdString(), "四月");
    auto *days = calendar->findChild<QTableView *>();
    ASSERT_NE(days, nullptr);
    std::vector<std::string> weekdays;
    for (int column = 0; column < days->model()->columnCount(); ++column) {
        const std::string name = days->model()->index(0, column).data().toString().toStdString();
        if (!name.empty()) weekdays.push_back(name);
    }
    EXPECT_EQ(weekdays, (std::vector<std::string>{"周一", "周二", "周三", "周四", "周五", "周六", "周日"}));
    QTest::keyClick(calendar, Qt::Key_Escape);
}

// F4 and Alt+Down open the calendar as the arrow does, and change nothing; Esc closes it again.
TEST_F(DateTimePickerTest, F4AndAltDownOpenTheCalendar)
{
    QCalendarWidget *calendar = nullptr;
    for (auto [key, modifiers] : {std::pair{Qt::Key_F4, Qt::KeyboardModifiers{}}, std::pair{Qt::Key_Down, Qt::KeyboardModifiers{Qt::AltModifier}}}) {
        SCOPED_TRACE(key);
        realinput::Activate(&form);
        picker.SetFocus();
        realinput::Key(key, modifiers);
        calendar = picker.Editor()->calendarWidget();
        ASSERT_TRUE(realinput::PumpUntil([calendar] { return calendar->isVisible(); }));
        EXPECT_EQ(picker.Date(), EncodeDate(2011, 4, 6));
        QTest::keyClick(calendar, Qt::Key_Escape);
        ASSERT_TRUE(realinput::PumpUntil([calendar] { return !calendar->isVisible(); }));
    }
    EXPECT_EQ(changes, 0);
}

}  // namespace
