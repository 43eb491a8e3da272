#include "notes/NoteSchema.h"

#include "platform/core/FileFaults.h"
#include "platform/core/SysUtils.h"
#include "platform/db/Connection.h"
#include "platform/db/CreateDatabase.h"
#include "platform/db/Query.h"

#include <cerrno>

namespace {

// Building the tree from the table selects children by `pid` in `priority` order; checking the
// structure files against the table reads every row's id, parent, title and reminder flag, which
// this index holds as well, so that check never reads the rows' bodies. Loading the reminders
// reads the records of the rows whose reminder is on, a few among many: the second index holds
// those rows alone with their records, so the load reads none of the table's pages, whose bodies
// spread the reminders one to a page.
const char *const NoteIndexes[] = {
    "CREATE INDEX IF NOT EXISTS main_tree ON main (pid, priority, title, alarmyes)",
    "CREATE INDEX IF NOT EXISTS main_alarm_records ON main (alarmyes, setting) WHERE alarmyes = 1",
};
// What proves the structure files agree with the table at start-up: a value that every change of
// an event's id, parent, title or reminder flag replaces, in the change's own transaction, whoever
// makes it. The structure files are stamped with the value of the table they show. The table, its
// value and its triggers are made together: a stamp no change replaces would vouch for stale files.
const char *const StructureStamp[] = {
    "CREATE TABLE IF NOT EXISTS structure_stamp (value INTEGER)",
    // A new value: files stamped before, while changes went unmarked, no longer match it.
    "DELETE FROM structure_stamp",
    "INSERT INTO structure_stamp (value) VALUES (random())",
    "CREATE TRIGGER IF NOT EXISTS main_added AFTER INSERT ON main "
    "BEGIN UPDATE structure_stamp SET value = random(); END",
    "CREATE TRIGGER IF NOT EXISTS main_deleted AFTER DELETE ON main "
    "BEGIN UPDATE structure_stamp SET value = random(); END",
    "CREATE TRIGGER IF NOT EXISTS main_reshaped AFTER UPDATE OF id, pid, title, alarmyes ON main "
    "BEGIN UPDATE structure_stamp SET value = random(); END",
};
// The indexes databases were made with before, which the wider ones above serve: `pid` and
// `priority` alone, and the reminder flag of every row.
const char *const NarrowerIndexes[] = {"DROP INDEX IF EXISTS main_pid", "DROP INDEX IF EXISTS main_alarm"};

// Every trigger that replaces the stamp is there.
const std::string StampTriggersMade =
    "(select count(*) from sqlite_master where type = 'trigger' and tbl_name = 'main' and "
    "name in ('main_added', 'main_deleted', 'main_reshaped')) = 3";

// Every column of `main`, in the order of the table.
const char *const NoteColumns[] = {"id",        "pid",       "title",     "priority", "maintext",
                                   "alarmtime", "alarmtype", "alarmdate", "alarmyes", "setting"};

}  // namespace

// Ids are never reused (AUTOINCREMENT); `alarmtime` holds a TDateTime; `alarmyes` is 1 or 0.
const char *const NoteSchemaSql =
    "CREATE TABLE main ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " pid INTEGER,"
    " title TEXT,"
    " priority INTEGER,"
    " maintext BLOB,"
    " alarmtime REAL,"
    " alarmtype TEXT,"
    " alarmdate TEXT,"
    " alarmyes INTEGER,"
    " setting BLOB)";

bool CreateNoteDatabase(const std::string &path)
{
    std::string folder = ExtractFilePath(path);
    if (!folder.empty() && !ForceDirectories(folder))
        throw EStreamError(FileFailureText("无法创建文件夹", folder, errno));
    std::string schema = NoteSchemaSql;
    for (const char *index : NoteIndexes)
        schema += std::string(";") + index;
    for (const char *stamp : StructureStamp)
        schema += std::string(";") + stamp;
    return CreateDatabase(path, schema);  // as one transaction
}

void EnsureNoteSchema(TADOConnection &connection)
{
    for (const char *index : NoteIndexes)
        connection.Execute(index);  // nothing to write when the index is there
    for (const char *narrower : NarrowerIndexes)
        connection.Execute(narrower);
    if (StructureStampComplete(connection))
        return;  // likewise
    connection.BeginTrans();
    try {
        for (const char *stamp : StructureStamp)
            connection.Execute(stamp);
        connection.CommitTrans();
    } catch (...) {
        connection.RollbackTrans();
        throw;
    }
}

bool StructureStampComplete(TADOConnection &connection)
{
    return connection.ExecuteScalar("select count(*) from sqlite_master where type = 'table' and "
                                     "name = 'structure_stamp'") == "1" &&
           connection.ExecuteScalar("select count(*) from structure_stamp where " + StampTriggersMade) == "1";
}

std::string StructureStampValue(TADOConnection &connection)
{
    return connection.ExecuteScalar("select value from structure_stamp where " + StampTriggersMade);
}

std::string MissingNoteColumn(TADOQuery &query)
{
    for (const char *column : NoteColumns)
        if (!query.FindField(column))  // SQL names ignore case, as FindField does
            return column;
    return {};
}
