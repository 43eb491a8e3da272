// Adding an event after the selected one or as its last child, and deleting events with their
// subtrees, keeping the table, the tree, the in-memory reminder records and the reminder lists in
// step.
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/core/FileFaults.h"
#include "platform/core/SysUtils.h"
#include "platform/db/Connection.h"
#include "platform/ui/controls/TreeView.h"

#include <vector>

int TNodeTree::InsertEvent(int parentId, const std::string &title, uint8_t workdays, uint8_t alarmOn,
                           TDateTime alarmTime, const std::string &alarmDate, const std::string &alarmType,
                           const int *priority, TAlarmData &record)
{
    // The finds that leave fewer columns (the structure check, the reminder records) cannot take
    // the row: an empty result with the table's columns to insert into.
    if (!Query || !Query->Active() || !Query->FindField("setting") || !Query->FindField("pid"))
        FindID(0);
    // The row and its reminder record arrive together or not at all, with one wait for the disk.
    TADOConnection &connection = Query->Connection();
    bool outermost = !connection.InTransaction();
    if (outermost)
        connection.BeginTrans();
    try {
        Query->Insert();
        Query->FieldByName("pid").SetAsInteger(parentId);
        Query->FieldByName("title").SetAsString(title);
        if (priority)
            Query->FieldByName("priority").SetAsInteger(*priority);
        if (alarmOn == 1) {
            Query->FieldByName("alarmtype").SetAsString(alarmType);
            Query->FieldByName("alarmdate").SetAsString(alarmDate);
            Query->FieldByName("alarmtime").SetAsDateTime(alarmTime);
            Query->FieldByName("alarmyes").SetAsBoolean(true);
        } else {
            Query->FieldByName("alarmyes").SetAsBoolean(false);
        }
        Query->Post();
        int id = Query->FieldByName("id").AsInteger();
        // The record keeps what was entered, also for a reminder that is off.
        record = MakeAlarmData(id, title, alarmTime, alarmDate, alarmType, workdays, alarmOn);
        TMemoryStream setting;
        WriteAlarmData(setting, record);
        Query->Edit();
        Query->FieldByName("setting").LoadFromStream(setting);
        Query->Post();
        if (outermost)
            connection.CommitTrans();
        return id;
    } catch (...) {
        Query->Cancel();
        if (outermost)
            connection.RollbackTrans();
        throw;
    }
}

void TNodeTree::ShowNewEvent(TTreeView &view, TTreeNode *node, const TAlarmData &record)
{
    SetNodeIcons(node, record.alarmyes == 1 ? imgAlarm : PlainNodeIcon(node));
    view.SetSelected(node);
    if (record.alarmyes == 1) {
        AppendAlarmBuffer(record);
        // Handled for today: it fires at its exact time but is not caught up later the same day.
        MarkHandledToday(record.id);
    }
    SaveToStream(view);
}

void TNodeTree::AddNode(TTreeView &view, TTreeNode *selected, uint8_t workdays, uint8_t alarmOn,
                        TDateTime alarmTime, const std::string &alarmDate, const std::string &alarmType,
                        const std::string &title, int parentId)
{
    std::string stored = StoredTitle(title);
    TAlarmData record;
    TTreeNodes &items = view.Items();
    TTreeNode *node = nullptr;
    try {
        // The row and the priorities of the siblings it moves along go together.
        InOneTransaction([&] {
            int id = InsertEvent(parentId, stored, workdays, alarmOn, alarmTime, alarmDate, alarmType, nullptr, record);
            TTreeNode *next = selected ? selected->GetNextSibling() : nullptr;
            if (next)
                node = items.InsertObject(next, stored, id);
            else
                node = items.AddObject(selected, stored, id);  // last among the selected node's siblings
            WriteSiblingOrder(node->Parent());
        });
    } catch (...) {
        if (node)
            node->Delete();  // the row is not there: neither is its node
        throw;
    }
    MakeCurrent(node->Data);  // the new event's row is the current one, as after its insert
    ShowNewEvent(view, node, record);
}

void TNodeTree::AddChildNode(TTreeView &view, TTreeNode *parent, uint8_t workdays, uint8_t alarmOn,
                             TDateTime alarmTime, const std::string &alarmDate, const std::string &alarmType,
                             const std::string &title, int parentId)
{
    std::string stored = StoredTitle(title);
    TTreeNodes &items = view.Items();
    // Sorts last among the parent's children when the tree is rebuilt from the table.
    int priority = 0;
    if (parent)
        priority = parent->Count();
    else
        for (TTreeNode *top = items.GetFirstNode(); top; top = top->GetNextSibling())
            ++priority;
    TAlarmData record;
    TTreeNode *node = nullptr;
    try {
        InOneTransaction([&] {
            int id = InsertEvent(parentId, stored, workdays, alarmOn, alarmTime, alarmDate, alarmType, &priority, record);
            node = items.AddChildObject(parent, stored, id);
            WriteSiblingOrder(parent);  // older rows of the parent may still lack their place
        });
    } catch (...) {
        if (node)
            node->Delete();
        throw;
    }
    if (parent)
        SetNodeIcons(parent, parent->ImageIndex() == imgAlarm ? imgAlarm : imgFolder);
    MakeCurrent(node->Data);  // the new event's row is the current one, as after its insert
    ShowNewEvent(view, node, record);
}

void TNodeTree::DisableAlarmRecord(int id)
{
    int index = AlarmBufferOf(id);
    if (index < 0)
        return;
    TMemoryStream &buffer = *AlarmBuffers[static_cast<size_t>(index)];
    TAlarmData record = ReadAlarmData(buffer);
    record.alarmyes = 0;
    WriteAlarmData(buffer, record);
}

void TNodeTree::DropFromQueue(int id)
{
    std::string text = IntToStr(id);
    for (int i = AlarmQueue->Count() - 1; i >= 0; --i)
        if ((*AlarmQueue)[i] == text)
            AlarmQueue->Delete(i);
}

bool TNodeTree::DelNode(int id)
{
    try {
        FindID(id);
        DisableAlarmRecord(id);
        if (Query->FieldByName("alarmyes").AsBoolean())
            DropFromQueue(id);
        Query->Delete();
        return true;
    } catch (const std::exception &failure) {
        DeleteFailure = FailureForUser(failure.what());
        return false;
    }
}

bool TNodeTree::DelSubNode(int pid)
{
    bool result = true;
    TADOConnection *transaction = nullptr;  // set when this call opened it
    try {
        // The whole subtree goes in one transaction: one wait for the disk, not one per event.
        EnsureQuery();
        TADOConnection &connection = Query->Connection();
        if (!connection.InTransaction()) {
            connection.BeginTrans();
            transaction = &connection;
        }
        // Every descendant, found by the database level by level in a queue of its own (any depth
        // fits, where a call per level would nest on the machine stack); UNION takes each row once,
        // so a loop of parent ids in the table ends too.
        Query->Close();
        Query->SQL.Clear();
        Query->SQL.Add("with recursive below(id) as (select id from main where pid = :IN_PID union "
                       "select main.id from main, below where main.pid = below.id) "
                       "select main.id, main.alarmyes from below, main where main.id = below.id and main.id <> :IN_SELF");
        Query->Parameters.ParamByName("IN_PID").Value = pid;
        Query->Parameters.ParamByName("IN_SELF").Value = pid;
        Query->Open();
        std::vector<std::pair<int, bool>> descendants;  // id and reminder on, level by level
        for (Query->First(); !Query->Eof(); Query->Next())
            descendants.emplace_back(Query->FieldByName("id").AsInteger(), Query->FieldByName("alarmyes").AsBoolean());
        Query->Close();
        for (const auto &[id, alarmOn] : descendants) {
            DisableAlarmRecord(id);
            if (alarmOn)
                DropFromQueue(id);
        }
        // Deepest first, a block of rows per statement; one refused row fails the whole delete.
        constexpr size_t RowsPerDelete = 1000;
        for (size_t end = descendants.size(); end > 0;) {
            size_t first = end > RowsPerDelete ? end - RowsPerDelete : 0;
            std::string ids;
            for (size_t at = end; at-- > first;)
                ids += (ids.empty() ? "" : ",") + std::to_string(descendants[at].first);
            connection.Execute("delete from main where id in (" + ids + ")");
            end = first;
        }
    } catch (const std::exception &failure) {
        DeleteFailure = FailureForUser(failure.what());
        result = false;
    }
    if (transaction) {
        try {
            if (result)
                transaction->CommitTrans();
            else
                transaction->RollbackTrans();
        } catch (const std::exception &failure) {
            if (result)
                DeleteFailure = FailureForUser(failure.what());
            result = false;
            try {
                transaction->RollbackTrans();
            } catch (const std::exception &) {
            }
        }
    }
    return result;
}

bool TNodeTree::DeleteEvent(int id)
{
    // What the deletes change in memory, put back if the table keeps the rows after all.
    std::vector<std::string> records;
    for (int i = 0; i < AlarmCount; ++i)
        records.push_back(AlarmBuffers[static_cast<size_t>(i)]->Bytes());
    TStringList queue;
    queue.Assign(*AlarmQueue);

    bool deleted = false;
    TADOConnection *connection = nullptr;
    DeleteFailure.clear();
    try {
        EnsureQuery();
        connection = &Query->Connection();
        connection->BeginTrans();
        deleted = DelSubNode(id) && DelNode(id);
        if (deleted)
            connection->CommitTrans();
    } catch (const std::exception &failure) {
        DeleteFailure = FailureForUser(failure.what());
        deleted = false;
    }
    if (!deleted) {
        try {
            if (connection)
                connection->RollbackTrans();
        } catch (const std::exception &) {
            // A transaction that cannot be rolled back is dropped when the connection closes.
        }
        for (size_t i = 0; i < records.size(); ++i)
            *AlarmBuffers[i] = TMemoryStream(records[i]);
        AlarmQueue->Assign(queue);
    }
    return deleted;
}
