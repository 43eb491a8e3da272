// TValue: one value of a field or a parameter as SQLite stores it (null, integer, float, text,
// blob), with the conversions the framework's field accessors make.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// A database value; text is UTF-8, a blob is raw bytes.
class TValue {
public:
    enum class Kind { Null, Integer, Float, Text, Blob };

    TValue() = default;
    TValue(int value) : FData(int64_t(value)) {}
    TValue(int64_t value) : FData(value) {}
    TValue(double value) : FData(value) {}
    TValue(bool value) : FData(int64_t(value ? 1 : 0)) {}  // Jet Booleans are stored as 1 and 0
    TValue(const char *text) : FData(Text{text}) {}
    TValue(std::string text) : FData(Text{std::move(text)}) {}
    static TValue FromBlob(std::string bytes);

    Kind GetKind() const { return static_cast<Kind>(FData.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    int64_t AsInt64() const;    // EConvertError for text that is no number
    double AsFloat() const;     // EConvertError for text that is no number
    bool AsBoolean() const;     // non-zero numbers and the texts "true"/"1" are true
    std::string AsString() const;  // numbers in decimal, a blob's bytes as they are
    // A text's or a blob's bytes where they are held, so a big blob is not copied; empty for the
    // other kinds.
    std::string_view Bytes() const;

    bool operator==(const TValue &other) const { return FData == other.FData; }

private:
    struct Text {
        std::string value;
        bool operator==(const Text &) const = default;
    };
    struct Blob {
        std::string bytes;
        bool operator==(const Blob &) const = default;
    };
    std::variant<std::monostate, int64_t, double, Text, Blob> FData;
};
