#include "notes/NoteSchema.h"

#include "platform/core/SysUtils.h"
#include "platform/db/CreateDatabase.h"

// Ids are never reused (AUTOINCREMENT); `alarmtime` holds a TDateTime; `alarmyes` is 1 or 0.
// Building the tree selects children by `pid` once per event, hence its index.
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
    " setting BLOB);"
    "CREATE INDEX main_pid ON main (pid, priority)";

bool CreateNoteDatabase(const std::string &path)
{
    std::string folder = ExtractFilePath(path);
    if (!folder.empty() && !ForceDirectories(folder))
        throw EStreamError("Cannot create the folder \"" + folder + "\"");
    return CreateDatabase(path, NoteSchemaSql);
}
