// Windows placed at a fixed position or size stay inside the work area of a screen smaller than
// they were made for (a 1280 x 800 screen at 2x is 640 x 400): the main window at its designed or
// remembered bounds, the log-in window at its designed place, its controls kept on screen.
#include "ProgramFixture.h"

#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/desktop/Screen.h"
#include "skin/controls/SkinButton.h"

namespace {

class SmallScreenTest : public ProgramFixture {
protected:
    const TRect Work = Rect(0, 24, 640, 400);  // a panel at the top
    void SetUp() override
    {
        ProgramFixture::SetUp();
        SetScreenLayout(Rect(0, 0, 640, 400), Work);
    }
    bool Inside(const TRect &r) const
    {
        return r.Left >= Work.Left && r.Top >= Work.Top && r.Right <= Work.Right && r.Bottom <= Work.Bottom;
    }
};

}  // namespace

TEST_F(SmallScreenTest, TheLogInWindowAndItsButtonsStayOnScreen)
{
    Start([&](TFM_Login *login) {
        EXPECT_TRUE(Inside(login->BoundsRect())) << login->Top() << " " << login->Height();
        for (TControl *control : {static_cast<TControl *>(login->Ed_PD), static_cast<TControl *>(login->BT_Login),
                                  static_cast<TControl *>(login->BT_Setting)})
            EXPECT_LE(control->Top() + control->Height(), login->ClientHeight()) << control->Name();
        EXPECT_GT(login->BT_Login->Top(), login->Ed_PD->Top());  // the layout keeps its order
        TypeAndLogIn(login, "");
    });
    EXPECT_TRUE(Inside(Fm_Main->BoundsRect())) << "designed 251,136 748 wide";
}

TEST_F(SmallScreenTest, RememberedBoundsLargerThanTheScreenAreFitted)
{
    WriteConfig("[Form]\r\nTop=500\r\nLeft=900\r\nWidth=1000\r\nHeight=700\r\n"
                "[Color]\r\nWindow=clWhite\r\nTree=clWhite\r\n");
    StartLoggedIn();
    EXPECT_TRUE(Inside(Fm_Main->BoundsRect()));
    EXPECT_EQ(Fm_Main->Width(), 640);
}
