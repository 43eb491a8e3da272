/*
 * Wraps a QPlainTextEdit as a memo control. The editor widget holds the text, and LineList
 * presents its document blocks as a TStrings list. Get reads a block directly, and Put rewrites
 * one block in place through a cursor. Insert and Delete copy every line out, change the copy and
 * replace the whole editor text. GetText and SetTextValue convert between the framework's CRLF
 * breaks and Qt's LF. The editor's textChanged signal drives OnChange, so edits made through
 * LineList raise it as well.
 */
#include "platform/ui/Memo.h"

#include "platform/core/SysUtils.h"
#include "platform/ui/ControlBridge_p.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// The memo's paragraphs as lines.
class TMemo::LineList : public TStrings {
public:
    explicit LineList(TMemo *owner) : FOwner(owner) {}
    QTextDocument *Doc() const { return FOwner->Editor()->document(); }
    // A Qt document always has at least one block, so an empty document, which is the same as a
    // single empty line, counts as 0 lines.
    int Count() const override { return Doc()->isEmpty() ? 0 : Doc()->blockCount(); }
    std::string Get(int index) const override
    {
        Check(index);
        return Doc()->findBlockByNumber(index).text().toStdString();
    }
    void Put(int index, const std::string &value) override
    {
        Check(index);
        QTextCursor c(Doc()->findBlockByNumber(index));
        // Selects from the block's start to its end, so insertText replaces only that line's text
        // and keeps the paragraph break.
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.insertText(QString::fromStdString(value));
    }
    void Insert(int index, const std::string &value) override
    {
        // Index may equal the count to append. The whole text is rebuilt, so the cost grows with
        // the memo's size.
        std::vector<std::string> lines = ToVector();
        if (index < 0 || index > static_cast<int>(lines.size()))
            throw Exception("List index out of bounds (" + std::to_string(index) + ")");
        lines.insert(lines.begin() + index, value);
        Set(lines);
    }
    void Delete(int index) override
    {
        Check(index);
        std::vector<std::string> lines = ToVector();
        lines.erase(lines.begin() + index);
        Set(lines);
    }
    void Clear() override { FOwner->Editor()->clear(); }

private:
    void Set(const std::vector<std::string> &lines)
    {
        std::string text;
        // Lines are joined with LF and get no trailing break, so n lines become n blocks and Count
        // reads n back.
        for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
        FOwner->Editor()->setPlainText(QString::fromStdString(text));
    }
    void Check(int index) const
    {
        if (index < 0 || index >= Count()) throw Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    TMemo *FOwner;
};

TMemo::TMemo(TComponent *owner) : TWinControl(owner), FLines(new LineList(this))
{
    auto *editor = new QPlainTextEdit();
    SetTabStop(true);
    SetColor(clWindow);
    FControlStyle &= ~csClickEvents;
    AttachWidget(editor, bridge::kWatchKeys | bridge::kWatchFocus);
    // Mouse input arrives on the viewport rather than the editor frame, so the viewport is watched
    // separately.
    bridge::WatchWidget(this, editor->viewport(), bridge::kWatchMouse);
    SetBounds(0, 0, 185, 89);
    QObject::connect(editor, &QPlainTextEdit::textChanged, [this] {
        if (OnChange) bridge::Guarded([this] { OnChange(this); });
    });
    // SetColor ran before the widget was attached, so this call is what first copies the colour
    // into the editor's Base palette.
    ColorChanged();
}

TMemo::~TMemo()
{
    delete FLines;
}

QPlainTextEdit *TMemo::Editor() const
{
    return static_cast<QPlainTextEdit *>(Widget());
}

std::string TMemo::GetText() const
{
    // Example: editor text "a\nb" is returned as "a\r\nb". Before an editor exists, the stored
    // FText is returned.
    return Editor() ? StringReplaceAll(Editor()->toPlainText().toStdString(), "\n", "\r\n") : FText;
}

void TMemo::SetTextValue(const std::string &text)
{
    FText = text;
    // FText keeps the CRLF form so GetText has something to return when there is no editor.
    if (Editor()) Editor()->setPlainText(QString::fromStdString(StringReplaceAll(text, "\r\n", "\n")));
}

void TMemo::ColorChanged()
{
    if (QPlainTextEdit *e = Editor()) {
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, ToQColor(Color()));
        e->setPalette(pal);
    }
    TWinControl::ColorChanged();
}

bool TMemo::ReadOnly() const
{
    // This accessor and the ones below use the editor without a null check, so they require the
    // widget to be attached.
    return Editor()->isReadOnly();
}

void TMemo::SetReadOnly(bool readOnly)
{
    Editor()->setReadOnly(readOnly);
}

bool TMemo::WordWrap() const
{
    return Editor()->lineWrapMode() != QPlainTextEdit::NoWrap;
}

void TMemo::SetWordWrap(bool wrap)
{
    Editor()->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle style)
{
    // Each bar is forced on only for the styles that name it; any other style leaves it shown as
    // needed.
    Editor()->setVerticalScrollBarPolicy((style == ssVertical || style == ssBoth) ? Qt::ScrollBarAlwaysOn
                                                                                  : Qt::ScrollBarAsNeeded);
    Editor()->setHorizontalScrollBarPolicy((style == ssHorizontal || style == ssBoth) ? Qt::ScrollBarAlwaysOn
                                                                                      : Qt::ScrollBarAsNeeded);
}
