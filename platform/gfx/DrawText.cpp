/*
 * Lays out and paints text as the platform's DrawText does, on a QPainter taken from the canvas.
 * DrawText resolves "&" prefixes into a flat string plus a set of underlined indexes, splits that
 * string into paragraphs that remember their offset, and then wraps each one with WrapParagraph or
 * keeps it whole. It shortens lines that are too wide with AddEllipsis and finally measures or
 * draws. TabbedText does every width measurement and every draw, so tabs, wrapping, ellipsis and
 * underline positions all agree. Underline indexes move from whole-text positions to line
 * positions along the way.
 */
#include "platform/gfx/DrawText.h"

#include <algorithm>
#include <set>
#include <vector>

#include <QFontMetrics>
#include <QPainter>
#include <QTextBoundaryFinder>

namespace {

const QString kEllipsis = QStringLiteral("...");

// One laid-out line with the positions of its underlined prefix characters.
struct Line {
    QString text;
    // In a paragraph these are still indexes into the whole resolved text; once a line is laid out
    // they count from the line's own start.
    std::set<int> underlined;
};

// The text with "&" prefixes resolved: "&&" is a literal "&", "&x" shows x (underlined unless
// hidden), a lone trailing "&" is dropped.
QString ResolvePrefixes(const QString &text, bool underline, std::set<int> &underlined)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            out += text[i];
            continue;
        }
        // A trailing "&" has nothing to prefix, so the loop ends without adding it; "Save&" gives
        // "Save".
        if (i + 1 >= text.size())
            break;
        ++i;
        // The recorded index is the character's position in the output, so "&File" records 0,
        // while "a&&b" becomes "a&b" and records nothing.
        if (text[i] != QLatin1Char('&') && underline)
            underlined.insert(static_cast<int>(out.size()));
        out += text[i];
    }
    return out;
}

// Measures and draws text segments between tabs; tabs stop at multiples of 8 average characters
// when expanded and take no room otherwise.
class TabbedText {
public:
    // FStop is kept at least 1 so the tab-stop division never divides by zero. FMetrics is held by
    // reference, so the object must not outlive the QFontMetrics it was built from.
    TabbedText(const QFontMetrics &fm, bool expand) : FMetrics(fm), FExpand(expand), FStop(std::max(1, fm.averageCharWidth() * 8)) {}

    int Width(const QString &s) const
    {
        int x = 0;
        const QStringList parts = s.split(QLatin1Char('\t'));
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0 && FExpand)
                x = (x / FStop + 1) * FStop;
            x += FMetrics.horizontalAdvance(parts[i]);
        }
        return x;
    }

    // Left edge of character `index`.
    int Offset(const QString &s, int index) const { return Width(s.left(index)); }

    // Advances exactly as Width does, so underlines placed with Offset sit under the drawn glyphs.
    void Draw(QPainter &p, int x, int baseline, const QString &s) const
    {
        int at = 0;
        const QStringList parts = s.split(QLatin1Char('\t'));
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0 && FExpand)
                at = (at / FStop + 1) * FStop;
            p.drawText(QPoint(x + at, baseline), parts[i]);
            at += FMetrics.horizontalAdvance(parts[i]);
        }
    }

private:
    const QFontMetrics &FMetrics;
    bool FExpand;
    int FStop;
};

// Breaks one paragraph into lines no wider than `width` at line-break opportunities; a piece that
// alone is wider stays whole on its own line. Blanks at a break are dropped.
void WrapParagraph(const Line &para, int offset, int width, const TabbedText &measure, std::vector<Line> &out)
{
    const QString &text = para.text;
    // Ends a line before its trailing whitespace and moves underline indexes from
    // paragraph-relative (u - offset) to line-relative; an underline inside the trimmed blanks is
    // dropped.
    auto pushLine = [&](int from, int to) {
        int end = to;
        while (end > from && text[end - 1].isSpace())
            --end;
        Line line;
        line.text = text.mid(from, end - from);
        for (int u : para.underlined)
            if (u - offset >= from && u - offset < end)
                line.underlined.insert(u - offset - from);
        out.push_back(line);
    };
    // An empty paragraph still yields one empty line, so a blank line in the text keeps its
    // height.
    if (text.isEmpty()) {
        out.push_back({});
        return;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    int lineStart = 0;
    int lastBreak = -1;
    finder.toStart();
    for (int pos = finder.toNextBoundary(); pos != -1; pos = finder.toNextBoundary()) {
        // The line as it would stand if broken at this boundary, measured without the blanks a
        // break would drop.
        QString candidate = text.mid(lineStart, pos - lineStart);
        while (!candidate.isEmpty() && candidate.back().isSpace())
            candidate.chop(1);
        // Breaks only at an earlier boundary past lineStart; lastBreak starts at -1, so the first
        // piece of a line is never split off even when it alone is wider than width.
        if (measure.Width(candidate) > width && lastBreak > lineStart) {
            pushLine(lineStart, lastBreak);
            lineStart = lastBreak;
            // Only spaces are skipped at the start of the next line; tabs and other whitespace
            // stay.
            while (lineStart < text.size() && text[lineStart] == QLatin1Char(' '))
                ++lineStart;
        }
        lastBreak = pos;
    }
    if (lineStart < text.size() || out.empty())
        pushLine(lineStart, static_cast<int>(text.size()));
}

// Chops one character at a time until the rest plus "..." fits; if even "..." alone is too wide
// the line becomes just "...", still wider than width. Underlines on removed characters are
// erased.
void AddEllipsis(Line &line, int width, const TabbedText &measure)
{
    if (measure.Width(line.text) <= width)
        return;
    QString s = line.text;
    while (!s.isEmpty() && measure.Width(s + kEllipsis) > width)
        s.chop(1);
    for (auto it = line.underlined.begin(); it != line.underlined.end();)
        it = *it >= s.size() ? line.underlined.erase(it) : std::next(it);
    line.text = s + kEllipsis;
}

}  // namespace

int DrawText(TCanvas &canvas, const std::string &utf8, TRect &rect, uint32_t flags)
{
    const QFont font = canvas.Font.ToQFont();
    const QFontMetrics fm(font);
    const TabbedText measure(fm, flags & DT_EXPANDTABS);
    // A negative leading counts as 0.
    const int lineHeight = fm.height() + ((flags & DT_EXTERNALLEADING) ? std::max(0, fm.leading()) : 0);
    const int width = rect.Right - rect.Left;

    std::set<int> underlined;
    QString text = QString::fromStdString(utf8);
    // With DT_NOPREFIX the "&" characters stay and `underlined` remains empty.
    if (!(flags & DT_NOPREFIX))
        text = ResolvePrefixes(text, !(flags & DT_HIDEPREFIX), underlined);

    // Paragraphs: the whole text on one line, or split at line breaks.
    std::vector<std::pair<Line, int>> paragraphs;  // with each paragraph's offset in `text`
    // CR and LF are removed rather than shown, and each underline index is moved to its place in
    // the shortened text.
    if (flags & DT_SINGLELINE) {
        Line line;
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n'))
                continue;
            if (underlined.count(i))
                line.underlined.insert(static_cast<int>(line.text.size()));
            line.text += text[i];
        }
        paragraphs.push_back({line, 0});
    } else {
        // Each break and the end of the text close a paragraph, so "a\n" gives "a" plus an empty
        // paragraph and "a\n\nb" gives three.
        int start = 0;
        for (int i = 0; i <= text.size(); ++i) {
            const bool end = i == text.size();
            if (!end && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
                continue;
            Line line;
            line.text = text.mid(start, i - start);
            for (int u : underlined)
                if (u >= start && u < i)
                    line.underlined.insert(u);
            paragraphs.push_back({line, start});
            // CR LF and LF CR each make one break.
            const bool pair = !end && i + 1 < text.size() &&
                              ((text[i] == QLatin1Char('\r') && text[i + 1] == QLatin1Char('\n')) ||
                               (text[i] == QLatin1Char('\n') && text[i + 1] == QLatin1Char('\r')));
            if (pair) ++i;
            start = i + 1;
        }
    }

    std::vector<Line> lines;
    for (auto &[para, offset] : paragraphs) {
        // Single-line text is never wrapped, even with DT_WORDBREAK.
        if ((flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE)) {
            WrapParagraph(para, offset, width, measure, lines);
        } else {
            // Without wrapping, underline indexes are rebased to the paragraph start here, as
            // pushLine does when wrapping.
            Line line = para;
            line.underlined.clear();
            for (int u : para.underlined)
                line.underlined.insert(u - offset);
            lines.push_back(line);
        }
    }
    // The ellipsis comes after wrapping, so with DT_WORDBREAK only a lone unbreakable piece wider
    // than the rectangle is shortened.
    if (flags & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS))
        for (Line &line : lines)
            AddEllipsis(line, width, measure);

    int textWidth = 0;
    for (const Line &line : lines)
        textWidth = std::max(textWidth, measure.Width(line.text));
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;

    // Measuring returns before any painter is needed and ignores vertical alignment.
    if (flags & DT_CALCRECT) {
        rect.Right = rect.Left + textWidth;
        rect.Bottom = rect.Top + textHeight;
        return textHeight;
    }

    int top = rect.Top;
    // Vertical placement applies only to single-line text; a line taller than the rectangle starts
    // above rect.Top.
    if (flags & DT_SINGLELINE) {
        if (flags & DT_VCENTER)
            top = rect.Top + (rect.Bottom - rect.Top - lineHeight) / 2;
        else if (flags & DT_BOTTOM)
            top = rect.Bottom - lineHeight;
    }

    QPainter *p = canvas.Painter();
    // Without a painter the height is still reported, but nothing is drawn.
    if (p == nullptr)
        return textHeight;
    // save and restore keep the clip, font and pen set here out of the caller's painter state.
    p->save();
    if (!(flags & DT_NOCLIP))
        p->setClipRect(ToQRect(rect), Qt::IntersectClip);
    p->setFont(font);
    const QColor textColor = ToQColor(canvas.Font.Color());
    p->setPen(textColor);
    const bool opaque = canvas.Brush.Style != bsClear;
    int y = top;
    for (const Line &line : lines) {
        const int lw = measure.Width(line.text);
        int x = rect.Left;
        if (flags & DT_CENTER)
            x = rect.Left + (width - lw) / 2;
        else if (flags & DT_RIGHT)
            x = rect.Right - lw;
        // The brush fills only the width each line takes, not the whole rectangle.
        if (opaque && lw > 0)
            p->fillRect(QRect(x, y, lw, lineHeight), ToQColor(canvas.Brush.Color));
        measure.Draw(*p, x, y + fm.ascent(), line.text);
        for (int u : line.underlined) {
            const int ux = x + measure.Offset(line.text, u);
            const int uw = measure.Offset(line.text, u + 1) - measure.Offset(line.text, u);
            // Each underline is a bar one pixel below the baseline, as wide as the character's
            // advance and at least one pixel thick, drawn in the text colour.
            p->fillRect(QRect(ux, y + fm.ascent() + 1, uw, std::max(1, fm.lineWidth())), textColor);
        }
        y += lineHeight;
    }
    p->restore();
    // Returns the distance from rect.Top to the bottom of the text; for multi-line text top equals
    // rect.Top, so this adds nothing.
    if (flags & (DT_VCENTER | DT_BOTTOM))
        return top - rect.Top + textHeight;
    return textHeight;
}
