// One key table per descriptor class: each entry ties a skin.ini key to a field of the class with
// its value kind and default. The same table gives the constructor its initial values, and drives
// loading and saving, so a key can never be read under one name and written under another.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "skin/data/SkinDescriptorBase.h"
#include "skin/data/SkinValues.h"

// One entry of a table: the key, the field it fills (by kind) and what a missing key reads as.
template <class C>
struct TbsSkinKey {
    using Field = std::variant<int C::*, bool C::*, std::string C::*, TRect C::*, TPoint C::*,
                               TFontStyles C::*, TAlignment C::*, TbsMorphKind C::*, TbsStretchType C::*,
                               TbsStdCommand C::*>;

    TbsSkinKey(const char *key, int C::*field, int fallback = 0) : Key(key), Target(field), IntDefault(fallback) {}
    TbsSkinKey(const char *key, std::string C::*field, const char *fallback = "")
        : Key(key), Target(field), TextDefault(fallback) {}
    template <class T>
    TbsSkinKey(const char *key, T C::*field) : Key(key), Target(field) {}

    const char *Key;
    Field Target;
    int IntDefault = 0;            // integers and colours
    const char *TextDefault = "";  // strings
};

template <class C>
using TbsSkinKeyList = std::vector<TbsSkinKey<C>>;

// Sets every keyed field to the value a missing key reads as.
template <class C>
void ApplyKeyDefaults(C &object, const TbsSkinKeyList<C> &keys)
{
    for (const auto &k : keys) {
        std::visit(
            [&](auto field) {
                using T = std::remove_reference_t<decltype(object.*field)>;
                if constexpr (std::is_same_v<T, int>)
                    object.*field = k.IntDefault;
                else if constexpr (std::is_same_v<T, std::string>)
                    object.*field = k.TextDefault;
                else if constexpr (std::is_same_v<T, TAlignment>)
                    object.*field = taCenter;
                else if constexpr (std::is_same_v<T, TbsStdCommand>)
                    object.*field = cmDefault;
                else
                    object.*field = T{};
            },
            k.Target);
    }
}

template <class C>
void LoadKeys(C &object, TCustomIniFile &ini, const std::string &section, const TbsSkinKeyList<C> &keys)
{
    for (const auto &k : keys) {
        std::visit(
            [&](auto field) {
                using T = std::remove_reference_t<decltype(object.*field)>;
                if constexpr (std::is_same_v<T, int>)
                    object.*field = ini.ReadInteger(section, k.Key, k.IntDefault);
                else if constexpr (std::is_same_v<T, bool>)
                    object.*field = ReadBoolean(ini, section, k.Key);
                else if constexpr (std::is_same_v<T, std::string>)
                    object.*field = ini.ReadString(section, k.Key, k.TextDefault);
                else if constexpr (std::is_same_v<T, TRect>)
                    object.*field = ReadRect(ini, section, k.Key);
                else if constexpr (std::is_same_v<T, TPoint>)
                    object.*field = ReadPoint(ini, section, k.Key);
                else if constexpr (std::is_same_v<T, TFontStyles>)
                    object.*field = ReadFontStyles(ini, section, k.Key);
                else if constexpr (std::is_same_v<T, TAlignment>)
                    object.*field = ReadAlignment(ini, section, k.Key);
                else if constexpr (std::is_same_v<T, TbsMorphKind>)
                    object.*field = ReadMorphKind(ini, section, k.Key);
                else if constexpr (std::is_same_v<T, TbsStretchType>)
                    object.*field = ReadStretchType(ini, section, k.Key);
                else
                    object.*field = ReadStdCommand(ini, section, k.Key);
            },
            k.Target);
    }
}

template <class C>
void SaveKeys(const C &object, TCustomIniFile &ini, const std::string &section, const TbsSkinKeyList<C> &keys)
{
    for (const auto &k : keys) {
        std::visit(
            [&](auto field) {
                using T = std::remove_cv_t<std::remove_reference_t<decltype(object.*field)>>;
                const T &value = object.*field;
                if constexpr (std::is_same_v<T, int>)
                    ini.WriteInteger(section, k.Key, value);
                else if constexpr (std::is_same_v<T, bool>)
                    WriteBoolean(ini, section, k.Key, value);
                else if constexpr (std::is_same_v<T, std::string>)
                    ini.WriteString(section, k.Key, value);
                else if constexpr (std::is_same_v<T, TRect>)
                    WriteRect(ini, section, k.Key, value);
                else if constexpr (std::is_same_v<T, TPoint>)
                    WritePoint(ini, section, k.Key, value);
                else if constexpr (std::is_same_v<T, TFontStyles>)
                    WriteFontStyles(ini, section, k.Key, value);
                else if constexpr (std::is_same_v<T, TAlignment>)
                    WriteAlignment(ini, section, k.Key, value);
                else if constexpr (std::is_same_v<T, TbsMorphKind>)
                    WriteMorphKind(ini, section, k.Key, value);
                else if constexpr (std::is_same_v<T, TbsStretchType>)
                    WriteStretchType(ini, section, k.Key, value);
                else
                    WriteStdCommand(ini, section, k.Key, value);
            },
            k.Target);
    }
}

// The keys of a nine-part picture, in one place for every section that has one; `clientKey` names
// its client rectangle ("clientrect"; the pop-up window's is "itemsrect").
TbsSkinKeyList<TbsNinePart> NinePartKeys(const char *clientKey);
