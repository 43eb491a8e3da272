// The reminder window in every generated theme: its caption reads in full in the room of the caption
// buttons it does not show, and its labels stand on the window's one background, not on boxes.
#include "ProgramFixture.h"
#include "tests/support/RealInput.h"

#include <QImage>
#include <QWidget>

#include <filesystem>

#include "app/FmMain.h"
#include "app/FmMsg.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/menus/Menus.h"
#include "skin/data/SkinObjectDescriptors.h"
#include "skin/frame/ActiveSkinObjects.h"
#include "skin/frame/SkinFrame.h"

namespace {

namespace fs = std::filesystem;

class ReminderWindowLookTest : public ProgramFixture {
protected:
    void LinkThemes()
    {
        fs::create_directories(Path("Theme"));
        for (const char *name : ThemeNames)
            fs::create_directory_symlink(fs::path(MB_PROGRAM_DIR) / "Theme" / name, Path("Theme/" + std::string(name)));
    }
};

// The width the caption text takes in the caption's own font.
int CaptionTextWidth(const TbsSkinCaptionObject &caption, const std::string &text)
{
    TBitmap bitmap(1, 1);
    TFont font;
    font.SetName(caption.Data.FontName);
    font.SetHeight(caption.Data.FontHeight);
    font.SetStyle(caption.Data.FontStyle);
    bitmap.Canvas().Font = font;
    return bitmap.Canvas().TextWidth(text);
}

// The share of a label's pixels that differ between the window drawn with and without it: those of
// its strokes for a text on the window's background, all of them for a box of its own.
double ChangedShare(TLabel *label)
{
    QWidget *window = label->Widget()->window();
    label->SetVisible(false);
    const QImage without = window->grab().toImage();
    label->SetVisible(true);
    const QImage with = window->grab().toImage();
    const QRect r = label->Widget()->geometry().translated(label->Widget()->parentWidget()->mapTo(window, QPoint()));
    int changed = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            changed += with.pixel(x, y) != without.pixel(x, y);
    return static_cast<double>(changed) / (r.width() * r.height());
}

TEST_F(ReminderWindowLookTest, TheCaptionReadsInFullAndTheLabelsHaveNoBoxes)
{
    LinkThemes();
    StartLoggedIn();
    ShowMainWindow();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(ThemeNames[i]);
        realinput::Choose(Fm_Main->N42->Items(i));
        OpenAlarmWindow("喝水", "每天 [9:31:00]");
        RunSlideIn();
        TbsSkinFrame *frame = FM_Msg->BSF;
        const TbsSkinCaptionObject *caption = nullptr;
        for (const auto &object : frame->Objects())
            if (auto *found = dynamic_cast<const TbsSkinCaptionObject *>(object.get())) caption = found;
        ASSERT_NE(caption, nullptr);
        int room = 0;
        frame->OnCaptionPaint = [&](TCanvas &, const TRect &text, bool) { room = text.Width(); };
        FM_Msg->Widget()->grab();
        frame->OnCaptionPaint = nullptr;
        EXPECT_GE(room, CaptionTextWidth(*caption, frame->CaptionText()));

        for (TLabel *label : {FM_Msg->Label1, FM_Msg->LB_Time, FM_Msg->Label4, FM_Msg->Lb_Node, FM_Msg->LB_Detail}) {
            SCOPED_TRACE(label->Caption());
            EXPECT_LT(ChangedShare(label), 0.8);  // a box of its own changes them all
        }
        FM_Msg->StartSlideOut();
        RunSlideOut();
    }
}

}  // namespace
