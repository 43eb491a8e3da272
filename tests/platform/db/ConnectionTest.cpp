// Opening the database: the OLE codes callers choose their messages by, the exclusive hold of the
// file, and password changes between every kind of old and new password, each checked by opening
// the file again.
#include "DbFixture.h"

#include "platform/core/SysUtils.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbErrors.h"
#include "platform/db/DerivedKey.h"
#include "tests/support/FaultyDisk.h"

#include <functional>
#include <openssl/evp.h>
#include <sys/stat.h>

// The file is also opened as an outside reader would, straight through SQLCipher.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

namespace {

// Opens a connection and returns the code of the EOleException it throws, or 0 when the open
// succeeds, so tests can compare outcomes by code alone.
int32_t OpenCode(const std::string &connection, const std::string &password)
{
    TADOConnection probe;
    probe.ConnectionString = connection;
    probe.Password = password;
    try {
        probe.Open();
    } catch (const EOleException &e) {
        return e.ErrorCode;
    }
    return 0;
}

// Reads every title from main in id order through a query opened with the given connection string
// and password.
std::vector<std::string> Titles(const std::string &connection, const std::string &password)
{
    TADOQuery query;
    OpenQuery(query, connection, password, "select title from main order by id");
    std::vector<std::string> titles;
    for (; !query.Eof(); query.Next())
        titles.push_back(query.FieldByName("title").AsString());
    return titles;
}

}  // namespace

TEST_F(DbTest, WrongPasswordHeldFileAndMissingFile)
{
    {
        TADOConnection owner;
        owner.ConnectionString = Exclusive();
        owner.Open();
        // ChangePassword takes the new password first, then the old one; here it sets "right" on a
        // file that had none.
        owner.ChangePassword("right", "");
        EXPECT_EQ(OpenCode(Exclusive(), "right"), OLE_E_FILE_IN_USE) << "held by the first connection";
    }
    // Once the owner has closed, a wrong or empty password gets its own code, distinct from that
    // of a held file.
    EXPECT_EQ(OpenCode(Exclusive(), "wrong"), OLE_E_WRONG_PASSWORD);
    EXPECT_EQ(OpenCode(Exclusive(), ""), OLE_E_WRONG_PASSWORD);
    EXPECT_EQ(OpenCode(Exclusive(), "right"), 0);
    std::string missing = FDir.filePath("none.db").toStdString();
    // A missing file fails with some other code, and the open does not create it.
    int32_t code = OpenCode("Data Source=" + missing, "");
    EXPECT_NE(code, 0);
    EXPECT_NE(code, OLE_E_WRONG_PASSWORD);
    EXPECT_NE(code, OLE_E_FILE_IN_USE);
    EXPECT_FALSE(FileExists(missing)) << "opening never creates a database";
}

TEST_F(DbTest, SharedConnectionsDoNotHoldTheFile)
{
    TADOConnection first, second;
    // No Mode is given, so neither connection opens the file exclusively and both opens succeed.
    first.ConnectionString = second.ConnectionString = "Data Source=" + FPath;
    first.Open();
    EXPECT_NO_THROW(second.Open());
}

TEST_F(DbTest, PasswordChangesReachTheFile)
{
    struct Case {
        std::string from, to;
    };
    // Each case starts from the password the one before it left: none to plain, plain to one
    // holding a quote, a semicolon and a bracket, then to non-ASCII, back to none, none to none,
    // and none to non-ASCII.
    const std::vector<Case> cases = {
        {"", "plain-to-key"}, {"plain-to-key", "a'b;c]"}, {"a'b;c]", "密码"}, {"密码", ""}, {"", ""}, {"", "密码"},
    };
    {
        // Two rows are inserted and the second one deleted, so after all the password changes the
        // next new id must be 3, not 2.
        TADOQuery seed;
        OpenQuery(seed, Exclusive(), "", "select id, title from main");
        seed.Insert();
        seed.FieldByName("title").SetAsString("kept");
        seed.Post();
        seed.Insert();
        seed.FieldByName("title").SetAsString("gone");
        seed.Post();
        seed.Delete();  // the id sequence must survive the copies below
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from + " -> " + c.to);
        {
            TADOConnection connection;
            connection.ConnectionString = Exclusive();
            connection.Password = c.from;
            connection.Open();
            connection.ChangePassword(c.to, c.from);
            // The connection's Password follows the change, and the connection stays open and
            // usable.
            EXPECT_EQ(connection.Password, c.to);
            connection.Execute("select count(*) from main");  // still usable afterwards
        }
        // Reopening the file with the new password shows only the row "kept".
        EXPECT_EQ(Titles(Exclusive(), c.to), std::vector<std::string>{"kept"});
        if (c.from != c.to) {
            // The old password no longer opens the file, unless it is the same as the new one.
            EXPECT_EQ(OpenCode(Exclusive(), c.from), OLE_E_WRONG_PASSWORD);
        }
        // No .rekey file is left beside the database after a change.
        EXPECT_FALSE(FileExists(FPath + ".rekey"));
    }
    TADOQuery after;
    OpenQuery(after, Exclusive(), "密码", "select id, title from main");
    after.Insert();
    after.Post();
    EXPECT_EQ(after.FieldByName("id").AsInteger(), 3) << "ids are never reused";
}

TEST_F(DbTest, AWrongOldPasswordChangesNothing)
{
    TADOConnection connection;
    connection.ConnectionString = Exclusive();
    connection.Open();
    try {
        // An old password that does not match is refused with OLE_E_WRONG_PASSWORD, and the file
        // still opens with no password afterwards.
        connection.ChangePassword("new", "not-the-old-one");
        FAIL() << "expected a refusal";
    } catch (const EOleException &e) {
        EXPECT_EQ(e.ErrorCode, OLE_E_WRONG_PASSWORD);
    }
    connection.Close();
    EXPECT_EQ(OpenCode(Exclusive(), ""), 0);
}

TEST(ConnectionString, DataSourceAndModeAreRead)
{
    struct Case {
        std::string text, source;
        bool exclusive;
    };
    // Share Deny Read|Share Deny Write and Share Exclusive count as exclusive, while Share Deny
    // Write alone or no Mode do not. Keys ignore case and the blanks around them. A quoted value
    // may hold ';', and a doubled '"' inside it stands for one.
    const std::vector<Case> cases = {
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/a/b.db;Mode=Share Deny Read|Share Deny Write;"
         "Persist Security Info=False;", "/a/b.db", true},
        {"data source =/x y/c.db", "/x y/c.db", false},
        {"Data Source=\"/semi;colon/\"\"q\"\".db\";Mode=Share Exclusive", "/semi;colon/\"q\".db", true},
        {"Data Source=/d.db;Mode=Share Deny Write", "/d.db", false},
    };
    for (const Case &c : cases) {
        TConnectionParams params = ParseConnectionString(c.text);
        EXPECT_EQ(params.DataSource, c.source) << c.text;
        EXPECT_EQ(params.Exclusive, c.exclusive) << c.text;
    }
    std::string odd = "/it's;odd\".db";
    // The output of QuoteConnectionValue parses back to the same path, even with a quote, a double
    // quote and a semicolon in it.
    EXPECT_EQ(ParseConnectionString("Data Source=" + QuoteConnectionValue(odd) + ";Mode=x").DataSource, odd);
}

TEST_F(DbTest, CreateDatabaseNeverReplacesAFile)
{
    // CreateDatabase returns false for a file that already exists and leaves its main table as it
    // was, still empty.
    EXPECT_FALSE(CreateDatabase(FPath, "CREATE TABLE other (x)"));
    EXPECT_EQ(Titles("Data Source=" + FPath, ""), std::vector<std::string>{});
}

TEST(DerivedKey, Pbkdf2GivesTheKnownAnswers)
{
    // Turns bytes into lowercase hex, two digits for each byte, high nibble first.
    auto hex = [](const std::string &bytes) {
        std::string text;
        for (unsigned char byte : bytes)
            text += "0123456789abcdef"[byte >> 4], text += "0123456789abcdef"[byte & 15];
        return text;
    };
    struct Case {
        std::string password, salt;
        int rounds;
        size_t size;
        std::string expected;
    };
    // The cases vary the round count, the output size, long inputs and embedded NULs; a size of 25
    // is not a whole number of 20-byte SHA-1 outputs, so the last block is cut short.
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hex(Pbkdf2HmacSha1(c.password, c.salt, c.rounds, c.size)), c.expected) << c.rounds;
    // A password longer than a SHA-1 block is hashed first, as the reference does.
    std::string longPassword(100, 'p');
    unsigned char reference[32];
    // OpenSSL's PKCS5_PBKDF2_HMAC_SHA1 gives the reference bytes for a 100-byte password, which is
    // longer than the 64-byte SHA-1 block.
    ASSERT_EQ(PKCS5_PBKDF2_HMAC_SHA1(longPassword.data(), 100, reinterpret_cast<const unsigned char *>("0123456789abcdef"),
                                     16, 50, sizeof reference, reference), 1);
    EXPECT_EQ(Pbkdf2HmacSha1(longPassword, "0123456789abcdef", 50, 32),
              std::string(reinterpret_cast<const char *>(reference), sizeof reference));
}

TEST_F(DbTest, TheDerivedKeyOpensTheFileAsThePasswordDoes)
{
    {
        TADOConnection owner;
        owner.ConnectionString = Exclusive();
        owner.Open();
        owner.ChangePassword("密码", "");
    }
    auto opensWith = [&](const std::string &rawKey) {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(FPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // The raw key bytes go straight to SQLCipher; a wrong key only shows when the first
        // statement reads the file, so the result of sqlite3_exec decides.
        sqlite3_key(db, rawKey.data(), static_cast<int>(rawKey.size()));
        int rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return rc == SQLITE_OK;
    };
    ForgetDerivedKey();
    // DerivedRawKey is given the file as well as the password's bytes, and its result must open
    // that file straight through SQLCipher.
    std::optional<std::string> right = DerivedRawKey(FPath, PasswordKeyBytes("密码"));
    ASSERT_TRUE(right);
    EXPECT_TRUE(opensWith(*right)) << "the key SQLCipher derives from the password";
    std::optional<std::string> wrong = DerivedRawKey(FPath, PasswordKeyBytes("密"));
    ASSERT_TRUE(wrong);
    EXPECT_FALSE(opensWith(*wrong));
    EXPECT_EQ(OpenCode(Exclusive(), "密"), OLE_E_WRONG_PASSWORD) << "the password itself still decides";
    EXPECT_EQ(OpenCode(Exclusive(), "密码"), 0);
    EXPECT_FALSE(DerivedRawKey(FPath, "")) << "no password, no key";
}

// What the user reads when the database refuses a change: the database file, the cause in words,
// then SQLite's own text.
TEST_F(DbTest, RefusedDatabaseWorkNamesTheFileAndTheCauseInWords)
{
    // The bracketed path followed by the colon, as every message below shows it.
    const std::string file = " [" + FPath + "]：";
    // A 20000-byte random blob, so the insert needs more room than the limited disk gives.
    const std::string insert = "INSERT INTO main (title, setting) VALUES ('t', randomblob(20000))";
    {
        TADOConnection held;
        held.ConnectionString = Exclusive();
        held.Open();
        std::string shown = FailureOf([&] {
                                FullDisk disk(1024);
                                held.Execute(insert);
                            }).first;
        // Only the start is checked; SQLite's own text and then the statement follow it.
        EXPECT_EQ(shown.rfind("无法写入数据库文件" + file + "磁盘已满，请腾出磁盘空间后再试。\n详细信息：", 0), 0u) << shown;
        EXPECT_NE(shown.find("INSERT INTO"), std::string::npos) << "the statement comes last: " << shown;

        TADOConnection second;
        second.ConnectionString = Exclusive();
        // A second exclusive open while held gives, in words, the cause that another program is
        // using the file.
        shown = FailureOf([&] { second.Open(); }).first;
        EXPECT_NE(shown.find(file + "文件正被其他程序使用，请关闭那个程序后再试。\n详细信息："), std::string::npos) << shown;
    }

    // A folder that takes no journal: the file is there and can be read, but not changed.
    const std::string folder = FDir.path().toStdString();
    ::chmod(folder.c_str(), 0555);
    ::chmod(FPath.c_str(), 0666);
    // A shared connection; the file itself is 0666, so only the 0555 folder can refuse the change.
    const std::string shared = "Data Source=" + FPath;
    // The child runs unprivileged so that the read-only folder really refuses, while the file can
    // still be opened and read.
    const std::string shown = InUnprivilegedChild([&] {
        TADOConnection connection;
        connection.ConnectionString = shared;
        return FailureOf([&] {
                   connection.Open();
                   connection.Execute(insert);
               }).first;
    });
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(shown.rfind("无法写入数据库文件" + file + "没有权限，请检查这个文件和它所在文件夹的权限。\n详细信息：", 0), 0u) << shown;
}

// Failures that are no fault of the file or the disk had their cause only in SQLite's English: a
// table without the column asked for (another program's table of the same name), a key taken.
TEST_F(DbTest, StatementsTheDatabaseRefusesSayWhyInWords)
{
    TADOConnection connection;
    connection.ConnectionString = Exclusive();
    connection.Open();
    // Id 1 is now taken, so the second case's insert clashes on the key.
    connection.Execute("INSERT INTO main (id, title) VALUES (1, 'a')");
    const std::string file = " [" + FPath + "]：";
    const struct {
        const char *sql;
        std::string shown;
    } cases[] = {
        {"select nothere from main",
         "无法读取数据库文件" + file + "数据库中没有程序要用的表或列，它可能不是本程序的数据库。\n详细信息：no such column: nothere"},
        {"INSERT INTO main (id, title) VALUES (1, 'b')",
         "无法写入数据库文件" + file + "要写入的数据与数据库中已有的冲突（例如编号重复）。\n详细信息：UNIQUE constraint failed"},
    };
    for (const auto &c : cases) {
        const std::string shown = FailureOf([&] { connection.Execute(c.sql); }).first;
        EXPECT_EQ(shown.rfind(c.shown, 0), 0u) << shown;
    }
}

TEST_F(DbTest, ABlobIsStoredByKeyOrTheMissingRowOrFullDiskIsSaid)
{
    TADOConnection connection;
    connection.ConnectionString = Exclusive();
    connection.Open();
    // The two rows get ids 1 and 2; no row has id 3.
    connection.Execute("INSERT INTO main (title, setting) VALUES ('a', x'01'), ('b', x'02')");
    auto stored = [&](int id) {
        return connection.ExecuteScalar("select typeof(setting) || ':' || hex(setting) from main where id = " +
                                        std::to_string(id));
    };

    // A string_view of three bytes keeps the NUL in the middle: x, 0 and y are stored as 78, 00
    // and 79 in hex.
    connection.UpdateBlob("main", "setting", "id", 1, std::string_view("x\0y", 3));
    EXPECT_EQ(stored(1), "blob:780079") << "every byte, NULs too";
    EXPECT_EQ(stored(2), "blob:02");
    connection.UpdateBlob("main", "setting", "id", 2, {});
    EXPECT_EQ(stored(2), "blob:") << "no bytes are an empty blob, not a null";

    // Updating a row that does not exist fails with OLE_E_ROW_NOT_LOCATED and a fixed message
    // rather than doing nothing.
    EXPECT_EQ(FailureOf([&] { connection.UpdateBlob("main", "setting", "id", 3, "z"); }),
              std::make_pair(std::string("要修改的记录在数据库中不存在"), OLE_E_ROW_NOT_LOCATED));

    const std::string big(200000, 'q');
    const auto full = FailureOf([&] {
        FullDisk disk(1024);
        // 200000 bytes do not fit on the limited disk, and the failed update must leave the old
        // blob of row 1 in place.
        connection.UpdateBlob("main", "setting", "id", 1, big);
    });
    EXPECT_EQ(full.first.rfind("无法写入数据库文件 [" + FPath + "]：磁盘已满，请腾出磁盘空间后再试。", 0), 0u) << full.first;
    EXPECT_EQ(stored(1), "blob:780079") << "the old blob stays";
}

TEST_F(DbTest, ABlobIsReadByRowidIntoTheStreamWhateverItHolds)
{
    const std::string shared = "Data Source=" + FPath;
    TADOConnection connection;
    connection.ConnectionString = shared;
    connection.Open();
    // A blob of many read pieces whose last is short, a text, a null and a number.
    connection.Execute("INSERT INTO main (setting) VALUES (randomblob(600001)), ('文字'), (NULL), (42)");
    TADOQuery query;
    OpenQuery(query, shared, "", "select setting from main where id = 1");
    // The blob as a query reads it is what the stream copy below must match.
    const std::string big(query.FieldByName("setting").Value().Bytes());
    query.Close();

    TMemoryStream stream(std::string("head"));
    // At position 2 the blob overwrites from "ad" onward, so "he" is kept, the stream grows to
    // fit, and it ends at its new end.
    stream.SetPosition(2);
    EXPECT_TRUE(connection.ReadBlob("main", "setting", 1, stream));
    EXPECT_EQ(stream.Bytes(), "he" + big) << "written at the stream's position";
    EXPECT_EQ(stream.Position(), stream.Size());
    // A text gives its bytes, a null gives none and a number gives its text, each with a true
    // result.
    for (const auto &[rowid, expected] : std::vector<std::pair<int, std::string>>{{2, "文字"}, {3, ""}, {4, "42"}}) {
        TMemoryStream read;
        EXPECT_TRUE(connection.ReadBlob("main", "setting", rowid, read));
        EXPECT_EQ(read.Bytes(), expected) << rowid;
    }
    TMemoryStream none;
    // Rowid 5 does not exist, so the result is false and nothing is written to the stream.
    EXPECT_FALSE(connection.ReadBlob("main", "setting", 5, none));
    EXPECT_EQ(none.Size(), 0);
}
