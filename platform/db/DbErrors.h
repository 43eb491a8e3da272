// Failures of the database layer: EOleException carries an OLE-style error code the way the Jet
// provider reported it (a wrong password, a file held elsewhere); EDatabaseError is a misuse of a
// data set (editing a closed query, a field that does not exist).
#pragma once

#include "platform/core/SysUtils.h"

#include <cstdint>

constexpr int32_t OLE_E_FILE_IN_USE = static_cast<int32_t>(0x80004005);        // file held by another connection
constexpr int32_t OLE_E_WRONG_PASSWORD = static_cast<int32_t>(0x80040E4D);     // not a database with this password
constexpr int32_t OLE_E_ROW_NOT_LOCATED = static_cast<int32_t>(0x80040E38);    // row to update or delete is gone
// A zero-byte file: SQLite would take it for an empty database and write one into it, so it is
// refused before it is opened (SQLite's own code 16 is never raised by SQLite itself).
constexpr int32_t DB_E_EMPTY_FILE = 16;

// A database failure with the OLE-style code the callers choose their message by.
class EOleException : public Exception {
public:
    EOleException(const std::string &message, int32_t errorCode) : Exception(message), ErrorCode(errorCode) {}
    int32_t ErrorCode;  // signed, as the framework hands it on
};

// A data set used in a state that does not allow the call.
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// What is wrong with a database file, told by the code of the failure opening it gave.
enum class TDbFileFault {
    InUse,          // held by another connection
    WrongPassword,  // not readable with this password (or not a database at all)
    Empty,          // zero bytes
    Damaged,        // readable in part: cut short or overwritten
    ReadOnly,       // the file, its folder or its disk takes no writes
    NotOpenable,    // the file cannot be opened (missing, not a file, no access)
    NoTable,        // an SQL error: a database, but without the table the statement names
    Other,
};
TDbFileFault DbFileFaultOf(int32_t code);

// The OLE-style code of an SQLite result code: "not a database" is a wrong password, a busy or
// locked file is in use elsewhere, anything else keeps its own (extended) code.
int32_t OleCodeOfSqlite(int sqliteCode);
