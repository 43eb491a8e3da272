// Input fields show where the keyboard is: a focused edit, combo box or date box is drawn otherwise
// than an unfocused one also when the focus came with the window's opening, not by Tab; a pick-only
// list shows its text highlighted.
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/DateTimePicker.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/kernel/Form.h"
#include "tests/support/RealInput.h"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <typeinfo>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(FocusLook, FocusedInputFieldsAreDrawnWithTheirFocus)
{
    TForm form(nullptr);
    form.SetBounds(100, 100, 300, 200);
    auto *first = new TEdit(&form);
    first->SetParent(&form);
    first->SetBounds(10, 10, 120, 21);
    auto *combo = new TComboBox(&form);
    combo->SetParent(&form);
    combo->SetStyle(csDropDownList);
    combo->Items().SetDelimitedText("每天 每周");
    combo->SetItemIndex(0);
    combo->SetBounds(10, 40, 120, 21);
    auto *editable = new TComboBox(&form);
    editable->SetParent(&form);
    editable->SetBounds(10, 70, 120, 21);
    auto *date = new TDateTimePicker(&form);
    date->SetParent(&form);
    date->SetBounds(10, 100, 120, 21);
    auto *edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetBounds(10, 130, 120, 21);
    form.Show();
    realinput::Activate(&form);
    const auto look = [](TWinControl *c) { return c->Widget()->grab().toImage(); };
    for (TWinControl *c : std::initializer_list<TWinControl *>{combo, editable, date, edit}) {
        first->SetFocus();
        realinput::Pump();
        const QImage unfocused = look(c);
        c->SetFocus();  // as a window opening on it does
        realinput::Pump();
        EXPECT_NE(look(c), unfocused) << typeid(*c).name();
    }
    combo->SetFocus();
    realinput::Pump();
    const QColor highlight = combo->Widget()->palette().color(QPalette::Highlight);
    const QImage shown = look(combo);
    int highlighted = 0;
    for (int x = 0; x < shown.width(); ++x) highlighted += shown.pixelColor(x, shown.height() / 2) == highlight;
    EXPECT_GT(highlighted, shown.width() / 2) << "the pick-only list's text is highlighted";
}

}  // namespace
