/*
 * Builds TStrings' shared operations on the Count, Get, Insert and Clear primitives a subclass
 * supplies. Add appends by inserting at Count, and Assign clears and then adds inside BeginUpdate
 * and EndUpdate. Plain-text and stream forms go through a temporary TStringList. Delimited and
 * comma text use SplitDelimited to parse, and Quoted to write items containing spaces, control
 * characters, the delimiter or quotes, with inner quotes doubled.
 */
#include "platform/ui/Strings.h"

#include "platform/core/Stream.h"
#include "platform/core/StringList.h"

int TStrings::Add(const std::string &value)
{
    const int index = Count();
    Insert(index, value);
    return index;
}

void TStrings::AddStrings(const std::vector<std::string> &values)
{
    BeginUpdate();
    for (const std::string &v : values) Add(v);
    EndUpdate();
}

int TStrings::IndexOf(const std::string &value) const
{
    // A linear scan with exact, case-sensitive comparison. Returns the first match, or -1 when
    // there is none.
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
    // Every line, the last included, ends in CRLF. For example "a","b" gives "a\r\nb\r\n", and an
    // empty list gives "".
    for (int i = 0; i < Count(); ++i) out += Get(i) + "\r\n";
    return out;
}

void TStrings::SetText(const std::string &text)
{
    TStringList list;
    list.SetText(text);
    Assign(list.Items());
}

std::vector<std::string> SplitDelimited(const std::string &text, char delimiter)
{
    std::vector<std::string> out;
    size_t i = 0;
    const size_t n = text.size();
    // Only bytes 1 to 32 count as space; NUL and bytes above 0x7F never do, whether char is signed
    // or not.
    auto isSpace = [](char c) { return c > 0 && c <= ' '; };
    while (i < n && isSpace(text[i])) ++i;
    while (i < n) {
        std::string item;
        // Inside quotes a doubled quote yields one quote, and text after the closing quote up to a
        // delimiter or space is appended. Example: "a""b"c,d splits into a"bc and d.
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
            while (i < n && text[i] != delimiter && !isSpace(text[i])) item += text[i++];
        } else {
            while (i < n && text[i] != delimiter && !isSpace(text[i])) item += text[i++];
        }
        out.push_back(item);
        while (i < n && isSpace(text[i])) ++i;
        // An item also ends at a space, so "a b" splits into "a" and "b" even without the
        // delimiter.
        if (i < n && text[i] == delimiter) {
            ++i;
            while (i < n && isSpace(text[i])) ++i;
            // A trailing delimiter yields a final empty item, so "a," gives "a" and "". Empty text
            // gives no items at all.
            if (i == n) out.push_back("");
        }
    }
    return out;
}

static std::string Quoted(const std::string &item, char delimiter)
{
    // Empty items are quoted so that a list holding one empty string writes "" and splits back to
    // one item instead of none.
    bool needs = item.empty();
    for (char c : item)
        if ((c > 0 && c <= ' ') || c == delimiter || c == '"') needs = true;
    if (!needs) return item;
    std::string out = "\"";
    for (char c : item) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string TStrings::DelimitedText() const
{
    std::string out;
    for (int i = 0; i < Count(); ++i) {
        if (i) out += Delimiter;
        out += Quoted(Get(i), Delimiter);
    }
    return out;
}

void TStrings::SetDelimitedText(const std::string &text)
{
    Assign(SplitDelimited(text, Delimiter));
}

std::string TStrings::CommaText() const
{
    std::string out;
    for (int i = 0; i < Count(); ++i) {
        if (i) out += ',';
        out += Quoted(Get(i), ',');
    }
    return out;
}

void TStrings::SetCommaText(const std::string &text)
{
    Assign(SplitDelimited(text, ','));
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
    for (int i = 0; i < Count(); ++i) list.Add(Get(i));
    list.SaveToStream(stream);
}
