/*
 * Keeps an INI file as its lines, each with its UTF-8 text, its original bytes and its line end,
 * so that writing changes only the lines that were edited. TIniDocument finds sections through a
 * cached list of header line indexes, rebuilt lazily after any edit clears FHeadersKnown.
 * TCustomIniFile's typed reads and writes go through Document() and Change(). TIniFile reads the
 * file again whenever its size or time changes, and writes each change at once, editing a copy so
 * that a failed write leaves the loaded document as it was. TMemIniFile keeps its document in
 * memory until UpdateFile.
 */
#include "platform/core/IniFile.h"

#include "platform/core/FileFaults.h"
#include "platform/core/Stream.h"
#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace {

// The text without the blanks and control characters that Trim removes, as a view into it.
std::string_view TrimmedView(std::string_view text)
{
    // Control bytes and spaces are trimmed; bytes of 0x80 and up never are, since the comparison
    // is unsigned.
    auto trimmed = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && trimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && trimmed(text.back()))
        text.remove_suffix(1);
    return text;
}

// A skin's file asks for a thousand values of hundreds of sections: the lookups compare views of
// the lines, copying nothing.
bool SameTextView(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Case folds ASCII only: any other byte must match exactly.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool IsSectionHeader(std::string_view line, std::string_view &name)
{
    std::string_view trimmed = TrimmedView(line);
    // "[]" passes the size test with an empty name; anything after the first "]" is ignored, so
    // "[Main] ; note" names "Main".
    if (trimmed.size() < 2 || trimmed.front() != '[')
        return false;
    size_t close = trimmed.find(']');
    if (close == std::string_view::npos)
        return false;
    name = TrimmedView(trimmed.substr(1, close - 1));
    return true;
}

// The trimmed key of a "key = value" line that is no comment; false for any other line.
bool KeyOfLine(std::string_view line, std::string_view &key)
{
    std::string_view trimmed = TrimmedView(line);
    if (trimmed.empty() || trimmed.front() == ';')
        return false;
    // The key is everything before the first "=" of the line, so "=x" has an empty key.
    size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    key = TrimmedView(line.substr(0, equals));
    return true;
}

bool IsComment(const std::string &line)
{
    // Blank lines count as comments here, so ForEachKey skips them.
    std::string trimmed = TrimLeft(line);
    return trimmed.empty() || trimmed[0] == ';';
}

// Splits "key = value" into its trimmed parts; false for a line without "=".
bool SplitKeyLine(const std::string &line, std::string &key, std::string &value)
{
    size_t equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    key = Trim(line.substr(0, equals));
    value = Trim(line.substr(equals + 1));
    return true;
}

std::string Unquote(const std::string &value)
{
    // Quotes are removed only when both ends match: 'a' gives a, while "a' stays as it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

namespace {

// Splits text at any line end ("\r\n", "\n", "\r"), keeping each line's end; a final line
// without one keeps none. In code page 936 neither CR nor LF is ever part of a character.
template <typename Visit> void ForEachLine(const std::string &text, Visit visit)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            visit(text.substr(start), std::string());
            return;
        }
        // CR LF counts as one line end, and a lone CR or LF as one each, so "a\r\rb" has an empty
        // line between a and b.
        size_t next = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        visit(text.substr(start, end - start), text.substr(end, next - end));
        start = next;
    }
}

}  // namespace

// Lines made here always end with CR LF.
TIniDocument::TLine TIniDocument::NewLine(const std::string &utf8) { return {utf8, ToAnsi(utf8), "\r\n"}; }

void TIniDocument::ReplaceLine(size_t at, const std::string &utf8)
{
    // Any edit may shift line indexes, so the header cache is dropped.
    FHeadersKnown = false;
    FLines[at].Text = utf8;
    FLines[at].Raw = ToAnsi(utf8);
}

void TIniDocument::SetText(const std::string &utf8Text)
{
    FHeadersKnown = false;
    FLines.clear();
    // Text set this way loses the original line ends: every line gets CR LF.
    ForEachLine(utf8Text, [&](const std::string &line, const std::string &) { FLines.push_back(NewLine(line)); });
}

std::string TIniDocument::Text() const
{
    // Every line, the last one too, ends with CR LF.
    std::string text;
    for (const TLine &line : FLines)
        text += line.Text + "\r\n";
    return text;
}

void TIniDocument::SetBytes(const std::string &ansiText)
{
    FHeadersKnown = false;
    FLines.clear();
    ForEachLine(ansiText, [&](const std::string &raw, const std::string &ending) {
        // Each line keeps its bytes and its ending, so Bytes gives back unedited lines exactly as
        // they were read.
        FLines.push_back({FromAnsi(raw), raw, ending});
    });
}

std::string TIniDocument::Bytes() const
{
    std::string bytes;
    for (size_t i = 0; i < FLines.size(); ++i) {
        bytes += FLines[i].Raw;
        // The file's last line may have had no end; once a line follows it, it needs one.
        bytes += FLines[i].Ending.empty() && i + 1 < FLines.size() ? std::string("\r\n") : FLines[i].Ending;
    }
    return bytes;
}

const std::vector<int> &TIniDocument::HeaderLines() const
{
    // The cache lives in mutable members; it stays valid until the next edit clears FHeadersKnown.
    if (!FHeadersKnown) {
        FHeaderLines.clear();
        std::string_view name;
        for (size_t i = 0; i < FLines.size(); ++i)
            if (IsSectionHeader(FLines[i].Text, name))
                FHeaderLines.push_back(static_cast<int>(i));
        FHeadersKnown = true;
    }
    return FHeaderLines;
}

int TIniDocument::FindSection(const std::string &section) const
{
    std::string_view name;
    for (int header : HeaderLines())
        if (IsSectionHeader(LineText(header), name) && SameTextView(name, section))
            return header;
    return -1;
}

int TIniDocument::SectionEnd(int header) const
{
    const std::vector<int> &headers = HeaderLines();
    // The headers are sorted, so the next one marks the end of this section; the last section runs
    // to the end of the file.
    auto next = std::upper_bound(headers.begin(), headers.end(), header);
    return next == headers.end() ? static_cast<int>(FLines.size()) : *next;
}

int TIniDocument::FindKey(int header, const std::string &key) const
{
    std::string_view name;
    // The key is searched only within its own section, and the first match wins.
    for (int i = header + 1, end = SectionEnd(header); i < end; ++i)
        if (KeyOfLine(LineText(i), name) && SameTextView(name, key))
            return i;
    return -1;
}

bool TIniDocument::ReadValue(const std::string &section, const std::string &key, std::string &value) const
{
    int header = FindSection(section);
    int line = header < 0 ? -1 : FindKey(header, key);
    if (line < 0)
        return false;
    std::string name;
    // The value is the text after the first "=", trimmed and then unquoted: k = "a b" reads as a
    // b.
    SplitKeyLine(LineText(line), name, value);
    value = Unquote(value);
    return true;
}

void TIniDocument::WriteValue(const std::string &section, const std::string &key, const std::string &value)
{
    int header = FindSection(section);
    if (header < 0) {
        // A new section is set off by a blank line unless the document is empty or already ends
        // with one.
        if (!FLines.empty() && !Trim(FLines.back().Text).empty())
            FLines.push_back(NewLine(""));
        FLines.push_back(NewLine("[" + section + "]"));
        FLines.push_back(NewLine(key + "=" + value));
        FHeadersKnown = false;
        return;
    }
    int line = FindKey(header, key);
    if (line >= 0) {
        std::string name, old;
        SplitKeyLine(LineText(line), name, old);
        // The key keeps its spelling from the file, and the spaces around "=" go: "Key = 1" set to
        // 2 becomes "Key=2".
        ReplaceLine(static_cast<size_t>(line), name + "=" + value);
        return;
    }
    // After the section's last non-blank line, so a blank line before the next section stays.
    int at = SectionEnd(header);
    // With [S], a=1, a blank line and then [T], SectionEnd is 3; the blank line at 2 is stepped
    // over, so the new key goes in at 2, before it.
    while (at > header + 1 && Trim(LineText(at - 1)).empty())
        --at;
    FLines.insert(FLines.begin() + at, NewLine(key + "=" + value));
    FHeadersKnown = false;
}

bool TIniDocument::SectionExists(const std::string &section) const { return FindSection(section) >= 0; }

void TIniDocument::Sections(TStringList &names) const
{
    names.Clear();
    std::string_view name;
    for (int header : HeaderLines())
        if (IsSectionHeader(LineText(header), name))
            names.Add(std::string(name));
}

void TIniDocument::ForEachKey(const std::string &section,
                              const std::function<void(const std::string &key, const std::string &value)> &visit) const
{
    int header = FindSection(section);
    if (header < 0)
        return;
    std::string key, value;
    for (int i = header + 1, end = SectionEnd(header); i < end; ++i)
        if (!IsComment(LineText(i)) && SplitKeyLine(LineText(i), key, value))
            visit(key, value);
}

void TIniDocument::SectionKeys(const std::string &section, TStringList &keys) const
{
    keys.Clear();
    ForEachKey(section, [&](const std::string &key, const std::string &) { keys.Add(key); });
}

void TIniDocument::SectionValues(const std::string &section, TStringList &result) const
{
    result.Clear();
    ForEachKey(section, [&](const std::string &key, const std::string &value) { result.Add(key + "=" + Unquote(value)); });
}

void TIniDocument::EraseSection(const std::string &section)
{
    // Each section of that name goes, together with its comments and blank lines, up to the next
    // header.
    for (int header = FindSection(section); header >= 0; header = FindSection(section)) {
        FLines.erase(FLines.begin() + header, FLines.begin() + SectionEnd(header));
        FHeadersKnown = false;
    }
}

void TIniDocument::DeleteKey(const std::string &section, const std::string &key)
{
    int header = FindSection(section);
    int line = header < 0 ? -1 : FindKey(header, key);
    if (line >= 0) {
        // Only the first line with that key is removed.
        FLines.erase(FLines.begin() + line);
        FHeadersKnown = false;
    }
}

std::string TCustomIniFile::ReadString(const std::string &section, const std::string &key, const std::string &fallback)
{
    std::string value;
    return Document().ReadValue(section, key, value) ? value : fallback;
}

void TCustomIniFile::WriteString(const std::string &section, const std::string &key, const std::string &value)
{
    Change([&](TIniDocument &document) { document.WriteValue(section, key, value); });
}

int TCustomIniFile::ReadInteger(const std::string &section, const std::string &key, int fallback)
{
    std::string text = ReadString(section, key, "");
    // A C-style "0x1F" reaches StrToIntDef as "$1F".
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text = "$" + text.substr(2);
    return StrToIntDef(text, fallback);
}

void TCustomIniFile::WriteInteger(const std::string &section, const std::string &key, int value)
{
    WriteString(section, key, IntToStr(value));
}

bool TCustomIniFile::ReadBool(const std::string &section, const std::string &key, bool fallback)
{
    // Any nonzero integer reads as true; a missing key gives the fallback as 1 or 0.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const std::string &section, const std::string &key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

int TCustomIniFile::ReadBinaryStream(const std::string &section, const std::string &key, TStream &value)
{
    std::string text = ReadString(section, key, "");
    std::string bytes;
    // Digits are taken in pairs, and an odd last digit is dropped: "4A5" gives the single byte
    // 0x4A.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            break;  // the digits up to the first non-digit count, as hex decoding stops there
        bytes += static_cast<char>(high * 16 + low);
    }
    // The stream is returned to where the bytes begin, so the caller reads them next; the result
    // is the count of bytes.
    int64_t start = value.Position();
    value.WriteString(bytes);
    value.SetPosition(start);
    return static_cast<int>(bytes.size());
}

void TCustomIniFile::WriteBinaryStream(const std::string &section, const std::string &key, TStream &value)
{
    static const char digits[] = "0123456789ABCDEF";
    // Each byte becomes two upper-case hex digits: 0xAB gives "AB".
    std::string bytes = value.ReadAll(), text;
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    WriteString(section, key, text);
}

bool TCustomIniFile::SectionExists(const std::string &section) { return Document().SectionExists(section); }

bool TCustomIniFile::ValueExists(const std::string &section, const std::string &key)
{
    std::string value;
    return Document().ReadValue(section, key, value);
}

void TCustomIniFile::ReadSections(TStringList &names) { Document().Sections(names); }

void TCustomIniFile::ReadSection(const std::string &section, TStringList &keys) { Document().SectionKeys(section, keys); }

void TCustomIniFile::ReadSectionValues(const std::string &section, TStringList &lines)
{
    Document().SectionValues(section, lines);
}

void TCustomIniFile::EraseSection(const std::string &section)
{
    Change([&](TIniDocument &document) { document.EraseSection(section); });
}

void TCustomIniFile::DeleteKey(const std::string &section, const std::string &key)
{
    Change([&](TIniDocument &document) { document.DeleteKey(section, key); });
}

namespace {

// Size and modification time of a file, "" when it does not exist: tells when to read it again.
std::string FileStamp(const std::string &path)
{
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    // A missing file gives an empty stamp.
    if (ec)
        return {};
    auto time = std::filesystem::last_write_time(path, ec).time_since_epoch().count();
    return std::to_string(size) + ":" + std::to_string(time);
}

// The document as the file's whole text; a refused write names the settings file and its cause.
void WriteIniFile(const std::string &fileName, const TIniDocument &document)
{
    try {
        WriteFileAtomically(fileName, document.Bytes());
    } catch (const EStreamError &failure) {
        throw EIniFileException(FileFailureText("无法写入设置文件", fileName, failure.ErrorNumber));
    }
}

}  // namespace

TIniFile::TIniFile(const std::string &fileName) : TCustomIniFile(fileName) {}

const TIniDocument &TIniFile::Document()
{
    std::string stamp = FileStamp(FileName());
    // An empty stamp always reloads: otherwise a missing file, whose stamp equals an empty
    // FLoadedStamp, would skip SetBytes altogether.
    if (stamp != FLoadedStamp || stamp.empty()) {
        std::string bytes;
        if (!stamp.empty()) {
            try {
                bytes = ReadFileBytes(FileName());
            } catch (const EStreamError &) {
                bytes.clear();  // an unreadable file reads as empty, like a missing one
            }
        }
        FDocument.SetBytes(bytes);
        FLoadedStamp = stamp;
    }
    return FDocument;
}

void TIniFile::Change(const std::function<void(TIniDocument &)> &edit)
{
    // The edit starts from the file as it stands now.
    Document();
    // If WriteIniFile throws, FDocument and FLoadedStamp stay as they were.
    TIniDocument changed = FDocument;
    edit(changed);
    WriteIniFile(FileName(), changed);
    FDocument = changed;
    // The stamp is taken after this write, so the next Document() does not read our own file
    // again.
    FLoadedStamp = FileStamp(FileName());
}

TMemIniFile::TMemIniFile(const std::string &fileName) : TCustomIniFile(fileName)
{
    // An empty name or a missing file starts an empty document; a file that exists but cannot be
    // read lets ReadFileBytes's error through.
    if (!fileName.empty() && FileExists(fileName))
        FDocument.SetBytes(ReadFileBytes(fileName));
}

// All lines are replaced; original bytes and line ends are lost, so every line ends with CR LF.
void TMemIniFile::SetStrings(const TStringList &lines) { FDocument.SetText(lines.Text()); }

void TMemIniFile::GetStrings(TStringList &lines) const { lines.SetText(FDocument.Text()); }

// Writes the whole document, with the settings file named in any failure message.
void TMemIniFile::UpdateFile() { WriteIniFile(FileName(), FDocument); }
