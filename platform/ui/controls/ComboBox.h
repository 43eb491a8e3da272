// TComboBox over QComboBox: an editable box with a drop-down list (csDropDown) or a pick-only list
// (csDropDownList); Items, ItemIndex, Text. OnChange runs for the user's choices and typing only,
// as the framework does; setting ItemIndex or Text in code is silent.
#pragma once

#include "platform/ui/kernel/Strings.h"
#include "platform/ui/kernel/WinControl.h"

class QComboBox;
class QString;

enum TComboBoxStyle { csDropDown, csDropDownList };

// A combo box.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent *owner);
    ~TComboBox() override;

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle style);
    TStrings &Items() { return *FItems; }
    int ItemIndex() const;
    void SetItemIndex(int index);  // -1 clears the choice (and the text)
    int MaxLength() const;
    void SetMaxLength(int length);
    void Clear();  // items and text

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    QComboBox *Combo() const;

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string &text) override;
    virtual void Change();

private:
    class ItemList;
    void WatchLineEdit();
    void KeepText(const QString &text);

    TComboBoxStyle FStyle = csDropDown;
    TStrings *FItems;
};
