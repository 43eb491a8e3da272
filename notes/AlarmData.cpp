/*
 * Converts reminder records between the TAlarmData struct and their fixed 617-byte packed form,
 * and between streams and records. MakeAlarmData turns UTF-8 input into cut 8-bit text,
 * PackAlarmData writes each field at its fixed offset, and UnpackAlarmData reads them back,
 * accepting short input. The stream helpers wrap these, so stored and buffered records share one
 * layout.
 */
#include "notes/AlarmData.h"

#include "platform/core/Stream.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <bit>
#include <cstring>

// The packed fields are copied as they lie in memory: the stored layout is little-endian.
static_assert(std::endian::native == std::endian::little, "the reminder record is stored little-endian");

std::string TAlarmData::Title() const { return FromAnsi(title); }

std::string TAlarmData::AlarmDate() const { return FromAnsi(alarmdate); }

std::string TAlarmData::AlarmType() const { return FromAnsi(alarmtype); }

TAlarmData MakeAlarmData(int32_t id, const std::string &title, TDateTime alarmTime, const std::string &alarmDate,
                         const std::string &alarmType, uint8_t workdays, uint8_t alarmOn)
{
    TAlarmData record;
    record.id = id;
    // Cut before packing, so the text never ends in half a character.
    record.title = AnsiCutBytes(ToAnsi(title), ShortTextSize);
    record.alarmtime = alarmTime;
    record.alarmdate = AnsiCutBytes(ToAnsi(alarmDate), ShortTextSize);
    record.alarmtype = AnsiCutBytes(ToAnsi(alarmType), ShortTextSize);
    record.workdays = workdays;
    record.alarmyes = alarmOn;
    return record;
}

namespace {

void PutShortText(std::string &bytes, size_t at, const std::string &text)
{
    size_t length = std::min(text.size(), ShortTextSize);
    // One length byte, then the text: a 5-byte title writes 5 at offset 4 and fills offsets 5 to
    // 9. Its unused bytes stay zero from the buffer.
    bytes[at] = static_cast<char>(length);
    std::memcpy(&bytes[at + 1], text.data(), length);
}

std::string GetShortText(const std::string &bytes, size_t at)
{
    // A damaged length byte such as 250 reads 200 bytes, so the read stays inside its own field.
    size_t length = std::min<size_t>(static_cast<unsigned char>(bytes[at]), ShortTextSize);
    return bytes.substr(at + 1, length);
}

}  // namespace

std::string PackAlarmData(const TAlarmData &record)
{
    std::string bytes(AlarmDataSize, '\0');
    std::memcpy(&bytes[AlarmIdAt], &record.id, sizeof record.id);
    PutShortText(bytes, AlarmTitleAt, record.title);
    std::memcpy(&bytes[AlarmTimeAt], &record.alarmtime, sizeof record.alarmtime);
    PutShortText(bytes, AlarmDateAt, record.alarmdate);
    PutShortText(bytes, AlarmTypeAt, record.alarmtype);
    bytes[AlarmWorkdaysAt] = static_cast<char>(record.workdays);
    bytes[AlarmOnAt] = static_cast<char>(record.alarmyes);
    return bytes;
}

TAlarmData UnpackAlarmData(const std::string &stored)
{
    std::string bytes = stored.substr(0, AlarmDataSize);
    // Zero padding keeps every fixed offset readable. An empty value reads as id 0 with the
    // reminder off.
    bytes.resize(AlarmDataSize, '\0');
    TAlarmData record;
    std::memcpy(&record.id, &bytes[AlarmIdAt], sizeof record.id);
    record.title = GetShortText(bytes, AlarmTitleAt);
    std::memcpy(&record.alarmtime, &bytes[AlarmTimeAt], sizeof record.alarmtime);
    record.alarmdate = GetShortText(bytes, AlarmDateAt);
    record.alarmtype = GetShortText(bytes, AlarmTypeAt);
    record.workdays = static_cast<uint8_t>(bytes[AlarmWorkdaysAt]);
    record.alarmyes = static_cast<uint8_t>(bytes[AlarmOnAt]);
    return record;
}

TAlarmData ReadAlarmData(const TMemoryStream &stream) { return UnpackAlarmData(stream.Bytes()); }

int32_t AlarmRecordId(const TMemoryStream &stream)
{
    int32_t id = 0;
    // A stream under 4 bytes keeps id 0.
    if (stream.Size() >= static_cast<int64_t>(sizeof id))
        std::memcpy(&id, stream.Memory() + AlarmIdAt, sizeof id);
    return id;
}

void WriteAlarmData(TMemoryStream &stream, const TAlarmData &record)
{
    // Cleared first, so no bytes of the earlier contents remain. Rewound after writing, so the
    // next read starts at the record's first byte.
    stream.Clear();
    stream.WriteString(PackAlarmData(record));
    stream.SetPosition(0);
}
