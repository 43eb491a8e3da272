// The ADO connection string: "key=value" pairs separated by ";", keys compared ignoring case and
// surrounding blanks, a value in double or single quotes may hold ";". Only the data source and the
// sharing mode matter here; the provider and other keys are accepted and ignored. Passwords never
// travel in it: they reach the database as key bytes (TADOConnection::Password).
#pragma once

#include <string>

// What a connection string asks for.
struct TConnectionParams {
    std::string DataSource;  // the database file
    bool Exclusive = false;  // "Share Exclusive" or "Share Deny Read|Share Deny Write": hold the file alone
};

TConnectionParams ParseConnectionString(const std::string &text);
// A value quoted so that ParseConnectionString gives it back whatever it holds.
std::string QuoteConnectionValue(const std::string &value);
