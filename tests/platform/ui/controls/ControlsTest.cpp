// Standard controls with the framework's semantics the program relies on: check boxes fire OnClick
// when code changes them, a timer with interval 0 does not run, edits report changes and swallow
// keys their handlers clear, combo boxes stay silent when code sets them, labels size to their
// text, status bars and tool bars lay out their parts.
#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/DateTimePicker.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Memo.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/kernel/Messages.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/TreeViewControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

void Key(QWidget *w, Qt::Key key, const QString &text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

TEST(Controls, CheckBoxFiresOnClickWhenCodeChangesIt)
{
    TForm form(nullptr);
    TCheckBox box(&form);
    box.SetParent(&form);
    int clicks = 0;
    box.OnClick = [&](TObject *) { ++clicks; };
    box.SetChecked(true);
    EXPECT_EQ(clicks, 1);
    box.SetChecked(true);  // no change, no click
    EXPECT_EQ(clicks, 1);
    box.SetChecked(false);
    EXPECT_EQ(clicks, 2);
    // A click by the user toggles and fires once.
    box.CheckBox()->click();
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(clicks, 3);
}

TEST(Controls, TimerRunsOnlyEnabledWithAnIntervalAndAHandler)
{
    TTimer timer(nullptr);
    EXPECT_FALSE(timer.Running());  // no handler yet
    timer.SetOnTimer([](TObject *) {});
    EXPECT_TRUE(timer.Running());
    timer.SetInterval(0);
    EXPECT_FALSE(timer.Running());
    timer.SetInterval(10);
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Running());
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Running());
}

TEST(Controls, EditReportsChangesAndSwallowsClearedKeys)
{
    TForm form(nullptr);
    TEdit edit(&form);
    edit.SetParent(&form);
    int changes = 0, enters = 0;
    edit.OnChange = [&](TObject *) { ++changes; };
    edit.SetText("请输入你要查找的事件名");
    EXPECT_EQ(changes, 1);  // code changes count too
    edit.OnKeyDown = [&](TObject *, int &key, TShiftState) {
        if (key == VK_RETURN) ++enters;
    };
    edit.OnKeyPress = [](TObject *, char32_t &key) {
        if (key < '0' || key > '9') key = 0;  // digits only
    };
    edit.SetText("");
    Key(edit.Widget(), Qt::Key_7, "7");
    Key(edit.Widget(), Qt::Key_A, "a");
    Key(edit.Widget(), Qt::Key_Backspace, "\b");
    Key(edit.Widget(), Qt::Key_Return, "\r");
    EXPECT_EQ(edit.Text(), "7");
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(edit.Modified());
    edit.SetPasswordChar(U'*');
    EXPECT_EQ(edit.LineEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit.LineEdit()->displayText(), "*");  // the character asked for, not the style's dot
}

TEST(Controls, ComboBoxIsSilentForCodeAndSplitsDelimitedItems)
{
    TForm form(nullptr);
    TComboBox combo(&form);
    combo.SetParent(&form);
    int changes = 0;
    combo.OnChange = [&](TObject *) { ++changes; };
    combo.Items().SetDelimitedText("周一 周二 周三 周四 周五 周六 周日");
    ASSERT_EQ(combo.Items().Count(), 7);
    EXPECT_EQ(combo.ItemIndex(), -1);
    combo.SetItemIndex(2);
    EXPECT_EQ(combo.Text(), "周三");
    combo.SetText("60");
    EXPECT_EQ(combo.Text(), "60");
    EXPECT_EQ(combo.ItemIndex(), -1);
    combo.Items().Clear();  // refilling clears the choice but keeps a typed text
    EXPECT_EQ(combo.Text(), "60");
    EXPECT_EQ(changes, 0);
}

// Qt delivers the user's keys to the combo box itself, editable or not: each is heard once there,
// and a key its handler clears never reaches the text.
TEST(Controls, ComboBoxHearsEachKeyOnceEditableOrNot)
{
    for (TComboBoxStyle style : {csDropDown, csDropDownList}) {
        SCOPED_TRACE(style);
        TForm form(nullptr);
        TComboBox combo(&form);
        combo.SetParent(&form);
        combo.SetStyle(style);
        combo.Items().SetDelimitedText("1 2");
        std::vector<char32_t> heard;
        combo.OnKeyPress = [&](TObject *, char32_t &key) {
            heard.push_back(key);
            if (key == U'x') key = 0;
        };
        Key(combo.Widget(), Qt::Key_1, "1");
        Key(combo.Widget(), Qt::Key_X, "x");
        EXPECT_EQ(heard, (std::vector<char32_t>{U'1', U'x'}));
        if (style == csDropDown) {
            EXPECT_EQ(combo.Text(), "1");
        }
    }
}

// Qt chooses the first item added to an empty pick-only list and a neighbour of a removed choice;
// the framework leaves the choice to the program, as the reminder type and parameter lists need.
TEST(Controls, PickOnlyComboBoxKeepsNoChoiceUntilOneIsMade)
{
    TForm form(nullptr);
    TComboBox combo(&form);
    combo.SetParent(&form);
    combo.SetStyle(csDropDownList);
    for (const char *day : {"1", "2", "3"}) combo.Items().Add(day);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    combo.Items().Insert(0, "0");
    EXPECT_EQ(combo.ItemIndex(), -1);
    combo.SetItemIndex(2);
    combo.Items().Insert(0, "-1");  // the choice moves with its item
    EXPECT_EQ(combo.ItemIndex(), 3);
    combo.Items().Delete(0);
    EXPECT_EQ(combo.Text(), "2");
    combo.Items().Delete(2);  // the chosen item goes: no choice, not its neighbour
    EXPECT_EQ(combo.ItemIndex(), -1);
    combo.Items().Clear();
    combo.Items().SetDelimitedText("周一 周二");
    EXPECT_EQ(combo.ItemIndex(), -1);
}

// Input controls show their Color behind their text, from the start and after every change; a
// check box keeps its indicator as the style draws it.
TEST(Controls, InputFieldsShowTheirColorBehindTheirText)
{
    TForm form(nullptr);
    TEdit edit(&form);
    TComboBox combo(&form);
    TMemo memo(&form);
    TTreeViewControl tree(&form);
    TCheckBox box(&form);
    for (TControl *c : std::initializer_list<TControl *>{&edit, &combo, &memo, &tree}) {
        SCOPED_TRACE(typeid(*c).name());
        EXPECT_EQ(c->Widget()->palette().color(QPalette::Base), ToQColor(clWindow));
        c->SetColor(clYellow);
        EXPECT_EQ(c->Widget()->palette().color(QPalette::Base), ToQColor(clYellow));
    }
    const QColor indicator = box.Widget()->palette().color(QPalette::Base);
    box.SetColor(clYellow);
    EXPECT_EQ(box.Widget()->palette().color(QPalette::Base), indicator);
}

// A disabled input field looks disabled as the system draws it: grey text on the button face, not
// its font's colour on its Color.
TEST(Controls, DisabledInputFieldsShowGreyTextOnTheButtonFace)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 200);
    TEdit edit(&form);
    TComboBox minutes(&form);
    TDateTimePicker picker(&form);
    int top = 8;
    for (TWinControl *c : std::initializer_list<TWinControl *>{&edit, &minutes, &picker}) {
        c->SetParent(&form);
        c->SetBounds(8, top, 150, 21);
        top += 30;
    }
    edit.SetText("55");
    minutes.SetText("55");
    picker.SetDate(EncodeDate(2011, 4, 6));
    form.Show();
    struct Look {
        std::string field;  // the colour behind the text, right of it
        int darkest;   // the darkest grey among the text's pixels
    };
    auto look = [](TControl *c) {
        const QImage image = c->Widget()->grab().toImage();
        Look result{image.pixelColor(image.width() * 6 / 10, image.height() / 2).name().toStdString(), 255};
        for (int y = 4; y < image.height() - 4; ++y)
            for (int x = 4; x < image.width() / 2; ++x) result.darkest = std::min(result.darkest, qGray(image.pixel(x, y)));
        return result;
    };
    for (TWinControl *c : std::initializer_list<TWinControl *>{&edit, &minutes, &picker}) {
        SCOPED_TRACE(typeid(*c).name());
        const Look enabled = look(c);
        EXPECT_EQ(enabled.field, ToQColor(clWindow).name().toStdString());
        EXPECT_LT(enabled.darkest, 64);  // black text
        c->SetEnabled(false);
        const Look disabled = look(c);
        EXPECT_EQ(disabled.field, ToQColor(clBtnFace).name().toStdString());
        EXPECT_GE(disabled.darkest, qGray(ToQColor(clGrayText).rgb()) - 8);  // nothing darker than the grey
        EXPECT_LT(disabled.darkest, qGray(ToQColor(clBtnFace).rgb()));       // but the text is there
    }
}

TEST(Controls, LabelSizesToItsText)
{
    TForm form(nullptr);
    TLabel label(&form);
    label.SetParent(&form);
    label.SetCaption("提醒类型：");
    const int shortWidth = label.Width();
    label.SetCaption("提醒类型：每月的15号 [8:00:00]");
    EXPECT_GT(label.Width(), shortWidth);
    EXPECT_GT(label.Height(), 0);
}

// A label of its parent's colour shows what the parent paints behind it (a skinned form draws its
// client from a picture); one given a colour of its own keeps its box.
TEST(Controls, LabelOfItsParentsColourDrawsNoBox)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    form.OnPaint = [&form](TObject *) {
        form.Canvas().Brush.Color = clRed;
        form.Canvas().FillRect(form.ClientRect());
    };
    TLabel plain(&form), boxed(&form);
    for (TLabel *label : {&plain, &boxed}) {
        label->SetParent(&form);
        label->SetCaption("请输入退出密码：");
        label->SetAutoSize(false);
    }
    plain.SetBounds(8, 8, 160, 20);
    boxed.SetBounds(8, 40, 160, 20);
    boxed.SetColor(clLime);
    form.Show();
    const QImage image = form.ClientWidget()->grab().toImage();
    const int scale = image.width() / form.ClientWidth();
    EXPECT_EQ(image.pixelColor(150 * scale, 12 * scale), QColor(Qt::red)) << "beside the plain label's text";
    EXPECT_EQ(image.pixelColor(150 * scale, 44 * scale), QColor(Qt::green)) << "beside the boxed label's text";
}

// Colours lent to the system table reach controls already shown: their palettes and what they
// paint take the new face and text, and the classic table comes back.
TEST(Controls, LentSystemColoursReachControlsAlreadyShown)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    TEdit edit(&form);
    edit.SetParent(&form);
    TCheckBox box(&form);
    box.SetParent(&form);
    form.Show();
    SetSysColor(COLOR_WINDOW, RGB(0x30, 0x30, 0x30));
    SetSysColor(COLOR_WINDOWTEXT, RGB(0xee, 0xee, 0xee));
    form.Perform(CM_SYSCOLORCHANGE);
    EXPECT_EQ(edit.Widget()->palette().color(QPalette::Base), QColor(0x30, 0x30, 0x30));
    EXPECT_EQ(edit.Widget()->palette().color(QPalette::Text), QColor(0xee, 0xee, 0xee));
    EXPECT_EQ(box.Widget()->palette().color(QPalette::WindowText), QColor(0xee, 0xee, 0xee));
    RestoreSysColors();
    form.Perform(CM_SYSCOLORCHANGE);
    EXPECT_EQ(edit.Widget()->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(box.Widget()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST(Controls, StatusPanelsShareTheBarAndRefuseNegativeWidths)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 400, 300);
    TStatusBar bar(&form);
    bar.SetParent(&form);
    for (int w : {150, 50, 50}) bar.Panels().Add()->SetWidth(w);
    EXPECT_EQ(bar.PanelRect(1), Rect(150, 0, 200, 19));
    EXPECT_EQ(bar.PanelRect(2), Rect(200, 0, 400, 19));  // the last takes the rest
    bar.Panels()[0]->SetWidth(-20);
    EXPECT_EQ(bar.Panels()[0]->Width(), 0);
    EXPECT_THROW(bar.Panels()[3], Exception);
}

TEST(Controls, ToolBarSkipsHiddenButtonsAndDropsDownItsMenu)
{
    TForm form(nullptr);
    TToolBar bar(&form);
    bar.SetParent(&form);
    TPopupMenu menu(&form);
    auto *item = new TMenuItem(&menu);
    item->SetCaption("添加子事件");
    menu.Items()->Add(item);
    int popups = 0;
    menu.OnPopup = [&](TObject *) { ++popups; };
    TToolButton add(&form), del(&form), find(&form);
    add.SetStyle(tbsDropDown);
    add.SetDropdownMenu(&menu);
    find.SetVisible(false);
    for (TToolButton *b : {&add, &del, &find}) b->SetParent(&bar);
    EXPECT_EQ(del.Left(), add.Width());
    find.SetVisible(true);
    EXPECT_EQ(find.Left(), add.Width() + del.Width());
    int clicks = 0;
    add.OnClick = [&](TObject *) { ++clicks; };
    add.CheckMenuDropdown();
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(clicks, 0);
    menu.CloseMenu();
}

}  // namespace
