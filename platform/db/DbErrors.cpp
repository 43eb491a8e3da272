/*
 * Translates SQLite result codes into the OLE-style codes the callers check. It also sorts any
 * code into the kind of file fault it means.
 */
#include "platform/db/DbErrors.h"

#include "platform/db/Sqlite_p.h"

int32_t OleCodeOfSqlite(int sqliteCode)
{
    // Compares only the primary code in the low byte, so extended busy or locked codes also count
    // as in use.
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

TDbFileFault DbFileFaultOf(int32_t code)
{
    switch (code) {
    case OLE_E_FILE_IN_USE:
        return TDbFileFault::InUse;
    case OLE_E_WRONG_PASSWORD:
        return TDbFileFault::WrongPassword;
    case DB_E_EMPTY_FILE:
        return TDbFileFault::Empty;
    default:
        break;
    }
    // OLE codes have their top bit set, so they are negative here. SQLite's codes never are.
    if (code < 0)
        return TDbFileFault::Other;  // an OLE code of its own, not an SQLite one
    switch (code & 0xFF) {
    case SQLITE_CORRUPT:
        return TDbFileFault::Damaged;
    case SQLITE_READONLY:
        return TDbFileFault::ReadOnly;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return TDbFileFault::NotOpenable;
    case SQLITE_ERROR:
        return TDbFileFault::NoTable;
    default:
        return TDbFileFault::Other;
    }
}
