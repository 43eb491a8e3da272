/*
 * Describes, for each kind of skinned control, which skin.ini keys it owns and which member each
 * key fills, and builds the right descriptor from a type word. Each key list is a function-local
 * static, built on the first call and shared by every descriptor of that kind; an entry pairs a
 * key name with a member pointer and sometimes a default. A constructor first seeds its members
 * from its list with ApplyKeyDefaults and may then override some of them. LoadFromFile and
 * SaveToFile first run the base class's pass and then the class's own list, both against the ini
 * section named by IDName, so a derived kind handles its keys after those of every base.
 * CreateSkinControlDescriptor turns one of 28 type words into a fresh descriptor and returns null
 * for any other word.
 */
#include "skin/data/SkinControlDescriptors.h"

#include <utility>

#include "skin/data/SkinKeyTable_p.h"

namespace {

// Returns the same static list on every call, so a caller may keep the reference for the program's
// life. Entries with a third value carry a default for ApplyKeyDefaults, such as fontname "Arial",
// fontheight 14 and bgpictureindex -1 here. The panel constructor later overrides two of these
// seeded values.
const TbsSkinKeyList<TbsDataSkinPanelControl> &SkinPanelControlKeys()
{
    using C = TbsDataSkinPanelControl;
    // A function-local static is initialised once, on the first call; since C++11 that
    // initialisation runs exactly once even if several threads make the first call together.
    static const TbsSkinKeyList<C> keys = {
        {"captionrect", &C::CaptionRect},
        {"alignment", &C::Alignment},
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
        {"bgpictureindex", &C::BGPictureIndex, -1},
        {"checkimagerect", &C::CheckImageRect},
        {"uncheckimagerect", &C::UnCheckImageRect},
        {"markframerect", &C::MarkFrameRect},
        {"framerect", &C::FrameRect},
        {"frameleftoffset", &C::FrameLeftOffset},
        {"framerightoffset", &C::FrameRightOffset},
        {"frametextrect", &C::FrameTextRect},
        {"gripperrect", &C::GripperRect},
        {"grippertransparent", &C::GripperTransparent},
        {"grippertransparentcolor", &C::GripperTransparentColor},
    };
    return keys;
}

// The ex-panel list pairs its roll-up rectangles and offsets with three rectangles (normal,
// active, down) for each of its buttons. The font keys repeat with the same "Arial" and 14
// defaults as the panel's, because this class derives from TbsDataSkinCustomControl and not from
// the panel.
const TbsSkinKeyList<TbsDataSkinExPanelControl> &SkinExPanelControlKeys()
{
    using C = TbsDataSkinExPanelControl;
    static const TbsSkinKeyList<C> keys = {
        {"rollhskinrect", &C::RollHSkinRect},
        {"rollvskinrect", &C::RollVSkinRect},
        {"rollleftoffset", &C::RollLeftOffset},
        {"rollrightoffset", &C::RollRightOffset},
        {"rolltopoffset", &C::RollTopOffset},
        {"rollbottomoffset", &C::RollBottomOffset},
        {"rollvcaptionrect", &C::RollVCaptionRect},
        {"rollhcaptionrect", &C::RollHCaptionRect},
        {"closebuttonrect", &C::CloseButtonRect},
        {"closebuttonactiverect", &C::CloseButtonActiveRect},
        {"closebuttondownrect", &C::CloseButtonDownRect},
        {"hrollbuttonrect", &C::HRollButtonRect},
        {"hrollbuttonactiverect", &C::HRollButtonActiveRect},
        {"hrollbuttondownrect", &C::HRollButtonDownRect},
        {"hrestorebuttonrect", &C::HRestoreButtonRect},
        {"hrestorebuttonactiverect", &C::HRestoreButtonActiveRect},
        {"hrestorebuttondownrect", &C::HRestoreButtonDownRect},
        {"vrollbuttonrect", &C::VRollButtonRect},
        {"vrollbuttonactiverect", &C::VRollButtonActiveRect},
        {"vrollbuttondownrect", &C::VRollButtonDownRect},
        {"vrestorebuttonrect", &C::VRestoreButtonRect},
        {"vrestorebuttonactiverect", &C::VRestoreButtonActiveRect},
        {"vrestorebuttondownrect", &C::VRestoreButtonDownRect},
        {"captionrect", &C::CaptionRect},
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
        {"buttonstransparent", &C::ButtonsTransparent},
        {"buttonstransparentcolor", &C::ButtonsTransparentColor},
    };
    return keys;
}

// Here animateinterval defaults to 25, but the button constructor sets AnimateInterval to 0 after
// applying these defaults. A new button therefore holds 0, while this list still carries 25.
const TbsSkinKeyList<TbsDataSkinButtonControl> &SkinButtonControlKeys()
{
    using C = TbsDataSkinButtonControl;
    static const TbsSkinKeyList<C> keys = {
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
        {"activefontcolor", &C::ActiveFontColor},
        {"downfontcolor", &C::DownFontColor},
        {"disabledfontcolor", &C::DisabledFontColor},
        {"activeskinrect", &C::ActiveSkinRect},
        {"downskinrect", &C::DownSkinRect},
        {"disabledskinrect", &C::DisabledSkinRect},
        {"focusedskinrect", &C::FocusedSkinRect},
        {"morphing", &C::Morphing},
        {"morphkind", &C::MorphKind},
        {"animateskinrect", &C::AnimateSkinRect},
        {"framecount", &C::FrameCount},
        {"animateinterval", &C::AnimateInterval, 25},
        {"showfocus", &C::ShowFocus},
        {"menumarkerflatrect", &C::MenuMarkerFlatRect},
        {"menumarkerrect", &C::MenuMarkerRect},
        {"menumarkeractiverect", &C::MenuMarkerActiveRect},
        {"menumarkerdownrect", &C::MenuMarkerDownRect},
        {"menumarkertransparentcolor", &C::MenuMarkerTransparentColor},
    };
    return keys;
}

// Lists only the one key the menu button adds. The button keys come through
// TbsDataSkinButtonControl, whose constructor, load and save run before the menu button's own
// step.
const TbsSkinKeyList<TbsDataSkinMenuButtonControl> &SkinMenuButtonControlKeys()
{
    using C = TbsDataSkinMenuButtonControl;
    static const TbsSkinKeyList<C> keys = {
        {"trackbuttonrect", &C::TrackButtonRect},
    };
    return keys;
}

// Font keys take the usual "Arial" and 14 defaults; no check-image or morph entry has a default
// value here.
const TbsSkinKeyList<TbsDataSkinCheckRadioControl> &SkinCheckRadioControlKeys()
{
    using C = TbsDataSkinCheckRadioControl;
    static const TbsSkinKeyList<C> keys = {
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
        {"activefontcolor", &C::ActiveFontColor},
        {"unenabledfontcolor", &C::UnEnabledFontColor},
        {"activeskinrect", &C::ActiveSkinRect},
        {"checkimagearea", &C::CheckImageArea},
        {"textarea", &C::TextArea},
        {"checkimagerect", &C::CheckImageRect},
        {"uncheckimagerect", &C::UnCheckImageRect},
        {"activecheckimagerect", &C::ActiveCheckImageRect},
        {"activeuncheckimagerect", &C::ActiveUnCheckImageRect},
        {"unenabledcheckimagerect", &C::UnEnabledCheckImageRect},
        {"unenableduncheckimagerect", &C::UnEnabledUnCheckImageRect},
        {"grayedcheckimagerect", &C::GrayedCheckImageRect},
        {"activegrayedcheckimagerect", &C::ActiveGrayedCheckImageRect},
        {"morphing", &C::Morphing},
        {"morphkind", &C::MorphKind},
        {"framefontcolor", &C::FrameFontColor},
    };
    return keys;
}

// The gauge has two animation sets, plain and progress, each with a rectangle, a frame count and a
// timer interval, plus its own begin and end offsets. Only the font entries carry defaults. The
// gauge is one of the kinds whose constructor keeps fontheight at the list's 14.
const TbsSkinKeyList<TbsDataSkinGaugeControl> &SkinGaugeControlKeys()
{
    using C = TbsDataSkinGaugeControl;
    static const TbsSkinKeyList<C> keys = {
        {"progressarea", &C::ProgressArea},
        {"progressrect", &C::ProgressRect},
        {"vertical", &C::Vertical},
        {"beginoffset", &C::BeginOffset},
        {"endoffset", &C::EndOffset},
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
        {"progresstransparent", &C::ProgressTransparent},
        {"progresstransparentcolor", &C::ProgressTransparentColor},
        {"progressstretch", &C::ProgressStretch},
        {"animationskinrect", &C::AnimationSkinRect},
        {"animationcountframes", &C::AnimationCountFrames},
        {"animationtimerinterval", &C::AnimationTimerInterval},
        {"progressanimationskinrect", &C::ProgressAnimationSkinRect},
        {"progressanimationcountframes", &C::ProgressAnimationCountFrames},
        {"progressanimationtimerinterval", &C::ProgressAnimationTimerInterval},
        {"animationbeginoffset", &C::AnimationBeginOffset},
        {"animationendoffset", &C::AnimationEndOffset},
    };
    return keys;
}

// These are the same three gripper keys the panel list holds, but they are declared on the
// splitter's own class. The constructor overrides the colour after the defaults are applied.
const TbsSkinKeyList<TbsDataSkinSplitterControl> &SkinSplitterControlKeys()
{
    using C = TbsDataSkinSplitterControl;
    static const TbsSkinKeyList<C> keys = {
        {"gripperrect", &C::GripperRect},
        {"grippertransparent", &C::GripperTransparent},
        {"grippertransparentcolor", &C::GripperTransparentColor},
    };
    return keys;
}

// No entry here has a default. The constructor sets ButtonTransparentColor to 16711935 after
// ApplyKeyDefaults runs.
const TbsSkinKeyList<TbsDataSkinTrackBarControl> &SkinTrackBarControlKeys()
{
    using C = TbsDataSkinTrackBarControl;
    static const TbsSkinKeyList<C> keys = {
        {"activeskinrect", &C::ActiveSkinRect},
        {"trackarea", &C::TrackArea},
        {"buttonrect", &C::ButtonRect},
        {"activebuttonrect", &C::ActiveButtonRect},
        {"vertical", &C::Vertical},
        {"buttontransparent", &C::ButtonTransparent},
        {"buttontransparentcolor", &C::ButtonTransparentColor},
    };
    return keys;
}

// Holds only the four font keys. The label constructor lowers FontHeight from this list's 14 to
// 12.
const TbsSkinKeyList<TbsDataSkinLabelControl> &SkinLabelControlKeys()
{
    using C = TbsDataSkinLabelControl;
    static const TbsSkinKeyList<C> keys = {
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
    };
    return keys;
}

// This is the only list in this file that gives activefontcolor a default, 16711680. The std-label
// constructor keeps that value and only lowers FontHeight to 12. Its base is TbsDataSkinControl,
// not the custom control.
const TbsSkinKeyList<TbsDataSkinStdLabelControl> &SkinStdLabelControlKeys()
{
    using C = TbsDataSkinStdLabelControl;
    static const TbsSkinKeyList<C> keys = {
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
        {"activefontcolor", &C::ActiveFontColor, 16711680},
    };
    return keys;
}

// Holds only the six button rectangles. The up-down wipes its inherited nine-part points and
// client rectangle after loading and before saving, so these rectangles are the only geometry it
// keeps from the file.
const TbsSkinKeyList<TbsDataSkinUpDownControl> &SkinUpDownControlKeys()
{
    using C = TbsDataSkinUpDownControl;
    static const TbsSkinKeyList<C> keys = {
        {"upbuttonrect", &C::UpButtonRect},
        {"activeupbuttonrect", &C::ActiveUpButtonRect},
        {"downupbuttonrect", &C::DownUpButtonRect},
        {"downbuttonrect", &C::DownButtonRect},
        {"activedownbuttonrect", &C::ActiveDownButtonRect},
        {"downdownbuttonrect", &C::DownDownButtonRect},
    };
    return keys;
}

// The grid has two font sets, normal and fixed, each defaulting to "Arial" and 14. The grid
// constructor overrides neither, so a new grid starts with both heights at 14, unlike the panel,
// which starts at 12.
const TbsSkinKeyList<TbsDataSkinGridControl> &SkinGridControlKeys()
{
    using C = TbsDataSkinGridControl;
    static const TbsSkinKeyList<C> keys = {
        {"fixedcellrect", &C::FixedCellRect},
        {"selectcellrect", &C::SelectCellRect},
        {"focuscellrect", &C::FocusCellRect},
        {"fixedcellleftoffset", &C::FixedCellLeftOffset},
        {"fixedcellrightoffset", &C::FixedCellRightOffset},
        {"fixedcelltextrect", &C::FixedCellTextRect},
        {"cellleftoffset", &C::CellLeftOffset},
        {"cellrightoffset", &C::CellRightOffset},
        {"celltextrect", &C::CellTextRect},
        {"linescolor", &C::LinesColor},
        {"bgcolor", &C::BGColor},
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
        {"selectfontcolor", &C::SelectFontColor},
        {"focusfontcolor", &C::FocusFontColor},
        {"fixedfontname", &C::FixedFontName, "Arial"},
        {"fixedfontstyle", &C::FixedFontStyle},
        {"fixedfontheight", &C::FixedFontHeight, 14},
        {"fixedfontcolor", &C::FixedFontColor},
        {"fixedcellstretcheffect", &C::FixedCellStretchEffect},
        {"cellstretcheffect", &C::CellStretchEffect},
        {"showfocus", &C::ShowFocus},
        {"bgpictureindex", &C::BGPictureIndex, -1},
    };
    return keys;
}

// The tab control is no custom control but has nine-part keys of its own, read and written among
// its other keys in their own order.
template <class T>
T TbsDataSkinTabControl::*TabNinePart(T TbsNinePart::*field)
{
    // A pointer to a member of TbsNinePart converts to a pointer to the same member as seen
    // through TbsDataSkinTabControl. For that, TbsNinePart must be an accessible, unambiguous,
    // non-virtual base of the tab control, otherwise this line does not compile. It lets the tab's
    // key list, typed on the tab control, name fields it inherits from TbsNinePart.
    return static_cast<T TbsDataSkinTabControl::*>(field);
}

// The nine-part entries are interleaved with the tab's own keys. For example, clientrect sits
// between mouseintabrect and tabsbgrect, the four corner points follow tabsbgrect, and the six
// stretch keys come after focusoffsety. Moving an entry changes its position in the list handed to
// LoadKeys and SaveKeys.
const TbsSkinKeyList<TbsDataSkinTabControl> &SkinTabControlKeys()
{
    using C = TbsDataSkinTabControl;
    using N = TbsNinePart;
    static const TbsSkinKeyList<C> keys = {
        {"tabrect", &C::TabRect},
        {"activetabrect", &C::ActiveTabRect},
        {"focustabrect", &C::FocusTabRect},
        {"mouseintabrect", &C::MouseInTabRect},
        {"clientrect", TabNinePart(&N::ClientRect)},
        {"tabsbgrect", &C::TabsBGRect},
        {"lefttoppoint", TabNinePart(&N::LeftTopPoint)},
        {"righttoppoint", TabNinePart(&N::RightTopPoint)},
        {"leftbottompoint", TabNinePart(&N::LeftBottomPoint)},
        {"rightbottompoint", TabNinePart(&N::RightBottomPoint)},
        {"tableftoffset", &C::TabLeftOffset},
        {"tabrightoffset", &C::TabRightOffset},
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
        {"activefontcolor", &C::ActiveFontColor},
        {"focusfontcolor", &C::FocusFontColor},
        {"mouseinfontcolor", &C::MouseInFontColor},
        {"updown", &C::UpDown},
        {"bgpictureindex", &C::BGPictureIndex, -1},
        {"tabstretcheffect", &C::TabStretchEffect},
        {"showfocus", &C::ShowFocus},
        {"focusoffsetx", &C::FocusOffsetX},
        {"focusoffsety", &C::FocusOffsetY},
        {"leftstretch", TabNinePart(&N::LeftStretch)},
        {"topstretch", TabNinePart(&N::TopStretch)},
        {"rightstretch", TabNinePart(&N::RightStretch)},
        {"bottomstretch", TabNinePart(&N::BottomStretch)},
        {"stretcheffect", TabNinePart(&N::StretchEffect)},
        {"stretchtype", TabNinePart(&N::StretchType)},
        {"closebuttonrect", &C::CloseButtonRect},
        {"closebuttonactiverect", &C::CloseButtonActiveRect},
        {"closebuttondownrect", &C::CloseButtonDownRect},
        {"buttontransparent", &C::ButtonTransparent},
        {"buttontransparentcolor", &C::ButtonTransparentColor},
    };
    return keys;
}

// This list has no defaults at all. Because the menu bar derives from TbsDataSkinControl, these
// keys follow that class's pass in load and save.
const TbsSkinKeyList<TbsDataSkinMainMenuBar> &SkinMainMenuBarKeys()
{
    using C = TbsDataSkinMainMenuBar;
    static const TbsSkinKeyList<C> keys = {
        {"itemsrect", &C::ItemsRect},
        {"menubaritem", &C::MenuBarItem},
        {"closebutton", &C::CloseButton},
        {"maxbutton", &C::MaxButton},
        {"minbutton", &C::MinButton},
        {"sysmenubutton", &C::SysMenuButton},
        {"trackmarkcolor", &C::TrackMarkColor},
        {"trackmarkactivecolor", &C::TrackMarkActiveColor},
        {"stretcheffect", &C::StretchEffect},
        {"itemtransparent", &C::ItemTransparent},
    };
    return keys;
}

// itemoffset1 and itemoffset2 default to 3 in this list, but the control-bar constructor resets
// both to 0 right after ApplyKeyDefaults. A new control bar therefore starts with both offsets at
// 0.
const TbsSkinKeyList<TbsDataSkinControlBar> &SkinControlBarKeys()
{
    using C = TbsDataSkinControlBar;
    static const TbsSkinKeyList<C> keys = {
        {"itemrect", &C::ItemRect},
        {"bgpictureindex", &C::BGPictureIndex, -1},
        {"hgriprect", &C::HGripRect},
        {"vgriprect", &C::VGripRect},
        {"gripoffset1", &C::GripOffset1},
        {"gripoffset2", &C::GripOffset2},
        {"itemstretcheffect", &C::ItemStretchEffect},
        {"itemoffset1", &C::ItemOffset1, 3},
        {"itemoffset2", &C::ItemOffset2, 3},
        {"itemtransparent", &C::ItemTransparent},
        {"itemtransparentcolor", &C::ItemTransparentColor},
        {"griptransparent", &C::GripTransparent},
        {"griptransparentcolor", &C::GripTransparentColor},
    };
    return keys;
}

// The memo shares this list: TbsDataSkinMemoControl derives from the edit descriptor, so its
// constructor, load and save all run these keys before the two memo keys.
const TbsSkinKeyList<TbsDataSkinEditControl> &SkinEditControlKeys()
{
    using C = TbsDataSkinEditControl;
    static const TbsSkinKeyList<C> keys = {
        {"activeskinrect", &C::ActiveSkinRect},
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
        {"disabledfontcolor", &C::DisabledFontColor},
        {"activefontcolor", &C::ActiveFontColor},
        {"buttonrect", &C::ButtonRect},
        {"activebuttonrect", &C::ActiveButtonRect},
        {"downbuttonrect", &C::DownButtonRect},
        {"unenabledbuttonrect", &C::UnEnabledButtonRect},
    };
    return keys;
}

// Holds only the two background colours. Every other memo key reaches it through
// TbsDataSkinEditControl.
const TbsSkinKeyList<TbsDataSkinMemoControl> &SkinMemoControlKeys()
{
    using C = TbsDataSkinMemoControl;
    static const TbsSkinKeyList<C> keys = {
        {"bgcolor", &C::BGColor},
        {"activebgcolor", &C::ActiveBGColor},
    };
    return keys;
}

// The three scroll-bar name keys have defaults ("hscrollbar", "vscrollbar", "bothhscrollbar"), but
// the list-box constructor clears all three right after applying them. A new list box therefore
// holds empty names, and so does a check list box built on it.
const TbsSkinKeyList<TbsDataSkinListBox> &SkinListBoxKeys()
{
    using C = TbsDataSkinListBox;
    static const TbsSkinKeyList<C> keys = {
        {"itemrect", &C::ItemRect},
        {"activeitemrect", &C::ActiveItemRect},
        {"focusitemrect", &C::FocusItemRect},
        {"itemleftoffset", &C::ItemLeftOffset},
        {"itemrightoffset", &C::ItemRightOffset},
        {"itemtextrect", &C::ItemTextRect},
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
        {"activefontcolor", &C::ActiveFontColor},
        {"focusfontcolor", &C::FocusFontColor},
        {"captionrect", &C::CaptionRect},
        {"captionfontname", &C::CaptionFontName, "Arial"},
        {"captionfontstyle", &C::CaptionFontStyle},
        {"captionfontheight", &C::CaptionFontHeight, 14},
        {"captionfontcolor", &C::CaptionFontColor},
        {"upbuttonrect", &C::UpButtonRect},
        {"activeupbuttonrect", &C::ActiveUpButtonRect},
        {"downupbuttonrect", &C::DownUpButtonRect},
        {"downbuttonrect", &C::DownButtonRect},
        {"activedownbuttonrect", &C::ActiveDownButtonRect},
        {"downdownbuttonrect", &C::DownDownButtonRect},
        {"checkbuttonrect", &C::CheckButtonRect},
        {"activecheckbuttonrect", &C::ActiveCheckButtonRect},
        {"downcheckbuttonrect", &C::DownCheckButtonRect},
        {"hscrollbarname", &C::HScrollBarName, "hscrollbar"},
        {"vscrollbarname", &C::VScrollBarName, "vscrollbar"},
        {"bothhscrollbarname", &C::BothHScrollBarName, "bothhscrollbar"},
        {"showfocus", &C::ShowFocus},
    };
    return keys;
}

// Holds only the check images and the item check rectangle. Every other key comes from the
// list-box list through the base class.
const TbsSkinKeyList<TbsDataSkinCheckListBox> &SkinCheckListBoxKeys()
{
    using C = TbsDataSkinCheckListBox;
    static const TbsSkinKeyList<C> keys = {
        {"uncheckimagerect", &C::UnCheckImageRect},
        {"checkimagerect", &C::CheckImageRect},
        {"itemcheckrect", &C::ItemCheckRect},
    };
    return keys;
}

// listboxname has no default here, unlike the list box's scroll-bar names. The combo-box
// constructor overrides nothing, so a new combo box keeps fontheight 14.
const TbsSkinKeyList<TbsDataSkinComboBox> &SkinComboBoxKeys()
{
    using C = TbsDataSkinComboBox;
    static const TbsSkinKeyList<C> keys = {
        {"itemrect", &C::ItemRect},
        {"activeitemrect", &C::ActiveItemRect},
        {"focusitemrect", &C::FocusItemRect},
        {"itemleftoffset", &C::ItemLeftOffset},
        {"itemrightoffset", &C::ItemRightOffset},
        {"itemtextrect", &C::ItemTextRect},
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
        {"focusfontcolor", &C::FocusFontColor},
        {"activefontcolor", &C::ActiveFontColor},
        {"buttonrect", &C::ButtonRect},
        {"activebuttonrect", &C::ActiveButtonRect},
        {"downbuttonrect", &C::DownButtonRect},
        {"unenabledbuttonrect", &C::UnEnabledButtonRect},
        {"itemstretcheffect", &C::ItemStretchEffect},
        {"focusitemstretcheffect", &C::FocusItemStretchEffect},
        {"activeskinrect", &C::ActiveSkinRect},
        {"listboxname", &C::ListBoxName},
        {"showfocus", &C::ShowFocus},
    };
    return keys;
}

// Neither transparent colour has a default here. The scroll-bar constructor sets both
// ThumbTransparentColor and GlyphTransparentColor to 16711935 afterwards.
const TbsSkinKeyList<TbsDataSkinScrollBarControl> &SkinScrollBarControlKeys()
{
    using C = TbsDataSkinScrollBarControl;
    static const TbsSkinKeyList<C> keys = {
        {"trackarea", &C::TrackArea},
        {"upbuttonrect", &C::UpButtonRect},
        {"activeupbuttonrect", &C::ActiveUpButtonRect},
        {"downupbuttonrect", &C::DownUpButtonRect},
        {"downbuttonrect", &C::DownButtonRect},
        {"activedownbuttonrect", &C::ActiveDownButtonRect},
        {"downdownbuttonrect", &C::DownDownButtonRect},
        {"thumbrect", &C::ThumbRect},
        {"activethumbrect", &C::ActiveThumbRect},
        {"downthumbrect", &C::DownThumbRect},
        {"thumboffset1", &C::ThumbOffset1},
        {"thumboffset2", &C::ThumbOffset2},
        {"glyphrect", &C::GlyphRect},
        {"activeglyphrect", &C::ActiveGlyphRect},
        {"downglyphrect", &C::DownGlyphRect},
        {"glyphtransparent", &C::GlyphTransparent},
        {"glyphtransparentcolor", &C::GlyphTransparentColor},
        {"thumbtransparent", &C::ThumbTransparent},
        {"thumbtransparentcolor", &C::ThumbTransparentColor},
        {"thumbstretcheffect", &C::ThumbStretchEffect},
        {"thumbminsize", &C::ThumbMinSize},
        {"thumbminpagesize", &C::ThumbMinPageSize},
    };
    return keys;
}

// Mirrors the edit list's active rectangle and font keys, plus the spin-button rectangles. It is a
// separate list because the spin edit derives from the custom control and not from the edit
// descriptor.
const TbsSkinKeyList<TbsDataSkinSpinEditControl> &SkinSpinEditControlKeys()
{
    using C = TbsDataSkinSpinEditControl;
    static const TbsSkinKeyList<C> keys = {
        {"activeskinrect", &C::ActiveSkinRect},
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
        {"activefontcolor", &C::ActiveFontColor},
        {"disabledfontcolor", &C::DisabledFontColor},
        {"upbuttonrect", &C::UpButtonRect},
        {"activeupbuttonrect", &C::ActiveUpButtonRect},
        {"downupbuttonrect", &C::DownUpButtonRect},
        {"downbuttonrect", &C::DownButtonRect},
        {"activedownbuttonrect", &C::ActiveDownButtonRect},
        {"downdownbuttonrect", &C::DownDownButtonRect},
    };
    return keys;
}

// Holds a single key, whose default of -1 matches the other bgpictureindex entries in this file.
const TbsSkinKeyList<TbsDataSkinScrollBoxControl> &SkinScrollBoxControlKeys()
{
    using C = TbsDataSkinScrollBoxControl;
    static const TbsSkinKeyList<C> keys = {
        {"bgpictureindex", &C::BGPictureIndex, -1},
    };
    return keys;
}

// Tree view, list view and rich edit use identical key sets, each in its own list because each
// class is distinct. bgcolor has no list default; each of these constructors sets BGColor to
// 16777215.
const TbsSkinKeyList<TbsDataSkinTreeView> &SkinTreeViewKeys()
{
    using C = TbsDataSkinTreeView;
    static const TbsSkinKeyList<C> keys = {
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
        {"bgcolor", &C::BGColor},
    };
    return keys;
}

// Holds only the two bevel colours, with no defaults; the bevel constructor adds no overrides
// either.
const TbsSkinKeyList<TbsDataSkinBevel> &SkinBevelKeys()
{
    using C = TbsDataSkinBevel;
    static const TbsSkinKeyList<C> keys = {
        {"lightcolor", &C::LightColor},
        {"darkcolor", &C::DarkColor},
    };
    return keys;
}

// The slider's ruler and thumb rectangles come in horizontal and vertical pairs, followed by edge
// size and two colours. None has a default.
const TbsSkinKeyList<TbsDataSkinSlider> &SkinSliderKeys()
{
    using C = TbsDataSkinSlider;
    static const TbsSkinKeyList<C> keys = {
        {"hrulerrect", &C::HRulerRect},
        {"hthumbrect", &C::HThumbRect},
        {"vrulerrect", &C::VRulerRect},
        {"vthumbrect", &C::VThumbRect},
        {"edgesize", &C::EdgeSize},
        {"bgcolor", &C::BGColor},
        {"pointscolor", &C::PointsColor},
    };
    return keys;
}

// The same five keys as the tree view. The list-view constructor likewise overrides BGColor after
// applying defaults.
const TbsSkinKeyList<TbsDataSkinListView> &SkinListViewKeys()
{
    using C = TbsDataSkinListView;
    static const TbsSkinKeyList<C> keys = {
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
        {"bgcolor", &C::BGColor},
    };
    return keys;
}

// The same five keys as the tree view and list view, with the same BGColor override in the
// constructor.
const TbsSkinKeyList<TbsDataSkinRichEdit> &SkinRichEditKeys()
{
    using C = TbsDataSkinRichEdit;
    static const TbsSkinKeyList<C> keys = {
        {"fontname", &C::FontName, "Arial"},
        {"fontstyle", &C::FontStyle},
        {"fontheight", &C::FontHeight, 14},
        {"fontcolor", &C::FontColor},
        {"bgcolor", &C::BGColor},
    };
    return keys;
}

}  // namespace

// By the time this body runs, the custom-control base is already built. The key defaults are then
// seeded from the panel list.
TbsDataSkinPanelControl::TbsDataSkinPanelControl(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    // This must come before the two assignments below. Otherwise ApplyKeyDefaults would put the
    // list's fontheight of 14 back over the 12.
    ApplyKeyDefaults(*this, SkinPanelControlKeys());
    FontHeight = 12;
    GripperTransparentColor = 16711935;
}

// The base pass runs first, then the panel's keys, both read from the section named IDName. A
// panel is therefore filled in the order: custom-control keys, then the panel list.
void TbsDataSkinPanelControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinPanelControlKeys());
}

// Writes in the same base-then-panel order as LoadFromFile, to the same section.
void TbsDataSkinPanelControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinPanelControlKeys());
}

// As with the panel, the overrides follow the defaults: FontHeight goes from 14 to 12, and
// ButtonsTransparentColor, which has no list default, becomes 16711935.
TbsDataSkinExPanelControl::TbsDataSkinExPanelControl(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinExPanelControlKeys());
    FontHeight = 12;
    ButtonsTransparentColor = 16711935;
}

void TbsDataSkinExPanelControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinExPanelControlKeys());
}

void TbsDataSkinExPanelControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinExPanelControlKeys());
}

// After this constructor a button holds FontHeight 12 and AnimateInterval 0, although its list
// carries 14 and 25 for those keys.
TbsDataSkinButtonControl::TbsDataSkinButtonControl(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinButtonControlKeys());
    FontHeight = 12;
    AnimateInterval = 0;
}

void TbsDataSkinButtonControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinButtonControlKeys());
}

void TbsDataSkinButtonControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinButtonControlKeys());
}

// The button constructor has already run here, so FontHeight is 12 and AnimateInterval is 0. The
// menu-button list only adds trackbuttonrect, so those two values survive.
TbsDataSkinMenuButtonControl::TbsDataSkinMenuButtonControl(std::string idName) : TbsDataSkinButtonControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinMenuButtonControlKeys());
}

// The load runs on three levels: the custom-control keys, then the button keys (both via the
// button's LoadFromFile), then trackbuttonrect.
void TbsDataSkinMenuButtonControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinButtonControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinMenuButtonControlKeys());
}

// Saving mirrors loading: the button's save writes the custom-control and button keys, and then
// the menu button adds its one key.
void TbsDataSkinMenuButtonControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinButtonControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinMenuButtonControlKeys());
}

// Only FontHeight is overridden, from 14 to 12. Every other check-radio member keeps whatever
// ApplyKeyDefaults gave it.
TbsDataSkinCheckRadioControl::TbsDataSkinCheckRadioControl(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinCheckRadioControlKeys());
    FontHeight = 12;
}

void TbsDataSkinCheckRadioControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinCheckRadioControlKeys());
}

void TbsDataSkinCheckRadioControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinCheckRadioControlKeys());
}

// Unlike most text-bearing kinds, the gauge keeps FontHeight at the list's 14. Only
// ProgressTransparentColor is set afterwards.
TbsDataSkinGaugeControl::TbsDataSkinGaugeControl(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinGaugeControlKeys());
    ProgressTransparentColor = 16711935;
}

void TbsDataSkinGaugeControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinGaugeControlKeys());
}

void TbsDataSkinGaugeControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinGaugeControlKeys());
}

// The splitter's only override is the gripper colour, 16711935, the same value the panel gives its
// gripper.
TbsDataSkinSplitterControl::TbsDataSkinSplitterControl(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinSplitterControlKeys());
    GripperTransparentColor = 16711935;
}

void TbsDataSkinSplitterControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinSplitterControlKeys());
}

void TbsDataSkinSplitterControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinSplitterControlKeys());
}

// ButtonTransparentColor has no list default; it is set here after the defaults are applied.
TbsDataSkinTrackBarControl::TbsDataSkinTrackBarControl(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinTrackBarControlKeys());
    ButtonTransparentColor = 16711935;
}

void TbsDataSkinTrackBarControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinTrackBarControlKeys());
}

void TbsDataSkinTrackBarControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinTrackBarControlKeys());
}

// Only the font height changes from its list default, from 14 to 12.
TbsDataSkinLabelControl::TbsDataSkinLabelControl(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinLabelControlKeys());
    FontHeight = 12;
}

void TbsDataSkinLabelControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinLabelControlKeys());
}

void TbsDataSkinLabelControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinLabelControlKeys());
}

// The std label is built on TbsDataSkinControl, so neither its constructor nor its load and save
// run the custom-control pass.
TbsDataSkinStdLabelControl::TbsDataSkinStdLabelControl(std::string idName) : TbsDataSkinControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinStdLabelControlKeys());
    FontHeight = 12;
}

void TbsDataSkinStdLabelControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinStdLabelControlKeys());
}

void TbsDataSkinStdLabelControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinStdLabelControlKeys());
}

// ClearGeometry is not called here. A fresh up-down keeps whatever nine-part values its base
// constructor set, until it is first loaded or saved.
TbsDataSkinUpDownControl::TbsDataSkinUpDownControl(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinUpDownControlKeys());
}

// The base pass may read corner points and a client rectangle from the ini. The up-down keeps none
// of them.
void TbsDataSkinUpDownControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinUpDownControlKeys());
    // This runs after both passes, so any nine-part values read from the file are zeroed before
    // LoadFromFile returns.
    ClearGeometry();
}

// The up-down lays its buttons out itself: the nine-part points and client rectangle never apply.
void TbsDataSkinUpDownControl::ClearGeometry()
{
    // Every corner point is set to a value-initialised TPoint, and ClientRect to NullRect(),
    // whatever the skin file held.
    LeftTopPoint = RightTopPoint = LeftBottomPoint = RightBottomPoint = TPoint{};
    ClientRect = NullRect();
}

// Clearing first makes the base pass write the zeroed geometry. It also changes the object itself,
// so after a save the in-memory up-down has no nine-part geometry either.
void TbsDataSkinUpDownControl::SaveToFile(TCustomIniFile &ini)
{
    ClearGeometry();
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinUpDownControlKeys());
}

// No override follows the defaults, so a new grid starts with FontHeight and FixedFontHeight both
// at 14, BGPictureIndex at -1 and both font names "Arial".
TbsDataSkinGridControl::TbsDataSkinGridControl(std::string idName) : TbsDataSkinControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinGridControlKeys());
}

void TbsDataSkinGridControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinGridControlKeys());
}

void TbsDataSkinGridControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinGridControlKeys());
}

// ButtonTransparentColor is set after the defaults, as in the panel-like kinds. FontHeight stays
// at the list's 14.
TbsDataSkinTabControl::TbsDataSkinTabControl(std::string idName) : TbsDataSkinControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinTabControlKeys());
    ButtonTransparentColor = 16711935;
}

// The tab derives from TbsDataSkinControl, so its nine-part fields are loaded by this class's own
// list through the TabNinePart entries, at their places among the tab keys.
void TbsDataSkinTabControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinTabControlKeys());
}

void TbsDataSkinTabControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinTabControlKeys());
}

// The menu-bar list has no defaults, so this call seeds nothing from list values, and no override
// follows it.
TbsDataSkinMainMenuBar::TbsDataSkinMainMenuBar(std::string idName) : TbsDataSkinControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinMainMenuBarKeys());
}

void TbsDataSkinMainMenuBar::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinMainMenuBarKeys());
}

void TbsDataSkinMainMenuBar::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinMainMenuBarKeys());
}

// Both item offsets go from the list's 3 to 0. Any later change to the list defaults for these
// keys will not show up in a new control bar unless these two lines change too.
TbsDataSkinControlBar::TbsDataSkinControlBar(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinControlBarKeys());
    ItemOffset1 = 0;
    ItemOffset2 = 0;
}

void TbsDataSkinControlBar::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinControlBarKeys());
}

void TbsDataSkinControlBar::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinControlBarKeys());
}

// The edit lowers FontHeight to 12, and the memo inherits that value, because its constructor runs
// this one first.
TbsDataSkinEditControl::TbsDataSkinEditControl(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinEditControlKeys());
    FontHeight = 12;
}

void TbsDataSkinEditControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinEditControlKeys());
}

void TbsDataSkinEditControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinEditControlKeys());
}

// The edit constructor has already set FontHeight to 12. The memo list holds only bgcolor and
// activebgcolor, without defaults, so that height stands.
TbsDataSkinMemoControl::TbsDataSkinMemoControl(std::string idName) : TbsDataSkinEditControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinMemoControlKeys());
}

// The memo reads in this order: custom-control keys, edit keys, then the two memo colours.
void TbsDataSkinMemoControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinEditControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinMemoControlKeys());
}

void TbsDataSkinMemoControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinEditControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinMemoControlKeys());
}

// The clearing must follow ApplyKeyDefaults. Otherwise the three names would hold "hscrollbar",
// "vscrollbar" and "bothhscrollbar" from the list.
TbsDataSkinListBox::TbsDataSkinListBox(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinListBoxKeys());
    HScrollBarName.clear();
    VScrollBarName.clear();
    BothHScrollBarName.clear();
}

void TbsDataSkinListBox::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinListBoxKeys());
}

void TbsDataSkinListBox::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinListBoxKeys());
}

// The list-box constructor has already cleared the three scroll-bar names. The check-list-box list
// does not name them, so a new check list box also holds empty names.
TbsDataSkinCheckListBox::TbsDataSkinCheckListBox(std::string idName) : TbsDataSkinListBox(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinCheckListBoxKeys());
}

// The check list box reads in this order: custom-control keys, list-box keys, then its three check
// entries.
void TbsDataSkinCheckListBox::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinListBox::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinCheckListBoxKeys());
}

void TbsDataSkinCheckListBox::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinListBox::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinCheckListBoxKeys());
}

// No override follows, so a new combo box holds FontHeight 14 and an empty or default-constructed
// ListBoxName, depending on what ApplyKeyDefaults does for an entry without a default.
TbsDataSkinComboBox::TbsDataSkinComboBox(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinComboBoxKeys());
}

void TbsDataSkinComboBox::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinComboBoxKeys());
}

void TbsDataSkinComboBox::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinComboBoxKeys());
}

// Both transparent colours are set after the defaults. Neither appears with a default in the
// scroll-bar list, so these lines alone decide their starting values.
TbsDataSkinScrollBarControl::TbsDataSkinScrollBarControl(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinScrollBarControlKeys());
    ThumbTransparentColor = 16711935;
    GlyphTransparentColor = 16711935;
}

void TbsDataSkinScrollBarControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinScrollBarControlKeys());
}

void TbsDataSkinScrollBarControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinScrollBarControlKeys());
}

// Like the edit, the spin edit lowers FontHeight from 14 to 12.
TbsDataSkinSpinEditControl::TbsDataSkinSpinEditControl(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinSpinEditControlKeys());
    FontHeight = 12;
}

void TbsDataSkinSpinEditControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinSpinEditControlKeys());
}

void TbsDataSkinSpinEditControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinSpinEditControlKeys());
}

// The scroll box's only list key is bgpictureindex. Everything else it loads and saves comes from
// the custom-control pass.
TbsDataSkinScrollBoxControl::TbsDataSkinScrollBoxControl(std::string idName) : TbsDataSkinCustomControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinScrollBoxControlKeys());
}

void TbsDataSkinScrollBoxControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinScrollBoxControlKeys());
}

void TbsDataSkinScrollBoxControl::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinCustomControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinScrollBoxControlKeys());
}

// BGColor has no list default, so this assignment alone gives a new tree view its background of
// 16777215.
TbsDataSkinTreeView::TbsDataSkinTreeView(std::string idName) : TbsDataSkinControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinTreeViewKeys());
    BGColor = 16777215;
}

void TbsDataSkinTreeView::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinTreeViewKeys());
}

void TbsDataSkinTreeView::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinTreeViewKeys());
}

// The bevel has no list defaults and no overrides, so its two colours start wherever
// ApplyKeyDefaults leaves them.
TbsDataSkinBevel::TbsDataSkinBevel(std::string idName) : TbsDataSkinControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinBevelKeys());
}

void TbsDataSkinBevel::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinBevelKeys());
}

void TbsDataSkinBevel::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinBevelKeys());
}

// The slider list has no defaults, so a new slider's members start wherever ApplyKeyDefaults
// leaves them; no override follows.
TbsDataSkinSlider::TbsDataSkinSlider(std::string idName) : TbsDataSkinControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinSliderKeys());
}

void TbsDataSkinSlider::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinSliderKeys());
}

void TbsDataSkinSlider::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinSliderKeys());
}

// As in the tree view, BGColor is set to 16777215 after the defaults.
TbsDataSkinListView::TbsDataSkinListView(std::string idName) : TbsDataSkinControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinListViewKeys());
    BGColor = 16777215;
}

void TbsDataSkinListView::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinListViewKeys());
}

void TbsDataSkinListView::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinListViewKeys());
}

// As in the tree view and list view, BGColor is set to 16777215 after the defaults.
TbsDataSkinRichEdit::TbsDataSkinRichEdit(std::string idName) : TbsDataSkinControl(std::move(idName))
{
    ApplyKeyDefaults(*this, SkinRichEditKeys());
    BGColor = 16777215;
}

void TbsDataSkinRichEdit::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinRichEditKeys());
}

void TbsDataSkinRichEdit::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinRichEditKeys());
}

// Each test is a full, case-sensitive string equality, so "menubutton" never matches the "button"
// test and "Panel" matches nothing. For example, "checklistbox" yields a TbsDataSkinCheckListBox
// whose constructor chain has run the custom-control, list-box and check-list-box defaults. The
// caller owns the returned object.
std::unique_ptr<TbsDataSkinControl> CreateSkinControlDescriptor(const std::string &typeWord, const std::string &idName)
{
    if (typeWord == "panel")
        return std::make_unique<TbsDataSkinPanelControl>(idName);
    if (typeWord == "expanel")
        return std::make_unique<TbsDataSkinExPanelControl>(idName);
    if (typeWord == "menubutton")
        return std::make_unique<TbsDataSkinMenuButtonControl>(idName);
    if (typeWord == "button")
        return std::make_unique<TbsDataSkinButtonControl>(idName);
    if (typeWord == "checkradio")
        return std::make_unique<TbsDataSkinCheckRadioControl>(idName);
    if (typeWord == "gauge")
        return std::make_unique<TbsDataSkinGaugeControl>(idName);
    if (typeWord == "splitter")
        return std::make_unique<TbsDataSkinSplitterControl>(idName);
    if (typeWord == "trackbar")
        return std::make_unique<TbsDataSkinTrackBarControl>(idName);
    if (typeWord == "label")
        return std::make_unique<TbsDataSkinLabelControl>(idName);
    if (typeWord == "stdlabel")
        return std::make_unique<TbsDataSkinStdLabelControl>(idName);
    if (typeWord == "updown")
        return std::make_unique<TbsDataSkinUpDownControl>(idName);
    if (typeWord == "grid")
        return std::make_unique<TbsDataSkinGridControl>(idName);
    if (typeWord == "tab")
        return std::make_unique<TbsDataSkinTabControl>(idName);
    if (typeWord == "mainmenubar")
        return std::make_unique<TbsDataSkinMainMenuBar>(idName);
    if (typeWord == "controlbar")
        return std::make_unique<TbsDataSkinControlBar>(idName);
    if (typeWord == "memo")
        return std::make_unique<TbsDataSkinMemoControl>(idName);
    if (typeWord == "edit")
        return std::make_unique<TbsDataSkinEditControl>(idName);
    if (typeWord == "checklistbox")
        return std::make_unique<TbsDataSkinCheckListBox>(idName);
    if (typeWord == "listbox")
        return std::make_unique<TbsDataSkinListBox>(idName);
    if (typeWord == "combobox")
        return std::make_unique<TbsDataSkinComboBox>(idName);
    if (typeWord == "scrollbar")
        return std::make_unique<TbsDataSkinScrollBarControl>(idName);
    if (typeWord == "spinedit")
        return std::make_unique<TbsDataSkinSpinEditControl>(idName);
    if (typeWord == "scrollbox")
        return std::make_unique<TbsDataSkinScrollBoxControl>(idName);
    if (typeWord == "treeview")
        return std::make_unique<TbsDataSkinTreeView>(idName);
    if (typeWord == "bevel")
        return std::make_unique<TbsDataSkinBevel>(idName);
    if (typeWord == "slider")
        return std::make_unique<TbsDataSkinSlider>(idName);
    if (typeWord == "listview")
        return std::make_unique<TbsDataSkinListView>(idName);
    if (typeWord == "richedit")
        return std::make_unique<TbsDataSkinRichEdit>(idName);
    // An empty or unknown type word gives nullptr, so the caller must check the result before
    // calling LoadFromFile on it.
    return nullptr;
}
