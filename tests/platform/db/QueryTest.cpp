// The query as the note store drives it: named parameters in either spelling, Jet Boolean literals,
// the cursor, row changes written back, blobs through streams, and the misuse it refuses.
#include "DbFixture.h"

#include "platform/db/DbErrors.h"
#include "platform/db/JetSql.h"

#include <functional>

// Boolean words become 1 or 0 only as bare words. Inside single or double quotes, inside brackets,
// as part of a longer identifier such as truely, or after a colon as a parameter name, they are
// left as written. Parameter names come back once each, in order of first appearance, keeping the
// first spelling: IN_ID and in_id count as one name, and the quoted ':NOT' is not a parameter.
TEST(JetSql, BooleanLiteralsBecomeNumbersOutsideQuotes)
{
    EXPECT_EQ(TranslateJetSql("select * from main where alarmyes = true or x=FALSE"),
              "select * from main where alarmyes = 1 or x=0");
    EXPECT_EQ(TranslateJetSql("select 'true', \"false\", [true], truely from t where a=:true"),
              "select 'true', \"false\", [true], truely from t where a=:true");
    EXPECT_EQ(JetSqlParameterNames("where id =:IN_ID or pid = :in_id or t=':NOT' or x=:Other"),
              (std::vector<std::string>{"IN_ID", "Other"}));
}

TEST_F(DbTest, RowsAreInsertedFoundEditedAndDeleted)
{
    TADOQuery query;
    // IN_ID is never given a value here, so the opened query has no rows. Even so, it can still
    // take inserts.
    OpenQuery(query, Exclusive(), "", "select id,pid,title,alarmyes,setting from main where id =:IN_ID");
    EXPECT_EQ(query.RecordCount(), 0);
    EXPECT_TRUE(query.Eof());
    EXPECT_THROW(query.Edit(), EDatabaseError) << "no current row";
    for (const char *title : {"一", "二", "三"}) {
        query.Insert();
        query.FieldByName("pid").SetAsInteger(7);
        query.FieldByName("title").SetAsString(title);
        query.FieldByName("alarmyes").SetAsBoolean(std::string(title) == "二");
        query.Post();
        // AUTOINCREMENT on the fresh table hands out ids 1, 2 and 3 in turn. The next query relies
        // on that to find "二" at id 2.
        EXPECT_GT(query.FieldByName("id").AsInteger(), 0) << "the new key is read back at once";
    }

    query.Close();
    query.SQL.Clear();
    // The parameter is spelled differently from the one in the earlier text. ParamByName and
    // FieldByName ("TITLE") both match names regardless of case.
    query.SQL.Add("select id,pid,title,alarmyes,setting from main where id = :In_ID");
    query.Parameters.ParamByName("In_ID").Value = 2;
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName("TITLE").AsString(), "二");
    query.Edit();
    query.FieldByName("title").SetAsString("two");
    // The length argument keeps the embedded zero bytes. The blob round trip below therefore
    // checks that binary data is not cut at the first NUL.
    TMemoryStream blob(std::string("\0\1\2", 3));
    query.FieldByName("setting").LoadFromStream(blob);
    query.Post();

    // "true" is rewritten to 1 before the query runs, so this finds the one row whose alarmyes was
    // set, now retitled.
    OpenQuery(query, Exclusive(), "", "select id,title,setting from main where alarmyes = true");
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName("title").AsString(), "two");
    TMemoryStream out;
    query.FieldByName("setting").SaveToStream(out);
    EXPECT_EQ(out.Bytes(), std::string("\0\1\2", 3));

    OpenQuery(query, Exclusive(), "", "select id,title from main where pid =:IN_PID order by id");
    // A parameter set after opening takes effect only when the query is reopened, hence the Close
    // and Open that follow.
    query.Parameters.ParamByName("IN_PID").Value = 7;
    query.Close();
    query.Open();
    query.Next();
    // After Next the cursor is on the second of ids 1, 2, 3. The count query afterwards confirms
    // the Delete reached the file.
    query.Delete();  // "two"
    std::vector<std::string> left;
    for (query.First(); !query.Eof(); query.Next())
        left.push_back(query.FieldByName("title").AsString());
    EXPECT_EQ(left, (std::vector<std::string>{"一", "三"}));
    OpenQuery(query, Exclusive(), "", "select count(*) as n from main");
    EXPECT_EQ(query.FieldByName("n").AsInteger(), 2);
}

TEST_F(DbTest, MisuseIsRefusedWithACause)
{
    TADOQuery query;
    query.ConnectionString = Exclusive();
    EXPECT_THROW(query.Edit(), EDatabaseError) << "closed";
    // On a closed query, both the state change and the row count are refused rather than answered
    // with defaults.
    EXPECT_THROW(query.RecordCount(), EDatabaseError) << "closed";
    OpenQuery(query, Exclusive(), "", "select id, title from main");
    EXPECT_THROW(query.FieldByName("nope"), EDatabaseError);
    // The SQL has no parameters, so any name is unknown.
    EXPECT_THROW(query.Parameters.ParamByName("IN_ID"), EDatabaseError);
    query.Insert();
    // After Post the query is back in browse mode, so the field write below must be refused until
    // Edit or Insert is called again.
    query.Post();
    EXPECT_THROW(query.FieldByName("title").SetAsString("x"), EDatabaseError) << "not in edit mode";
    OpenQuery(query, Exclusive(), "", "select count(*) from main");
    EXPECT_THROW(query.Edit(), EDatabaseError) << "a computed row cannot be changed";
    query.Close();
    query.SQL.Clear();
    query.SQL.Add("select * from nowhere");
    // A failed Open leaves the query inactive, so it cannot be used in a half-opened state.
    EXPECT_THROW(query.Open(), EOleException);
    EXPECT_FALSE(query.Active());
}

// Said in the program's language, as the user reads it when retitling or moving such an event.
TEST_F(DbTest, AnEditOrDeleteOfARowDeletedElsewhereFails)
{
    TADOQuery query, other;
    // Without the share-deny mode both queries can have the file open at the same time.
    std::string shared = "Data Source=" + FPath;
    OpenQuery(query, shared, "", "select id, title from main");
    query.Insert();
    query.Post();
    OpenQuery(other, shared, "", "select id, title from main");
    // The table holds only the row just inserted, so `other` opens on it and deletes it under
    // `query`.
    other.Delete();
    EXPECT_EQ(FailureOf([&] {
                  query.Edit();
                  query.FieldByName("title").SetAsString("x");
                  query.Post();
              }),
              std::make_pair(std::string("要修改的记录在数据库中不存在"), OLE_E_ROW_NOT_LOCATED));
    // Cancel discards whatever the failed edit left pending, so the Delete below is tested on its
    // own.
    query.Cancel();
    EXPECT_EQ(FailureOf([&] { query.Delete(); }),
              std::make_pair(std::string("要删除的记录在数据库中不存在"), OLE_E_ROW_NOT_LOCATED));
}

TEST_F(DbTest, RowsAreReadAsTheCursorMoves)
{
    std::string shared = "Data Source=" + FPath;
    TADOQuery query;
    OpenQuery(query, shared, "", "select id, pid, title from main");
    for (const char *title : {"r1", "r2", "r3", "r4", "r5"}) {
        query.Insert();
        query.FieldByName("title").SetAsString(title);
        query.FieldByName("pid").SetAsInteger(1);
        query.Post();
    }
    query.Connection().Execute("create index main_pid on main (pid)");
    auto title = [&] { return query.FieldByName("title").AsString(); };

    // A row that cannot be read fails only when the cursor gets there: opening reads no further.
    OpenQuery(query, shared, "",
              "select id, title, case when id = 4 then abs(-9223372036854775807 - 1) end as bad from main order by id");
    EXPECT_EQ(title(), "r1");
    // The failure surfaces in Next while the cursor walks the rows, not in the Open above.
    EXPECT_THROW(while (!query.Eof()) query.Next(), EOleException);

    OpenQuery(query, shared, "", "select id, title from main order by id");
    EXPECT_EQ(query.RecordCount(), 5) << "counted without moving";
    EXPECT_EQ(title(), "r1");
    query.Next();
    query.Next();
    EXPECT_EQ(title(), "r3");
    query.First();
    EXPECT_TRUE(query.Bof());
    EXPECT_EQ(title(), "r1");
    while (!query.Eof())
        query.Next();
    EXPECT_EQ(title(), "r5") << "past the end the last row stays current";
    EXPECT_EQ(query.RecordCount(), 5);

    // A change in the middle of reading reaches the file at once, and the rows after it stay as
    // they were: the changed row, moved further along the index being read, does not come again.
    OpenQuery(query, shared, "", "select id, pid, title from main where pid > 0 order by pid");
    // All five rows have pid 1, so the first Next lands on id 2 ("r2"). Setting pid 9 moves it
    // past the rest of the index order.
    query.Next();
    query.Edit();
    query.FieldByName("title").SetAsString("changed");
    query.FieldByName("pid").SetAsInteger(9);
    query.Post();
    TADOQuery other;
    OpenQuery(other, shared, "", "select title from main where id = 2");
    EXPECT_EQ(other.FieldByName("title").AsString(), "changed");
    other.Close();
    query.Next();
    EXPECT_EQ(title(), "r3");
    // The count falls from 5 to 4: the changed row is still part of the result, and only "r3" is
    // gone.
    query.Delete();
    EXPECT_EQ(title(), "r4") << "the next row takes the deleted one's place";
    std::vector<std::string> rest;
    for (; !query.Eof(); query.Next())
        rest.push_back(title());
    EXPECT_EQ(rest, (std::vector<std::string>{"r4", "r5"}));
    EXPECT_EQ(query.RecordCount(), 4);
}
