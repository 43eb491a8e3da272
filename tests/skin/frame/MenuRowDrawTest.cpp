// How the rows of a skinned pop-up menu are built and drawn, in a menu opened by a real click on
// its button: owner-drawn rows, the built-in look's glyph places, the sub-menu arrow's colour, the
// character set of the skin's texts, surplus separators left out, and linked actions updated
// before the rows are taken.
#include <QTest>

#include "platform/ui/kernel/Actions.h"
#include "platform/ui/menus/Menus.h"
#include "skin/data/SkinObjectDescriptors.h"
#include "skin/data/SkinTexts.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SkinMenuItem.h"
#include "skin/frame/SkinMenuSpeedButton.h"
#include "skin/frame/SkinPopupWindow.h"
#include "tests/skin/frame/ColourBox.h"
#include "tests/skin/frame/FrameFixture.h"

namespace {

QColor Q(TColor c)
{
    c = ColorToRGB(c);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

struct MenuRowDrawTest : FrameTest {
    TbsSkinPopupMenu *menu = nullptr;
    TbsSkinMenuSpeedButton *button = nullptr;
    TbsSkinData skin{nullptr};

    TMenuItem *Add(const std::string &caption, TMenuItem *parent = nullptr)
    {
        parent = parent ? parent : menu->Items();
        auto *item = new TMenuItem(parent);
        item->SetCaption(caption);
        parent->Add(item);
        return item;
    }

    void SetUp() override
    {
        FrameTest::SetUp();
        menu = new TbsSkinPopupMenu(form);
        button = new TbsSkinMenuSpeedButton(form);
        button->SetParent(form);
        button->SetBounds(10, 10, 60, 24);
        button->SetSkinPopupMenu(menu);
        ShowActive();
    }
    // The Express theme as the menu's skin; its "menuitem" descriptor to adjust.
    TbsDataSkinMenuItem &UseTheme()
    {
        EXPECT_TRUE(skin.LoadFromFile(ThemeIni("Express")));
        skin.EnableSkinEffects = false;  // rows drawn in their state at once, not blended on the way
        menu->SetSkinData(&skin);
        return *UsableMenuItemDescriptor(&skin);
    }
    TbsSkinPopupWindow *Open()
    {
        realinput::Click(button);
        EXPECT_EQ(frame->SkinMenu().LevelCount(), 1);
        return frame->SkinMenu().LevelCount() > 0 ? frame->SkinMenu().Level(0) : nullptr;
    }
    std::vector<std::string> Rows(TbsSkinPopupWindow *level) const
    {
        std::vector<std::string> out;
        for (int i = 0; level && i < level->RowCount(); ++i) out.push_back(level->Row(i)->MenuItem->Caption());
        return out;
    }
    void Close()
    {
        realinput::Key(Qt::Key_Escape);
        ASSERT_EQ(frame->SkinMenu().LevelCount(), 0);
    }
};

TEST_F(MenuRowDrawTest, TheBuiltInLookDrawsACheckedRadioRowsDotFromFourAboveTheRowsMiddle)
{
    Add("First");  // the hot row a new level starts with
    TMenuItem *radio = Add("Radio");
    radio->RadioItem = true;
    radio->SetChecked(true);
    TbsSkinPopupWindow *level = Open();
    const QImage shot = level->Widget()->grab().toImage();
    const TRect r = level->Row(1)->ObjectRect;
    const int middle = r.Height() / 2;
    TRect dot = ColourBox(shot, Rect(r.Left, r.Top, r.Left + level->GlyphWidth, r.Bottom), Q(clWindowText));
    OffsetRect(dot, -r.Left, -r.Top);
    EXPECT_EQ(dot, Rect(5, middle - 4, 11, middle + 2));
    Close();
}

// With the skin's image colour on, the glyphs take it, but the sub-menu arrow keeps the caption's
// colour.
TEST_F(MenuRowDrawTest, TheSkinsSubMenuArrowIsDrawnInTheFontColourNotTheImageColour)
{
    Add("First");
    TMenuItem *sub = Add("Sub");
    Add("Deep", sub);
    TbsDataSkinMenuItem &d = UseTheme();
    d.ArrowImageRect = Rect(0, 0, 0, 0);
    d.UseImageColor = true;
    d.FontColor = RGB(200, 0, 200);
    d.ImageColor = RGB(0, 200, 0);
    TbsSkinPopupWindow *level = Open();
    ASSERT_TRUE(level->SkinLook());
    const QImage shot = level->Widget()->grab().toImage();
    const TRect r = level->Row(1)->ObjectRect;
    const int textRight = r.Width() - (d.SkinRect.Width() - d.TextRect.Right);
    const int middle = (d.TextRect.Top + d.TextRect.Bottom) / 2;
    // The triangle's first column runs 7 pixels down from four above the middle.
    for (int y = middle - 4; y < middle + 3; ++y)
        EXPECT_EQ(shot.pixelColor(r.Left + textRight - 7, r.Top + y), Q(d.FontColor)) << y;
    EXPECT_TRUE(IsRectEmpty(ColourBox(shot, r, Q(d.ImageColor))));
    Close();
}

// An owner-drawn row gets the row's canvas over its face, its text rectangle and whether it is hot,
// and nothing is drawn on it afterwards: no caption, no check mark, no arrow, no header strip.
TEST_F(MenuRowDrawTest, AnOwnerDrawnRowIsLeftToItsHandlerOnTheSkinsFace)
{
    const QColor paint(255, 0, 255);
    struct Call {
        std::string caption;
        TRect rect;
        bool selected;
    };
    std::vector<Call> calls;
    auto drawn = [&](TObject *sender, TCanvas &c, const TRect &rect, bool selected) {
        calls.push_back({static_cast<TMenuItem *>(sender)->Caption(), rect, selected});
        c.Brush.Color = RGB(paint.red(), paint.green(), paint.blue());
        c.FillRect(rect);
    };
    TMenuItem *first = Add("First");
    first->OnDrawItem = drawn;
    TMenuItem *sub = Add("Sub");
    sub->SetChecked(true);
    Add("Deep", sub);
    sub->OnDrawItem = drawn;
    TMenuItem *header = Add("-Header-");
    header->SetEnabled(false);
    header->OnDrawItem = drawn;
    TbsDataSkinMenuItem &d = UseTheme();
    TbsSkinPopupWindow *level = Open();
    ASSERT_TRUE(level->SkinLook());
    const QImage shot = level->Widget()->grab().toImage();
    TBitmap &picture = *skin.GetActivePicture(d.ActivePictureIndex);
    for (int row = 0; row < 3; ++row) {
        const TRect r = level->Row(row)->ObjectRect;
        // The face's left end, as the skin's picture has it.
        const TRect face = row == 0 ? d.ActiveSkinRect : d.SkinRect;
        for (int x = 0; x < d.ItemLeftOffset; ++x)
            EXPECT_EQ(shot.pixelColor(r.Left + x, r.Top + r.Height() / 2),
                      Q(picture.Canvas().Pixels(face.Left + x, face.Top + r.Height() / 2)))
                << row << ": the face at " << x;
        const TRect text = Rect(d.TextRect.Left, d.TextRect.Top, r.Width() - (d.SkinRect.Width() - d.TextRect.Right),
                                d.TextRect.Bottom);
        TRect inWindow = text;
        OffsetRect(inWindow, r.Left, r.Top);
        EXPECT_EQ(ColourBox(shot, r, paint), inWindow) << row << ": the handler's paint, whole and alone in the text rect";
    }
    ASSERT_GE(calls.size(), 3u);
    const auto last = [&](const std::string &caption) {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->caption == caption) return *it;
        return Call{};
    };
    EXPECT_TRUE(last("First").selected);
    EXPECT_FALSE(last("Sub").selected);
    EXPECT_FALSE(last("-Header-").selected);
    Close();
}

TEST_F(MenuRowDrawTest, RowsTakeTheCharacterSetOfTheSkinsTextsElseTheMenusDefaultFont)
{
    TFontCharset seen = 255;
    Add("First")->OnDrawItem = [&](TObject *, TCanvas &c, const TRect &, bool) { seen = c.Font.Charset(); };
    UseTheme();
    frame->DefMenuItemFont.SetCharset(ANSI_CHARSET);
    Open();
    EXPECT_EQ(seen, ANSI_CHARSET);
    Close();
    TbsResourceStrData texts(nullptr);
    texts.CharSet = GB2312_CHARSET;
    skin.SetResourceStrData(&texts);
    Open();
    EXPECT_EQ(seen, GB2312_CHARSET);
    Close();
    skin.SetResourceStrData(nullptr);
}

// Separators before the first and after the last shown entry, and all but one of a run, are left
// out while the menu reduces its lines; a separator left out comes back once it is needed again,
// and one its program hid stays hidden.
TEST_F(MenuRowDrawTest, SurplusSeparatorsAreLeftOutOfTheRowsUnlessTheMenuKeepsThem)
{
    for (const char *caption : {"-", "A", "-", "-", "B", "-", "C", "-"}) Add(caption);
    TMenuItem *c = menu->Items()->Items(6);
    using Captions = std::vector<std::string>;
    menu->AutoLineReduction = maManual;
    EXPECT_EQ(Rows(Open()), (Captions{"-", "A", "-", "-", "B", "-", "C", "-"}));
    Close();

    menu->AutoLineReduction = maAutomatic;
    EXPECT_EQ(Rows(Open()), (Captions{"A", "-", "B", "-", "C"}));
    Close();
    c->SetVisible(false);  // the separator before it has nothing to part now
    EXPECT_EQ(Rows(Open()), (Captions{"A", "-", "B"}));
    Close();
    c->SetVisible(true);
    EXPECT_EQ(Rows(Open()), (Captions{"A", "-", "B", "-", "C"}));
    Close();

    menu->Items()->Items(5)->SetVisible(false);  // hidden by the program: stays hidden
    EXPECT_EQ(Rows(Open()), (Captions{"A", "-", "B", "C"}));
    Close();
}

// A linked action's OnUpdate runs as the menu opens, and the rows show the state it left; a row
// chosen runs the action.
TEST_F(MenuRowDrawTest, LinkedActionsAreUpdatedBeforeTheRowsAreTakenAndRunWhenChosen)
{
    TAction save(nullptr), print(nullptr);
    save.Caption = "&Save";
    print.Caption = "&Print";
    bool canSave = false, canPrint = true;
    int saved = 0;
    save.OnUpdate = [&](TObject *) { save.Enabled = canSave; };
    save.OnExecute = [&](TObject *) { ++saved; };
    print.OnUpdate = [&](TObject *) { print.Visible = canPrint; };
    Add("First");
    Add("")->SetAction(&save);
    Add("-");
    Add("")->SetAction(&print);

    TbsSkinPopupWindow *level = Open();
    EXPECT_EQ(Rows(level), (std::vector<std::string>{"First", "&Save", "-", "&Print"}));
    EXPECT_FALSE(level->Row(1)->MenuItem->Enabled());
    Close();

    canSave = true;
    canPrint = false;
    level = Open();
    EXPECT_EQ(Rows(level), (std::vector<std::string>{"First", "&Save"})) << "nor the separator before it";
    realinput::Key(Qt::Key_S);
    EXPECT_EQ(frame->SkinMenu().LevelCount(), 0);
    EXPECT_EQ(saved, 1);
}

}  // namespace
