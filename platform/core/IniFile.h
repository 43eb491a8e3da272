// Settings files with Windows ini semantics: section and key names compare ignoring ASCII case, the
// first match wins, values are trimmed (and lose one pair of enclosing quotes), reading never creates
// a section or key. TIniFile writes every change to the disk at once; TMemIniFile keeps its changes
// in memory until UpdateFile. Files are 8-bit text (code page 936) with CR LF line ends; a line the
// program does not change is written back as it was read, byte for byte, whatever it holds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TStream;
class TStringList;

// The parsed lines of one ini text and the lookups both ini classes share.
class TIniDocument {
public:
    void SetText(const std::string &utf8Text);  // any line ends
    std::string Text() const;                   // lines joined with CR LF
    void SetBytes(const std::string &ansiText);  // a file's 8-bit text, any line ends
    std::string Bytes() const;                   // unchanged lines as read, new or changed ones in code page 936

    bool ReadValue(const std::string &section, const std::string &key, std::string &value) const;
    void WriteValue(const std::string &section, const std::string &key, const std::string &value);
    bool SectionExists(const std::string &section) const;
    void Sections(TStringList &names) const;
    void SectionKeys(const std::string &section, TStringList &keys) const;
    void SectionValues(const std::string &section, TStringList &lines) const;  // "key=value" lines
    void EraseSection(const std::string &section);
    void DeleteKey(const std::string &section, const std::string &key);

private:
    int FindSection(const std::string &section) const;                     // header line or -1
    int SectionEnd(int header) const;                                      // line after the section
    int FindKey(int header, const std::string &key) const;                 // key line or -1
    // Every key line of the section in order, value trimmed but still quoted.
    void ForEachKey(const std::string &section,
                    const std::function<void(const std::string &key, const std::string &value)> &visit) const;
    // One line: its text for the lookups, and the bytes and line end it is written back with.
    struct TLine {
        std::string Text;     // UTF-8
        std::string Raw;      // the 8-bit form, without the line end
        std::string Ending;   // "\r\n", "\n", "\r" or "" (the file's last line)
    };
    static TLine NewLine(const std::string &utf8);  // a line the program writes, ended by CR LF
    void ReplaceLine(size_t at, const std::string &utf8);  // keeps the line end
    const std::string &LineText(int at) const { return FLines[static_cast<size_t>(at)].Text; }
    // The section headers' line numbers in order, found again after any change of the lines.
    const std::vector<int> &HeaderLines() const;
    std::vector<TLine> FLines;
    mutable std::vector<int> FHeaderLines;
    mutable bool FHeadersKnown = false;
};

// Reads and writes of typed values on top of a document; the two ini classes differ only in where
// the document lives.
class TCustomIniFile {
public:
    explicit TCustomIniFile(std::string fileName) : FFileName(std::move(fileName)) {}
    virtual ~TCustomIniFile() = default;

    const std::string &FileName() const { return FFileName; }

    std::string ReadString(const std::string &section, const std::string &key, const std::string &fallback);
    void WriteString(const std::string &section, const std::string &key, const std::string &value);
    int ReadInteger(const std::string &section, const std::string &key, int fallback);  // "0x" and "$" hex too
    void WriteInteger(const std::string &section, const std::string &key, int value);
    bool ReadBool(const std::string &section, const std::string &key, bool fallback);  // integer, non-zero is true
    void WriteBool(const std::string &section, const std::string &key, bool value);    // "1" or "0"
    // Hex digits (any case) into the stream at its position, which is put back; the byte count.
    int ReadBinaryStream(const std::string &section, const std::string &key, TStream &value);
    // The stream from its position to its end, as upper-case hex digits.
    void WriteBinaryStream(const std::string &section, const std::string &key, TStream &value);
    bool SectionExists(const std::string &section);
    bool ValueExists(const std::string &section, const std::string &key);
    void ReadSections(TStringList &names);
    void ReadSection(const std::string &section, TStringList &keys);
    void ReadSectionValues(const std::string &section, TStringList &lines);
    void EraseSection(const std::string &section);
    void DeleteKey(const std::string &section, const std::string &key);

protected:
    virtual const TIniDocument &Document() = 0;
    virtual void Change(const std::function<void(TIniDocument &)> &edit) = 0;

private:
    std::string FFileName;
};

// An ini file on disk: every read sees the file, every write reaches it at once; a write that cannot
// reach it raises EIniFileException naming the file and the cause ("无法写入设置文件 [<file>]：…").
class TIniFile : public TCustomIniFile {
public:
    explicit TIniFile(const std::string &fileName);

protected:
    const TIniDocument &Document() override;
    void Change(const std::function<void(TIniDocument &)> &edit) override;

private:
    TIniDocument FDocument;
    std::string FLoadedStamp;  // size and time of the file as last read
};

// An ini text held in memory, loaded from a file (when it exists) or a string list.
class TMemIniFile : public TCustomIniFile {
public:
    explicit TMemIniFile(const std::string &fileName);
    void SetStrings(const TStringList &lines);
    void GetStrings(TStringList &lines) const;
    void UpdateFile();  // writes the text to FileName; EIniFileException on failure

protected:
    const TIniDocument &Document() override { return FDocument; }
    void Change(const std::function<void(TIniDocument &)> &edit) override { edit(FDocument); }

private:
    TIniDocument FDocument;
};
