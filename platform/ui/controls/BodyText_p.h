// Bodies between the document and their stored bytes a piece at a time, so a big body never sits
// in memory in more forms than its document and its bytes.
#pragma once

#include <string>
#include <string_view>

class QString;
class QTextDocument;
class TStream;

// The text of code page 936 bytes.
QString DecodeAnsiBody(std::string_view bytes);
// Appends the text of code page 936 bytes (lines as paragraphs) to the document, or of UTF-8 bytes
// when `utf8`, converting a piece at a time.
void AppendBodyText(std::string_view bytes, bool utf8, QTextDocument &document);

// `text` as code page 936 bytes, appended to `stream`.
void WriteAnsiBody(const QString &text, TStream &stream);
// The document's text, one line a paragraph, as code page 936 bytes, appended to `stream`.
void WriteAnsiBody(const QTextDocument &document, TStream &stream);

// The code page 936 bytes of the document's text would read back as something other than plain text.
bool AnsiBodyReadsAsMarkup(const QTextDocument &document);
