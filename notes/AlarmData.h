// TAlarmData, the packed 617-byte reminder record kept in column `setting` and in every
// AlarmBuffers stream: id, title, date-time, date text, type word, work-days flag, on flag. Text
// fields are a length byte plus 200 bytes of 8-bit (code page 936) text.
#pragma once

#include "platform/core/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <string>

class TMemoryStream;

constexpr size_t AlarmDataSize = 617;  // bytes of one packed record
constexpr size_t ShortTextSize = 200;  // text bytes of one record text field (after its length byte)

// Offsets of the packed fields.
constexpr size_t AlarmIdAt = 0;          // int32 event id
constexpr size_t AlarmTitleAt = 4;       // length byte + 200 bytes
constexpr size_t AlarmTimeAt = 205;      // 64-bit float date-time
constexpr size_t AlarmDateAt = 213;      // length byte + 200 bytes
constexpr size_t AlarmTypeAt = 414;      // length byte + 200 bytes
constexpr size_t AlarmWorkdaysAt = 615;  // 1 = Monday to Friday only
constexpr size_t AlarmOnAt = 616;        // 1 = reminder on

// One reminder record; the text fields hold 8-bit bytes, at most 200 each.
struct TAlarmData {
    int32_t id = 0;
    std::string title;
    TDateTime alarmtime = 0;
    std::string alarmdate;
    std::string alarmtype;
    uint8_t workdays = 0;
    uint8_t alarmyes = 0;

    std::string Title() const;      // UTF-8
    std::string AlarmDate() const;  // UTF-8
    std::string AlarmType() const;  // UTF-8
};

// A record from UTF-8 texts, each cut to 200 bytes of 8-bit text without splitting a character.
TAlarmData MakeAlarmData(int32_t id, const std::string &title, TDateTime alarmTime, const std::string &alarmDate,
                         const std::string &alarmType, uint8_t workdays, uint8_t alarmOn);

std::string PackAlarmData(const TAlarmData &record);  // exactly AlarmDataSize bytes, unused text bytes zero
// Reads a record from bytes as stored. A shorter value (or none) reads as if padded with zeros, so
// its on flag is 0; a length byte above 200 counts as 200.
TAlarmData UnpackAlarmData(const std::string &bytes);
TAlarmData ReadAlarmData(const TMemoryStream &stream);        // the stream's bytes from its start
int32_t AlarmRecordId(const TMemoryStream &stream);            // its id alone, 0 when too short
void WriteAlarmData(TMemoryStream &stream, const TAlarmData &record);  // replaces the contents, rewound
