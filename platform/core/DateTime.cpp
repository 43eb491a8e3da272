/*
 * Converts between calendar dates and TDateTime day counts, splits values into date and time
 * fields, reads the current time through a replaceable clock, and formats and parses date and time
 * text. Encoding counts days with DaysFromCivil and shifts them by kEpochOffset; decoding undoes
 * the shift and calls CivilFromDays. Every reading of the time of day passes through TimeMs, so
 * rounding never yields 24:00. Now asks the clock set by SetClock before falling back to
 * SystemNow, so Date and Time follow a test clock too. FormatDateTime decodes once and walks the
 * format token by token, while parsing splits text into numbers and hands them to the Try
 * encoders.
 */
#include "platform/core/DateTime.h"

#include "platform/core/SysUtils.h"

#include <cmath>
#include <ctime>
#include <sys/time.h>
#include <vector>

namespace {

// Days from 1970-01-01 of a civil date (proleptic Gregorian), and back.
long DaysFromCivil(long y, unsigned m, unsigned d)
{
    // Years are counted from March so that the leap day ends the year: January and February belong
    // to the year before, so 2000-01-15 is taken as y = 1999.
    y -= m <= 2;
    // Floor division for negative years: y = -1 lands in era -1, not era 0.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, 0 being 1 March: March 1 gives (0 + 2) / 5 + 0 = 0, and January
    // 1 gives (1530 + 2) / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Traced for 1970-01-01: era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468
    // = 0.
    return era * 146097 + static_cast<long>(doe) - 719468;
}

void CivilFromDays(long z, int &year, int &month, int &day)
{
    // The inverse: the shift puts day 0 at the start of an era, so the same floor division as
    // above applies.
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Removes the leap days from the era's day count before dividing by 365, which yields the year
    // within the era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March, 0 to 11; below it is mapped back to 1 to 12, and January and
    // February move into the next year.
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// TDateTime day 0 is 1899-12-30, here -25569 in Unix days, so 1970-01-01 encodes as 0 - (-25569) =
// 25569.
const long kEpochOffset = DaysFromCivil(1899, 12, 30);  // day 0 of TDateTime in Unix days

// A function-local static exists on first use; while it is empty, Now reads the system clock.
std::function<TDateTime()> &ClockSlot()
{
    static std::function<TDateTime()> clock;
    return clock;
}

// Whole milliseconds of the time of day, never reaching the next day by rounding.
long long TimeMs(TDateTime value)
{
    // The fraction is taken without its sign: -1.25 - (-1) = -0.25, which reads as 06:00.
    double fraction = std::fabs(value - std::trunc(value));
    long long ms = std::llround(fraction * MSecsPerDay);
    // A fraction just below 1 rounds to 86 400 000 ms; it is held at 23:59:59.999 so the date
    // never moves.
    return ms >= 86400000LL ? 86399999LL : ms;
}

std::string Pad(int value, int width)
{
    std::string text = std::to_string(value);
    while (static_cast<int>(text.size()) < width)
        text.insert(text.begin(), '0');
    return text;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInAMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // An impossible month gives 0, so TryEncodeDate's `day > DaysInAMonth` test refuses every day
    // of it.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime &result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month))
        return false;
    // 1970-01-01 gives 0 - (-25569) = 25569.0.
    result = static_cast<double>(DaysFromCivil(year, month, day) - kEpochOffset);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime result;
    if (!TryEncodeDate(year, month, day, result))
        throw EConvertError("Invalid argument to date encode");
    return result;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime &result)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 || msec > 999)
        return false;
    // 12:00:00.000 gives 43 200 000 / 86 400 000 = 0.5.
    result = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / MSecsPerDay;
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    TDateTime result;
    if (!TryEncodeTime(hour, minute, second, msec, result))
        throw EConvertError("Invalid argument to time encode");
    return result;
}

void DecodeDate(TDateTime value, int &year, int &month, int &day)
{
    // Truncation goes toward zero: -1.25 decodes as 1899-12-29, and its time (see TimeMs) as
    // 06:00.
    CivilFromDays(static_cast<long>(std::trunc(value)) + kEpochOffset, year, month, day);
}

void DecodeTime(TDateTime value, int &hour, int &minute, int &second, int &msec)
{
    long long ms = TimeMs(value);
    hour = static_cast<int>(ms / 3600000);
    minute = static_cast<int>(ms / 60000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

int DayOfWeek(TDateTime value)
{
    // 1899-12-30 was a Saturday.
    long days = static_cast<long>(std::trunc(value));
    // Day 0 was a Saturday, index 6, hence the +6; the second modulo keeps negative days in 0 to
    // 6. Value 0 gives 7 (Saturday) and -1 gives 6 (Friday).
    long index = ((days + 6) % 7 + 7) % 7;  // 0 = Sunday
    return static_cast<int>(index) + 1;
}

TDateTime DateOf(TDateTime value) { return std::trunc(value); }

// The time passes through TimeMs, so it loses its sign and is rounded to whole milliseconds.
TDateTime TimeOf(TDateTime value) { return static_cast<double>(TimeMs(value)) / MSecsPerDay; }

TDateTime IncDay(TDateTime value, int days) { return value + days; }

TDateTime LocalTimeOf(std::time_t seconds, int msec)
{
    // The zone is read afresh (TZ, or the system's zone file when its contents changed), so a zone
    // the desktop changes to while the program runs is the one local times follow.
    tzset();
    std::tm local{};
    // A leap second can show up as tm_sec 60, which EncodeTime refuses, so it is held at 59 below.
    localtime_r(&seconds, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)
        + EncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, msec);
}

TDateTime SystemNow()
{
    timeval tv{};
    gettimeofday(&tv, nullptr);
    // Microseconds are truncated to whole milliseconds.
    return LocalTimeOf(tv.tv_sec, static_cast<int>(tv.tv_usec / 1000));
}

// A set clock replaces the system's reading for Now, Date and Time, but never for SystemNow.
TDateTime Now() { return ClockSlot() ? ClockSlot()() : SystemNow(); }
TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }

void SetClock(std::function<TDateTime()> clock) { ClockSlot() = std::move(clock); }
void ResetClock() { ClockSlot() = nullptr; }

std::string FormatDateTime(const std::string &format, TDateTime value)
{
    int year, month, day, hour, minute, second, msec;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
    std::string out;
    bool afterHour = false;  // an "m" right after an hour token means minutes
    size_t i = 0;
    auto run = [&](char c) {
        size_t n = 0;
        // Counts how often the same letter repeats, in either case (`| 0x20` lowers ASCII
        // letters): "YYyy" gives 4.
        while (i + n < format.size() && (format[i + n] | 0x20) == c)
            ++n;
        return n;
    };
    while (i < format.size()) {
        char c = format[i];
        char lower = static_cast<char>(c | 0x20);
        // Quoted text is copied without its quotes, and a quote that is never closed copies the
        // rest of the format.
        if (c == '\'' || c == '"') {
            size_t close = format.find(c, i + 1);
            if (close == std::string::npos)
                close = format.size();
            out += format.substr(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        // A non-letter gets n = 0 and takes the default branch; so does an unknown letter, which
        // is then copied one character at a time.
        size_t n = (lower >= 'a' && lower <= 'z') ? run(lower) : 0;
        switch (n ? lower : '\0') {
        case 'y':
            // One or two "y" give a two-digit year (2024 gives "24"); three or more give four
            // digits.
            out += n <= 2 ? Pad(year % 100, 2) : Pad(year, 4);
            afterHour = false;
            break;
        case 'm':
            // Literal characters leave afterHour as it is, so in "hh:mm" the colon is copied and
            // "mm" still means minutes.
            if (afterHour)
                out += n >= 2 ? Pad(minute, 2) : std::to_string(minute);
            else
                out += n >= 2 ? Pad(month, 2) : std::to_string(month);
            afterHour = false;
            break;
        case 'd':
            out += n >= 2 ? Pad(day, 2) : std::to_string(day);
            afterHour = false;
            break;
        case 'h':
            out += n >= 2 ? Pad(hour, 2) : std::to_string(hour);
            afterHour = true;
            break;
        case 'n':
            out += n >= 2 ? Pad(minute, 2) : std::to_string(minute);
            afterHour = false;
            break;
        case 's':
            out += n >= 2 ? Pad(second, 2) : std::to_string(second);
            afterHour = false;
            break;
        case 'z':
            // "z" or "zz" print the milliseconds unpadded; "zzz" pads them to three digits.
            out += n >= 3 ? Pad(msec, 3) : std::to_string(msec);
            afterHour = false;
            break;
        default:
            out += c;
            n = 1;
            break;
        }
        i += n;
    }
    return out;
}

// 9:05:03 prints as "9:05:03": the hour is unpadded, minutes and seconds are padded.
std::string TimeToStr(TDateTime value) { return FormatDateTime("h:nn:ss", value); }

std::string DateToStr(TDateTime value) { return FormatDateTime("yyyy/m/d", value); }

std::string DateTimeToStr(TDateTime value)
{
    // Only an exact midnight in whole milliseconds drops the time: 25569.0 prints "1970/1/1".
    return TimeMs(value) == 0 ? DateToStr(value) : DateToStr(value) + " " + TimeToStr(value);
}

namespace {

// Splits "a<sep>b<sep>c" into whole decimal numbers; false on anything else.
bool SplitNumbers(const std::string &text, const std::string &separators, std::vector<int> &parts)
{
    parts.clear();
    std::string current;
    // The first separator appended at the end flushes the last number. An empty part ("9::30"), a
    // sign, a blank or any other character fails.
    for (char c : text + separators[0]) {
        if (separators.find(c) != std::string::npos) {
            int value;
            // The five-digit limit keeps every part well inside int before TryStrToInt reads it.
            if (current.empty() || current.size() > 5 || !TryStrToInt(current, value))
                return false;
            parts.push_back(value);
            current.clear();
        } else if (c >= '0' && c <= '9') {
            current += c;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

bool TryStrToTime(const std::string &text, TDateTime &value)
{
    std::vector<int> parts;
    if (!SplitNumbers(Trim(text), ":", parts) || parts.size() < 2 || parts.size() > 3)
        return false;
    // "9:30" reads as 09:30:00; milliseconds are always 0.
    return TryEncodeTime(parts[0], parts[1], parts.size() == 3 ? parts[2] : 0, 0, value);
}

bool TryStrToDate(const std::string &text, TDateTime &value)
{
    std::vector<int> parts;
    // Any of the separators may stand between any two parts, so "2024-1/5" is read as 2024-01-05,
    // the year always first.
    if (!SplitNumbers(Trim(text), "/-", parts) || parts.size() != 3)
        return false;
    return TryEncodeDate(parts[0], parts[1], parts[2], value);
}

TDateTime StrToTime(const std::string &text)
{
    TDateTime value;
    if (!TryStrToTime(text, value))
        throw EConvertError("'" + text + "' is not a valid time");
    return value;
}

TDateTime StrToDate(const std::string &text)
{
    TDateTime value;
    if (!TryStrToDate(text, value))
        throw EConvertError("'" + text + "' is not a valid date");
    return value;
}
