// The note store at start-up size: building the tree of 10 000 and 100 000 events from the
// structure files and from the table, writing the structure files, one added event (a structural
// change with its file rewrite), and one due-check tick over 10 000 reminders.
#include "appvars/WrenReg.h"
#include "notes/AlarmData.h"
#include "notes/MossTree.h"
#include "notes/NoteSchema.h"
#include "platform/core/DateTime.h"
#include "platform/core/Stream.h"
#include "platform/db/Connection.h"
#include "platform/ui/controls/TreeView.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// A program folder whose database holds `events` events in groups of ten (one top-level event, three
// children, two grandchildren under each child), with the structure files written.
class NoteFolder {
public:
    explicit NoteFolder(int events)
    {
        Use();
        LoginPassword.clear();
        CreateNoteDatabase(DBPath);
        FStore = std::make_unique<TNodeTree>();
        FStore->Query = NewNoteQuery();
        Fill(events);
        FStore->BuildTree(FView);
        FStore->SaveToStream(FView);
    }

    // Points the store's file paths at this folder; each size has its own.
    void Use() const
    {
        std::string base = FDir.path().toStdString() + "/";
        DBPath = base + "DB/Mossbrook.db";
        TreeFilePath = base + "Structure/Tree.tr";
        PointerFilePath = base + "Structure/Pointer.tr";
    }

    TNodeTree &Store() { return *FStore; }
    TTreeView &View() { return FView; }

private:
    void Fill(int events)
    {
        TADOQuery &query = *FStore->Query;
        query.SQL.Add("select id,pid,title,priority,alarmyes from main where id = 0");
        query.Open();
        query.Connection().BeginTrans();
        auto add = [&](int pid, int priority, const std::string &title) {
            query.Insert();
            query.FieldByName("pid").SetAsInteger(pid);
            query.FieldByName("title").SetAsString(title);
            query.FieldByName("priority").SetAsInteger(priority);
            query.FieldByName("alarmyes").SetAsBoolean(false);
            query.Post();
            return query.FieldByName("id").AsInteger();
        };
        for (int group = 0; group * 10 < events; ++group) {
            int top = add(0, group, "项目 " + std::to_string(group));
            for (int c = 0; c < 3; ++c) {
                int child = add(top, c, "任务 " + std::to_string(c));
                for (int g = 0; g < 2; ++g)
                    add(child, g, "步骤 " + std::to_string(g));
            }
        }
        query.Connection().CommitTrans();
        query.Close();
    }

    QTemporaryDir FDir;
    TTreeView FView;
    std::unique_ptr<TNodeTree> FStore;
};

NoteFolder &Folder(int events)
{
    static std::map<int, std::unique_ptr<NoteFolder>> folders;
    auto &folder = folders[events];
    if (!folder)
        folder = std::make_unique<NoteFolder>(events);
    folder->Use();
    return *folder;
}

void BM_BuildTreeFromFiles(benchmark::State &state)
{
    NoteFolder &folder = Folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Into an empty tree, as at start-up: freeing the last build's nodes is not this build's cost.
        state.PauseTiming();
        folder.View().Items().Clear();
        state.ResumeTiming();
        folder.Store().BuildTree(folder.View());
    }
    state.counters["nodes"] = folder.View().Items().Count();
}
BENCHMARK(BM_BuildTreeFromFiles)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_BuildTreeFromDB(benchmark::State &state)
{
    NoteFolder &folder = Folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DeleteFile(TreeFilePath);  // no structure file: the table path with its icons
        folder.Store().BuildTree(folder.View());
        state.PauseTiming();
        folder.Store().SaveToStream(folder.View());
        state.ResumeTiming();
    }
    state.counters["nodes"] = folder.View().Items().Count();
}
BENCHMARK(BM_BuildTreeFromDB)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveToStream(benchmark::State &state)
{
    NoteFolder &folder = Folder(static_cast<int>(state.range(0)));
    for (auto _ : state)
        folder.Store().SaveToStream(folder.View());
}
BENCHMARK(BM_SaveToStream)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AddNode(benchmark::State &state)
{
    NoteFolder &folder = Folder(static_cast<int>(state.range(0)));
    TTreeView &view = folder.View();
    folder.Store().BuildTree(view);
    TTreeNode *middle = view.Items().Item(view.Items().Count() / 2);
    for (auto _ : state)
        folder.Store().AddNode(view, middle, 0, 0, 0, "", "", "新事件", middle->Parent() ? middle->Parent()->Data : 0);
}
BENCHMARK(BM_AddNode)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SaveAlarmToBuffer(benchmark::State &state)
{
    const char *types[] = {"minute", "hour", "day", "week", "month", "year", "custom"};
    TNodeTree store;  // fresh reminder lists
    AlarmBuffers.clear();
    int count = static_cast<int>(state.range(0));
    TDateTime now = Now();
    for (int i = 0; i < count; ++i) {
        auto buffer = std::make_unique<TMemoryStream>();
        WriteAlarmData(*buffer, MakeAlarmData(i + 1, "提醒 " + std::to_string(i), now + 1, "周三", types[i % 7], i % 2, 1));
        AlarmBuffers.push_back(std::move(buffer));
        if (i % 2 == 0)
            AlarmShown->Add(std::to_string(i + 1));  // half of them handled today
    }
    AlarmCount = count;
    Today = Date();
    for (auto _ : state)
        store.SaveAlarmToBuffer();
    state.counters["queued"] = AlarmQueue->Count();
}
BENCHMARK(BM_SaveAlarmToBuffer)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
