/*
 * Wraps a QLineEdit as a one-line text box and passes text, selection, read-only and length limit
 * straight to the widget. Two signals split the work: any change of text runs Change and so
 * OnChange, while only the user's edits set the modified mark.
 */
#include "platform/ui/controls/Edit.h"

#include "platform/ui/kernel/ControlBridge_p.h"

#include <QLineEdit>

TEdit::TEdit(TComponent *owner) : TWinControl(owner)
{
    auto *edit = new QLineEdit();
    FColorFillsField = true;
    SetColor(clWindow);
    SetTabStop(true);
    FControlStyle &= ~csClickEvents;
    AttachWidget(edit);
    SetBounds(0, 0, 121, 21);
    // textChanged fires for setText as well as for typing, so OnChange also follows text set in
    // code.
    QObject::connect(edit, &QLineEdit::textChanged, [this](const QString &) {
        bridge::Guarded([this] { Change(); });
    });
    // textEdited fires only for the user's edits, so setting the text in code leaves Modified as
    // it was.
    QObject::connect(edit, &QLineEdit::textEdited, [this](const QString &) { FModified = true; });
}

QLineEdit *TEdit::LineEdit() const
{
    return static_cast<QLineEdit *>(Widget());
}

std::string TEdit::GetText() const
{
    return LineEdit() ? LineEdit()->text().toStdString() : FText;
}

void TEdit::SetTextValue(const std::string &text)
{
    FText = text;
    if (LineEdit()) LineEdit()->setText(QString::fromStdString(text));
}

void TEdit::Change()
{
    if (OnChange) OnChange(this);
}

void TEdit::SetPasswordChar(char32_t ch)
{
    LineEdit()->setEchoMode(ch ? QLineEdit::Password : QLineEdit::Normal);
    // Each hidden character shows as the one asked for (a window's "*"), not as the style's dot.
    LineEdit()->setStyleSheet(ch ? QString("QLineEdit { lineedit-password-character: %1 }").arg(static_cast<uint>(ch))
                                 : QString());
}

bool TEdit::ReadOnly() const
{
    return LineEdit()->isReadOnly();
}

void TEdit::SetReadOnly(bool readOnly)
{
    LineEdit()->setReadOnly(readOnly);
}

int TEdit::MaxLength() const
{
    const int m = LineEdit()->maxLength();
    // 32767 is the line edit's own ceiling and stands for no limit here: SetMaxLength(0) stores
    // 32767, which reads back as 0.
    return m >= 32767 ? 0 : m;
}

void TEdit::SetMaxLength(int length)
{
    LineEdit()->setMaxLength(length > 0 ? length : 32767);
}

int TEdit::SelStart() const
{
    const QLineEdit *e = LineEdit();
    // With a selection, its start counts whichever end the caret is at; without one, the caret's
    // position counts.
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

void TEdit::SetSelStart(int start)
{
    LineEdit()->deselect();
    LineEdit()->setCursorPosition(start);
}

int TEdit::SelLength() const
{
    // Counted in QString UTF-16 units, so a character outside the Basic Multilingual Plane counts
    // as 2.
    return static_cast<int>(LineEdit()->selectedText().size());
}

void TEdit::SetSelLength(int length)
{
    // The selection is laid anew from SelStart and replaces any existing one.
    LineEdit()->setSelection(SelStart(), length);
}

std::string TEdit::SelText() const
{
    return LineEdit()->selectedText().toStdString();
}

void TEdit::SelectAll()
{
    LineEdit()->selectAll();
}
