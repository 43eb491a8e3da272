// A fresh folder with a small `main`-like table for each database test.
#pragma once

#include "platform/core/Stream.h"
#include "platform/db/Connection.h"
#include "platform/db/CreateDatabase.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Query.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// Opens a query on `connection` with `password` and runs `sql`.
inline void OpenQuery(TADOQuery &query, const std::string &connection, const std::string &password, const std::string &sql)
{
    query.ConnectionString = connection;
    query.Password = password;
    query.Close();
    query.SQL.Clear();
    query.SQL.Add(sql);
    query.Open();
}

// What `attempt` raised: the message the user reads and the code; "no failure" when it ran through.
inline std::pair<std::string, int32_t> FailureOf(const std::function<void()> &attempt)
{
    try {
        attempt();
    } catch (const EOleException &failure) {
        return {failure.what(), failure.ErrorCode};
    }
    return {"no failure", 0};
}

class DbTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FPath = FDir.filePath("test.db").toStdString();
        ASSERT_TRUE(CreateDatabase(FPath, "CREATE TABLE main (id INTEGER PRIMARY KEY AUTOINCREMENT, pid INTEGER,"
                                          " title TEXT, alarmyes INTEGER, setting BLOB)"));
    }

    std::string Exclusive() const { return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + FPath + ";Mode=Share Deny Read|Share Deny Write;"; }

    QTemporaryDir FDir;
    std::string FPath;
};
