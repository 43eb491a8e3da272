// TStringList: an ordered list of UTF-8 strings with the framework's text form (lines joined by
// CR LF) and 8-bit (code page 936) files and streams.
#pragma once

#include <string>
#include <vector>

class TStream;

// A list of strings; IndexOf compares ignoring ASCII case unless CaseSensitive is set.
class TStringList {
public:
    TStringList() = default;

    int Count() const { return static_cast<int>(FItems.size()); }
    const std::string &Strings(int index) const;  // EStringListError-like Exception when out of range
    std::string &operator[](int index);
    const std::string &operator[](int index) const { return Strings(index); }
    void SetStrings(int index, const std::string &value);

    int Add(const std::string &value);
    void Insert(int index, const std::string &value);
    void Delete(int index);
    void Clear() { FItems.clear(); }
    int IndexOf(const std::string &value) const;  // -1 when absent
    void Assign(const TStringList &other) { FItems = other.FItems; }

    std::string Text() const;                 // every line followed by CR LF
    void SetText(const std::string &text);    // splits at CR LF, LF or CR
    std::string Name(int index) const;        // the part before "=" of a "name=value" line
    std::string Value(const std::string &name) const;  // the part after "=" of the first matching name

    void LoadFromStream(TStream &stream);  // from the position to the end, 8-bit text
    void SaveToStream(TStream &stream) const;
    void LoadFromFile(const std::string &path);
    void SaveToFile(const std::string &path) const;

    bool CaseSensitive = false;  // IndexOf and Value compare letters exactly when set

    const std::vector<std::string> &Items() const { return FItems; }

private:
    std::vector<std::string> FItems;
};
