/*
 * Holds the framework-style string, number and path helpers. Numbers are parsed by TryStrToInt,
 * which StrToInt and StrToIntDef wrap to either throw or fall back. Trimming and case changes work
 * on single bytes, so UTF-8 multibyte bytes pass through untouched. The filesystem wrappers use
 * the error_code overloads, so they report failure by returning false rather than by throwing.
 */
#include "platform/core/SysUtils.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string IntToStr(int64_t value) { return std::to_string(value); }

bool TryStrToInt(const std::string &text, int &value)
{
    std::string s = Trim(text);
    if (s.empty())
        return false;
    size_t i = 0;
    bool negative = false;
    if (s[i] == '-' || s[i] == '+') {
        negative = s[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A sign or hex prefix with no digits, such as "-" or "$", is refused.
    if (i >= s.size())
        return false;
    int64_t result = 0;
    for (; i < s.size(); ++i) {
        int digit;
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isdigit(c))
            digit = c - '0';
        else if (base == 16 && std::isxdigit(c))
            digit = std::tolower(c) - 'a' + 10;
        else
            return false;
        result = result * base + digit;
        // The decimal limit is 2147483648 so that "-2147483648" parses. Hex allows up to
        // 0xFFFFFFFF.
        if (result > (base == 16 ? int64_t(0xFFFFFFFF) : int64_t(2147483648LL)))
            return false;
    }
    // Hex is read as 32-bit two's complement: "$FFFFFFFF" gives -1, and "-$FFFFFFFF" gives 1.
    if (base == 16)
        result = static_cast<int32_t>(static_cast<uint32_t>(result));
    if (negative)
        result = -result;
    // A positive "2147483648" fails here after passing the digit loop.
    if (result < INT32_MIN || result > INT32_MAX)
        return false;
    value = static_cast<int>(result);
    return true;
}

int StrToInt(const std::string &text)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError("'" + text + "' is not a valid integer value");
    return value;
}

int StrToIntDef(const std::string &text, int fallback)
{
    int value = 0;
    return TryStrToInt(text, value) ? value : fallback;
}

std::string IntToHex(uint64_t value, int digits)
{
    char buffer[32];
    // The value is padded to `digits`; a wider value keeps all its digits.
    std::snprintf(buffer, sizeof buffer, "%0*llX", digits, static_cast<unsigned long long>(value));
    return buffer;
}

// The unsigned compare keeps UTF-8 bytes (0x80 and above) from being trimmed.
static bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string TrimLeft(const std::string &text)
{
    size_t start = 0;
    while (start < text.size() && IsTrimmed(text[start]))
        ++start;
    return text.substr(start);
}

std::string TrimRight(const std::string &text)
{
    size_t end = text.size();
    while (end > 0 && IsTrimmed(text[end - 1]))
        --end;
    return text.substr(0, end);
}

std::string Trim(const std::string &text) { return TrimLeft(TrimRight(text)); }

std::string UpperCase(const std::string &text)
{
    std::string out = text;
    for (char &c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string LowerCase(const std::string &text)
{
    std::string out = text;
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool SameText(const std::string &a, const std::string &b) { return LowerCase(a) == LowerCase(b); }

std::string StringReplaceAll(std::string text, const std::string &from, const std::string &to)
{
    if (from.empty())
        return text;
    // The search resumes past the inserted text, so a `to` that contains `from` is not replaced
    // again: replacing "a" with "aa" in "aa" gives "aaaa".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// With the default rounding mode nearbyint rounds ties to even: 2.5 gives 2, 3.5 gives 4.
int64_t Round(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

bool FileExists(const std::string &path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string &path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool ForceDirectories(const std::string &path)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    // Success is judged by the result, since create_directories reports false for a directory that
    // already exists.
    if (DirectoryExists(path))
        return true;
    // ENOTDIR covers the case with no error code where something other than a directory sits at
    // the path.
    errno = ec ? ec.value() : ENOTDIR;  // what refused it, for the caller's message
    return false;
}

bool DeleteFile(const std::string &path)
{
    std::error_code ec;
    // False both on failure and when nothing was there.
    return fs::remove(path, ec);
}

bool RenameFile(const std::string &from, const std::string &to)
{
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

std::string ExtractFilePath(const std::string &path)
{
    // Only "/" separates parts of the path.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ExtractFileName(const std::string &path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractFileExt(const std::string &path)
{
    std::string name = ExtractFileName(path);
    // The dot is sought in the name alone: "a.d/file" gives "", and ".bashrc" gives ".bashrc".
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string IncludeTrailingPathDelimiter(const std::string &path)
{
    // An empty path becomes "/".
    return !path.empty() && path.back() == '/' ? path : path + "/";
}
