/*
 * Converts a TValue between the kinds SQLite stores. Each accessor switches on the variant's
 * active alternative and converts numbers arithmetically. Text and blob bytes go through the same
 * SysUtils parsing, so a blob is read as if it were text.
 */
#include "platform/db/Value.h"

#include "platform/core/SysUtils.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

TValue TValue::FromBlob(std::string bytes)
{
    TValue value;
    value.FData = Blob{std::move(bytes)};
    return value;
}

namespace {

// Trims first, then requires strtod to consume every remaining character, so "1.5 " passes while
// "1.5x" and a blank string raise EConvertError. The message quotes the untrimmed text.
double ParseNumber(const std::string &text)
{
    std::string trimmed = Trim(text);
    char *end = nullptr;
    double number = std::strtod(trimmed.c_str(), &end);
    if (trimmed.empty() || *end != '\0')
        throw EConvertError("'" + text + "' is not a valid floating point value");
    return number;
}

}  // namespace

int64_t TValue::AsInt64() const
{
    switch (GetKind()) {
    case Kind::Null:
        return 0;
    case Kind::Integer:
        return std::get<int64_t>(FData);
    case Kind::Float:
        return Round(std::get<double>(FData));
    case Kind::Text:
        // Blob bytes are parsed by StrToInt exactly as text is, so a blob holding "42" gives 42.
        return StrToInt(std::get<Text>(FData).value);
    case Kind::Blob:
        return StrToInt(std::get<Blob>(FData).bytes);
    }
    return 0;
}

double TValue::AsFloat() const
{
    switch (GetKind()) {
    case Kind::Null:
        return 0;
    case Kind::Integer:
        return static_cast<double>(std::get<int64_t>(FData));
    case Kind::Float:
        return std::get<double>(FData);
    case Kind::Text:
        return ParseNumber(std::get<Text>(FData).value);
    case Kind::Blob:
        return ParseNumber(std::get<Blob>(FData).bytes);
    }
    return 0;
}

bool TValue::AsBoolean() const
{
    switch (GetKind()) {
    case Kind::Null:
        return false;
    case Kind::Integer:
        return std::get<int64_t>(FData) != 0;
    case Kind::Float:
        return std::get<double>(FData) != 0;
    case Kind::Text:
    case Kind::Blob: {
        // Goes through AsString so text and blob follow one rule. "TRUE" matches
        // case-insensitively, and "" and "0" are false. Any other text is true only when
        // StrToIntDef reads a non-zero integer, so "2" is true and "yes" is false.
        std::string text = Trim(AsString());
        return SameText(text, "true") || (!text.empty() && text != "0" && StrToIntDef(text, 0) != 0);
    }
    }
    return false;
}

// The view points into FData, so it stays valid only while this TValue lives unchanged.
std::string_view TValue::Bytes() const
{
    if (const auto *text = std::get_if<Text>(&FData))
        return text->value;
    if (const auto *blob = std::get_if<Blob>(&FData))
        return blob->bytes;
    return {};
}

std::string TValue::AsString() const
{
    switch (GetKind()) {
    case Kind::Null:
        return {};
    case Kind::Integer:
        return IntToStr(std::get<int64_t>(FData));
    case Kind::Float: {
        char buffer[32];
        // %.15g keeps up to 15 significant digits and drops trailing zeros, so 2.5 gives "2.5" and
        // 1e20 gives "1e+20".
        std::snprintf(buffer, sizeof buffer, "%.15g", std::get<double>(FData));
        return buffer;
    }
    case Kind::Text:
        return std::get<Text>(FData).value;
    case Kind::Blob:
        return std::get<Blob>(FData).bytes;
    }
    return {};
}
