// The framework's pop-up menus (the tree's, the editor's, the tray's) take the look's menu colours
// as the plain controls take theirs, in the plain look and every theme: their face is the menu
// colour the look lends (Corner's charcoal, not white), their entries and the hot entry read on it.
#include "DrawnContrast.h"
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QImage>
#include <QMenu>

#include <string>

#include "app/FmMain.h"
#include "platform/gfx/Color.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/menus/Menus.h"

namespace {

class PopupMenuColorsTest : public ProgramFixture {};

TEST_F(PopupMenuColorsTest, TreeEditorAndTrayMenusTakeTheLooksMenuColours)
{
    for (const std::string &theme : EveryLook()) {
        const std::string look = theme.empty() ? "plain look" : theme;
        SCOPED_TRACE(look);
        RestartLoggedInWith(theme);
        TTreeNode *node = AddEvent("读书");
        TypeInBody("正文");
        const QRgb face = ToQColor(ColorToRGB(clMenu)).rgb();
        const struct {
            const char *name;
            TPopupMenu *menu;
            std::function<void()> open;
        } menus[] = {
            {"tree", Fm_Main->PM_TV, [&] { ClickNode(node, Qt::RightButton); }},
            {"editor", Fm_Main->PM_Text, [] { realinput::Click(Fm_Main->RE_Text, Qt::RightButton); }},
            {"tray", Fm_Main->PM_Tray, [] { OpenTrayMenu(); }},
        };
        for (const auto &m : menus) {
            SCOPED_TRACE(m.name);
            m.open();
            ASSERT_TRUE(m.menu->IsShown());
            QMenu *shown = m.menu->Menu();
            const DrawnColours plain = MeasureDrawn(DrawnShot(shown), shown->rect());
            // The style lays it a shade lighter than the colour it is given.
            EXPECT_EQ(HexColour(plain.Fill), HexColour(QColor(face).lighter(108).rgb())) << look << ", " << m.name << ": the menu's face";
            EXPECT_GE(plain.TextContrast, kReadableContrast) << look << ", " << m.name;
            // The first entry made hot by the keys reads on the hot plate.
            realinput::Key(Qt::Key_Down);
            const QRect hot = shown->actionGeometry(shown->activeAction());
            ASSERT_FALSE(hot.isEmpty());
            EXPECT_GE(MeasureDrawn(DrawnShot(shown), hot.adjusted(2, 2, -2, -2)).TextContrast, kReadableContrast)
                << look << ", " << m.name << ": the hot entry";
            m.menu->CloseMenu();
            Settle();
        }
    }
}

}  // namespace
