// TStrings: the list-of-lines interface of the controls that show lines or items (combo-box items,
// memo lines, rich-edit lines), with the framework's text forms: Text (CR LF after every line) and
// DelimitedText (blanks and the delimiter separate, double quotes keep them).
#pragma once

#include <string>
#include <vector>

class TStream;

// Lines held by a control.
class TStrings {
public:
    virtual ~TStrings() = default;

    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;
    virtual void Put(int index, const std::string &value) = 0;
    virtual void Insert(int index, const std::string &value) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    std::string Strings(int index) const { return Get(index); }
    std::string operator[](int index) const { return Get(index); }
    int Add(const std::string &value);
    int IndexOf(const std::string &value) const;  // exact match; -1 when absent
    std::vector<std::string> ToVector() const;
    void Assign(const std::vector<std::string> &values);

    virtual std::string Text() const;
    virtual void SetText(const std::string &text);  // splits at CR LF, LF or CR
    char Delimiter = ',';
    void SetDelimitedText(const std::string &text);

    virtual void LoadFromStream(TStream &stream);  // 8-bit text from the position to the end
    virtual void SaveToStream(TStream &stream) const;

    // Many changes as one: the control repaints once at the end.
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}
};
