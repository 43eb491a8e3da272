// Private: a memo's paragraphs as a list of lines, edited in place so the rest keeps its formatting.
#pragma once

#include "platform/ui/controls/CustomMemo.h"

class QTextDocument;

// The lines of a memo: one per paragraph; an empty text has none.
class MemoLines : public TStrings {
public:
    explicit MemoLines(TCustomMemo *owner) : FOwner(owner) {}
    int Count() const override;
    std::string Get(int index) const override;
    void Put(int index, const std::string &value) override;
    void Insert(int index, const std::string &value) override;
    void Delete(int index) override;
    void Clear() override;
    // The whole text replaced, as setting a window's text does: caret and view at the top.
    void SetText(const std::string &text) override;

protected:
    QTextDocument *Doc() const;
    TCustomMemo *Owner() const { return FOwner; }

private:
    void Check(int index) const;
    TCustomMemo *FOwner;
};
