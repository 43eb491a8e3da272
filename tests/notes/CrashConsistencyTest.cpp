// Crash consistency: a child process changes the notes in a loop (adds, moves, renames, deletes,
// body saves, password changes) and is killed with SIGKILL at a random moment. After each kill the
// database opens with one of the passwords, passes SQLite's integrity check, holds everything the
// child reported as saved (and the change it was making either whole or not at all), and the tree
// the next start shows is the table's. MB_CRASH_SEED=<n> replays a run; MB_CRASH_ROUNDS sets its kills.
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "notes/NoteSchema.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/db/Connection.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/TreeView.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr const char *ChildVariable = "MB_CRASH_CHILD";  // "<folder>\t<password>\t<seed>" in the child

struct Row {
    int pid = 0;
    std::string title;
    std::string body;
    bool operator==(const Row &) const = default;
};
using Table = std::map<int, Row>;

// The TAB-separated fields of a line; an empty last field (the empty password) counts.
std::vector<std::string> Fields(const std::string &line)
{
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

void UseFolder(const std::string &folder, const std::string &password)
{
    DBPath = folder + "/Mossbrook.db";
    TreeFilePath = folder + "/Tree.tr";
    PointerFilePath = folder + "/Pointer.tr";
    LoginPassword = password;
}

// Every row of the table, read with LoginPassword; nothing when the file does not open with it.
std::optional<Table> ReadTable()
{
    try {
        auto query = NewNoteQuery();
        query->SQL.Add("select id, pid, title, maintext from main");
        query->Open();
        Table table;
        for (query->First(); !query->Eof(); query->Next())
            table[query->FieldByName("id").AsInteger()] = {query->FieldByName("pid").AsInteger(),
                                                           query->FieldByName("title").AsString(),
                                                           query->FieldByName("maintext").AsString()};
        return table;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::string IntegrityCheck()
{
    auto query = NewNoteQuery();
    query->SQL.Add("PRAGMA integrity_check");
    query->Open();
    return query->FieldByName("integrity_check").AsString();
}

// The tree as (id -> parent id, caption), every node once.
Table TreeShape(TTreeView &view)
{
    Table shape;
    for (int i = 0; i < view.Items().Count(); ++i) {
        TTreeNode *node = view.Items().Item(i);
        shape[node->Data] = {node->Parent() ? node->Parent()->Data : 0, node->Text(), ""};
    }
    return shape;
}

Table WithoutBodies(Table table)
{
    for (auto &[id, row] : table)
        row.body.clear();
    return table;
}

void DeleteSubtree(Table &table, int id)
{
    std::vector<int> children;
    for (const auto &[child, row] : table)
        if (row.pid == id)
            children.push_back(child);
    for (int child : children)
        DeleteSubtree(table, child);
    table.erase(id);
}

// One change the child logged: its fields, and whether it reported it done.
struct Change {
    std::vector<std::string> fields;
    std::optional<int> newId;  // an add's id, from its "done" line
    bool done = false;
};

// The table after `change`; for an unfinished add, the one row of `actual` the model lacks.
void Apply(Table &table, const Change &change, const Table &actual, std::string &password)
{
    const auto &f = change.fields;
    if (f[0] == "add") {
        std::optional<int> id = change.newId;
        if (!id)
            for (const auto &[candidate, row] : actual)
                if (!table.count(candidate))
                    id = candidate;
        if (id)
            table[*id] = {std::stoi(f[1]), f[2], ""};
    } else if (f[0] == "title") {
        table[std::stoi(f[1])].title = f[2];
    } else if (f[0] == "move") {
        table[std::stoi(f[1])].pid = std::stoi(f[2]);
    } else if (f[0] == "body") {
        table[std::stoi(f[1])].body = f[2];
    } else if (f[0] == "delete") {
        DeleteSubtree(table, std::stoi(f[1]));
    } else if (f[0] == "password") {
        password = f[1];
    }
}

std::vector<Change> ReadLog(const std::string &path)
{
    std::vector<Change> changes;
    std::stringstream log(FileExists(path) ? ReadFileBytes(path) : "");
    for (std::string line; std::getline(log, line);) {
        std::vector<std::string> f = Fields(line);
        if (f[0] == "begin") {
            changes.push_back({std::vector<std::string>(f.begin() + 1, f.end()), std::nullopt, false});
        } else if (f[0] == "done" && !changes.empty()) {
            changes.back().done = true;
            if (f.size() > 1)
                changes.back().newId = std::stoi(f[1]);
        }
    }
    return changes;
}

// The child: changes the notes until it is killed, logging each change before it starts and when
// it is done. The log is written with one write() per line, so a kill loses no finished line.
class ChildLoop {
public:
    ChildLoop(const std::string &folder, const std::string &password, unsigned seed)
        : FFolder(folder), FPassword(password), FRandom(seed)
    {
        FLog = ::open((folder + "/log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        UseFolder(folder, password);
        AlarmBuffers.clear();
        AlarmCount = AlarmCountTemp = 0;
        Open();
    }

    [[noreturn]] void Run()
    {
        for (int step = 0;; ++step) {
            std::vector<TTreeNode *> nodes;
            for (int i = 0; i < FView.Items().Count(); ++i)
                nodes.push_back(FView.Items().Item(i));
            int choice = Pick(100);
            if (nodes.empty() || choice < 30)
                Add(nodes, step);
            else if (choice < 45)
                Rename(nodes, step);
            else if (choice < 60)
                Move(nodes);
            else if (choice < 80)
                SaveBody(nodes, step);
            else if (choice < 95)
                Delete(nodes);
            else
                ChangePassword(step);
        }
    }

private:
    void Open()
    {
        FStore = std::make_unique<TNodeTree>();
        FStore->Query = NewNoteQuery();
        FStore->BuildTreeFromDB(FView);
    }
    int Pick(int count) { return static_cast<int>(FRandom() % static_cast<unsigned>(count)); }
    TTreeNode *Any(const std::vector<TTreeNode *> &nodes) { return nodes[static_cast<size_t>(Pick(static_cast<int>(nodes.size())))]; }
    void Log(const std::string &line)
    {
        std::string text = line + "\n";
        if (::write(FLog, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            ::_exit(3);
    }

    void Add(const std::vector<TTreeNode *> &nodes, int step)
    {
        TTreeNode *selected = nodes.empty() ? nullptr : Any(nodes);
        std::string title = "事件 " + std::to_string(step);
        bool asChild = selected && Pick(2) == 0;
        int pid = asChild ? selected->Data : (selected && selected->Parent() ? selected->Parent()->Data : 0);
        Log("begin\tadd\t" + std::to_string(pid) + "\t" + title);
        if (asChild)
            FStore->AddChildNode(FView, selected, 0, 0, 0, "", "", title, pid);
        else
            FStore->AddNode(FView, selected, 0, 0, 0, "", "", title, pid);
        Log("done\t" + std::to_string(FView.Selected()->Data));
    }
    void Rename(const std::vector<TTreeNode *> &nodes, int step)
    {
        TTreeNode *node = Any(nodes);
        std::string title = "renamed " + std::to_string(step);
        Log("begin\ttitle\t" + std::to_string(node->Data) + "\t" + title);
        FStore->EditTitle(node->Data, title);
        node->SetText(title);
        FStore->SaveToStream(FView);
        Log("done");
    }
    void Move(const std::vector<TTreeNode *> &nodes)
    {
        TTreeNode *moved = Any(nodes);
        TTreeNode *target = Pick(4) == 0 ? nullptr : Any(nodes);
        for (TTreeNode *up = target; up; up = up->Parent())
            if (up == moved)
                return;  // not into its own subtree, as the window refuses it
        Log("begin\tmove\t" + std::to_string(moved->Data) + "\t" + std::to_string(target ? target->Data : 0));
        FStore->MoveNode(moved->Data, target ? target->Data : 0);
        moved->MoveTo(target, target ? naAddChild : naAdd);
        FStore->SaveToStream(FView);
        Log("done");
    }
    void SaveBody(const std::vector<TTreeNode *> &nodes, int step)
    {
        TTreeNode *node = Any(nodes);
        std::string body = "正文 " + std::to_string(step) + std::string(static_cast<size_t>(Pick(3000)), 'x');
        Log("begin\tbody\t" + std::to_string(node->Data) + "\t" + body);
        TMemoryStream stream(body);
        if (!FStore->SaveMsg(node->Data, stream))
            ::_exit(4);
        Log("done");
    }
    void Delete(const std::vector<TTreeNode *> &nodes)
    {
        TTreeNode *node = Any(nodes);
        Log("begin\tdelete\t" + std::to_string(node->Data));
        if (!FStore->DeleteEvent(node->Data))
            ::_exit(5);
        node->Delete();
        FStore->SaveToStream(FView);
        Log("done");
    }
    void ChangePassword(int step)
    {
        // As before a log-in: nothing else holds the file while the settings window changes it.
        std::string next = step % 2 ? "secret " + std::to_string(step) : "";
        FStore.reset();
        Log("begin\tpassword\t" + next);
        TNodeTree temporary;
        if (!temporary.ChangePW(FPassword, next))
            ::_exit(6);
        Log("done");
        FPassword = next;
        LoginPassword = next;
        Open();
    }

    std::string FFolder, FPassword;
    std::mt19937 FRandom;
    int FLog = -1;
    TTreeView FView;
    std::unique_ptr<TNodeTree> FStore;
    DialogScript FDialogs;  // the password change's messages, answered at once
};

pid_t StartChild(const std::string &folder, const std::string &password, unsigned seed)
{
    // The child is this test program again, running only the child's test; all its strings are
    // made before the fork.
    std::string variable = std::string(ChildVariable) + "=" + folder + "\t" + password + "\t" + std::to_string(seed);
    std::vector<char *> environment;
    for (char **entry = environ; *entry; ++entry)
        environment.push_back(*entry);
    environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string self = "/proc/self/exe", filter = "--gtest_filter=CrashChild.ChangesTheNotesUntilKilled";
    char *arguments[] = {self.data(), filter.data(), nullptr};
    pid_t child = ::fork();
    if (child == 0) {
        ::execve(self.c_str(), arguments, environment.data());
        ::_exit(127);
    }
    return child;
}

// Waits until the child has logged the start of `count` changes. Its exit status when it ended
// by itself first; the wait gives up (the child is killed) after a minute without the changes.
std::optional<int> WaitForChanges(pid_t child, const std::string &log, size_t count)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (ReadLog(log).size() < count) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return status;
        if (std::chrono::steady_clock::now() > limit) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}

}  // namespace

TEST(CrashChild, ChangesTheNotesUntilKilled)
{
    const char *given = std::getenv(ChildVariable);
    if (!given)
        GTEST_SKIP() << "run by CrashConsistency as its child process";
    std::vector<std::string> f = Fields(given);
    f.resize(3);
    ChildLoop(f[0], f[1], static_cast<unsigned>(std::stoul(f[2]))).Run();
}

TEST(CrashConsistency, EveryKillLeavesASoundDatabaseWithEverySavedChange)
{
    const char *seedText = std::getenv("MB_CRASH_SEED");
    const unsigned seed = seedText ? static_cast<unsigned>(std::stoul(seedText)) : std::random_device()();
    const char *roundsText = std::getenv("MB_CRASH_ROUNDS");
    const int rounds = roundsText ? std::stoi(roundsText) : 12;
    SCOPED_TRACE("replay with MB_CRASH_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    UseFolder(folder, "");
    ASSERT_TRUE(CreateNoteDatabase(DBPath));
    std::string password;
    Table table;
    int changesDone = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string log = folder + "/log";
        DeleteFile(log);
        pid_t child = StartChild(folder, password, seed + static_cast<unsigned>(round));
        ASSERT_GT(child, 0);
        // The kill comes once the child has begun a chosen number of changes, a moment later, so
        // every round changes something however slowly a loaded machine runs the child; the
        // moment within that change stays random.
        const size_t begun = 2 + random() % 29;
        const std::optional<int> early = WaitForChanges(child, log, begun);
        ASSERT_FALSE(early) << "the child ended, or stalled for a minute, before it began " << begun
                            << " changes: status " << *early;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child failed by itself: " << status;

        // What the child reported as done, and the one change it may have been making.
        std::vector<Change> changes = ReadLog(log);
        std::optional<Change> unfinished;
        if (!changes.empty() && !changes.back().done) {
            unfinished = changes.back();
            changes.pop_back();
        }
        Table expected = table;
        std::string expectedPassword = password;
        for (const Change &change : changes)
            Apply(expected, change, {}, expectedPassword);
        changesDone += static_cast<int>(changes.size());

        // The next start: copies of a password change cut short go, then the log-in.
        RemoveRekeyLeftovers(DBPath);
        std::string opened = expectedPassword;
        if (unfinished && unfinished->fields[0] == "password") {
            UseFolder(folder, unfinished->fields[1]);
            if (ReadTable())
                opened = unfinished->fields[1];
        }
        UseFolder(folder, opened);
        std::optional<Table> actual = ReadTable();
        ASSERT_TRUE(actual) << "the database does not open with the password";
        EXPECT_EQ(IntegrityCheck(), "ok");
        Table alternative = expected;
        std::string ignored;
        if (unfinished)
            Apply(alternative, *unfinished, *actual, ignored);
        EXPECT_TRUE(*actual == expected || *actual == alternative)
            << "the table holds neither the saved changes nor those and the unfinished "
            << (unfinished ? unfinished->fields[0] : std::string("(none)"));

        // The tree the next start shows is the table's: its start-up check uses the structure
        // files only when they match the table.
        {
            TTreeView view;
            TNodeTree next;
            next.Query = NewNoteQuery();
            next.BuildTree(view);
            EXPECT_EQ(TreeShape(view), WithoutBodies(*actual)) << "rows the tree does not show";
        }
        table = *actual;
        password = opened;
        if (testing::Test::HasFailure())
            break;
    }
    EXPECT_GE(changesDone, rounds) << "changes the child finished went missing from its log";
}
