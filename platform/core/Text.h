// Code page 936 text: every 8-bit text the program persists is GB18030 (the same bytes as GBK for
// every GBK character, lossless for the rest); in memory text is UTF-8. Byte lengths and byte cuts
// are measured in the 8-bit encoding and never split a character.
#pragma once

#include <string>
#include <string_view>

std::string ToAnsi(const std::string &utf8);        // UTF-8 -> GB18030 bytes; bad input bytes become "?"
std::string FromAnsi(const std::string &ansi);      // GB18030 bytes -> UTF-8; bad bytes become U+FFFD
std::u16string FromAnsiUtf16(const std::string &ansi);  // the same as UTF-16, for Qt's strings
std::string ToAnsiUtf16(std::u16string_view utf16);     // UTF-16 -> GB18030 bytes
size_t AnsiLength(const std::string &utf8);         // length in GB18030 bytes
std::string AnsiCut(const std::string &utf8, size_t maxBytes);       // UTF-8 text whose GB18030 form fits
std::string AnsiCutBytes(const std::string &ansi, size_t maxBytes);  // GB18030 bytes cut at a character edge
size_t AnsiCharLength(const std::string &ansi, size_t at);           // bytes of the character starting at `at`
std::u32string Utf32Of(const std::string &utf8);  // the text's characters
size_t Utf16Length(const std::string &utf8);      // length in UTF-16 units, as the editors count positions
bool SameCharIgnoringCase(char32_t a, char32_t b);  // letters of every script, as case folding has them
