// Every hint reads in the plain look and in each generated theme: a tool-bar button's hint (the
// office-style hint window every hint of the main window shows in) and a caption button's hint (the
// skinned hint on demand), each at 4.5:1 against the hint's own fill. The pointer comes to rest on
// the button as a user's hand does.
#include "DrawnContrast.h"
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QCursor>
#include <QImage>
#include <QWindow>
#include <QtTest/QTest>

#include <string>

#include "app/FmMain.h"
#include "hints/OfficeHint.h"
#include "platform/ui/controls/HintWindow.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/kernel/Application.h"
#include "skin/frame/ActiveSkinObjects.h"
#include "skin/frame/SkinFrame.h"
#include "skin/frame/SkinHint.h"
#include "skin/frame/SkinHintWindow.h"

namespace {

// The pointer rests at `at`, a point of the form's window (its frame included).
void RestAt(TForm *form, TPoint at)
{
    QWindow *window = form->Widget()->windowHandle();
    const QPoint screen = window->mapToGlobal(QPoint(at.X, at.Y));
    QCursor::setPos(screen);
    QTest::mouseMove(window, QPoint(at.X, at.Y));
    realinput::Pump();
}

// The hint's text against its fill, inside the window's rounded edge.
double HintTextContrast(THintWindow *window, int edge)
{
    const QWidget *widget = window->Widget();
    return MeasureDrawn(DrawnShot(window->Widget()), widget->rect().adjusted(edge, edge, -edge, -edge)).TextContrast;
}

class HintContrastTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        FPause = Application->HintPause;
        FHidePause = Application->HintHidePause;
        // The rest before a hint is made short here, and the hint stays until the test is done.
        Application->HintPause = 1;
        Application->HintHidePause = 1000000;
    }
    void TearDown() override
    {
        Application->HintPause = FPause;
        Application->HintHidePause = FHidePause;
        ProgramFixture::TearDown();
    }

private:
    int FPause = 0, FHidePause = 0;
};

TEST_F(HintContrastTest, AToolBarButtonsHintReadsInEveryLook)
{
    for (const std::string &theme : EveryLook()) {
        const std::string look = theme.empty() ? "plain look" : theme;
        SCOPED_TRACE(look);
        RestartLoggedInWith(theme);
        TToolButton *button = Fm_Main->Tb_Add;
        const TPoint over = button->ClientToScreen(Point(button->Width() / 2, button->Height() / 2));
        const QPoint inWindow = Fm_Main->Widget()->windowHandle()->mapFromGlobal(QPoint(over.X, over.Y));
        RestAt(Fm_Main, Point(inWindow.x(), inWindow.y()));
        ASSERT_TRUE(realinput::PumpUntil([] { return Application->HintWindow() && Application->HintWindow()->IsShowing(); }));
        auto *window = dynamic_cast<TOfficeHintWindow *>(Application->HintWindow());
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->Caption(), "添加事件");
        EXPECT_GE(HintTextContrast(window, 3), kReadableContrast) << look;
        Application->HideHint();
    }
}

// A frame shows its caption buttons' hints through a skinned hint component it is given.
TEST_F(HintContrastTest, ACaptionButtonsHintReadsInEveryLook)
{
    for (const std::string &theme : EveryLook()) {
        const std::string look = theme.empty() ? "plain look" : theme;
        SCOPED_TRACE(look);
        RestartLoggedInWith(theme);
        auto *hints = new TbsSkinHint(Fm_Main);
        hints->SetSkinData(MainSkinData());
        Fm_Main->BSF->SetSkinHint(hints);
        Fm_Main->BSF->ShowObjectHint = true;
        TbsActiveSkinObject *button = Fm_Main->BSF->ObjectByName("minbutton");
        ASSERT_NE(button, nullptr);
        const TRect r = button->ObjectRect;
        RestAt(Fm_Main, Point((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        TbsSkinHintWindow *window = hints->OwnHintWindow();
        ASSERT_TRUE(realinput::PumpUntil([&] { return window->IsShowing(); }));
        ASSERT_FALSE(window->Caption().empty());
        EXPECT_GE(HintTextContrast(window, 6), kReadableContrast) << look;
        hints->HideHint2();
        Fm_Main->BSF->ShowObjectHint = false;
        delete hints;
    }
}

}  // namespace
