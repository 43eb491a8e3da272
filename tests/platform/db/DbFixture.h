// A fresh folder with a small `main`-like table for each database test.
#pragma once

#include "platform/core/Stream.h"
#include "platform/db/Connection.h"
#include "platform/db/CreateDatabase.h"
#include "platform/db/Query.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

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
