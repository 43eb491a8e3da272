/*
 * Moves body text between byte strings and documents in pieces of about a mebibyte, so only one
 * piece is ever held in a converted form. The bytes are cut at line ends, or else at character
 * boundaries, and each piece is decoded as UTF-8 or code page 936. Writing encodes the text, or
 * the document's paragraphs, piece by piece. AnsiBodyReadsAsMarkup checks whether the bytes
 * written would be taken for something other than plain text by the reader.
 */
#include "platform/ui/controls/BodyText_p.h"

#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/ui/controls/BodyLoad_p.h"

#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <cctype>

namespace {

// 1,048,576 bytes when reading, UTF-16 units when writing.
constexpr qsizetype PieceSize = 1 << 20;

std::string Encode(QStringView text)
{
    return ToAnsiUtf16(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()),
                                           static_cast<size_t>(text.size())));
}

// Where the piece of `bytes` from `from` ends: after the first line end past the piece size, or in
// one long line between two characters (UTF-8 ones, or code page 936 ones), never inside CR LF.
size_t PieceEnd(std::string_view bytes, size_t from, bool utf8)
{
    size_t to = from + static_cast<size_t>(PieceSize);
    if (to >= bytes.size())
        return bytes.size();
    const size_t line = bytes.find('\n', to);
    // A line end within one more piece size closes the piece: from 0, a '\n' at 1,048,600 ends it
    // at 1,048,601.
    if (line != std::string_view::npos && line - to < static_cast<size_t>(PieceSize))
        return line + 1;
    if (utf8) {
        // Skips the continuation bytes (10xxxxxx), so the cut falls on a lead byte.
        while (to < bytes.size() && (static_cast<unsigned char>(bytes[to]) & 0xC0) == 0x80)
            ++to;
    } else {
        // Four spare bytes let a character that starts at the last place be measured; walking from
        // the piece start lands on a boundary at or past `to`.
        const std::string piece(bytes.substr(from, to - from + 4));
        size_t at = 0;
        while (at < to - from)
            at += AnsiCharLength(piece, at);
        to = std::min(bytes.size(), from + at);
    }
    // A cut between CR and LF moves past the LF.
    if (to < bytes.size() && bytes[to - 1] == '\r' && bytes[to] == '\n')
        ++to;
    return to;
}

QString Decode(std::string_view bytes, bool utf8)
{
    if (utf8)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const std::u16string text = FromAnsiUtf16(std::string(bytes));
    return QString(reinterpret_cast<const QChar *>(text.data()), static_cast<qsizetype>(text.size()));
}

// The document's text, one line a paragraph, handed to `take` in pieces that end between paragraphs.
void ForEachPiece(const QTextDocument &document, const std::function<void(QStringView)> &take)
{
    QString piece;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Paragraphs are joined by '\n' with none after the last; a piece is passed on once it
        // reaches PieceSize, so it may run one paragraph over.
        piece += block.text();
        if (block.next().isValid())
            piece += QLatin1Char('\n');
        if (piece.size() >= PieceSize) {
            take(piece);
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        take(piece);
}

}  // namespace

QString DecodeAnsiBody(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));  // never more units than bytes
    for (size_t from = 0, to; from < bytes.size(); from = to) {
        to = PieceEnd(bytes, from, false);
        text += Decode(bytes.substr(from, to - from), false);
    }
    return text;
}

void AppendBodyText(std::string_view bytes, bool utf8, QTextDocument &document)
{
    // Each piece is inserted at the end, and its line ends become paragraph breaks.
    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    for (size_t from = 0, to; from < bytes.size(); from = to) {
        to = PieceEnd(bytes, from, utf8);
        end.insertText(Decode(bytes.substr(from, to - from), utf8));
    }
}

void WriteAnsiBody(const QString &text, TStream &stream)
{
    for (qsizetype from = 0; from < text.size();) {
        qsizetype to = std::min(text.size(), from + PieceSize);
        if (to < text.size() && text.at(to - 1).isHighSurrogate())
            ++to;  // a pair stays whole
        stream.WriteString(Encode(QStringView(text).mid(from, to - from)));
        from = to;
    }
}

void WriteAnsiBody(const QTextDocument &document, TStream &stream)
{
    ForEachPiece(document, [&stream](QStringView piece) { stream.WriteString(Encode(piece)); });
}

bool AnsiBodyReadsAsMarkup(const QTextDocument &document)
{
    // What the reader looks at: the first bytes, and the first after any leading white space.
    const int length = document.characterCount() - 1;
    auto head = [&](int from) {
        QString text;
        // Sixteen characters encode to at least sixteen bytes, more than the fifteen the markup
        // test reads.
        for (int i = from; i < std::min(length, from + 16); ++i) {
            const QChar c = document.characterAt(i);
            text += c == QChar::ParagraphSeparator ? QChar(QLatin1Char('\n')) : c;
        }
        return Encode(text);
    };
    auto blank = [](QChar c) {
        // Matches the reader's ASCII white space, with paragraph separators standing for '\n'.
        return c == QChar::ParagraphSeparator || (c.unicode() < 0x80 && std::isspace(c.unicode()));
    };
    int first = 0;
    while (first < length && blank(document.characterAt(first)))
        ++first;
    // A head that is all white space would not show markup after it, so the text past the white
    // space is tested too.
    return !ReadsAsPlainText(head(0)) || !ReadsAsPlainText(head(first));
}
