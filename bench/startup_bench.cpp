// The program at 1 000, 10 000 and 100 000 events (100 top-level events, ten-level chains, 1 KB
// rich-text bodies, one event in a hundred with a reminder, a database password): the start path
// after the log-in password is entered (log-in check, data loading, the tree from the structure
// files, the reminder scan, the first body shown), each time in a fresh run of the program with its
// peak memory; whole launches of a large store and of 1 000 events in turn; and the add command as
// the main window runs it.
#include "app/FmAddTree.h"
#include "bench/ChildRun.h"
#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "app/Startup.h"
#include "appvars/WrenReg.h"
#include "notes/AlarmData.h"
#include "notes/MossTree.h"
#include "notes/NoteSchema.h"
#include "platform/core/DateTime.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Registry.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/db/Connection.h"
#include "platform/media/Sound.h"
#include "platform/ui/kernel/Actions.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/kernel/Timer.h"
#include "platform/ui/desktop/Tray.h"
#include "skin/controls/SkinButton.h"
#include "skin/controls/SkinSpeedButton.h"
#include "platform/ui/controls/TreeView.h"
#include "platform/ui/controls/TreeViewControl.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const char *const Password = "moss-7";
const char *const StartOnceFlag = "--start-once";  // the child run that measures peak memory

constexpr int TopLevelEvents = 100;
constexpr int ChainLength = 9;  // below each top-level event: ten levels in all
constexpr int ReminderEvery = 100;

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A rich-text body of about 1 KB, as the editor stores it.
std::string Body(int n)
{
    std::string text = "<html><body><p>事件 " + std::to_string(n) + "：";
    while (text.size() < 1000)
        text += "会议记录与待办事项，";
    return text + "</p></body></html>";
}

// A program folder holding `events` events with their structure files. Made once per size.
class ProgramFolder {
public:
    explicit ProgramFolder(int events) : FEvents(events)
    {
        Use();
        CreateNoteDatabase(ProgramPath("DB\\Mossbrook.mdb"));
        {
            TADOConnection connection;
            connection.ConnectionString = "Data Source=" + DBPath;
            connection.Open();
            connection.ChangePassword(Password, "");
        }
        LoginPassword = Password;
        {
            TNodeTree store;
            store.Query = NewNoteQuery();
            Fill(*store.Query);
            TTreeView view;
            store.BuildTree(view);
            store.SaveToStream(view);
        }
    }

    std::string Dir() const { return FDir.path().toStdString() + "/"; }
    int Events() const { return FEvents; }

    // Points the program's paths at this folder, as a new run of the program on it.
    void Use() const
    {
        SetProgramDir(Dir());
        SetRegistryFolders(Dir() + "config", Dir() + "autostart");
        DBPath = ProgramPath("DB\\Mossbrook.mdb");
        TreeFilePath = ProgramPath("Structure\\Tree.tr");
        PointerFilePath = ProgramPath("Structure\\Pointer.tr");
        ConfigFilePath = ProgramPath("Config.ini");
    }

private:
    void Fill(TADOQuery &query)
    {
        query.SQL.Add("select id,pid,title,priority,maintext,alarmtime,alarmtype,alarmdate,alarmyes,setting "
                      "from main where id = 0");
        query.Open();
        query.Connection().BeginTrans();
        int made = 0;
        auto add = [&](int pid, int priority) {
            ++made;
            bool alarm = made % ReminderEvery == 0;
            std::string title = "事件 " + std::to_string(made);
            TDateTime time = EncodeTime(8, 30, 0, 0);
            query.Insert();
            query.FieldByName("pid").SetAsInteger(pid);
            query.FieldByName("title").SetAsString(title);
            query.FieldByName("priority").SetAsInteger(priority);
            TMemoryStream body(Body(made));
            query.FieldByName("maintext").LoadFromStream(body);
            if (alarm) {
                query.FieldByName("alarmtype").SetAsString("day");
                query.FieldByName("alarmdate").SetAsString("");
                query.FieldByName("alarmtime").SetAsDateTime(time);
            }
            query.FieldByName("alarmyes").SetAsBoolean(alarm);
            query.Post();
            int id = query.FieldByName("id").AsInteger();
            TMemoryStream setting;
            WriteAlarmData(setting, MakeAlarmData(id, title, time, "", alarm ? "day" : "", 0, alarm ? 1 : 0));
            query.Edit();
            query.FieldByName("setting").LoadFromStream(setting);
            query.Post();
            return id;
        };
        const int perTop = FEvents / TopLevelEvents;
        for (int top = 0; top < TopLevelEvents; ++top) {
            int head = add(0, top);
            for (int chain = 0; 1 + chain * ChainLength < perTop; ++chain) {
                int parent = head;
                for (int level = 1; level <= ChainLength; ++level)
                    parent = add(parent, level == 1 ? chain : 0);
            }
        }
        query.Connection().CommitTrans();
        query.Close();
    }

    QTemporaryDir FDir;
    int FEvents;
};

ProgramFolder &Folder(int events)
{
    static std::map<int, std::unique_ptr<ProgramFolder>> folders;
    auto &folder = folders[events];
    if (!folder)
        folder = std::make_unique<ProgramFolder>(events);
    folder->Use();
    return *folder;
}

// The seams a program run in a benchmark needs: no real tray, sound or message box.
struct Seams {
    DialogScript dialogs;
    TrayScript tray;
    SoundScript sound;
};

// The program's start block up to the log-in window, whose modal run is `user`.
void StartProgramWith(std::function<void(TForm *)> user)
{
    LoggedIn = false;
    Application->ResetTerminated();
    ResetNodeTree();
    Application->ModalRunner = std::move(user);
    StartProgram();
    Application->ModalRunner = nullptr;
    if (Fm_Main)
        Fm_Main->TM_Alarm->SetEnabled(false);  // no reminder window during the measurements
    Settle();
}

// Types the password and presses "登陆"; returns how long the log-in took.
double LogIn(TForm *form)
{
    auto *login = dynamic_cast<TFM_Login *>(form);
    if (!login)
        return 0;
    login->Ed_PD->SetText(Password);
    auto start = std::chrono::steady_clock::now();
    login->BT_Login->Click();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void EndProgram()
{
    delete Fm_AddTree;
    delete FM_Login;
    ResetNodeTree();
    delete Fm_Main;
    Settle();
}

// What one fresh run of the program measured.
struct FreshStart {
    double seconds = -1;  // from the password entered to the loaded main window
    double launchSeconds = -1;  // from the process's start to the loaded main window
    double peakMiB = -1;  // the process's peak resident memory up to then
};

// Runs this program anew on `folder`: it starts, logs in and reports how long the log-in took.
FreshStart StartFresh(const ProgramFolder &folder)
{
    const ChildReport report = RunChild(StartOnceFlag, folder.Dir());
    if (!report.ok)
        return {};
    return FreshStart{report.value, report.reportedAfter, report.peakMiB};
}

// The child run: the program started on the folder and logged in; the log-in's seconds go to `fd`.
int StartOnce(const std::string &dir, int fd)
{
    SetProgramDir(dir);
    SetRegistryFolders(dir + "config", dir + "autostart");
    Seams seams;
    double seconds = 0;
    StartProgramWith([&](TForm *form) { seconds = LogIn(form); });
    if (!LoggedIn || !Fm_Main || Fm_Main->TV->Items().Count() == 0)
        return 1;
    std::string text = std::to_string(seconds);
    return ReportToParent(fd, text);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Each iteration is a new run of the program, as a user starts it: nothing is warm but the files.
void BM_StartPath(benchmark::State &state)
{
    ProgramFolder &folder = Folder(static_cast<int>(state.range(0)));
    double peak = 0;
    std::vector<double> seconds;
    for (auto _ : state) {
        FreshStart run = StartFresh(folder);
        if (run.seconds < 0) {
            state.SkipWithError("the program did not start and log in");
            break;
        }
        state.SetIterationTime(run.seconds);
        seconds.push_back(run.seconds);
        peak = std::max(peak, run.peakMiB);
    }
    state.counters["median_ms"] = Median(seconds) * 1000;
    state.counters["us_per_event"] = Median(seconds) * 1e6 / folder.Events();
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_StartPath)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// Whole launches, from the program's start to its loaded main window, at 1 000 and at `range(0)`
// events taken in turn, so that a drift in the machine's speed falls on both alike: the median of
// each and of the ratio of each pair.
void BM_LaunchInTurn(benchmark::State &state)
{
    ProgramFolder &small = Folder(1000);
    ProgramFolder &large = Folder(static_cast<int>(state.range(0)));
    std::vector<double> smallSeconds, largeSeconds, ratios;
    double peak = 0;
    for (auto _ : state) {
        FreshStart first = StartFresh(small);
        FreshStart second = StartFresh(large);
        if (first.launchSeconds <= 0 || second.launchSeconds <= 0) {
            state.SkipWithError("the program did not start and log in");
            break;
        }
        smallSeconds.push_back(first.launchSeconds);
        largeSeconds.push_back(second.launchSeconds);
        ratios.push_back(second.launchSeconds / first.launchSeconds);
        peak = std::max(peak, second.peakMiB);
        state.SetIterationTime(second.launchSeconds);
    }
    state.counters["launch_1000_ms"] = Median(smallSeconds) * 1000;
    state.counters["launch_ms"] = Median(largeSeconds) * 1000;
    state.counters["ratio"] = Median(ratios);
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_LaunchInTurn)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);

// Adds an event after the selected one through the add window, as the user does: the add button,
// the title typed, "确定".
void BM_AddCommand(benchmark::State &state)
{
    ProgramFolder &folder = Folder(static_cast<int>(state.range(0)));
    Seams seams;
    StartProgramWith([](TForm *form) { LogIn(form); });
    Fm_Main->Show();
    TTreeNodes &items = Fm_Main->TV->Items();
    Fm_Main->TV->SetSelected(items.Item(items.Count() / 2));
    int added = 0;
    for (auto _ : state) {
        Fm_Main->Tb_AddClick(nullptr);
        Fm_AddTree->Ed_Title->SetText("新事件 " + std::to_string(++added));
        Fm_AddTree->BT_OK->Click();
        Settle();
    }
    state.counters["nodes"] = items.Count();
    EndProgram();
    (void)folder;
}
BENCHMARK(BM_AddCommand)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char **argv)
{
    return BenchmarkMainWithChildMode(argc, argv, StartOnceFlag, StartOnce);
}
