// Exceptions, string and number helpers and file-name helpers the rest of the program shares, with
// the framework's names and semantics (Trim, StrToInt, Round half to even, ...).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// Base of every failure the program raises itself; carries the message shown to the user.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string &message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A text that does not convert to the number, date or value asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A stream or file that cannot be read, written or opened.
class EStreamError : public Exception {
public:
    using Exception::Exception;
    EStreamError(const std::string &message, int errorNumber) : Exception(message), ErrorNumber(errorNumber) {}
    int ErrorNumber = 0;  // the system's error number behind the failure; 0 when none
};

// A settings file that cannot be written.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

std::string IntToStr(int64_t value);
int StrToInt(const std::string &text);                  // EConvertError "'%s' is not a valid integer value"
int StrToIntDef(const std::string &text, int fallback);
bool TryStrToInt(const std::string &text, int &value);  // decimal or "$" hex, blanks around allowed
std::string IntToHex(uint64_t value, int digits);       // upper-case, zero-padded

std::string Trim(const std::string &text);      // drops blanks and control characters at both ends
std::string TrimLeft(const std::string &text);
std::string TrimRight(const std::string &text);
std::string UpperCase(const std::string &text);  // ASCII letters only, as the framework does
std::string LowerCase(const std::string &text);
bool SameText(const std::string &a, const std::string &b);  // ASCII case-insensitive equality
std::string StringReplaceAll(std::string text, const std::string &from, const std::string &to);

int64_t Round(double value);  // half to even, as the framework rounds

bool FileExists(const std::string &path);
bool DirectoryExists(const std::string &path);
bool ForceDirectories(const std::string &path);  // false with errno saying why
bool DeleteFile(const std::string &path);
bool RenameFile(const std::string &from, const std::string &to);  // replaces an existing target
std::string ExtractFilePath(const std::string &path);            // keeps the trailing "/"
std::string ExtractFileName(const std::string &path);
std::string ExtractFileExt(const std::string &path);             // with the dot, "" when none
std::string IncludeTrailingPathDelimiter(const std::string &path);

// The platform version the program reports: it answers as Windows 7 (NT 6.1) everywhere.
constexpr int VER_PLATFORM_WIN32_NT = 2;                   // the NT family
constexpr int Win32Platform = VER_PLATFORM_WIN32_NT;       // platform id
constexpr int Win32MajorVersion = 6;                       // major version
constexpr int Win32MinorVersion = 1;                       // minor version
constexpr int Win32BuildNumber = 7601;                     // build number
