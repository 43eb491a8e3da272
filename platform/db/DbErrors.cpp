#include "platform/db/DbErrors.h"

#include "platform/db/Sqlite_p.h"

int32_t OleCodeOfSqlite(int sqliteCode)
{
    switch (sqliteCode & 0xFF) {
    case SQLITE_NOTADB:
        return OLE_E_WRONG_PASSWORD;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return OLE_E_FILE_IN_USE;
    default:
        return sqliteCode;
    }
}
