/*
 * Builds the shared operations of TStrings out of the virtual Count, Get, Insert and Clear that
 * each control supplies. Every whole-list replacement goes through Assign, which wraps the Clear
 * and the Adds in BeginUpdate and EndUpdate. Splitting text into lines and reading or writing
 * streams are handed to a TStringList, and its lines are copied across.
 */
#include "platform/ui/kernel/Strings.h"

#include "platform/core/Stream.h"
#include "platform/core/StringList.h"

int TStrings::Add(const std::string &value)
{
    // Insert at Count appends, so the new item's index is the count before the call.
    const int index = Count();
    Insert(index, value);
    return index;
}

int TStrings::IndexOf(const std::string &value) const
{
    for (int i = 0; i < Count(); ++i)
        if (Get(i) == value) return i;
    return -1;
}

std::vector<std::string> TStrings::ToVector() const
{
    std::vector<std::string> out;
    for (int i = 0; i < Count(); ++i) out.push_back(Get(i));
    return out;
}

void TStrings::Assign(const std::vector<std::string> &values)
{
    BeginUpdate();
    Clear();
    for (const std::string &v : values) Add(v);
    EndUpdate();
}

std::string TStrings::Text() const
{
    std::string out;
    // Every line, the last one included, ends in CR LF; an empty list gives an empty string.
    for (int i = 0; i < Count(); ++i) out += Get(i) + "\r\n";
    return out;
}

void TStrings::SetText(const std::string &text)
{
    TStringList list;
    list.SetText(text);
    Assign(list.Items());
}

// Splits `text` as DelimitedText reads it: `delimiter` and blanks separate items, double quotes
// group (a doubled quote inside stands for one).
static std::vector<std::string> SplitDelimited(const std::string &text, char delimiter)
{
    std::vector<std::string> out;
    size_t i = 0;
    const size_t n = text.size();
    // Only codes 1 to 32 count as blanks. NUL is not a blank, and neither are bytes above 127
    // where char is signed.
    auto isSpace = [](char c) { return c > 0 && c <= ' '; };
    while (i < n && isSpace(text[i])) ++i;
    while (i < n) {
        std::string item;
        // A quoted part runs to the next lone quote. A doubled quote adds one quote, and an
        // unclosed quote takes the rest of the text.
        if (text[i] == '"') {
            ++i;
            while (i < n) {
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        }
        while (i < n && text[i] != delimiter && !isSpace(text[i])) item += text[i++];
        out.push_back(item);
        while (i < n && isSpace(text[i])) ++i;
        if (i < n && text[i] == delimiter) {
            ++i;
            while (i < n && isSpace(text[i])) ++i;
            // A delimiter followed only by blanks adds one empty last item: "a," gives a and an
            // empty item. Two delimiters in a row give an empty item between them.
            if (i == n) out.push_back("");
        }
    }
    return out;
}

void TStrings::SetDelimitedText(const std::string &text)
{
    Assign(SplitDelimited(text, Delimiter));
}

void TStrings::LoadFromStream(TStream &stream)
{
    TStringList list;
    list.LoadFromStream(stream);
    Assign(list.Items());
}

void TStrings::SaveToStream(TStream &stream) const
{
    TStringList list;
    // Lines are copied into a TStringList so that its writer produces the stream's text.
    for (int i = 0; i < Count(); ++i) list.Add(Get(i));
    list.SaveToStream(stream);
}
