// Log-in and password change: each answer checked by opening the file again, and the message each
// failure shows.
#include "NoteFixture.h"

#include "platform/core/Stream.h"
#include "platform/db/Connection.h"
#include "platform/db/CreateDatabase.h"
#include "platform/db/DatabaseHold.h"
#include "platform/db/DbErrors.h"
#include "tests/support/FaultyDisk.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool LoginWith(const std::string &password)
{
    LoginPassword = password;
    TNodeTree probe;
    return probe.LoginDB();
}

// The messages `attempt` showed in a child process that the permission bits bind, one per line.
std::string MessagesOfUnprivilegedChild(const std::function<void()> &attempt, DialogScript &dialogs)
{
    return InUnprivilegedChild([&] {
        dialogs.Clear();
        attempt();
        std::string shown;
        for (const std::string &text : dialogs.MessageTexts())
            shown += text + "\n";
        return shown;
    });
}

}  // namespace

TEST_F(NoteTest, LoginAnswersAndMessages)
{
    EXPECT_TRUE(LoginWith(""));
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_TRUE(LoginWith("")) << "a log-in lets go of the file";

    EXPECT_FALSE(LoginWith("wrong"));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"密码错误，请重新输入！"});
    EXPECT_EQ(FDialogs.LastMessage().Icon, DialogIcon::Error);

    FDialogs.Clear();
    LoginPassword = "";
    TNodeTree holder;
    holder.Query = NewNoteQuery();
    ASSERT_TRUE(holder.FindAll() || holder.Query->Active());
    EXPECT_FALSE(LoginWith(""));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"数据库文件正在被使用，无法验证密码！"});
    EXPECT_EQ(FDialogs.LastMessage().Icon, DialogIcon::Warning);
    holder.Query.reset();

    FDialogs.Clear();
    DeleteFile(DBPath);
    EXPECT_FALSE(LoginWith(""));
    EXPECT_TRUE(MessageTexts().empty()) << "a missing file fails silently";
}

TEST_F(NoteTest, OtherFailuresNameTheFileWithTheirCauseAndSignedCode)
{
    const std::string failure = "无法读取数据库文件 [" + DBPath + "]。\n详细信息：syntax error";
    ShowLoginFailure(EOleException(failure, static_cast<int32_t>(0x80040E14)));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{failure + "\n错误代码：-2147217900"});
}

TEST_F(NoteTest, UnusableDatabaseFilesAreNamedAndNeverRewritten)
{
    const std::string file = "数据库文件 [" + DBPath + "] ";
    // A database of some size, so that a cut through it loses pages.
    {
        TADOConnection connection;
        connection.ConnectionString = "Data Source=" + DBPath;
        connection.Open();
        for (int i = 0; i < 30; ++i)
            connection.Execute("INSERT INTO main (title, maintext) VALUES ('event', randomblob(3000))");
    }
    const std::string whole = ReadFileBytes(DBPath);
    const struct {
        const char *name;
        std::string bytes;
        std::string message;
        std::string schema = "";  // another program's database, made with it
    } cases[] = {
        {"empty", "", file + "是空文件（0 字节），不是 Mossbrook 数据库！文件保持原样，未被改写。"},
        {"cut short", whole.substr(0, whole.size() / 2),
         file + "已损坏（文件不完整或内容被改动），无法打开！文件保持原样，未被改写。"},
        {"another database", "", file + "不是 Mossbrook 数据库（没有事件表 main）！文件保持原样，未被改写。",
         "CREATE TABLE notes (id INTEGER)"},
        // The columns the store's indexes take are there: nothing may be added to it all the same.
        {"another program's table main", "",
         file + "不是 Mossbrook 数据库（表 main 不是事件表：没有列 maintext）！文件保持原样，未被改写。",
         "CREATE TABLE main (id INTEGER PRIMARY KEY, pid INTEGER, title TEXT, priority INTEGER, alarmyes INTEGER,"
         " setting BLOB); INSERT INTO main (title) VALUES ('x')"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DeleteFile(DBPath);
        std::string bytes = c.bytes;
        if (!c.schema.empty()) {
            ASSERT_TRUE(CreateDatabase(DBPath, c.schema));
            bytes = ReadFileBytes(DBPath);
        } else {
            WriteFileAtomically(DBPath, bytes);
        }
        FDialogs.Clear();
        EXPECT_FALSE(LoginWith(""));
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(ReadFileBytes(DBPath), bytes) << "the file is left as it was";
    }
}

// A database that cannot be written refuses the log-in: the message says so, with what could not be
// written and why, and the file is left as it was.
TEST_F(NoteTest, ReadOnlyDatabaseFilesAndFoldersRefuseTheLogInSayingWhy)
{
    const std::string folder = ExtractFilePath(DBPath);
    const std::string bytes = ReadFileBytes(DBPath);
    const std::string why = "：没有权限，请检查这个文件和它所在文件夹的权限。\n保存事件的修改要写入数据库文件 [" + DBPath +
                            "] 和它所在的文件夹，所以没有登陆；文件保持原样，未被改写。\n详细信息：Permission denied\n";
    // The child may be "nobody": it must reach the files.
    ::chmod(FDir.path().toStdString().c_str(), 0755);
    ::chmod(DBPath.c_str(), 0444);
    ::chmod(folder.c_str(), 0777);
    EXPECT_EQ(MessagesOfUnprivilegedChild([] { EXPECT_FALSE(LoginWith("")); }, FDialogs),
              "无法登陆：无法写入数据库文件 [" + DBPath + "]" + why)
        << "a read-only file";
    ::chmod(DBPath.c_str(), 0666);
    ::chmod(folder.c_str(), 0555);
    EXPECT_EQ(MessagesOfUnprivilegedChild([] { EXPECT_FALSE(LoginWith("")); }, FDialogs),
              "无法登陆：无法在数据库文件所在的文件夹中写入 [" + folder + "]" + why)
        << "a read-only folder";
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(ReadFileBytes(DBPath), bytes);
    EXPECT_TRUE(LoginWith(""));
}

TEST_F(NoteTest, PasswordChangesBetweenEveryKindOfPassword)
{
    const std::vector<std::pair<std::string, std::string>> changes = {
        {"", "abc"}, {"abc", "a'b;c]"}, {"a'b;c]", "密码"}, {"密码", ""}, {"", ""},
    };
    for (const auto &[from, to] : changes) {
        SCOPED_TRACE(from + " -> " + to);
        FDialogs.Clear();
        TNodeTree temporary;
        EXPECT_TRUE(temporary.ChangePW(from, to));
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"修改密码成功！"});
        EXPECT_TRUE(LoginWith(to));
        if (from != to) {
            EXPECT_FALSE(LoginWith(from));
        }
    }
    FDialogs.Clear();
    TNodeTree temporary;
    EXPECT_FALSE(temporary.ChangePW("not-it", "x"));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"您输入的旧密码错误，请重新输入！"});
    EXPECT_TRUE(LoginWith("")) << "a refused change leaves the password";

    FDialogs.Clear();
    DeleteFile(DBPath);
    EXPECT_FALSE(temporary.ChangePW("", "x"));
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(NoteTest, AFailedPasswordChangeSaysWhyAndThatTheOldPasswordHolds)
{
    // A full disk, for a change through a copy of the file ("" -> "abc") and one in place.
    const std::pair<std::string, std::string> changes[] = {{"", "abc"}, {"abc", "def"}};
    TNodeTree temporary;
    ASSERT_TRUE(temporary.ChangePW("", "abc"));
    ASSERT_TRUE(temporary.ChangePW("abc", ""));
    for (const auto &[from, to] : changes) {
        SCOPED_TRACE(from + " -> " + to);
        FDialogs.Clear();
        {
            FullDisk full(512);
            EXPECT_FALSE(temporary.ChangePW(from, to));
        }
        ASSERT_EQ(MessageTexts().size(), 1u);
        EXPECT_EQ(MessageTexts()[0].rfind("修改密码失败，旧密码仍然有效！\n原因：", 0), 0u) << MessageTexts()[0];
        EXPECT_NE(MessageTexts()[0].find("[" + DBPath + "]：磁盘已满，请腾出磁盘空间后再试。"), std::string::npos)
            << "the file and the real cause, not SQLite's last word: " << MessageTexts()[0];
        EXPECT_TRUE(LoginWith(from)) << "the old password still opens the database";
        EXPECT_FALSE(FileExists(DBPath + ".rekey"));
        FDialogs.Clear();
        ASSERT_TRUE(temporary.ChangePW(from, to)) << "with room on the disk the same change succeeds";
    }
}

// The settings window, reached from the log-in window, while another copy of the program runs on
// the same database: the change is refused in the program's words, naming the file.
TEST_F(NoteTest, APasswordChangeWhileAnotherCopyHoldsTheFileSaysSo)
{
    int held[2], done[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(done), 0);
    pid_t other = ::fork();
    if (other == 0) {
        char signal = AcquireDatabaseHold(DBPath) ? '1' : '0';
        bool ok = ::write(held[1], &signal, 1) == 1 && ::read(done[0], &signal, 1) == 1;
        ::_exit(ok ? 0 : 3);
    }
    char signal = 0;
    ASSERT_EQ(::read(held[0], &signal, 1), 1);
    ASSERT_EQ(signal, '1');

    TNodeTree temporary;
    EXPECT_FALSE(temporary.ChangePW("", "abc"));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"修改密码失败，旧密码仍然有效！\n原因：无法打开数据库文件 [" + DBPath +
                                                       "]：文件正被另一个运行中的 Mossbrook 使用，请先关闭它。"});

    ASSERT_EQ(::write(done[1], "d", 1), 1);
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int *ends : {held, done}) {
        ::close(ends[0]);
        ::close(ends[1]);
    }
}

TEST_F(NoteTest, EveryStoreMakesNewReminderLists)
{
    AlarmShown->Add("7");
    TStringList *before = AlarmShown.get();
    TNodeTree another;
    EXPECT_NE(AlarmShown.get(), before);
    EXPECT_EQ(AlarmShown->Count(), 0);
    EXPECT_EQ(AlarmQueue->Count(), 0);
}

TEST_F(NoteTest, TheLongLivedStoreKeepsItsFirstConnection)
{
    LoginPassword = "first";
    TNodeTree &store = GetNodeTree();
    LoginPassword = "second";
    EXPECT_EQ(&GetNodeTree(), &store);
    EXPECT_EQ(store.Query->Password, "first");
    EXPECT_FALSE(store.Query->Active()) << "the first call opens nothing";
}

// Two copies of the program started at the same moment: the first passes its log-in check and
// closes the file before its store opens it again. The second, checking in that moment, is told
// the file is in use, as if it had started later; the first then opens its store unhindered.
TEST_F(NoteTest, ASecondCopyCheckingBetweenTheFirstsLogInAndItsStoreIsToldTheFileIsInUse)
{
    int checked[2], go[2], opened[2];
    ASSERT_EQ(::pipe(checked), 0);
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(opened), 0);
    pid_t first = ::fork();
    if (first == 0) {
        char answer = LoginWith("") ? '1' : '0';
        bool ok = ::write(checked[1], &answer, 1) == 1 && ::read(go[0], &answer, 1) == 1;
        auto store = NewNoteQuery();
        try {
            store->Connection().Open();
            answer = '1';
        } catch (const EOleException &) {
            answer = '0';
        }
        ::_exit(ok && ::write(opened[1], &answer, 1) == 1 ? 0 : 3);
    }
    char answer = 0;
    ASSERT_EQ(::read(checked[0], &answer, 1), 1);
    EXPECT_EQ(answer, '1') << "the first copy's log-in check";

    FDialogs.Clear();
    EXPECT_FALSE(LoginWith("")) << "the second copy's log-in check";
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"数据库文件正在被使用，无法验证密码！"});

    ASSERT_EQ(::write(go[1], "g", 1), 1);
    ASSERT_EQ(::read(opened[0], &answer, 1), 1);
    EXPECT_EQ(answer, '1') << "the first copy's store";
    int status = 0;
    ::waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int *ends : {checked, go, opened}) {
        ::close(ends[0]);
        ::close(ends[1]);
    }
}
