// One field style per look: in the add window the pick-only lists (type, parameter, hour) stand on
// the same plate as the editable minute box and the date box beside them, enabled and disabled, with
// their text readable on it; a focused list keeps that plate around its highlighted text.
#include "DrawnContrast.h"
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QWidget>

#include <map>
#include <string>

#include "app/AlarmSettingForm.h"
#include "app/FmAddTree.h"
#include "app/FmMain.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/DateTimePicker.h"
#include "platform/ui/controls/ToolBar.h"

namespace {

class FieldStyleTest : public ProgramFixture {};

// A field's plate as its window shows it: the commonest colour of a strip just inside its left
// edge, where neither its text nor a focused list's highlight reaches.
QRgb PlateOf(const QImage &shot, TWinControl *field)
{
    QWidget *w = field->Widget();
    const QRect strip(w->mapTo(w->window(), QPoint(2, 4)), QSize(2, w->height() - 8));
    return MeasureDrawn(shot, strip).Fill;
}

// How the field's text reads: the commonest colour over its text area against the pixel there that
// stands out most.
double TextContrast(const QImage &shot, TWinControl *field)
{
    QWidget *w = field->Widget();
    const QRect text(w->mapTo(w->window(), QPoint(3, 3)), QSize(w->width() / 2, w->height() - 6));
    return MeasureDrawn(shot, text).TextContrast;
}

TEST_F(FieldStyleTest, PickOnlyListsStandOnTheFieldsPlateInEveryLook)
{
    for (const std::string &theme : EveryLook()) {
        const std::string look = theme.empty() ? "plain look" : theme;
        SCOPED_TRACE(look);
        RestartLoggedInWith(theme);
        realinput::Click(Fm_Main->Tb_Add);
        ASSERT_NE(Fm_AddTree, nullptr);
        realinput::Activate(Fm_AddTree);
        TFm_AddTree *add = Fm_AddTree;
        realinput::Click(add->CB_Confirm);
        // Weekly: the type, parameter and hour lists and the minute box take input, the date box
        // none; the type list keeps the focus with its choice highlighted.
        realinput::Pick(add->Cb_Type, atWeek);
        realinput::Pick(add->Cb_Par, 2);
        realinput::Pick(add->Cb_HH, 3);
        realinput::Click(add->Cb_Type);
        realinput::Key(Qt::Key_Escape);  // the list closes, the type list keeps the focus
        ASSERT_TRUE(add->Cb_Type->Focused());
        QImage shot = DrawnShot(add->Widget()->window());
        const QRgb plate = PlateOf(shot, add->CB_MI);
        for (TWinControl *list : {static_cast<TWinControl *>(add->Cb_Type), static_cast<TWinControl *>(add->Cb_Par),
                                  static_cast<TWinControl *>(add->Cb_HH)}) {
            EXPECT_EQ(HexColour(PlateOf(shot, list)), HexColour(plate)) << look << ": " << list->Name() << " beside the minute box";
            EXPECT_GE(TextContrast(shot, list), kReadableContrast) << look << ": " << list->Name();
        }
        // The hour list open: its entries on the same plate.
        realinput::Click(add->Cb_HH);
        QWidget *open = add->Cb_HH->Combo()->view();
        ASSERT_TRUE(realinput::PumpUntil([open] { return open->isVisible(); }));
        const DrawnColours entries = MeasureDrawn(DrawnShot(open), open->rect());
        EXPECT_EQ(HexColour(entries.Fill), HexColour(plate)) << look << ": the open hour list";
        EXPECT_GE(entries.TextContrast, kReadableContrast) << look << ": the open hour list";
        realinput::Key(Qt::Key_Escape);
        // Yearly: the parameter list goes out of use beside the date box that comes into it; daily:
        // both out of use, on the plate of a field out of use.
        realinput::Pick(add->Cb_Type, atDay);
        shot = DrawnShot(add->Widget()->window());
        EXPECT_FALSE(add->Cb_Par->Enabled());
        EXPECT_FALSE(add->DTP->Enabled());
        EXPECT_EQ(HexColour(PlateOf(shot, add->Cb_Par)), HexColour(PlateOf(shot, add->DTP))) << look << ": fields out of use";
        add->Close();
        Settle();
    }
}

}  // namespace
