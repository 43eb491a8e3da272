// Event rows: the finds, loading and saving an event's body, retitling, re-parenting and
// re-prioritising. Every operation runs through the one query and leaves its row current.
#include "notes/MossTree.h"

#include "appvars/WrenReg.h"
#include "notes/AlarmData.h"
#include "platform/core/FileFaults.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"

#include <string_view>

namespace {

const char *const SelectEvents =
    "select id,pid,title,priority,maintext,alarmtime,alarmtype,alarmdate,alarmyes,setting from main";
const char *const SelectEventsWithoutBody =
    "select id,pid,title,priority,alarmtime,alarmtype,alarmdate,alarmyes,setting from main";

// The whole stream's bytes: where a stream in memory holds them, else read into `copy`.
std::string_view AllBytes(TStream &stream, std::string &copy)
{
    if (auto *memory = dynamic_cast<TMemoryStream *>(&stream))
        return {reinterpret_cast<const char *>(memory->Memory()), static_cast<size_t>(memory->Size())};
    stream.SetPosition(0);
    copy = stream.ReadAll();
    return copy;
}

}  // namespace

// Read from the index alone.
const char *const SelectAlarmRecords = "select id,alarmyes,setting from main where alarmyes = true";

void TNodeTree::EnsureQuery()
{
    if (!Query)
        Query = NewNoteQuery();
}

bool TNodeTree::Find(const std::string &sql, const char *parameter, int value)
{
    // A failure reaches the caller: answered as "no row", a locked or damaged file made the
    // windows report the event missing and take its node away.
    EnsureQuery();
    Query->Close();
    Query->SQL.Clear();
    Query->SQL.Add(sql);
    if (parameter)
        Query->Parameters.ParamByName(parameter).Value = value;
    Query->Open();
    return !Query->Eof();  // a row found: what a count above 0 says, without counting
}

void TNodeTree::MakeCurrent(int id)
{
    try {
        FindID(id);
    } catch (const std::exception &) {
        // No row is current; every operation on an event finds its row again and says why it cannot.
    }
}

bool TNodeTree::FindAll() { return Find("select * from main", nullptr, 0); }

bool TNodeTree::FindID(int id) { return Find(std::string(SelectEvents) + " where id =:IN_ID", "IN_ID", id); }

bool TNodeTree::FindPID(int pid) { return Find(std::string(SelectEvents) + " where pid =:IN_PID", "IN_PID", pid); }

bool TNodeTree::FindAlarm()
{
    return Find(SelectAlarmRecords, nullptr, 0);
}

bool TNodeTree::GetNode(int id, TEditorLines &target)
{
    // The row stays current, as after every find, but without its body: the body goes from the
    // file straight into the stream, never also whole into the row.
    TMemoryStream body;
    if (!Find(std::string(SelectEventsWithoutBody) + " where id = :In_ID", "In_ID", id) ||
        !Query->Connection().ReadBlob("main", "maintext", id, body))
        return false;
    body.SetPosition(0);
    target.Clear();
    target.LoadFromStream(body);
    return true;
}

bool TNodeTree::SaveMsg(int id, TStream &body)
{
    try {
        // The row stays current, as after every operation, but without its old body: a big body
        // is neither read only to be replaced nor copied on its way to the file. A missing row
        // fails in the update.
        Find(std::string(SelectEventsWithoutBody) + " where id = :In_ID", "In_ID", id);
        std::string copy;
        Query->Connection().UpdateBlob("main", "maintext", "id", id, AllBytes(body, copy));
        SaveFailure.clear();
        return true;
    } catch (const std::exception &failure) {
        SaveFailure = FailureForUser(failure.what());
        return false;
    }
}

void TNodeTree::EditTitle(int id, const std::string &title)
{
    // The row of this id, whatever other commands left current.
    FindID(id);
    std::string stored = StoredTitle(title);
    TMemoryStream setting;
    Query->FieldByName("setting").SaveToStream(setting);
    Query->Edit();
    Query->FieldByName("setting").Clear();
    TAlarmData record = ReadAlarmData(setting);
    record.id = id;  // a short or missing record reads as zeros; it belongs to this row all the same
    record.title = AnsiCutBytes(ToAnsi(stored), ShortTextSize);
    WriteAlarmData(setting, record);
    Query->FieldByName("title").SetAsString(stored);
    Query->FieldByName("setting").LoadFromStream(setting);
    Query->Post();
    if (record.alarmyes == 1)
        ReplaceAlarmBuffer(id, setting);
}

void TNodeTree::MoveNode(int id, int parentId)
{
    FindID(id);
    Query->Edit();
    Query->FieldByName("pid").SetAsInteger(parentId);
    Query->Post();
}

void TNodeTree::ChangePriority(int id, int priority)
{
    FindID(id);
    Query->Edit();
    Query->FieldByName("priority").SetAsInteger(priority);
    Query->Post();
}

void TNodeTree::ClearRichEdit(int id)
{
    FindID(id);
    Query->Edit();
    Query->FieldByName("maintext").Clear();
    Query->Post();
}
