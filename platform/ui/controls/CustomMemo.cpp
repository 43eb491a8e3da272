/*
 * Gives a memo its Lines as a string list read and written straight from the editor's document,
 * one line per paragraph, and builds the box itself over QTextEdit. MemoLines holds no text of its
 * own; each call goes through its owner's editor, so Lines and Text show the same content. Text
 * converts between the editor's LF line ends and CR LF. Edits made through Lines or Text, like
 * typing, reach OnChange through the editor's textChanged signal.
 */
#include "platform/ui/controls/CustomMemo.h"

#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/controls/MemoLines_p.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

// --- lines ------------------------------------------------------------------------------------------

QTextDocument *MemoLines::Doc() const
{
    return FOwner->Editor()->document();
}

int MemoLines::Count() const
{
    // An empty document still holds one empty paragraph, which counts here as no lines, so a fresh
    // memo has Count 0 rather than 1.
    return Doc()->isEmpty() ? 0 : Doc()->blockCount();
}

std::string MemoLines::Get(int index) const
{
    Check(index);
    return Doc()->findBlockByNumber(index).text().toStdString();
}

void MemoLines::Put(int index, const std::string &value)
{
    Check(index);
    QTextCursor c(Doc()->findBlockByNumber(index));
    // Selects the whole line without its paragraph end, so the new text replaces only that line.
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(QString::fromStdString(value));
}

void MemoLines::Insert(int index, const std::string &value)
{
    const int count = Count();
    if (index < 0 || index > count) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    const QString text = QString::fromStdString(value);
    // In an empty document the text simply becomes the first line; adding a paragraph first would
    // leave an empty line above it.
    if (count == 0) {
        QTextCursor(Doc()).insertText(text);
    } else if (index == count) {
        QTextCursor c(Doc());
        c.movePosition(QTextCursor::End);
        c.insertBlock();
        c.insertText(text);
    } else {
        QTextCursor c(Doc()->findBlockByNumber(index));
        // The text goes in at the start of line `index`, and the paragraph end after it pushes the
        // old line down: with lines a, b, Insert(1, "x") gives a, x, b.
        c.insertText(text);
        c.insertBlock();
    }
}

void MemoLines::Delete(int index)
{
    Check(index);
    QTextCursor c(Doc()->findBlockByNumber(index));
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // For any line but the last, the selection also takes its paragraph end, so the lines below
    // move up.
    if (index + 1 < Doc()->blockCount()) {
        c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    } else if (index > 0) {
        // The last line goes with the paragraph end before it.
        const QTextBlock previous = Doc()->findBlockByNumber(index - 1);
        // Example: with lines a, b, Delete(1) finds a's block at 0 with length 2 (its paragraph
        // end included), so the selection runs from 1 to the end and leaves just a. A sole line at
        // index 0 only loses its text, leaving the empty document that Count reads as 0.
        c.setPosition(previous.position() + previous.length() - 1);
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    c.removeSelectedText();
}

void MemoLines::Clear()
{
    FOwner->Editor()->clear();
}

void MemoLines::SetText(const std::string &text)
{
    TStrings::SetText(text);
    QTextEdit *editor = FOwner->Editor();
    // The base class loads the lines; the caret then goes back to the top and the box scrolls to
    // its first line.
    editor->moveCursor(QTextCursor::Start);
    editor->ensureCursorVisible();
}

void MemoLines::Check(int index) const
{
    if (index < 0 || index >= Count()) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}

// --- the box ----------------------------------------------------------------------------------------

TCustomMemo::TCustomMemo(TComponent *owner, bool richText) : TWinControl(owner), FLines(std::make_unique<MemoLines>(this))
{
    // FLines was made before this editor, but it reaches the editor only through Editor() on each
    // call, so it needs no editor yet.
    auto *editor = new QTextEdit();
    editor->setAcceptRichText(richText);
    editor->setUndoRedoEnabled(true);
    SetTabStop(true);
    FColorFillsField = true;
    SetColor(clWindow);
    FControlStyle &= ~csClickEvents;
    AttachWidget(editor, bridge::kWatchKeys | bridge::kWatchFocus);
    // A QTextEdit receives its mouse input at its viewport, not at the editor itself, so the
    // viewport is watched as well.
    bridge::WatchWidget(this, editor->viewport(), bridge::kWatchMouse);
    SetBounds(0, 0, 185, 89);
    // textChanged fires for typing and also for changes made through Lines or Text, so OnChange
    // runs for changes made in code too.
    QObject::connect(editor, &QTextEdit::textChanged, [this] { bridge::Guarded([this] { Change(); }); });
}

TCustomMemo::~TCustomMemo() = default;

QTextEdit *TCustomMemo::Editor() const
{
    return static_cast<QTextEdit *>(Widget());
}

std::string TCustomMemo::GetText() const
{
    // LF from the editor becomes CR LF, so lines a and b read back as a CR LF b. Before the editor
    // exists, the last value stored is returned.
    return Editor() ? StringReplaceAll(Editor()->toPlainText().toStdString(), "\n", "\r\n") : FText;
}

void TCustomMemo::SetTextValue(const std::string &text)
{
    FText = text;
    // CR LF is brought down to the editor's LF; setPlainText replaces the whole content and drops
    // any formatting.
    if (Editor()) Editor()->setPlainText(QString::fromStdString(StringReplaceAll(text, "\r\n", "\n")));
}

// At the caret, brought into sight first: the menu opens below it, the line it acts on in view.
TPoint TCustomMemo::KeyboardPopupPoint()
{
    QTextEdit *editor = Editor();
    editor->ensureCursorVisible();
    // The caret's rectangle is in viewport coordinates; mapping it to the editor takes in the
    // frame around the viewport.
    const QPoint at = editor->viewport()->mapTo(editor, editor->cursorRect().bottomLeft());
    return Point(at.x(), at.y());
}

void TCustomMemo::Change()
{
    if (OnChange) OnChange(this);
}

bool TCustomMemo::ReadOnly() const
{
    return Editor()->isReadOnly();
}

void TCustomMemo::SetReadOnly(bool readOnly)
{
    Editor()->setReadOnly(readOnly);
    // A read-only box keeps its caret, which the keys move and select with, as the desktop the
    // program comes from does: Tab into it shows where the focus went.
    if (readOnly) Editor()->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool TCustomMemo::WordWrap() const
{
    return Editor()->lineWrapMode() != QTextEdit::NoWrap;
}

void TCustomMemo::SetWordWrap(bool wrap)
{
    Editor()->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TCustomMemo::SetScrollBars(TScrollStyle style)
{
    // A bar is forced on only when the style names its direction; any other style, ssNone
    // included, shows that bar only when the text overflows.
    Editor()->setVerticalScrollBarPolicy((style == ssVertical || style == ssBoth) ? Qt::ScrollBarAlwaysOn
                                                                                  : Qt::ScrollBarAsNeeded);
    Editor()->setHorizontalScrollBarPolicy((style == ssHorizontal || style == ssBoth) ? Qt::ScrollBarAlwaysOn
                                                                                      : Qt::ScrollBarAsNeeded);
}
