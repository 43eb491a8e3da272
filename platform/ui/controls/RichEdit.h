// TRichEdit over QTextEdit: rich text in the editor's own format (Qt rich text, stored as HTML; a
// body that is not rich text loads as plain text), the modified mark, the single-level undo toggle
// (EM_UNDO twice gives the text back), selection and caret, selection and default character
// attributes, clipboard, find, suspended repainting (WM_SETREDRAW) and page formatting for printing
// (EM_FORMATRANGE, EM_GETTEXTLENGTHEX).
#pragma once

#include "platform/gfx/Font.h"
#include "platform/ui/controls/CustomMemo.h"
#include "platform/ui/desktop/Printer.h"

#include <memory>

class BodyLoad;
class QTextEdit;
class QTextDocument;
class TRichEdit;

// A range of characters; cpMax -1 means to the end.
struct CHARRANGE {
    int cpMin = 0;
    int cpMax = 0;
};

// What EM_FORMATRANGE formats: rectangles in twips (1/1440 inch) on the device `hdc`.
struct FORMATRANGE {
    HDC hdc = nullptr;
    HDC hdcTarget = nullptr;
    TRect rc;      // where the text goes
    TRect rcPage;  // the whole page
    CHARRANGE chrg;
};

// EM_GETTEXTLENGTHEX's request (wParam).
struct GETTEXTLENGTHEX {
    unsigned flags = 0;     // GTL_DEFAULT: paragraph ends count as one character
    unsigned codepage = 0;
};

enum TSearchType { stWholeWord = 0x1, stMatchCase = 0x2 };
using TSearchTypes = unsigned;

// Character attributes of the selection (SelAttributes) or of new text (DefAttributes).
class TTextAttributes {
public:
    enum Kind { Selection, Default };
    TTextAttributes(TRichEdit *owner, Kind kind) : FOwner(owner), FKind(kind) {}

    std::string Name() const;
    void SetName(const std::string &name);
    int Size() const;  // points
    void SetSize(int points);
    TColor Color() const;
    void SetColor(TColor color);
    TFontStyles Style() const;
    void SetStyle(TFontStyles style);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset charset) { FCharset = charset; }
    void Assign(const TFont &font);  // name, size, colour, style, character set at once
    void AssignTo(TFont &font) const;

private:
    QFont Font() const;  // the attributes as one font, unset parts from the default

    TRichEdit *FOwner;
    Kind FKind;
    TFontCharset FCharset = DEFAULT_CHARSET;
};

// A rich-text editor.
class TRichEdit : public TCustomMemo {
public:
    explicit TRichEdit(TComponent *owner);
    ~TRichEdit() override;

    bool Modified() const;
    void SetModified(bool modified);
    bool PlainText = false;   // Lines load and save plain text
    bool WantTabs() const;
    void SetWantTabs(bool want);
    bool HideSelection = true;

    int SelStart() const;
    void SetSelStart(int position);  // moves the caret; the selection becomes empty
    int SelLength() const;
    void SetSelLength(int length);   // from SelStart
    std::string SelText() const;
    void SetSelText(const std::string &text);
    void SelectAll();
    void ClearSelection();
    void Clear();
    int GetTextLen() const;          // characters, a paragraph end counting one

    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void Undo() { Perform(EM_UNDO); }
    bool CanUndo() const;

    // First position of `text` in [start, start + length) or -1.
    int FindText(const std::string &text, int start, int length, TSearchTypes options) const;

    TTextAttributes &SelAttributes() { return FSelAttributes; }
    TTextAttributes &DefAttributes() { return FDefAttributes; }

    TNotifyEvent OnSelectionChange;

protected:
    void Dispatch(TMessage &message) override;
    void FontChanged() override;
    // After OnKeyDown, the keys the system's rich edit answers that Qt's editor does not: Ctrl+B,
    // Ctrl+I and Ctrl+U toggle bold, italic and underline of the selection, Ctrl+Y redoes.
    void KeyDown(int &key, TShiftState shift) override;

private:
    class RichLines;
    friend class TTextAttributes;
    LRESULT FormatRange(bool render, const FORMATRANGE *range);
    void ConnectDocument();
    // A body being read in the background becomes the editor's document; nothing when none is.
    void FinishLoading();
    void UndoToggle();
    void ToggleSelStyle(TFontStyle style);

    TTextAttributes FSelAttributes;
    TTextAttributes FDefAttributes;
    TColor FDefaultColor = clWindowText;
    bool FUndone = false;        // the last EM_UNDO took a change back (the next one puts it again)
    bool FUndoing = false;
    QTextDocument *FLayout = nullptr;  // the page layout kept between EM_FORMATRANGE calls
    int FLayoutWidth = 0;
    std::shared_ptr<BodyLoad> FLoad;  // a big body being read
};
