#include "platform/ui/controls/RichEdit.h"

#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/ControlBridge_p.h"
#include "platform/ui/controls/BodyLoad_p.h"
#include "platform/ui/controls/BodyText_p.h"
#include "platform/ui/controls/CompactBody.h"
#include "platform/ui/controls/MemoLines_p.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLayoutDpi = 96;  // pages are laid out at screen resolution and scaled to the device
// Bodies from this size on are read on a thread of their own while the window goes on painting.
constexpr size_t kBigBodyBytes = 1 << 20;

// A document that carries no formatting of its own: no character or paragraph format, no list,
// table or picture. Its text alone is the whole body.
bool HasNoFormatting(const QTextDocument &document)
{
    if (!document.rootFrame()->childFrames().isEmpty())
        return false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.blockFormat().properties().isEmpty() || !block.charFormat().properties().isEmpty())
            return false;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (!fragment.fragment().charFormat().properties().isEmpty())
                return false;
    }
    return true;
}

// The editor's markup without the paragraph style it repeats on every line (no margins, no
// indent): the style sheet in its head gives every paragraph that style instead. A paragraph
// with a style of its own keeps it.
QString CompactMarkup(QString html)
{
    static const QString plainParagraph = QStringLiteral(
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
        "text-indent:0px;\">");
    static const QString styleEnd = QStringLiteral("</style>");
    const qsizetype head = html.indexOf(styleEnd);
    if (head < 0)
        return html;
    html.replace(plainParagraph, QStringLiteral("<p>"));
    html.insert(html.indexOf(styleEnd), QStringLiteral("p { margin-top:0px; margin-bottom:0px; }\n"));
    return html;
}

// A formatted body as stored: the compact form, or markup for what that form cannot hold.
void WriteFormattedBody(QTextEdit &editor, TStream &stream)
{
    if (!WriteCompactBody(*editor.document(), stream))
        stream.WriteString(CompactMarkup(editor.toHtml()).toStdString());
}

}  // namespace

// The editor's lines, loaded and saved as rich text in the editor's own format.
class TRichEdit::RichLines : public MemoLines {
public:
    explicit RichLines(TRichEdit *owner) : MemoLines(owner), FOwner(owner) {}

    // The compact form or rich text in the editor's own format; anything else as plain code page
    // 936 text. A big body is read on a thread of its own: until it is there the window paints and
    // runs its timers but takes no input.
    void LoadFromStream(TStream &stream) override
    {
        FOwner->FinishLoading();
        // The bytes of a stream in memory are read where they are: a big body is not copied.
        std::string copy;
        std::string_view bytes;
        const size_t size = static_cast<size_t>(stream.Size() - stream.Position());
        if (auto *memory = dynamic_cast<TMemoryStream *>(&stream)) {
            bytes = std::string_view(reinterpret_cast<const char *>(memory->Memory()) + stream.Position(), size);
            stream.Seek(0, TSeekOrigin::soEnd);
        } else {
            copy.resize(size);
            if (size) stream.ReadBuffer(copy.data(), static_cast<int64_t>(size));
            bytes = copy;
        }
        QTextEdit *e = FOwner->Editor();
        FOwner->FUndone = false;
        if (bytes.size() < kBigBodyBytes) {
            if (FOwner->PlainText || ReadsAsPlainText(bytes))
                e->setPlainText(DecodeAnsiBody(bytes));
            else if (IsCompactBody(bytes))
                ReadCompactBody(bytes, *e->document());
            else
                e->setHtml(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
            return;
        }
        auto load = std::make_shared<BodyLoad>(bytes, FOwner->PlainText, *e->document());
        FOwner->FLoad = load;
        TRichEdit *owner = FOwner;
        load->Wait();
        // While it waited, the editor may have gone, or another body may have taken its place.
        if (bridge::IsLive(owner) && owner->FLoad == load) owner->FinishLoading();
    }
    // A body without formatting is stored as its plain text: a fraction of the markup's size, and
    // much quicker to write and to load again. One whose text would read as markup is stored as
    // markup, so it loads as the text it is.
    void SaveToStream(TStream &stream) const override
    {
        FOwner->FinishLoading();  // a body still being read is saved whole, never in part
        QTextEdit *e = FOwner->Editor();
        // Room for the most the body can take (four bytes a character in either form), so a big
        // body's bytes are never moved while it grows: untouched room takes no memory.
        if (auto *memory = dynamic_cast<TMemoryStream *>(&stream))
            memory->Reserve(memory->Position() + 4 * static_cast<int64_t>(e->document()->characterCount()) + 4096);
        if (FOwner->PlainText) {
            WriteAnsiBody(e->toPlainText(), stream);
            return;
        }
        if (HasNoFormatting(*e->document()) && !AnsiBodyReadsAsMarkup(*e->document())) {
            WriteAnsiBody(*e->document(), stream);
            return;
        }
        WriteFormattedBody(*e, stream);
    }

private:
    TRichEdit *FOwner;
};

// --- attributes ----------------------------------------------------------------------------------------

QFont TTextAttributes::Font() const
{
    QTextEdit *e = FOwner->Editor();
    const QFont base = e->document()->defaultFont();
    return FKind == Selection ? e->currentCharFormat().font().resolve(base) : base;
}

std::string TTextAttributes::Name() const
{
    return Font().family().toStdString();
}

void TTextAttributes::SetName(const std::string &name)
{
    QTextEdit *e = FOwner->Editor();
    if (FKind == Selection) {
        QTextCharFormat f;
        f.setFontFamilies({ResolveFontFamily(name)});
        e->mergeCurrentCharFormat(f);
    } else {
        QFont f = e->document()->defaultFont();
        f.setFamily(ResolveFontFamily(name));
        e->document()->setDefaultFont(f);
    }
}

int TTextAttributes::Size() const
{
    const QFont f = Font();
    if (f.pointSizeF() > 0) return static_cast<int>(std::lround(f.pointSizeF()));
    return f.pixelSize() > 0 ? f.pixelSize() * 72 / 96 : 8;
}

void TTextAttributes::SetSize(int points)
{
    if (points <= 0) return;
    QTextEdit *e = FOwner->Editor();
    if (FKind == Selection) {
        QTextCharFormat f;
        f.setFontPointSize(points);
        e->mergeCurrentCharFormat(f);
    } else {
        QFont f = e->document()->defaultFont();
        f.setPointSize(points);
        e->document()->setDefaultFont(f);
    }
}

TColor TTextAttributes::Color() const
{
    if (FKind == Default) return FOwner->FDefaultColor;
    const QTextCharFormat f = FOwner->Editor()->currentCharFormat();
    return f.hasProperty(QTextFormat::ForegroundBrush) ? FromQColor(f.foreground().color()) : FOwner->FDefaultColor;
}

void TTextAttributes::SetColor(TColor color)
{
    QTextEdit *e = FOwner->Editor();
    if (FKind == Selection) {
        QTextCharFormat f;
        f.setForeground(ToQColor(color));
        e->mergeCurrentCharFormat(f);
    } else {
        FOwner->FDefaultColor = color;
        QPalette pal = e->palette();
        pal.setColor(QPalette::Text, ToQColor(color));
        e->setPalette(pal);
    }
}

TFontStyles TTextAttributes::Style() const
{
    const QFont f = Font();
    TFontStyles s;
    if (f.bold()) s.Include(fsBold);
    if (f.italic()) s.Include(fsItalic);
    if (f.underline()) s.Include(fsUnderline);
    if (f.strikeOut()) s.Include(fsStrikeOut);
    return s;
}

void TTextAttributes::SetStyle(TFontStyles style)
{
    QTextEdit *e = FOwner->Editor();
    if (FKind == Selection) {
        QTextCharFormat f;
        f.setFontWeight(style.Contains(fsBold) ? QFont::Bold : QFont::Normal);
        f.setFontItalic(style.Contains(fsItalic));
        f.setFontUnderline(style.Contains(fsUnderline));
        f.setFontStrikeOut(style.Contains(fsStrikeOut));
        e->mergeCurrentCharFormat(f);
    } else {
        QFont f = e->document()->defaultFont();
        f.setBold(style.Contains(fsBold));
        f.setItalic(style.Contains(fsItalic));
        f.setUnderline(style.Contains(fsUnderline));
        f.setStrikeOut(style.Contains(fsStrikeOut));
        e->document()->setDefaultFont(f);
    }
}

void TTextAttributes::Assign(const TFont &font)
{
    // One font change is one step for the undo button, not one per attribute.
    QTextCursor step = FOwner->Editor()->textCursor();
    step.beginEditBlock();
    SetName(font.Name());
    SetSize(font.Size());
    SetColor(font.Color());
    SetStyle(font.Style());
    SetCharset(font.Charset());
    step.endEditBlock();
}

void TTextAttributes::AssignTo(TFont &font) const
{
    font.SetName(Name());
    font.SetSize(Size());
    font.SetColor(Color());
    font.SetStyle(Style());
    font.SetCharset(Charset());
}

// --- the editor --------------------------------------------------------------------------------------

TRichEdit::TRichEdit(TComponent *owner)
    : TCustomMemo(owner, true), FSelAttributes(this, TTextAttributes::Selection),
      FDefAttributes(this, TTextAttributes::Default)
{
    FLines = std::make_unique<RichLines>(this);
    QTextEdit *editor = Editor();
    ConnectDocument();
    QObject::connect(editor, &QTextEdit::selectionChanged, [this] {
        if (OnSelectionChange) bridge::Guarded([this] { OnSelectionChange(this); });
    });
}

TRichEdit::~TRichEdit()
{
    delete FLayout;
}

void TRichEdit::ConnectDocument()
{
    QObject::connect(Editor()->document(), &QTextDocument::contentsChange, [this](int, int, int) {
        if (!FUndoing) FUndone = false;  // a new change: the next EM_UNDO takes it back
    });
}

void TRichEdit::FinishLoading()
{
    if (!FLoad) return;
    const std::shared_ptr<BodyLoad> load = std::move(FLoad);
    std::unique_ptr<QTextDocument> document = load->Finish();
    QTextEdit *e = Editor();
    // Owned as the editor's first document was, so the next one to come deletes it.
    document->setParent(e->document()->parent());
    e->setDocument(document.release());
    ConnectDocument();
    delete FLayout;
    FLayout = nullptr;
    FUndone = false;
}

void TRichEdit::FontChanged()
{
    TWinControl::FontChanged();
    if (QTextEdit *e = Editor()) e->document()->setDefaultFont(Font().ToQFont());
    FDefaultColor = Font().Color();
}

bool TRichEdit::Modified() const
{
    return Editor()->document()->isModified();
}

void TRichEdit::SetModified(bool modified)
{
    Editor()->document()->setModified(modified);
}

bool TRichEdit::WantTabs() const
{
    return !Editor()->tabChangesFocus();
}

void TRichEdit::SetWantTabs(bool want)
{
    Editor()->setTabChangesFocus(!want);
}

int TRichEdit::SelStart() const
{
    return Editor()->textCursor().selectionStart();
}

void TRichEdit::SetSelStart(int position)
{
    QTextCursor c = Editor()->textCursor();
    c.setPosition(std::clamp(position, 0, GetTextLen()));
    Editor()->setTextCursor(c);
}

int TRichEdit::SelLength() const
{
    const QTextCursor c = Editor()->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TRichEdit::SetSelLength(int length)
{
    QTextCursor c = Editor()->textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(std::clamp(start + length, 0, GetTextLen()), QTextCursor::KeepAnchor);
    Editor()->setTextCursor(c);
}

std::string TRichEdit::SelText() const
{
    QString text = Editor()->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, "\r\n");
    return text.toStdString();
}

void TRichEdit::SetSelText(const std::string &text)
{
    Editor()->textCursor().insertText(QString::fromStdString(StringReplaceAll(text, "\r\n", "\n")));
}

void TRichEdit::SelectAll()
{
    Editor()->selectAll();
}

void TRichEdit::ClearSelection()
{
    Editor()->textCursor().removeSelectedText();
}

void TRichEdit::Clear()
{
    Editor()->clear();
    // The editor keeps the font the caret had; a cleared body starts in the default one.
    Editor()->setCurrentCharFormat(QTextCharFormat());
    FUndone = false;
}

int TRichEdit::GetTextLen() const
{
    return std::max(0, Editor()->document()->characterCount() - 1);
}

void TRichEdit::CopyToClipboard()
{
    Editor()->copy();
}

void TRichEdit::CutToClipboard()
{
    Editor()->cut();
}

void TRichEdit::PasteFromClipboard()
{
    Editor()->paste();
}

bool TRichEdit::CanUndo() const
{
    const QTextDocument *d = Editor()->document();
    return FUndone ? d->isRedoAvailable() : d->isUndoAvailable();
}

void TRichEdit::UndoToggle()
{
    QTextDocument *d = Editor()->document();
    FUndoing = true;
    if (!FUndone && d->isUndoAvailable()) {
        d->undo();
        FUndone = true;
    } else if (FUndone && d->isRedoAvailable()) {
        d->redo();
        FUndone = false;
    }
    FUndoing = false;
}

void TRichEdit::ToggleSelStyle(TFontStyle style)
{
    const QFont current = Editor()->currentCharFormat().font();
    QTextCharFormat change;
    switch (style) {
    case fsBold: change.setFontWeight(current.bold() ? QFont::Normal : QFont::Bold); break;
    case fsItalic: change.setFontItalic(!current.italic()); break;
    case fsUnderline: change.setFontUnderline(!current.underline()); break;
    default: return;
    }
    Editor()->mergeCurrentCharFormat(change);
}

void TRichEdit::KeyDown(int &key, TShiftState shift)
{
    TCustomMemo::KeyDown(key, shift);
    if (key == 0 || !bridge::IsLive(this) || (shift & (ssShift | ssAlt | ssCtrl)) != ssCtrl) return;
    const bool editable = !Editor()->isReadOnly();
    switch (key) {
    case 'B': if (editable) ToggleSelStyle(fsBold); break;
    case 'I': if (editable) ToggleSelStyle(fsItalic); break;
    case 'U': if (editable) ToggleSelStyle(fsUnderline); break;
    case 'Y': if (editable) Editor()->redo(); break;
    default: return;
    }
    key = 0;  // taken here: Ctrl+I must not reach the editor as a Tab
}

int TRichEdit::FindText(const std::string &text, int start, int length, TSearchTypes options) const
{
    if (text.empty()) return -1;
    QTextDocument::FindFlags flags;
    if (options & stMatchCase) flags |= QTextDocument::FindCaseSensitively;
    if (options & stWholeWord) flags |= QTextDocument::FindWholeWords;
    const int end = length < 0 ? GetTextLen() : std::min(GetTextLen(), start + length);
    const QTextCursor found = Editor()->document()->find(QString::fromStdString(text), std::max(0, start), flags);
    if (found.isNull() || found.selectionEnd() > end) return -1;
    return found.selectionStart();
}

void TRichEdit::Dispatch(TMessage &m)
{
    switch (m.Msg) {
    case EM_UNDO:
        UndoToggle();
        m.Result = 1;
        return;
    case EM_CANUNDO:
        m.Result = CanUndo() ? 1 : 0;
        return;
    case EM_SCROLLCARET:
    case EM_SCROLLCARETINTOVIEW:
        Editor()->ensureCursorVisible();
        return;
    case EM_GETTEXTLENGTHEX:
        m.Result = GetTextLen();
        return;
    case EM_FORMATRANGE:
        m.Result = FormatRange(m.WParam != 0, reinterpret_cast<const FORMATRANGE *>(m.LParam));
        return;
    case WM_SETREDRAW:
        Editor()->setUpdatesEnabled(m.WParam != 0);
        if (m.WParam != 0) Editor()->viewport()->update();
        return;
    default:
        TWinControl::Dispatch(m);
    }
}

// Pages for printing. The text is laid out once per width at screen resolution; measuring finds
// the lines that fit the rectangle from a start character, rendering draws them scaled to the device.
LRESULT TRichEdit::FormatRange(bool render, const FORMATRANGE *range)
{
    if (!range) {
        delete FLayout;
        FLayout = nullptr;
        return 0;
    }
    const int width = MulDiv(range->rc.Width(), kLayoutDpi, 1440);
    const int height = MulDiv(range->rc.Height(), kLayoutDpi, 1440);
    if (!FLayout || FLayoutWidth != width) {
        delete FLayout;
        FLayout = Editor()->document()->clone();
        FLayout->setDocumentMargin(0);
        FLayout->setTextWidth(std::max(1, width));
        FLayoutWidth = width;
    }
    const int total = std::max(0, FLayout->characterCount() - 1);
    const int first = std::clamp(range->chrg.cpMin, 0, total);
    if (first >= total) return total;
    // Lines in document order with their top, bottom and first character.
    struct Line { qreal top, bottom; int start; };
    std::vector<Line> lines;
    for (QTextBlock b = FLayout->begin(); b.isValid(); b = b.next()) {
        const QRectF box = FLayout->documentLayout()->blockBoundingRect(b);
        QTextLayout *layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine l = layout->lineAt(i);
            lines.push_back({box.top() + l.y(), box.top() + l.y() + l.height(), b.position() + l.textStart()});
        }
    }
    size_t from = 0;
    while (from + 1 < lines.size() && lines[from + 1].start <= first) ++from;
    size_t to = from + 1;  // at least one line per page
    while (to < lines.size() && lines[to].bottom - lines[from].top <= height) ++to;
    const int next = to < lines.size() ? lines[to].start : total;
    const int last = range->chrg.cpMax < 0 ? total : std::min(total, range->chrg.cpMax);
    if (render && range->hdc && range->hdc->Painter()) {
        QPainter *p = range->hdc->Painter();
        const int dpiX = GetDeviceCaps(range->hdc, LOGPIXELSX), dpiY = GetDeviceCaps(range->hdc, LOGPIXELSY);
        const qreal top = lines[from].top;
        qreal bottom = lines[to - 1].bottom;
        for (size_t i = from; i < to; ++i)
            if (lines[i].start >= last && i > from) {
                bottom = lines[i].top;
                break;
            }
        p->save();
        p->translate(MulDiv(range->rc.Left, dpiX, 1440), MulDiv(range->rc.Top, dpiY, 1440));
        p->scale(static_cast<qreal>(dpiX) / kLayoutDpi, static_cast<qreal>(dpiY) / kLayoutDpi);
        p->translate(0, -top);
        const QRectF clip(0, top, std::max(1, width), bottom - top);
        p->setClipRect(clip);
        FLayout->drawContents(p, clip);
        p->restore();
    }
    return std::min(next, std::max(last, first + 1));
}
