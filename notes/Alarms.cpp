// Reminder records: loading them from the table, changing the selected event's reminder, and the
// per-second due check that queues due reminders and hands them to the reminder window.
#include "appvars/WrenReg.h"
#include "notes/AlarmHook.h"
#include "notes/DueRules.h"
#include "notes/MossTree.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/controls/TreeView.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace {

// The ids of a list of decimal id texts. A text counts only in the exact form IntToStr gives, since
// the lists are compared by text.
std::unordered_set<int32_t> IdsOf(const TStringList &list)
{
    std::unordered_set<int32_t> ids;
    ids.reserve(static_cast<size_t>(list.Count()));
    for (const std::string &text : list.Items()) {
        int32_t id = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        if (error == std::errc() && end == text.data() + text.size() && IntToStr(id) == text)
            ids.insert(id);
    }
    return ids;
}

// Queues every in-memory reminder due at `moment` that is not queued yet, each due moment once.
void QueueDueAlarms(const TDueMoment &moment, const std::unordered_set<int32_t> &shown,
                    std::unordered_set<int32_t> &queued, std::unordered_map<int32_t, int64_t> &queuedMoments)
{
    unsigned char padded[AlarmDataSize];
    for (int i = 0; i < AlarmCount && i < static_cast<int>(AlarmBuffers.size()); ++i) {
        const TMemoryStream *buffer = AlarmBuffers[static_cast<size_t>(i)].get();
        if (!buffer)
            continue;
        const unsigned char *record = buffer->Memory();
        if (buffer->Size() < static_cast<int64_t>(AlarmDataSize)) {
            // A short record reads as padded with zeros, its on flag 0 included.
            std::memset(padded, 0, sizeof padded);
            if (buffer->Size() > 0)  // an empty record has no memory to copy from
                std::memcpy(padded, buffer->Memory(), static_cast<size_t>(buffer->Size()));
            record = padded;
        }
        int32_t id;
        std::memcpy(&id, record + AlarmIdAt, sizeof id);
        const int64_t due = AlarmDueMoment(record, moment, shown.count(id) > 0);
        if (due == NotDue)
            continue;
        auto [last, first] = queuedMoments.try_emplace(id, due);
        if (!first && last->second >= due)
            continue;  // this moment, or a later one, came before the clock stepped back
        last->second = due;
        if (queued.insert(id).second)
            AlarmQueue->Add(IntToStr(id));
    }
}

}  // namespace

int AlarmBufferOf(int id)
{
    int used = std::min(AlarmCount, static_cast<int>(AlarmBuffers.size()));
    for (int i = 0; i < used; ++i) {
        const TMemoryStream *buffer = AlarmBuffers[static_cast<size_t>(i)].get();
        if (buffer && AlarmRecordId(*buffer) == id)
            return i;
    }
    return -1;
}

bool TNodeTree::ReplaceAlarmBuffer(int id, TMemoryStream &record)
{
    int index = AlarmBufferOf(id);
    if (index < 0)
        return false;
    TMemoryStream &buffer = *AlarmBuffers[static_cast<size_t>(index)];
    buffer.LoadFromStream(record);
    buffer.SetPosition(0);
    return true;
}

void TNodeTree::AppendAlarmBuffer(const TAlarmData &record)
{
    AlarmCountTemp = AlarmCount + 1;
    AlarmBuffers.resize(static_cast<size_t>(AlarmCountTemp));
    auto buffer = std::make_unique<TMemoryStream>();
    WriteAlarmData(*buffer, record);
    AlarmBuffers.back() = std::move(buffer);
    AlarmCount = AlarmCountTemp;
}

void TNodeTree::MarkHandledToday(int id)
{
    std::string text = IntToStr(id);
    if (AlarmShown->IndexOf(text) < 0)
        AlarmShown->Add(text);
}

std::vector<std::unique_ptr<TMemoryStream>> TakeAlarmRecords(TADOQuery &query)
{
    std::vector<std::unique_ptr<TMemoryStream>> records;
    TField &setting = query.FieldByName("setting");
    for (query.First(); !query.Eof(); query.Next()) {
        auto buffer = std::make_unique<TMemoryStream>();
        setting.SaveToStream(*buffer);
        buffer->SetPosition(0);
        records.push_back(std::move(buffer));
    }
    return records;
}

void TNodeTree::GetAlarmData()
{
    FindAlarm();
    UseAlarmRecords(TakeAlarmRecords(*Query));
}

void TNodeTree::EmptyAlarmQueue()
{
    // What the queue held was due and never acknowledged: its due moments and any mark of being
    // handled today (an event made or changed today carries one) must not keep it from coming back.
    for (int32_t id : IdsOf(*AlarmQueue)) {
        FQueuedMoments.erase(id);
        int handled = AlarmShown->IndexOf(IntToStr(id));
        if (handled >= 0)
            AlarmShown->Delete(handled);
    }
    AlarmQueue->Clear();
}

void TNodeTree::UseAlarmRecords(std::vector<std::unique_ptr<TMemoryStream>> records)
{
    EmptyAlarmQueue();
    AlarmCountTemp = static_cast<int>(records.size());
    AlarmCount = AlarmCountTemp;
    AlarmBuffers = std::move(records);
}

void TNodeTree::GetAlarmDataOrTakeReadAhead(ReadAhead *ahead)
{
    if (ahead && ahead->alarmRecords) {
        UseAlarmRecords(std::move(*ahead->alarmRecords));
        ahead->alarmRecords.reset();
    } else {
        GetAlarmData();
    }
}

void TNodeTree::ChangeAlarm(TTreeView &view, const std::string &alarmType, uint8_t workdays, uint8_t alarmOn,
                            TDateTime alarmTime, const std::string &alarmDate)
{
    TTreeNode *selected = view.Selected();
    if (!selected)
        throw Exception("没有选中的事件，无法修改提醒设置");
    // The selected event's row, whatever other commands left current.
    FindID(selected->Data);
    Query->Edit();
    Query->FieldByName("alarmtype").SetAsString(alarmType);
    Query->FieldByName("alarmdate").SetAsString(alarmDate);
    Query->FieldByName("alarmtime").SetAsDateTime(alarmTime);
    Query->FieldByName("alarmyes").SetAsBoolean(alarmOn == 1);
    std::string title = Query->FieldByName("title").AsString();
    int id = Query->FieldByName("id").AsInteger();
    TAlarmData record = MakeAlarmData(id, title, alarmTime, alarmDate, alarmType, workdays, alarmOn);
    TMemoryStream setting;
    WriteAlarmData(setting, record);
    Query->FieldByName("setting").LoadFromStream(setting);
    Query->Post();

    AlarmFound = ReplaceAlarmBuffer(id, setting);
    FQueuedMoments.erase(id);  // a changed reminder is due afresh
    if (alarmOn != 1) {
        DropFromQueue(selected->Data);
        SetNodeIcons(selected, PlainNodeIcon(selected));
        SaveToStream(view);
        return;
    }
    SetNodeIcons(selected, imgAlarm);
    if (!AlarmFound)
        AppendAlarmBuffer(record);
    MarkHandledToday(id);
    // A time still ahead today (to the minute) may also be caught up later today; one already past
    // counts as handled.
    int alarmHour, alarmMinute, nowHour, nowMinute, second, msec;
    DecodeTime(alarmTime, alarmHour, alarmMinute, second, msec);
    DecodeTime(Now(), nowHour, nowMinute, second, msec);
    if (alarmHour * 60 + alarmMinute >= nowHour * 60 + nowMinute) {
        int index = AlarmShown->IndexOf(IntToStr(id));
        if (index >= 0)
            AlarmShown->Delete(index);
    }
    SaveToStream(view);
}

void TNodeTree::SaveAlarmToBuffer()
{
    // One reading of the clock serves the whole check.
    TDateTime now = Now();
    const int64_t current = WholeSecond(now);
    const int64_t previous = FLastCheckSecond;
    FLastCheckSecond = current;
    std::unordered_set<int32_t> queued = IdsOf(*AlarmQueue);
    if (previous >= 0 && previous < current && previous / 86400 < current / 86400) {
        // The last check was on an earlier day: the rest of that day counts too, against that
        // day's date and the list acknowledged on it, before the list is cleared for the new day.
        TDateTime lastSecondOfThatDay = (static_cast<double>(previous / 86400) * 86400 + 86399) / 86400.0;
        QueueDueAlarms(MakeDueMoment(lastSecondOfThatDay, previous), IdsOf(*AlarmShown), queued, FQueuedMoments);
    }
    TDueMoment moment = MakeDueMoment(now, previous);
    if (moment.second == 0)
        AlarmShown->Clear();  // midnight: every reminder is new for the day
    if (DateOf(now) != DateOf(Today)) {
        Today = DateOf(now);
        AlarmShown->Clear();
    }
    QueueDueAlarms(moment, IdsOf(*AlarmShown), queued, FQueuedMoments);
    if (AlarmQueue->Count() > 0 && ShowAlarmHook)
        ShowAlarmHook();
}
