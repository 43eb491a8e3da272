/*
 * Turns a connection string into the database file and the sharing mode, and quotes values so that
 * they survive that parse. The parser walks the text one ";"-separated piece at a time. When a key
 * appears twice, the later piece wins.
 */
#include "platform/db/ConnectionString.h"

#include "platform/core/SysUtils.h"

TConnectionParams ParseConnectionString(const std::string &text)
{
    TConnectionParams params;
    size_t i = 0;
    while (i < text.size()) {
        size_t equals = text.find('=', i);
        size_t semicolon = text.find(';', i);
        // A piece with no "=" before its ";" is skipped whole: in "Provider;Data Source=x" the
        // piece "Provider" is dropped.
        if (equals == std::string::npos || (semicolon != std::string::npos && semicolon < equals)) {
            i = semicolon == std::string::npos ? text.size() : semicolon + 1;  // a piece without a value
            continue;
        }
        std::string key = Trim(text.substr(i, equals - i));
        size_t start = equals + 1;
        while (start < text.size() && text[start] == ' ')
            ++start;
        std::string value;
        if (start < text.size() && (text[start] == '"' || text[start] == '\'')) {
            char quote = text[start];
            size_t at = start + 1;
            for (; at < text.size(); ++at) {
                // Inside quotes a doubled quote gives one quote: 'it''s' reads as it's.
                if (text[at] == quote && at + 1 < text.size() && text[at + 1] == quote) {
                    value += quote;  // a doubled quote stands for itself
                    ++at;
                } else if (text[at] == quote) {
                    break;
                } else {
                    value += text[at];
                }
            }
            // Text after the closing quote, up to the next ";", is ignored. An unclosed quote
            // takes the rest of the text.
            size_t end = text.find(';', at);
            i = end == std::string::npos ? text.size() : end + 1;
        } else {
            size_t end = text.find(';', start);
            value = Trim(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            i = end == std::string::npos ? text.size() : end + 1;
        }
        if (SameText(key, "Data Source")) {
            params.DataSource = value;
        } else if (SameText(key, "Mode")) {
            std::string mode = UpperCase(value);
            // Both deny flags are needed: "Share Deny Write" alone leaves the connection shared.
            params.Exclusive = mode.find("SHARE EXCLUSIVE") != std::string::npos ||
                               (mode.find("SHARE DENY READ") != std::string::npos &&
                                mode.find("SHARE DENY WRITE") != std::string::npos);
        }
    }
    return params;
}

std::string QuoteConnectionValue(const std::string &value)
{
    // A value goes back bare only without ";" or quotes and without blanks at either end, because
    // the unquoted path trims them.
    if (value.find_first_of(";\"'") == std::string::npos && Trim(value) == value)
        return value;
    return "\"" + StringReplaceAll(value, "\"", "\"\"") + "\"";
}
