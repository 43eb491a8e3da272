/*
 * Splits Jet SQL text into pieces with one scanner that serves two passes. Translation copies
 * every piece back and swaps bare TRUE and FALSE words for 1 and 0. Parameter listing collects
 * each :name once, matched ignoring case. Quoted literals and bracketed names are single pieces,
 * so neither pass looks inside them.
 */
#include "platform/db/JetSql.h"

#include "platform/core/SysUtils.h"

#include <cctype>

namespace {

// Bytes with the high bit set count as name characters, so a UTF-8 letter stays inside one word.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }

// Walks the text in pieces: onWord(start, length, bare) for each piece, bare for an unquoted word;
// onParam(name) for every ":name" outside literals and quoted names.
template <typename OnWord, typename OnParam>
void ScanSql(const std::string &sql, OnWord onWord, OnParam onParam)
{
    size_t i = 0;
    while (i < sql.size()) {
        char c = sql[i];
        if (c == '\'' || c == '"' || c == '[' || c == '`') {
            char close = c == '[' ? ']' : c;
            size_t end = sql.find(close, i + 1);
            // A literal with no closing mark takes the rest of the text as one piece, so nothing
            // after it is translated or read as a parameter.
            end = end == std::string::npos ? sql.size() : end + 1;
            onWord(i, end - i, false);
            i = end;
        } else if (c == ':' && i + 1 < sql.size() && IsNameChar(sql[i + 1])) {
            size_t end = i + 1;
            while (end < sql.size() && IsNameChar(sql[end]))
                ++end;
            onParam(sql.substr(i + 1, end - i - 1));
            // The parameter piece is not bare, so ":true" is copied unchanged rather than
            // translated.
            onWord(i, end - i, false);
            i = end;
        } else if (IsNameChar(c)) {
            size_t end = i;
            while (end < sql.size() && IsNameChar(sql[end]))
                ++end;
            onWord(i, end - i, true);
            i = end;
        } else {
            onWord(i, 1, false);
            ++i;
        }
    }
}

}  // namespace

std::string TranslateJetSql(const std::string &sql)
{
    std::string out;
    out.reserve(sql.size());
    ScanSql(
        sql,
        [&](size_t start, size_t length, bool bare) {
            std::string piece = sql.substr(start, length);
            // Only bare words match: 'true' in quotes or a name written [false] is copied as it
            // stands.
            if (bare && SameText(piece, "true"))
                out += "1";
            else if (bare && SameText(piece, "false"))
                out += "0";
            else
                out += piece;
        },
        [](const std::string &) {});
    return out;
}

std::vector<std::string> JetSqlParameterNames(const std::string &sql)
{
    std::vector<std::string> names;
    ScanSql(
        sql, [](size_t, size_t, bool) {},
        [&](const std::string &name) {
            for (const std::string &known : names)
                if (SameText(known, name))
                    return;
            names.push_back(name);
        });
    return names;
}
