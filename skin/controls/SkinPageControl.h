// TbsSkinPageControl: a page control whose whole surface (tab strip, tabs, page frame) it paints
// itself, from a tab descriptor ("tab") when a skin is bound and in a fixed default look otherwise.
// Tabs may carry images and close buttons; the tab under the mouse is hot; when a single line of
// tabs does not fit, a skinned up-down at the strip's end scrolls them. The tab layout is computed
// here (TabLayout), as there is no native tab control underneath. TbsSkinTabSheet is its page,
// painting its background from its own wallpaper or the page control's skin.
#pragma once

#include <functional>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/controls/PageControl.h"
#include "skin/controls/SkinControl.h"
#include "skin/controls/TabLayout.h"
#include "skin/controls/TabSkin.h"

class TbsSkinUpDown;
class TbsSkinPageControl;

enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };
enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };

using TbsCloseEvent = std::function<void(TObject *sender, bool &canClose)>;
using TbsDrawSkinTabEvent =
    std::function<void(int tabIndex, const TRect &rct, bool active, bool mouseIn, TCanvas &cnvs)>;

// A page of the skinned page control.
class TbsSkinCustomTabSheet : public TTabSheet {
public:
    explicit TbsSkinCustomTabSheet(TComponent *owner);

    TBitmap &WallPaper() { return FWallPaper; }  // tiled over the page instead of the skin's background
    void SetWallPaper(const TBitmap &b) { FWallPaper = b; }
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool value);
    int ImageIndex = -1;  // the tab's image in the page control's Images

    TRect CloseButtonArea;  // where its close button was last drawn, relative to its tab
    bool CloseButtonMouseIn = false;
    bool CloseButtonDown = false;

protected:
    void Paint() override;
    void Dispatch(TMessage &m) override;

private:
    TbsSkinPageControl *Owner_() const;
    TBitmap FWallPaper;
    bool FTabVisible = true;
};

// The published page class.
class TbsSkinTabSheet : public TbsSkinCustomTabSheet {
public:
    using TbsSkinCustomTabSheet::TbsSkinCustomTabSheet;
};

// The skinned page control.
class TbsSkinPageControl : public TPageControl, public TbsSkinAware {
public:
    explicit TbsSkinPageControl(TComponent *owner);
    ~TbsSkinPageControl() override;

    bool FreeOnClose = false;  // a page closed by its close button is also freed
    bool ShowCloseButtons() const { return FShowCloseButtons; }
    void SetShowCloseButtons(bool value);
    const TImageList *Images() const { return FImages; }
    void SetImages(const TImageList *images);  // not owned; a freed list is let go with its room
    bool TabsBGTransparent() const { return FTabsBGTransparent; }
    void SetTabsBGTransparent(bool value);
    TFont &DefaultFont() { return FDefaultFont; }
    void SetDefaultFont(const TFont &font) { FDefaultFont = font; }
    bool UseSkinFont = true;
    int DefaultItemHeight() const { return FDefaultItemHeight; }
    void SetDefaultItemHeight(int value);
    TbsSkinData *SkinData() const override { return FSD; }
    void SetSkinData(TbsSkinData *value) override;
    const std::string &SkinDataName() const { return FSkinDataName; }
    void SetSkinDataName(const std::string &value) { FSkinDataName = value; }
    TbsCloseEvent OnClose;
    TNotifyEvent OnAfterClose;
    TbsDrawSkinTabEvent OnDrawSkinTab;

    // The tab control's own settings.
    TTabStyle Style() const { return FStyle; }
    void SetStyle(TTabStyle value);
    TTabPosition TabPosition() const { return FTabPosition; }
    void SetTabPosition(TTabPosition value);
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool value);
    int TabWidth = 0;   // fixed tab width; 0: by caption
    int TabHeight = 0;  // fixed tab height; 0: the default or skin's

    void GetSkinData();
    void ApplySkinData() override;
    int SkinIndex() const { return FIndex; }

    // Tabs: index among the visible tabs; the page each shows; the tab of the active page.
    int VisibleTabCount() const;
    TbsSkinCustomTabSheet *PageOfTab(int tab) const;
    int TabIndex() const;
    TRect TabRect(int tab) const;  // control coordinates
    TRect DisplayRect() const;     // where the pages lie
    int HiddenTabCount() const;
    TbsSkinUpDown *UpDown() const { return FUpDown; }
    int FirstVisibleTab() const { return FFirstVisible; }
    int CloseButtonSize() const { return FCloseButtonSize; }
    int HotTabIndex() const { return FHotTab; }

    // Closes the page after OnClose allows it: its tab is hidden (the page freed with FreeOnClose).
    void CloseActivePage();
    // Shows the up-down while a single line of tabs does not fit, and frees it when they do.
    void CheckScroll();
    void Loaded() override;  // the pages are in: fits the tabs

protected:
    void Paint() override;
    void AdjustClientRect(TRect &rect) const override;
    void Dispatch(TMessage &m) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void Notification(TComponent *component, TOperation operation) override;
    void Change() override;
    bool TabShown(const TTabSheet *page) const override;

private:
    friend class TbsSkinCustomTabSheet;

    TbsTabLayout Layout() const;
    TRect FromStrip(const TRect &r) const;
    bool Vertical() const { return FTabPosition == tpLeft || FTabPosition == tpRight; }
    int ItemHeight() const;
    TFont TabFont() const;
    void ItemSizeChanged();
    void ImagesFreed();
    void ShowSkinUpDown(int hidden);
    void PlaceUpDown();
    void PaintBackground(TCanvas &c, int width, int height) const;  // the skin's page background
    void DrawPageFrame(TCanvas &c);
    void DrawTabs(TCanvas &c);
    void DrawTab(int tab, const TRect &r, TCanvas &c, bool mouseIn, bool active);
    void DrawCloseButton(TCanvas &c, const TRect &r, TbsSkinCustomTabSheet *page, int tw, int th);
    TRect ActiveTabClip() const;
    TRect SkinnedFrameRect() const;
    void TestActive(int x, int y);
    void SetHot(int tab);

    TbsSkinData *FSD = nullptr;
    std::string FSkinDataName = "tab";
    int FIndex = -1;
    TbsTabSkin FSkin;  // read again at every paint
    TFont FDefaultFont;
    int FDefaultItemHeight = 20;
    bool FShowCloseButtons = false;
    TGuardedImageList FImages{[this] { ImagesFreed(); }};
    int FImagesRoom = 0;  // the part of FTabImageSize reserved for Images
    bool FTabsBGTransparent = false;
    TTabStyle FStyle = tsTabs;
    TTabPosition FTabPosition = tpTop;
    bool FMultiLine = false;
    int FTabImageSize = 1;  // the room every tab reserves for an image: images and close button
    int FCloseButtonSize = 14;
    int FItemWidth = 0;
    int FItemHeight = 20;
    int FFirstVisible = 0;
    TbsSkinUpDown *FUpDown = nullptr;
    int FHotTab = -1;
    int FOldHotTab = -1;
    bool FInCheckScroll = false;
};
