// The database creator's core: a new file opens with an empty password and holds table `main`; an
// existing file is left byte for byte as it was.
#include "NoteFixture.h"

#include "notes/AlarmData.h"
#include "platform/core/Stream.h"
#include "platform/db/Connection.h"
#include "platform/db/CreateDatabase.h"
#include "platform/db/Sqlite_p.h"

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

TEST_F(NoteTest, TheCreatorNeverTouchesAnExistingFile)
{
    Add("kept");
    std::string before = ReadFileBytes(DBPath);
    EXPECT_FALSE(CreateNoteDatabase(DBPath));
    EXPECT_EQ(ReadFileBytes(DBPath), before);

    std::string fresh = FDir.path().toStdString() + "/new/folder/Mossbrook.db";
    EXPECT_TRUE(CreateNoteDatabase(fresh));
    DBPath = fresh;
    TNodeTree probe;
    EXPECT_TRUE(probe.LoginDB());
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(NoteTest, AStoreMadeWithTheEarlierIndexesOpensAndReadsItsReminders)
{
    // The table as earlier stores were made: the parent lookup and every row's reminder flag indexed.
    FStore.reset();
    ASSERT_EQ(std::remove(DBPath.c_str()), 0);
    ASSERT_TRUE(CreateDatabase(DBPath, std::string(NoteSchemaSql) +
                                           ";CREATE INDEX main_pid ON main (pid, priority)"
                                           ";CREATE INDEX main_alarm ON main (alarmyes)"));
    NewStore();
    FStore->AddNode(FView, nullptr, 0, 1, EncodeTime(8, 0, 0, 0), "", "day", "on", 0);
    TTreeNode *later = Add("on later");
    Add("off");

    FStore.reset();
    TNodeTree opening;
    ASSERT_TRUE(opening.LoginDB()) << ::testing::PrintToString(MessageTexts());
    NewStore();
    FStore->GetAlarmData();
    ASSERT_EQ(AlarmCount, 1);
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).Title(), "on");

    // Reminders switched on and off once the store has its new index are read as they are now.
    FView.SetSelected(later);
    FStore->ChangeAlarm(FView, "day", 0, 1, EncodeTime(9, 0, 0, 0), "");
    FView.SetSelected(FView.Items().Item(0));
    FStore->ChangeAlarm(FView, "day", 0, 0, EncodeTime(8, 0, 0, 0), "");
    FStore->GetAlarmData();
    ASSERT_EQ(AlarmCount, 1);
    EXPECT_EQ(ReadAlarmData(*AlarmBuffers[0]).Title(), "on later");
    EXPECT_EQ(FStore->Query->Connection().ExecuteScalar(
                  "select group_concat(name) from (select name from sqlite_master where type = 'index' and "
                  "name like 'main%' order by name)"),
              "main_alarm_records,main_tree")
        << "the earlier indexes give way to the ones that serve their lookups";
}

// The structure stamp is added to a store made without it at the log-in. A program ended midway
// once left the stamp without the triggers that replace it, and files stamped then were trusted
// however the table changed after. Here a second process ends just as the triggers are made.
TEST_F(NoteTest, AStampIsAddedWithItsTriggersOrNotAtAll)
{
    FStore.reset();
    ASSERT_EQ(std::remove(DBPath.c_str()), 0);
    ASSERT_TRUE(CreateDatabase(DBPath, NoteSchemaSql));  // a store from before the stamp
    auto openStore = [] {
        auto connection = std::make_unique<TADOConnection>();
        connection->ConnectionString = "Data Source=" + DBPath + ";Mode=Share Exclusive";
        connection->Open();
        return connection;
    };
    pid_t child = ::fork();
    if (child == 0) {
        auto connection = openStore();
        sqlite3_set_authorizer(
            connection->Handle(),
            [](void *, int action, const char *, const char *, const char *, const char *) {
                if (action == SQLITE_CREATE_TRIGGER)
                    ::raise(SIGKILL);
                return SQLITE_OK;
            },
            nullptr);
        EnsureNoteSchema(*connection);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    auto connection = openStore();
    EXPECT_EQ(connection->ExecuteScalar("select group_concat(name) from sqlite_master where name like '%stamp%' or "
                                        "type = 'trigger'"),
              "")
        << "nothing of the stamp without its triggers";
    EnsureNoteSchema(*connection);
    EXPECT_TRUE(StructureStampComplete(*connection));
}
