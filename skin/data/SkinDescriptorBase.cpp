/*
 * Maps skin.ini value words to four enumerations and back, checks that an ini file has the five
 * skin sections, and supplies the key tables for the two control descriptor bases. A constructor
 * applies its table's defaults. LoadFromFile reads the keys from the section named IDName.
 * SaveToFile erases that section and writes the table's keys back. The custom control runs the
 * base table first, then its nine-part table, over the same section.
 */
#include "skin/data/SkinDescriptorBase.h"

#include <utility>

#include "skin/data/SkinKeyTable_p.h"

namespace {

// Reads a word and returns the index of its exact (case-sensitive) match, or `unlisted`.
template <size_t N>
int ReadWord(TCustomIniFile &ini, const std::string &section, const std::string &key, const char *fallback,
             const char *const (&words)[N], int unlisted)
{
    // A missing key yields the fallback word, which is looked up like any other: a missing
    // inactive effect reads "iebrightness" and gives 0.
    const std::string word = ini.ReadString(section, key, fallback);
    // The returned index is cast straight to the enumeration, so each word array must list its
    // words in enumeration order.
    for (size_t i = 0; i < N; ++i)
        if (word == words[i])
            return static_cast<int>(i);
    return unlisted;
}

constexpr const char *kInactiveEffectWords[] = {"iebrightness", "iedarkness", "iegrayscale",
                                                "ienoise",      "iesplitblur", "ieinvert"};
constexpr const char *kMorphKindWords[] = {"mkdefault",   "mkgradient",   "mkleftgradient", "mkrightgradient",
                                           "mkleftslide", "mkrightslide", "mkpush"};
constexpr const char *kStretchTypeWords[] = {"stfull", "sthorz", "stvert"};
// The reader knows the first six; every other word, "cmminimizetotray" included, is 6.
constexpr const char *kCommandWords[] = {"cmclose", "cmmaximize", "cmminimize", "cmsysmenu", "cmdefault", "cmrollup"};
// Kept outside kCommandWords, so reading "cmminimizetotray" falls to the unlisted value 6, and
// writing cmMinimizeToTray emits this word; the two round-trip.
constexpr const char *kMinimizeToTrayWord = "cmminimizetotray";

const TbsSkinKeyList<TbsDataSkinControl> &ControlKeys()
{
    using C = TbsDataSkinControl;
    // Built once, on the first call, and shared by every descriptor afterwards.
    static const TbsSkinKeyList<C> keys = {
        {"pictureindex", &C::PictureIndex, -1},
        {"maskpictureindex", &C::MaskPictureIndex, -1},
        {"skinrect", &C::SkinRect},
    };
    return keys;
}

const TbsSkinKeyList<TbsNinePart> &CustomControlKeys()
{
    // The client rectangle is stored under the key "clientrect" here; NinePartKeys takes that key
    // as an argument, so a table can store it under a different key.
    static const TbsSkinKeyList<TbsNinePart> keys = NinePartKeys("clientrect");
    return keys;
}

}  // namespace

// Returns a new list on each call; the callers above keep theirs in a static.
TbsSkinKeyList<TbsNinePart> NinePartKeys(const char *clientKey)
{
    using C = TbsNinePart;
    return {
        {"lefttoppoint", &C::LeftTopPoint},
        {"righttoppoint", &C::RightTopPoint},
        {"leftbottompoint", &C::LeftBottomPoint},
        {"rightbottompoint", &C::RightBottomPoint},
        {clientKey, &C::ClientRect},
        {"stretcheffect", &C::StretchEffect},
        {"stretchtype", &C::StretchType},
        {"leftstretch", &C::LeftStretch},
        {"topstretch", &C::TopStretch},
        {"rightstretch", &C::RightStretch},
        {"bottomstretch", &C::BottomStretch},
    };
}

TbsInactiveEffect ReadInactiveEffect(TCustomIniFile &ini, const std::string &section, const std::string &key)
{
    // For example, "iesplitblur" gives index 4, ieSplitBlur, and an unknown word gives
    // ieGrayScale.
    return static_cast<TbsInactiveEffect>(ReadWord(ini, section, key, "iebrightness", kInactiveEffectWords, ieGrayScale));
}

TbsMorphKind ReadMorphKind(TCustomIniFile &ini, const std::string &section, const std::string &key)
{
    return static_cast<TbsMorphKind>(ReadWord(ini, section, key, "mkdefault", kMorphKindWords, mkDefault));
}

void WriteMorphKind(TCustomIniFile &ini, const std::string &section, const std::string &key, TbsMorphKind value)
{
    // Values beyond mkPush are written as "mkdefault", which reads back as mkDefault.
    ini.WriteString(section, key, kMorphKindWords[value <= mkPush ? value : mkDefault]);
}

TbsStretchType ReadStretchType(TCustomIniFile &ini, const std::string &section, const std::string &key)
{
    return static_cast<TbsStretchType>(ReadWord(ini, section, key, "stfull", kStretchTypeWords, stHorz));
}

void WriteStretchType(TCustomIniFile &ini, const std::string &section, const std::string &key, TbsStretchType value)
{
    // An out-of-range value is written as "sthorz", the same value an unknown word reads as; a
    // missing key reads as stFull.
    ini.WriteString(section, key, kStretchTypeWords[value <= stVert ? value : stHorz]);
}

TbsStdCommand ReadStdCommand(TCustomIniFile &ini, const std::string &section, const std::string &key)
{
    // A missing key reads "cmdefault", giving 4; any other unknown word gives cmMinimizeToTray.
    return static_cast<TbsStdCommand>(ReadWord(ini, section, key, "cmdefault", kCommandWords, cmMinimizeToTray));
}

void WriteStdCommand(TCustomIniFile &ini, const std::string &section, const std::string &key, TbsStdCommand value)
{
    ini.WriteString(section, key, value < cmMinimizeToTray ? kCommandWords[value] : kMinimizeToTrayWord);
}

bool CheckSkinFile(TCustomIniFile &ini)
{
    // Stops at the first missing section.
    for (const char *section : {"VERSION", "PICTURES", "FORMINFO", "SKINOBJECTS", "SKINCONTROLS"})
        if (!ini.SectionExists(section))
            return false;
    return true;
}

TbsDataSkinControl::TbsDataSkinControl(std::string idName) : IDName(std::move(idName))
{
    ApplyKeyDefaults(*this, ControlKeys());
}

void TbsDataSkinControl::LoadFromFile(TCustomIniFile &ini) { LoadKeys(*this, ini, IDName, ControlKeys()); }

void TbsDataSkinControl::SaveToFile(TCustomIniFile &ini)
{
    // Erasing first drops any key of the section that is not in the table.
    ini.EraseSection(IDName);
    SaveKeys(*this, ini, IDName, ControlKeys());
}

TbsDataSkinCustomControl::TbsDataSkinCustomControl(std::string idName) : TbsDataSkinControl(std::move(idName))
{
    // The explicit template argument makes the nine-part keys act on the TbsNinePart base.
    ApplyKeyDefaults<TbsNinePart>(*this, CustomControlKeys());
}

void TbsDataSkinCustomControl::LoadFromFile(TCustomIniFile &ini)
{
    TbsDataSkinControl::LoadFromFile(ini);
    LoadKeys<TbsNinePart>(*this, ini, IDName, CustomControlKeys());
}

void TbsDataSkinCustomControl::SaveToFile(TCustomIniFile &ini)
{
    // The base call erases the section, so the nine-part keys must be written after it; the other
    // order would erase them.
    TbsDataSkinControl::SaveToFile(ini);
    SaveKeys<TbsNinePart>(*this, ini, IDName, CustomControlKeys());
}
