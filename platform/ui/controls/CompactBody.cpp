#include "platform/ui/controls/CompactBody.h"

#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/controls/BodyText_p.h"

#include <QDataStream>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace {

// The form's mark, then its version: 1 held the text as UTF-8, 2 in code page 936.
const char Magic[] = {'\0', 'M', 'B', 'R', 'T', '\2'};
constexpr qsizetype MagicSize = sizeof Magic;
constexpr char Utf8Version = '\1';
// Fixed, so a body written by a later build reads the same.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_0;

// Characters a paragraph's text holds for something besides text (pictures and other objects),
// or that would read back as paragraph ends.
bool HoldsObjects(const QString &text)
{
    return text.contains(QChar::ObjectReplacementCharacter) || text.contains(QLatin1Char('\n')) ||
           text.contains(QLatin1Char('\r'));
}

// Runs of (count, format index), a new run wherever the index changes.
void AddRun(QList<quint32> &runs, quint32 count, int format)
{
    if (count == 0) return;
    if (!runs.isEmpty() && runs.back() == static_cast<quint32>(format))
        runs[runs.size() - 2] += count;
    else
        runs << count << static_cast<quint32>(format);
}

[[noreturn]] void Damaged(const std::string &what)
{
    throw Exception("正文已损坏，无法读取：" + what + "。");
}

}  // namespace

bool IsCompactBody(std::string_view bytes)
{
    return bytes.size() >= MagicSize && bytes.substr(0, MagicSize - 1) == std::string_view(Magic, MagicSize - 1) &&
           (bytes[MagicSize - 1] == Magic[MagicSize - 1] || bytes[MagicSize - 1] == Utf8Version);
}

bool WriteCompactBody(const QTextDocument &document, TStream &stream)
{
    if (!document.rootFrame()->childFrames().isEmpty())
        return false;
    // Character runs cover every position but the document's end, a paragraph's end carrying the
    // character format of the paragraph after it, as the document keeps it.
    QList<quint32> characters, paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.textList() || HoldsObjects(block.text()))
            return false;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            AddRun(characters, static_cast<quint32>(it.fragment().length()), it.fragment().charFormatIndex());
        if (block.next().isValid())
            AddRun(characters, 1, block.next().charFormatIndex());
        AddRun(paragraphs, 1, block.blockFormatIndex());
    }
    QByteArray head(Magic, MagicSize);
    QDataStream out(&head, QIODevice::Append);
    out.setVersion(StreamVersion);
    out << document.allFormats() << static_cast<qint32>(document.begin().charFormatIndex()) << characters
        << paragraphs;
    stream.WriteBuffer(head.constData(), head.size());
    // The text last, as the stream writes a byte array (its size first), written a piece at a time.
    const int64_t sizeAt = stream.Position();
    stream.WriteBuffer("\0\0\0\0", 4);
    WriteAnsiBody(document, stream);
    const int64_t end = stream.Position();
    const auto size = static_cast<quint32>(end - sizeAt - 4);
    const unsigned char sizeBytes[] = {static_cast<unsigned char>(size >> 24), static_cast<unsigned char>(size >> 16),
                                       static_cast<unsigned char>(size >> 8), static_cast<unsigned char>(size)};
    stream.SetPosition(sizeAt);
    stream.WriteBuffer(sizeBytes, 4);
    stream.SetPosition(end);
    return true;
}

// QDataStream makes room for as many items as a list says it holds before reading them, so a damaged
// count would ask for gigabytes: each count is checked against the bytes left first.
template <typename T>
void ReadList(QDataStream &in, QList<T> &list, qint64 leastBytesEach)
{
    quint32 count = 0;
    in >> count;
    const qint64 left = in.device()->size() - in.device()->pos();
    if (in.status() != QDataStream::Ok || static_cast<qint64>(count) * leastBytesEach > left)
        Damaged("它在中途结束");
    list.clear();
    list.reserve(static_cast<qsizetype>(count));
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        T item;
        in >> item;
        list.append(item);
    }
}

void ReadCompactBody(std::string_view bytes, QTextDocument &document)
{
    const QByteArray data = QByteArray::fromRawData(bytes.data() + MagicSize,
                                                    static_cast<qsizetype>(bytes.size()) - MagicSize);
    QDataStream in(data);
    in.setVersion(StreamVersion);
    QList<QTextFormat> formats;
    qint32 firstParagraph = -1;
    QList<quint32> characters, paragraphs;
    quint32 textSize = 0;
    ReadList(in, formats, 8);  // a format's type and its property count at least
    in >> firstParagraph;
    ReadList(in, characters, 4);
    ReadList(in, paragraphs, 4);
    in >> textSize;
    const qint64 textAt = in.device()->pos();
    if (in.status() != QDataStream::Ok || characters.size() % 2 || paragraphs.size() % 2 ||
        textAt + textSize > data.size())
        Damaged("它在中途结束");
    auto format = [&](quint32 index) -> const QTextFormat & {
        if (index >= static_cast<quint32>(formats.size()))
            Damaged("它引用了不存在的格式 " + std::to_string(index));
        return formats[static_cast<qsizetype>(index)];
    };

    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    AppendBodyText(bytes.substr(static_cast<size_t>(MagicSize + textAt), textSize),
                   bytes[MagicSize - 1] == Utf8Version, document);
    const int length = document.characterCount() - 1;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    if (firstParagraph >= 0)
        cursor.setBlockCharFormat(format(static_cast<quint32>(firstParagraph)).toCharFormat());
    qint64 at = 0;
    for (qsizetype i = 0; i < characters.size(); i += 2) {
        const QTextFormat &run = format(characters[i + 1]);
        const qint64 end = at + characters[i];
        if (end > length)
            Damaged("它的格式超出了文字");
        if (!run.properties().isEmpty()) {
            cursor.setPosition(static_cast<int>(at));
            cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
            cursor.setCharFormat(run.toCharFormat());
        }
        at = end;
    }
    QTextBlock block = document.begin();
    for (qsizetype i = 0; i < paragraphs.size(); i += 2) {
        const QTextFormat &run = format(paragraphs[i + 1]);
        QTextBlock last = block;
        for (quint32 n = 1; n < paragraphs[i] && last.isValid(); ++n)
            last = last.next();
        if (!block.isValid() || !last.isValid())
            Damaged("它的段落格式多于段落");
        if (!run.properties().isEmpty()) {
            cursor.setPosition(block.position());
            cursor.setPosition(last.position(), QTextCursor::KeepAnchor);
            cursor.setBlockFormat(run.toBlockFormat());
        }
        block = last.next();
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
}
