/*
 * Keeps the lines in FItems, and every indexed read, write or delete goes through Strings so that
 * a bad index raises Exception before the vector is touched. Text joins the lines with CR LF, and
 * SetText splits them again. The stream and file forms add the GB18030 step: loading decodes with
 * FromAnsi, and saving encodes with ToAnsi, with files replaced through WriteFileAtomically.
 */
#include "platform/core/StringList.h"

#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Text.h"

const std::string &TStringList::Strings(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    return FItems[static_cast<size_t>(index)];
}

// The const_cast only strips the const that Strings adds; the element belongs to this non-const
// list.
std::string &TStringList::operator[](int index) { return const_cast<std::string &>(Strings(index)); }

void TStringList::SetStrings(int index, const std::string &value) { (*this)[index] = value; }

int TStringList::Add(const std::string &value)
{
    FItems.push_back(value);
    return Count() - 1;
}

void TStringList::Insert(int index, const std::string &value)
{
    // Count itself is allowed, which appends.
    if (index < 0 || index > Count())
        throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    FItems.insert(FItems.begin() + index, value);
}

void TStringList::Delete(int index)
{
    // Called only for its bounds check, so a bad index throws before erase.
    Strings(index);
    FItems.erase(FItems.begin() + index);
}

int TStringList::IndexOf(const std::string &value) const
{
    for (int i = 0; i < Count(); ++i)
        if (CaseSensitive ? FItems[static_cast<size_t>(i)] == value : SameText(FItems[static_cast<size_t>(i)], value))
            return i;
    return -1;
}

std::string TStringList::Text() const
{
    std::string text;
    for (const std::string &line : FItems)
        text += line + "\r\n";
    return text;
}

void TStringList::SetText(const std::string &text)
{
    FItems.clear();
    size_t start = 0;
    // A final terminator adds no empty line: "a\r\nb\n" gives "a" and "b", while "a\n\nb" gives
    // "a", "" and "b".
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            FItems.push_back(text.substr(start));
            break;
        }
        FItems.push_back(text.substr(start, end - start));
        // A CR directly followed by LF is one break; a lone CR or LF is one break each.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
}

std::string TStringList::Name(int index) const
{
    const std::string &line = Strings(index);
    // A line without "=" has an empty name.
    size_t equals = line.find('=');
    return equals == std::string::npos ? std::string() : line.substr(0, equals);
}

std::string TStringList::Value(const std::string &name) const
{
    // Lines without "=" are skipped. The first match wins, and an absent name returns "", the same
    // as an empty value.
    for (const std::string &line : FItems) {
        size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string key = line.substr(0, equals);
        if (CaseSensitive ? key == name : SameText(key, name))
            return line.substr(equals + 1);
    }
    return {};
}

void TStringList::LoadFromStream(TStream &stream) { SetText(FromAnsi(stream.ReadAll())); }

void TStringList::SaveToStream(TStream &stream) const { stream.WriteString(ToAnsi(Text())); }

void TStringList::LoadFromFile(const std::string &path) { SetText(FromAnsi(ReadFileBytes(path))); }

void TStringList::SaveToFile(const std::string &path) const { WriteFileAtomically(path, ToAnsi(Text())); }
