#include "notes/NoteSchema.h"

#include "platform/core/SysUtils.h"
#include "platform/db/Connection.h"
#include "platform/db/CreateDatabase.h"

namespace {

// Building the tree selects children by `pid` once per event; loading the reminders selects the
// rows whose reminder is on, a few among many.
const char *const NoteIndexes[] = {
    "CREATE INDEX IF NOT EXISTS main_pid ON main (pid, priority)",
    "CREATE INDEX IF NOT EXISTS main_alarm ON main (alarmyes)",
};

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
        throw EStreamError("Cannot create the folder \"" + folder + "\"");
    std::string schema = NoteSchemaSql;
    for (const char *index : NoteIndexes)
        schema += std::string(";") + index;
    return CreateDatabase(path, schema);
}

void EnsureNoteIndexes(TADOConnection &connection)
{
    for (const char *index : NoteIndexes)
        connection.Execute(index);  // nothing to write when the index is there
}
