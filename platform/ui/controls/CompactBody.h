// The editor's compact stored form of a formatted body: the formats it uses and runs of characters
// and paragraphs that carry each, then the text once, one line per paragraph, in code page 936 as
// plain bodies are (the form's first version, still read, held the text as UTF-8). A fraction of
// the markup's size, written and read back without parsing markup. Bodies with tables, lists,
// pictures or frames cannot be held this way and stay markup.
#pragma once

#include <string_view>

class QTextDocument;
class TStream;

// The bytes a compact body starts with: a NUL first, which no stored text or markup starts with.
bool IsCompactBody(std::string_view bytes);

// Appends the document in the compact form to `stream`; false, with nothing written, when it holds
// what the form cannot (see above).
bool WriteCompactBody(const QTextDocument &document, TStream &stream);

// Fills the `document` (whatever it held goes) from a compact body; Exception naming the fault when the bytes are
// damaged.
void ReadCompactBody(std::string_view bytes, QTextDocument &document);
