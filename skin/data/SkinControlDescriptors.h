// Skin control descriptors: one class per type word of the SKINCONTROLS list, each reading the keys
// of its own section on top of those of the class it extends, and the factory the loader uses to
// turn a type word into a descriptor. Field names are the keys in capitalised words.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/controls/Label.h"  // TAlignment
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "skin/data/SkinDescriptorBase.h"

// Type word "panel": the keys of TbsDataSkinCustomControl and its own below.
class TbsDataSkinPanelControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinPanelControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect CaptionRect;
    TAlignment Alignment = taCenter;
    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
    int BGPictureIndex = 0;
    TRect CheckImageRect;
    TRect UnCheckImageRect;
    TRect MarkFrameRect;
    TRect FrameRect;
    int FrameLeftOffset = 0;
    int FrameRightOffset = 0;
    TRect FrameTextRect;
    TRect GripperRect;
    bool GripperTransparent = false;
    TColor GripperTransparentColor = 0;
};

// Type word "expanel": the keys of TbsDataSkinCustomControl and its own below.
class TbsDataSkinExPanelControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinExPanelControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect RollHSkinRect;
    TRect RollVSkinRect;
    int RollLeftOffset = 0;
    int RollRightOffset = 0;
    int RollTopOffset = 0;
    int RollBottomOffset = 0;
    TRect RollVCaptionRect;
    TRect RollHCaptionRect;
    TRect CloseButtonRect;
    TRect CloseButtonActiveRect;
    TRect CloseButtonDownRect;
    TRect HRollButtonRect;
    TRect HRollButtonActiveRect;
    TRect HRollButtonDownRect;
    TRect HRestoreButtonRect;
    TRect HRestoreButtonActiveRect;
    TRect HRestoreButtonDownRect;
    TRect VRollButtonRect;
    TRect VRollButtonActiveRect;
    TRect VRollButtonDownRect;
    TRect VRestoreButtonRect;
    TRect VRestoreButtonActiveRect;
    TRect VRestoreButtonDownRect;
    TRect CaptionRect;
    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
    bool ButtonsTransparent = false;
    TColor ButtonsTransparentColor = 0;
};

// Type word "button": the keys of TbsDataSkinCustomControl and its own below.
class TbsDataSkinButtonControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinButtonControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
    TColor ActiveFontColor = 0;
    TColor DownFontColor = 0;
    TColor DisabledFontColor = 0;
    TRect ActiveSkinRect;
    TRect DownSkinRect;
    TRect DisabledSkinRect;
    TRect FocusedSkinRect;
    bool Morphing = false;
    TbsMorphKind MorphKind = mkDefault;
    TRect AnimateSkinRect;
    int FrameCount = 0;
    int AnimateInterval = 0;
    bool ShowFocus = false;
    TRect MenuMarkerFlatRect;
    TRect MenuMarkerRect;
    TRect MenuMarkerActiveRect;
    TRect MenuMarkerDownRect;
    TColor MenuMarkerTransparentColor = 0;
};

// Type word "menubutton": the keys of TbsDataSkinButtonControl and its own below.
class TbsDataSkinMenuButtonControl : public TbsDataSkinButtonControl {
public:
    explicit TbsDataSkinMenuButtonControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect TrackButtonRect;
};

// Type word "checkradio": the keys of TbsDataSkinCustomControl and its own below.
class TbsDataSkinCheckRadioControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinCheckRadioControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
    TColor ActiveFontColor = 0;
    TColor UnEnabledFontColor = 0;
    TRect ActiveSkinRect;
    TRect CheckImageArea;
    TRect TextArea;
    TRect CheckImageRect;
    TRect UnCheckImageRect;
    TRect ActiveCheckImageRect;
    TRect ActiveUnCheckImageRect;
    TRect UnEnabledCheckImageRect;
    TRect UnEnabledUnCheckImageRect;
    TRect GrayedCheckImageRect;
    TRect ActiveGrayedCheckImageRect;
    bool Morphing = false;
    TbsMorphKind MorphKind = mkDefault;
    TColor FrameFontColor = 0;
};

// Type word "gauge": the keys of TbsDataSkinCustomControl and its own below.
class TbsDataSkinGaugeControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinGaugeControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect ProgressArea;
    TRect ProgressRect;
    bool Vertical = false;
    int BeginOffset = 0;
    int EndOffset = 0;
    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
    bool ProgressTransparent = false;
    TColor ProgressTransparentColor = 0;
    bool ProgressStretch = false;
    TRect AnimationSkinRect;
    int AnimationCountFrames = 0;
    int AnimationTimerInterval = 0;
    TRect ProgressAnimationSkinRect;
    int ProgressAnimationCountFrames = 0;
    int ProgressAnimationTimerInterval = 0;
    int AnimationBeginOffset = 0;
    int AnimationEndOffset = 0;
};

// Type word "splitter": the keys of TbsDataSkinCustomControl and its own below.
class TbsDataSkinSplitterControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinSplitterControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect GripperRect;
    bool GripperTransparent = false;
    TColor GripperTransparentColor = 0;
};

// Type word "trackbar": the keys of TbsDataSkinCustomControl and its own below.
class TbsDataSkinTrackBarControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinTrackBarControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect ActiveSkinRect;
    TRect TrackArea;
    TRect ButtonRect;
    TRect ActiveButtonRect;
    bool Vertical = false;
    bool ButtonTransparent = false;
    TColor ButtonTransparentColor = 0;
};

// Type word "label": the keys of TbsDataSkinCustomControl and its own below.
class TbsDataSkinLabelControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinLabelControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
};

// Type word "stdlabel": the keys of TbsDataSkinControl and its own below.
class TbsDataSkinStdLabelControl : public TbsDataSkinControl {
public:
    explicit TbsDataSkinStdLabelControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
    TColor ActiveFontColor = 0;
};

// Type word "updown": its own button rectangles; the nine-part corner points and client rectangle
// are always zero, whatever the section holds.
class TbsDataSkinUpDownControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinUpDownControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect UpButtonRect;
    TRect ActiveUpButtonRect;
    TRect DownUpButtonRect;
    TRect DownButtonRect;
    TRect ActiveDownButtonRect;
    TRect DownDownButtonRect;

private:
    void ClearGeometry();
};

// Type word "grid": the keys of TbsDataSkinControl and its own below.
class TbsDataSkinGridControl : public TbsDataSkinControl {
public:
    explicit TbsDataSkinGridControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect FixedCellRect;
    TRect SelectCellRect;
    TRect FocusCellRect;
    int FixedCellLeftOffset = 0;
    int FixedCellRightOffset = 0;
    TRect FixedCellTextRect;
    int CellLeftOffset = 0;
    int CellRightOffset = 0;
    TRect CellTextRect;
    TColor LinesColor = 0;
    TColor BGColor = 0;
    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
    TColor SelectFontColor = 0;
    TColor FocusFontColor = 0;
    std::string FixedFontName;
    TFontStyles FixedFontStyle;
    int FixedFontHeight = 0;
    TColor FixedFontColor = 0;
    bool FixedCellStretchEffect = false;
    bool CellStretchEffect = false;
    bool ShowFocus = false;
    int BGPictureIndex = 0;
};

// Type word "tab": the keys of TbsDataSkinControl and its own below.
class TbsDataSkinTabControl : public TbsDataSkinControl, public TbsNinePart {
public:
    explicit TbsDataSkinTabControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect TabRect;
    TRect ActiveTabRect;
    TRect FocusTabRect;
    TRect MouseInTabRect;
    TRect TabsBGRect;
    int TabLeftOffset = 0;
    int TabRightOffset = 0;
    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
    TColor ActiveFontColor = 0;
    TColor FocusFontColor = 0;
    TColor MouseInFontColor = 0;
    std::string UpDown;
    int BGPictureIndex = 0;
    bool TabStretchEffect = false;
    bool ShowFocus = false;
    int FocusOffsetX = 0;
    int FocusOffsetY = 0;
    TRect CloseButtonRect;
    TRect CloseButtonActiveRect;
    TRect CloseButtonDownRect;
    bool ButtonTransparent = false;
    TColor ButtonTransparentColor = 0;
};

// Type word "mainmenubar": the keys of TbsDataSkinControl and its own below.
class TbsDataSkinMainMenuBar : public TbsDataSkinControl {
public:
    explicit TbsDataSkinMainMenuBar(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect ItemsRect;
    std::string MenuBarItem;
    std::string CloseButton;
    std::string MaxButton;
    std::string MinButton;
    std::string SysMenuButton;
    TColor TrackMarkColor = 0;
    TColor TrackMarkActiveColor = 0;
    bool StretchEffect = false;
    bool ItemTransparent = false;
};

// Type word "controlbar": the keys of TbsDataSkinCustomControl and its own below.
class TbsDataSkinControlBar : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinControlBar(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect ItemRect;
    int BGPictureIndex = 0;
    TRect HGripRect;
    TRect VGripRect;
    int GripOffset1 = 0;
    int GripOffset2 = 0;
    bool ItemStretchEffect = false;
    int ItemOffset1 = 0;
    int ItemOffset2 = 0;
    bool ItemTransparent = false;
    TColor ItemTransparentColor = 0;
    bool GripTransparent = false;
    TColor GripTransparentColor = 0;
};

// Type word "edit": the keys of TbsDataSkinCustomControl and its own below.
class TbsDataSkinEditControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinEditControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect ActiveSkinRect;
    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
    TColor DisabledFontColor = 0;
    TColor ActiveFontColor = 0;
    TRect ButtonRect;
    TRect ActiveButtonRect;
    TRect DownButtonRect;
    TRect UnEnabledButtonRect;
};

// Type word "memo": the keys of TbsDataSkinEditControl and its own below.
class TbsDataSkinMemoControl : public TbsDataSkinEditControl {
public:
    explicit TbsDataSkinMemoControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TColor BGColor = 0;
    TColor ActiveBGColor = 0;
};

// Type word "listbox": the keys of TbsDataSkinCustomControl and its own below.
class TbsDataSkinListBox : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinListBox(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect ItemRect;
    TRect ActiveItemRect;
    TRect FocusItemRect;
    int ItemLeftOffset = 0;
    int ItemRightOffset = 0;
    TRect ItemTextRect;
    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
    TColor ActiveFontColor = 0;
    TColor FocusFontColor = 0;
    TRect CaptionRect;
    std::string CaptionFontName;
    TFontStyles CaptionFontStyle;
    int CaptionFontHeight = 0;
    TColor CaptionFontColor = 0;
    TRect UpButtonRect;
    TRect ActiveUpButtonRect;
    TRect DownUpButtonRect;
    TRect DownButtonRect;
    TRect ActiveDownButtonRect;
    TRect DownDownButtonRect;
    TRect CheckButtonRect;
    TRect ActiveCheckButtonRect;
    TRect DownCheckButtonRect;
    std::string HScrollBarName;
    std::string VScrollBarName;
    std::string BothHScrollBarName;
    bool ShowFocus = false;
};

// Type word "checklistbox": the keys of TbsDataSkinListBox and its own below.
class TbsDataSkinCheckListBox : public TbsDataSkinListBox {
public:
    explicit TbsDataSkinCheckListBox(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect UnCheckImageRect;
    TRect CheckImageRect;
    TRect ItemCheckRect;
};

// Type word "combobox": the keys of TbsDataSkinCustomControl and its own below.
class TbsDataSkinComboBox : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinComboBox(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect ItemRect;
    TRect ActiveItemRect;
    TRect FocusItemRect;
    int ItemLeftOffset = 0;
    int ItemRightOffset = 0;
    TRect ItemTextRect;
    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
    TColor FocusFontColor = 0;
    TColor ActiveFontColor = 0;
    TRect ButtonRect;
    TRect ActiveButtonRect;
    TRect DownButtonRect;
    TRect UnEnabledButtonRect;
    bool ItemStretchEffect = false;
    bool FocusItemStretchEffect = false;
    TRect ActiveSkinRect;
    std::string ListBoxName;
    bool ShowFocus = false;
};

// Type word "scrollbar": the keys of TbsDataSkinCustomControl and its own below.
class TbsDataSkinScrollBarControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinScrollBarControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect TrackArea;
    TRect UpButtonRect;
    TRect ActiveUpButtonRect;
    TRect DownUpButtonRect;
    TRect DownButtonRect;
    TRect ActiveDownButtonRect;
    TRect DownDownButtonRect;
    TRect ThumbRect;
    TRect ActiveThumbRect;
    TRect DownThumbRect;
    int ThumbOffset1 = 0;
    int ThumbOffset2 = 0;
    TRect GlyphRect;
    TRect ActiveGlyphRect;
    TRect DownGlyphRect;
    bool GlyphTransparent = false;
    TColor GlyphTransparentColor = 0;
    bool ThumbTransparent = false;
    TColor ThumbTransparentColor = 0;
    bool ThumbStretchEffect = false;
    int ThumbMinSize = 0;
    int ThumbMinPageSize = 0;
};

// Type word "spinedit": the keys of TbsDataSkinCustomControl and its own below.
class TbsDataSkinSpinEditControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinSpinEditControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect ActiveSkinRect;
    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
    TColor ActiveFontColor = 0;
    TColor DisabledFontColor = 0;
    TRect UpButtonRect;
    TRect ActiveUpButtonRect;
    TRect DownUpButtonRect;
    TRect DownButtonRect;
    TRect ActiveDownButtonRect;
    TRect DownDownButtonRect;
};

// Type word "scrollbox": the keys of TbsDataSkinCustomControl and its own below.
class TbsDataSkinScrollBoxControl : public TbsDataSkinCustomControl {
public:
    explicit TbsDataSkinScrollBoxControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    int BGPictureIndex = 0;
};

// Type word "treeview": the keys of TbsDataSkinControl and its own below.
class TbsDataSkinTreeView : public TbsDataSkinControl {
public:
    explicit TbsDataSkinTreeView(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
    TColor BGColor = 0;
};

// Type word "bevel": the keys of TbsDataSkinControl and its own below.
class TbsDataSkinBevel : public TbsDataSkinControl {
public:
    explicit TbsDataSkinBevel(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TColor LightColor = 0;
    TColor DarkColor = 0;
};

// Type word "slider": the keys of TbsDataSkinControl and its own below.
class TbsDataSkinSlider : public TbsDataSkinControl {
public:
    explicit TbsDataSkinSlider(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect HRulerRect;
    TRect HThumbRect;
    TRect VRulerRect;
    TRect VThumbRect;
    int EdgeSize = 0;
    TColor BGColor = 0;
    TColor PointsColor = 0;
};

// Type word "listview": the keys of TbsDataSkinControl and its own below.
class TbsDataSkinListView : public TbsDataSkinControl {
public:
    explicit TbsDataSkinListView(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
    TColor BGColor = 0;
};

// Type word "richedit": the keys of TbsDataSkinControl and its own below.
class TbsDataSkinRichEdit : public TbsDataSkinControl {
public:
    explicit TbsDataSkinRichEdit(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    std::string FontName;
    TFontStyles FontStyle;
    int FontHeight = 0;
    TColor FontColor = 0;
    TColor BGColor = 0;
};

// The descriptor a SKINCONTROLS type word makes (exact, case-sensitive), or null for an unknown word.
std::unique_ptr<TbsDataSkinControl> CreateSkinControlDescriptor(const std::string &typeWord, const std::string &idName);
