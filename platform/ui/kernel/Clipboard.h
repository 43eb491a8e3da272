// The clipboard: plain text in and out, and whether it holds any.
#pragma once

#include <string>

constexpr unsigned CF_TEXT = 1;         // plain 8-bit text
constexpr unsigned CF_UNICODETEXT = 13; // plain text

// The system clipboard.
class TClipboard {
public:
    std::string AsText() const;
    void SetAsText(const std::string &text);
    bool HasFormat(unsigned format) const;  // CF_TEXT and CF_UNICODETEXT: holds plain text
    void Clear();
};

TClipboard *Clipboard();
