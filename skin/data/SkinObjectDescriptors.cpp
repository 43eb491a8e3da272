/*
 * Maps each object descriptor class to its ini keys through static member-pointer tables and loads
 * and saves it through them. A descriptor reads and writes the section named by its IDName. Each
 * derived LoadFromFile and SaveToFile runs its base class first and then its own table, so a
 * stdbutton goes through the object, button and stdbutton tables in turn on one section. The base
 * SaveToFile erases that section before any table writes, so the derived tables add to a fresh
 * section. CreateSkinObjectDescriptor turns a SKINOBJECTS type word into the matching class.
 */
#include "skin/data/SkinObjectDescriptors.h"

#include <utility>

#include "skin/data/SkinKeyTable_p.h"

namespace {

// Keys every object shares. Each table is a function-local static, built once on first use and
// returned by reference. An entry pairs a key name with the member it fills. Where an entry has a
// third value, such as the -1 here (the same as the field's initialiser), that value is passed to
// the key table as well.
const TbsSkinKeyList<TbsDataSkinObject> &SkinObjectKeys()
{
    using C = TbsDataSkinObject;
    static const TbsSkinKeyList<C> keys = {
        {"hint", &C::Hint},
        {"skinrectinapicture", &C::SkinRectInAPicture},
        {"skinrect", &C::SkinRect},
        {"activeskinrect", &C::ActiveSkinRect},
        {"activepictureindex", &C::ActivePictureIndex, -1},
        {"inactiveskinrect", &C::InActiveSkinRect},
        {"morphing", &C::Morphing},
        {"morphkind", &C::MorphKind},
    };
    return keys;
}

// Holds only the button's own keys. The object keys come from the base call in LoadFromFile and
// SaveToFile, so listing them here too would read and write them twice.
const TbsSkinKeyList<TbsDataSkinButton> &SkinButtonKeys()
{
    using C = TbsDataSkinButton;
    static const TbsSkinKeyList<C> keys = {
        {"downrect", &C::DownRect},
        {"disableskinrsect", &C::DisableSkinRect},
    };
    return keys;
}

const TbsSkinKeyList<TbsDataSkinStdButton> &SkinStdButtonKeys()
{
    using C = TbsDataSkinStdButton;
    static const TbsSkinKeyList<C> keys = {
        {"command", &C::Command},
        {"restorerect", &C::RestoreRect},
        {"restoreactiverect", &C::RestoreActiveRect},
        {"restoredownrect", &C::RestoreDownRect},
        {"restoreinactiverect", &C::RestoreInActiveRect},
    };
    return keys;
}

// Animate derives from the object and not from the std button, so its command and restore keys are
// listed again here. The table has no morphing key, so nothing overwrites the Morphing that
// LoadFromFile sets to false.
const TbsSkinKeyList<TbsDataSkinAnimate> &SkinAnimateKeys()
{
    using C = TbsDataSkinAnimate;
    static const TbsSkinKeyList<C> keys = {
        {"countframes", &C::CountFrames, 1},
        {"cycle", &C::Cycle},
        {"buttonstyle", &C::ButtonStyle},
        {"timerinterval", &C::TimerInterval, 50},
        {"command", &C::Command},
        {"downskinrect", &C::DownSkinRect},
        {"restorerect", &C::RestoreRect},
        {"restoreactiverect", &C::RestoreActiveRect},
        {"restoredownrect", &C::RestoreDownRect},
        {"restoreinactiverect", &C::RestoreInActiveRect},
    };
    return keys;
}

// The six keys from checkimagerect on are read before the active-image fallback in
// TbsDataSkinMenuItem::LoadFromFile runs.
const TbsSkinKeyList<TbsDataSkinMenuItem> &SkinMenuItemKeys()
{
    using C = TbsDataSkinMenuItem;
    static const TbsSkinKeyList<C> keys = {
        {"dividerrect", &C::DividerRect},
        {"dividerleftoffset", &C::DividerLeftOffset},
        {"dividerrightoffset", &C::DividerRightOffset},
        {"itemleftoffset", &C::ItemLeftOffset},
        {"itemrightoffset", &C::ItemRightOffset},
        {"fontname", &C::FontName, "Arial"},
        {"fontheight", &C::FontHeight, 14},
        {"fontstyle", &C::FontStyle},
        {"unenabledfontcolor", &C::UnEnabledFontColor},
        {"fontcolor", &C::FontColor},
        {"activefontcolor", &C::ActiveFontColor},
        {"textrect", &C::TextRect},
        {"imagerect", &C::ImageRect},
        {"useimagecolor", &C::UseImageColor},
        {"imagecolor", &C::ImageColor},
        {"activeimagecolor", &C::ActiveImageColor},
        {"stretcheffect", &C::StretchEffect},
        {"dividerstretcheffect", &C::DividerStretchEffect},
        {"inactivestretcheffect", &C::InActiveStretchEffect},
        {"animateskinrect", &C::AnimateSkinRect},
        {"framecount", &C::FrameCount},
        {"animateinterval", &C::AnimateInterval, 25},
        {"inactiveanimation", &C::InActiveAnimation},
        {"inactivetransparent", &C::InActiveTransparent},
        {"checkimagerect", &C::CheckImageRect},
        {"activecheckimagerect", &C::ActiveCheckImageRect},
        {"radioimagerect", &C::RadioImageRect},
        {"activeradioimagerect", &C::ActiveRadioImageRect},
        {"arrowimagerect", &C::ArrowImageRect},
        {"activearrowimagerect", &C::ActiveArrowImageRect},
    };
    return keys;
}

// Serves the main menu item and, through inheritance, the mainmenubaritem type, which adds no
// keys. downrect appears here as in the button table, because this class does not derive from the
// button.
const TbsSkinKeyList<TbsDataSkinMainMenuItem> &SkinMainMenuItemKeys()
{
    using C = TbsDataSkinMainMenuItem;
    static const TbsSkinKeyList<C> keys = {
        {"downrect", &C::DownRect},
        {"fontname", &C::FontName, "Arial"},
        {"fontheight", &C::FontHeight, 14},
        {"fontstyle", &C::FontStyle},
        {"fontcolor", &C::FontColor},
        {"activefontcolor", &C::ActiveFontColor},
        {"downfontcolor", &C::DownFontColor},
        {"unenabledfontColor", &C::UnEnabledFontColor},
        {"textrect", &C::TextRect},
        {"itemleftoffset", &C::ItemLeftOffset},
        {"itemrightoffset", &C::ItemRightOffset},
        {"stretcheffect", &C::StretchEffect},
        {"animateskinrect", &C::AnimateSkinRect},
        {"framecount", &C::FrameCount},
        {"animateinterval", &C::AnimateInterval, 25},
        {"inactiveanimation", &C::InActiveAnimation},
    };
    return keys;
}

const TbsSkinKeyList<TbsDataSkinCaption> &SkinCaptionKeys()
{
    using C = TbsDataSkinCaption;
    static const TbsSkinKeyList<C> keys = {
        {"fontname", &C::FontName, "Arial"},
        {"fontheight", &C::FontHeight, 14},
        {"fontstyle", &C::FontStyle},
        {"fontcolor", &C::FontColor},
        {"activefontcolor", &C::ActiveFontColor},
        {"shadowcolor", &C::ShadowColor},
        {"activeshadowcolor", &C::ActiveShadowColor},
        {"shadow", &C::Shadow},
        {"alignment", &C::Alignment},
        {"textrect", &C::TextRect},
        {"framerect", &C::FrameRect},
        {"activeframerect", &C::ActiveFrameRect},
        {"frameleftoffset", &C::FrameLeftOffset},
        {"framerightoffset", &C::FrameRightOffset},
        {"frametextrect", &C::FrameTextRect},
        {"light", &C::Light},
        {"lightcolor", &C::LightColor},
        {"activelightcolor", &C::ActiveLightColor},
        {"stretcheffect", &C::StretchEffect},
        {"animateskinrect", &C::AnimateSkinRect},
        {"framecount", &C::FrameCount},
        {"animateinterval", &C::AnimateInterval, 25},
        {"inactiveanimation", &C::InActiveAnimation},
        {"fullframe", &C::FullFrame},
    };
    return keys;
}

}  // namespace

// Only IDName is set here. Every other field keeps its initialiser until LoadFromFile reads the
// section.
TbsDataSkinObject::TbsDataSkinObject(std::string idName) : IDName(std::move(idName)) {}

void TbsDataSkinObject::LoadFromFile(TCustomIniFile &ini) { LoadKeys(*this, ini, IDName, SkinObjectKeys()); }

void TbsDataSkinObject::SaveToFile(TCustomIniFile &ini)
{
    // Erasing first drops any key the section held that no table writes. A derived SaveToFile must
    // call this before it writes its own keys, or the erase would wipe them.
    ini.EraseSection(IDName);
    SaveKeys(*this, ini, IDName, SkinObjectKeys());
}

TbsDataSkinButton::TbsDataSkinButton(std::string idName) : TbsDataSkinObject(std::move(idName))
{
}

void TbsDataSkinButton::LoadFromFile(TCustomIniFile &ini)
{
    // Reads the object keys, then the button's, both from the section named IDName.
    TbsDataSkinObject::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinButtonKeys());
}

void TbsDataSkinButton::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinObject::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinButtonKeys());
}

TbsDataSkinStdButton::TbsDataSkinStdButton(std::string idName) : TbsDataSkinButton(std::move(idName))
{
}

void TbsDataSkinStdButton::LoadFromFile(TCustomIniFile &ini)
{
    // TbsDataSkinButton::LoadFromFile already reads the object and button tables, so a std button
    // reads three tables from one section.
    TbsDataSkinButton::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinStdButtonKeys());
}

void TbsDataSkinStdButton::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinButton::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinStdButtonKeys());
}

// Adds no keys of its own, so loading and saving are those of TbsDataSkinStdButton and only the
// dynamic type differs.
TbsDataSkinMainMenuBarButton::TbsDataSkinMainMenuBarButton(std::string idName) : TbsDataSkinStdButton(std::move(idName))
{
}

TbsDataSkinAnimate::TbsDataSkinAnimate(std::string idName) : TbsDataSkinObject(std::move(idName))
{
}

void TbsDataSkinAnimate::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinObject::LoadFromFile(ini);
    // Set after the base load, which may have read morphing=1. The animate table has no morphing
    // key, so the strip ends up non-morphing whatever the section says.
    Morphing = false;
    LoadKeys(*this, ini, IDName, SkinAnimateKeys());
}

void TbsDataSkinAnimate::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinObject::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinAnimateKeys());
}

TbsDataSkinMenuItem::TbsDataSkinMenuItem(std::string idName) : TbsDataSkinObject(std::move(idName))
{
}

void TbsDataSkinMenuItem::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinObject::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinMenuItemKeys());
    // Runs after both tables, so each plain rect is already read. An active rect that IsNullRect
    // finds empty (width or height below 1) takes the plain one. For example, activearrowimagerect
    // 0,0,0,0 with arrowimagerect 0,0,8,8 becomes 0,0,8,8, and a later SaveToFile writes that
    // copied value under the active key.
    for (auto [plain, active] : {std::pair{&TbsDataSkinMenuItem::CheckImageRect, &TbsDataSkinMenuItem::ActiveCheckImageRect},
                                 std::pair{&TbsDataSkinMenuItem::RadioImageRect, &TbsDataSkinMenuItem::ActiveRadioImageRect},
                                 std::pair{&TbsDataSkinMenuItem::ArrowImageRect, &TbsDataSkinMenuItem::ActiveArrowImageRect}})
        if (IsNullRect(this->*active))
            this->*active = this->*plain;
}

void TbsDataSkinMenuItem::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinObject::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinMenuItemKeys());
}

TbsDataSkinMainMenuItem::TbsDataSkinMainMenuItem(std::string idName) : TbsDataSkinObject(std::move(idName))
{
}

void TbsDataSkinMainMenuItem::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinObject::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinMainMenuItemKeys());
}

void TbsDataSkinMainMenuItem::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinObject::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinMainMenuItemKeys());
}

// The mainmenubaritem type reuses the load and save of TbsDataSkinMainMenuItem unchanged.
TbsDataSkinMainMenuBarItem::TbsDataSkinMainMenuBarItem(std::string idName) : TbsDataSkinMainMenuItem(std::move(idName))
{
}

TbsDataSkinCaption::TbsDataSkinCaption(std::string idName) : TbsDataSkinObject(std::move(idName))
{
}

void TbsDataSkinCaption::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinObject::LoadFromFile(ini);
    LoadKeys(*this, ini, IDName, SkinCaptionKeys());
}

void TbsDataSkinCaption::SaveToFile(TCustomIniFile &ini)
{
    TbsDataSkinObject::SaveToFile(ini);
    SaveKeys(*this, ini, IDName, SkinCaptionKeys());
}

TbsDataUserObject::TbsDataUserObject(std::string idName) : TbsDataSkinObject(std::move(idName))
{
}

// Reads only skinrect and skips the object table, so Hint, ActivePictureIndex and the other base
// fields keep their constructor values. A malformed value surfaces as the EConvertError from
// ReadRect, naming the section and key.
void TbsDataUserObject::LoadFromFile(TCustomIniFile &ini) { SkinRect = ReadRect(ini, IDName, "skinrect"); }

void TbsDataUserObject::SaveToFile(TCustomIniFile &ini)
{
    // Erases the section itself because it does not call the base SaveToFile. Afterwards the
    // section holds skinrect alone.
    ini.EraseSection(IDName);
    WriteRect(ini, IDName, "skinrect", SkinRect);
}

// Compares the whole word exactly, so "MenuItem" or " menuitem" returns null. Order does not
// matter, since no two words are equal. A null result means no descriptor is made for that item.
std::unique_ptr<TbsDataSkinObject> CreateSkinObjectDescriptor(const std::string &typeWord, const std::string &idName)
{
    if (typeWord == "menuitem")
        return std::make_unique<TbsDataSkinMenuItem>(idName);
    if (typeWord == "mainmenubaritem")
        return std::make_unique<TbsDataSkinMainMenuBarItem>(idName);
    if (typeWord == "stdbutton")
        return std::make_unique<TbsDataSkinStdButton>(idName);
    if (typeWord == "mainmenubarbutton")
        return std::make_unique<TbsDataSkinMainMenuBarButton>(idName);
    if (typeWord == "button")
        return std::make_unique<TbsDataSkinButton>(idName);
    if (typeWord == "caption")
        return std::make_unique<TbsDataSkinCaption>(idName);
    if (typeWord == "animate")
        return std::make_unique<TbsDataSkinAnimate>(idName);
    if (typeWord == "userobject")
        return std::make_unique<TbsDataUserObject>(idName);
    return nullptr;
}
