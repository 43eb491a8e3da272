// The selections Qt draws inside the program's controls read at least 4.5:1 against their fill in
// the plain look and in each generated theme: selected text in a one-line box and in the event's
// body (focused, and with the main window behind another), a drop-down list's current entry, a
// pick-only box's focused field, and the calendar's chosen day and month header; and the calendar's
// weekday names beside them.
#include "DrawnContrast.h"
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/AlarmSettingForm.h"
#include "app/FmAbout.h"
#include "app/FmAddTree.h"
#include "app/FmMain.h"
#include "platform/core/ProgramDir.h"
#include "platform/gfx/Contrast.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/DateTimePicker.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/menus/Menus.h"
#include "skin/data/SkinData.h"

namespace {

namespace fs = std::filesystem;

// The box round the pixels drawn exactly in `colour`, in the widget's pixels; empty when there are none.
QRect Extent(const QImage &shot, QColor colour)
{
    QRect box;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == colour.rgb()) box |= QRect(x, y, 1, 1);
    const qreal scale = shot.devicePixelRatio();
    return QRect(QPoint(box.left() / scale, box.top() / scale), QPoint(box.right() / scale, box.bottom() / scale));
}

// How the selection drawn in `widget` reads, within `area` or else the box round what is drawn in
// the widget's highlight; 0 when nothing is drawn in the highlight.
double SelectionContrast(QWidget *widget, QRect area = {})
{
    const QImage shot = DrawnShot(widget);
    if (area.isEmpty()) area = Extent(shot, widget->palette().color(QPalette::Highlight));
    const DrawnColours drawn = MeasureDrawn(shot, area);
    if (drawn.TextContrast == 0) return 0;
    ExpectThemesHighlightHue(drawn.Fill);
    return drawn.TextContrast;
}

class QtDrawnSelectionContrastTest : public ProgramFixture {};

TEST_F(QtDrawnSelectionContrastTest, SelectedTextListEntryAndCalendarReadInEveryTheme)
{
    for (const std::string &theme : EveryLook()) {
        const std::string look = theme.empty() ? "plain look" : theme;
        SCOPED_TRACE(look);
        RestartLoggedInWith(theme);
        AddEvent("读书");

        // The body's text selected from the end back to the start of its line.
        TypeInBody("今天读了三章书");
        realinput::Key(Qt::Key_Home, Qt::ShiftModifier);
        QWidget *body = Fm_Main->RE_Text->Editor()->viewport();
        EXPECT_GE(SelectionContrast(body), kReadableContrast) << look << ": the body, focused";
        OpenAboutWindow();
        realinput::Activate(FM_About);
        ASSERT_FALSE(Fm_Main->Active());
        EXPECT_GE(SelectionContrast(body), kReadableContrast) << look << ": the body, window inactive";
        FM_About->Close();
        Settle();

        realinput::Click(Fm_Main->Tb_Add);
        ASSERT_NE(Fm_AddTree, nullptr);
        realinput::Click(Fm_AddTree->Ed_Title);
        realinput::Type("喝水");
        realinput::Key(Qt::Key_Home, Qt::ShiftModifier);
        ASSERT_TRUE(Fm_AddTree->Ed_Title->LineEdit()->hasSelectedText());
        EXPECT_GE(SelectionContrast(Fm_AddTree->Ed_Title->LineEdit()), kReadableContrast) << look << ": the title box";

        realinput::Click(Fm_AddTree->CB_Confirm);
        ASSERT_TRUE(Fm_AddTree->Cb_Type->Enabled());
        realinput::Pick(Fm_AddTree->Cb_Type, atYear);
        EXPECT_GE(SelectionContrast(Fm_AddTree->Cb_Type->Combo()), kReadableContrast) << look << ": the focused type box";
        realinput::Click(Fm_AddTree->Cb_Type);
        QAbstractItemView *list = Fm_AddTree->Cb_Type->Combo()->view();
        ASSERT_TRUE(realinput::PumpUntil([list] { return list->isVisible(); }));
        EXPECT_GE(SelectionContrast(list->viewport()), kReadableContrast) << look << ": the type list";
        realinput::Key(Qt::Key_Escape);
        ASSERT_TRUE(realinput::PumpUntil([list] { return !list->isVisible(); }));

        ASSERT_TRUE(Fm_AddTree->DTP->Enabled());
        realinput::Click(Fm_AddTree->DTP);
        realinput::Key(Qt::Key_Down, Qt::AltModifier);
        QCalendarWidget *calendar = Fm_AddTree->DTP->Editor()->calendarWidget();
        ASSERT_TRUE(realinput::PumpUntil([calendar] { return calendar->isVisible(); }));
        auto *days = calendar->findChild<QTableView *>();
        ASSERT_NE(days, nullptr);
        const QModelIndexList chosen = days->selectionModel()->selectedIndexes();
        ASSERT_EQ(chosen.size(), 1);
        // The style shades the chosen day's cell from top to bottom inside an outline.
        const QRect day = days->visualRect(chosen.front()).adjusted(2, 2, -2, -2);
        EXPECT_GE(SelectionContrast(days->viewport(), day), kReadableContrast) << look << ": the calendar's day";
        // Beside it, the weekday names above the days read as well as the days.
        const QRect weekday = days->visualRect(days->model()->index(0, 1));
        EXPECT_GE(MeasureDrawn(DrawnShot(days->viewport()), weekday).TextContrast, kReadableContrast) << look << ": the weekday names";
        // The weekend's names and days stand in the field's text colour too, not in a fixed red.
        for (Qt::DayOfWeek weekend : {Qt::Saturday, Qt::Sunday}) {
            // After the week numbers' column, where one is shown.
            const int column = days->model()->columnCount() - 7 + (weekend - calendar->firstDayOfWeek() + 7) % 7;
            for (int row : {0, 3})
                EXPECT_GE(MeasureDrawn(DrawnShot(days->viewport()), days->visualRect(days->model()->index(row, column)))
                              .TextContrast,
                          kReadableContrast)
                    << look << ": the weekend's " << (row == 0 ? "name" : "day") << " in column " << column;
        }
        auto *month = calendar->findChild<QToolButton *>("qt_calendar_monthbutton");
        ASSERT_NE(month, nullptr);
        const QRect header(month->mapTo(calendar, QPoint(0, 0)), month->size());
        EXPECT_GE(SelectionContrast(calendar, header), kReadableContrast) << look << ": the calendar's month";
        realinput::Key(Qt::Key_Escape);
        Fm_AddTree->Close();
        Settle();
    }
}

// A theme chosen while the program runs gives the selections its own highlight at once.
TEST_F(QtDrawnSelectionContrastTest, AThemeChosenFromTheMenuRecoloursTheBodysSelection)
{
    for (const char *name : ThemeNames) UseTheme(name);
    fs::remove(Path("Config.ini"));  // linked, not chosen: the program starts in its plain look
    StartLoggedIn();
    ShowMainWindow();
    AddEvent("读书");
    TypeInBody("今天读了三章书");
    QWidget *body = Fm_Main->RE_Text->Editor()->viewport();
    for (int i = 0; i < static_cast<int>(std::size(ThemeNames)); ++i) {
        SCOPED_TRACE(ThemeNames[i]);
        realinput::Choose(Fm_Main->N42->Items(i));
        ASSERT_EQ(Fm_Main->SKD_Main->SkinName, ThemeNames[i]);
        realinput::Click(Fm_Main->RE_Text);
        realinput::Key(Qt::Key_End);
        realinput::Key(Qt::Key_Home, Qt::ShiftModifier);
        EXPECT_GE(SelectionContrast(body), kReadableContrast) << ThemeNames[i];
    }
}

}  // namespace
