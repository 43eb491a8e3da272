// A 10 MB body, plain text and formatted, in the running program: selecting its event until the
// body is shown, saving it with the save button, the size it is stored in against its text, and
// the peak memory that selecting and saving it take in a fresh run of the program (and that the
// editor holds once it has laid out the whole body), against the body's size.
#include "app/FmLogin.h"
#include "bench/ChildRun.h"
#include "app/FmMain.h"
#include "app/Startup.h"
#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "notes/NoteSchema.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Registry.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/media/Sound.h"
#include "skin/controls/SkinButton.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/TreeView.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/desktop/Tray.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Timer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr size_t BodyBytes = 10 * 1024 * 1024;
const char *const MeasureOnceFlag = "--measure-once";

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

std::string Line(int n) { return "第 " + std::to_string(n) + " 行：会议记录与待办事项, minutes and things to do."; }

// About 10 MB of note text, as plain text or in rich text with every tenth line bold and every
// seventh red.
std::string Body(bool formatted)
{
    // Paragraphs without margins, as typed into the editor.
    std::string body = formatted ? "<html><head><style>p { margin-top:0px; margin-bottom:0px; }</style></head><body>" : "";
    for (int n = 0; body.size() < BodyBytes; ++n) {
        std::string line = Line(n);
        if (!formatted) {
            body += line + "\n";
            continue;
        }
        if (n % 10 == 0)
            line = "<b>" + line + "</b>";
        if (n % 7 == 0)
            line = "<span style=\"color:#ff0000;\">" + line + "</span>";
        body += "<p>" + line + "</p>";
    }
    return formatted ? body + "</body></html>" : body;
}

struct Seams {
    DialogScript dialogs;
    TrayScript tray;
    SoundScript sound;
};

TTreeNode *Node(const std::string &title)
{
    TTreeNodes &items = Fm_Main->TV->Items();
    for (int i = 0; i < items.Count(); ++i)
        if (items.Item(i)->Text() == title)
            return items.Item(i);
    return nullptr;
}

// Selects the event and lets the editor show its body.
void Select(const std::string &title)
{
    Fm_Main->TV->SetSelected(Node(title));
    Fm_Main->RE_Text->Widget()->repaint();
    Settle();
}

// The program started on the program folder `dir` and logged in (no password).
class Program {
public:
    explicit Program(const std::string &dir)
    {
        SetProgramDir(dir);
        SetRegistryFolders(dir + "config", dir + "autostart");
        LoggedIn = false;
        Application->ResetTerminated();
        ResetNodeTree();
        Application->ModalRunner = [](TForm *form) {
            if (auto *login = dynamic_cast<TFM_Login *>(form))
                login->BT_Login->Click();
        };
        StartProgram();
        Application->ModalRunner = nullptr;
        Fm_Main->TM_Alarm->SetEnabled(false);
        Fm_Main->Show();
        Settle();
    }
    ~Program()
    {
        ResetNodeTree();
        delete Fm_Main;
        Settle();
    }

private:
    Seams FSeams;
};

// A program folder with the events "small" and "big", the big one holding the body as the program
// stores it once it was loaded into the editor and saved. Made once per kind of body.
struct BodyFolder {
    QTemporaryDir Dir;
    size_t TextBytes = 0;  // the body's text, UTF-8
    std::string Path() const { return Dir.path().toStdString() + "/"; }
};

const BodyFolder &Folder(bool formatted)
{
    static std::map<bool, std::unique_ptr<BodyFolder>> folders;
    auto &folder = folders[formatted];
    if (!folder) {
        folder = std::make_unique<BodyFolder>();
        SetProgramDir(folder->Path());
        ForceDirectories(ProgramPath("Structure"));
        CreateNoteDatabase(ProgramPath("DB\\Mossbrook.mdb"));
        delete new Program(folder->Path());  // the first start writes the settings the later ones read
        Program program(folder->Path());
        TTreeView &view = Fm_Main->TV->View();
        GetNodeTree().AddNode(view, nullptr, 0, 0, 0, "", "", "small", 0);
        GetNodeTree().AddNode(view, view.Selected(), 0, 0, 0, "", "", "big", 0);
        Select("big");
        TMemoryStream stream(formatted ? Body(true) : ToAnsi(Body(false)));  // plain bodies are code page 936
        Fm_Main->RE_Text->Lines().LoadFromStream(stream);
        folder->TextBytes = static_cast<size_t>(Fm_Main->RE_Text->Editor()->toPlainText().toUtf8().size());
        Fm_Main->RE_Text->SetModified(true);
        Fm_Main->TB_Save->Click();
        Fm_Main->SaveStructure();
    }
    return *folder;
}

size_t StoredSize(const std::string &title)
{
    GetNodeTree().FindID(Node(title)->Data);
    TMemoryStream stored;
    GetNodeTree().Query->FieldByName("maintext").SaveToStream(stored);
    return static_cast<size_t>(stored.Size());
}

double Seconds(const std::function<void()> &work)
{
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// From the click on the big event until its body is on the screen.
void BM_SelectBigBody(benchmark::State &state)
{
    const BodyFolder &folder = Folder(state.range(0) != 0);
    Program program(folder.Path());
    for (auto _ : state) {
        Select("small");
        state.SetIterationTime(Seconds([] { Select("big"); }));
    }
    state.counters["text_MB"] = static_cast<double>(folder.TextBytes) / 1e6;
}
BENCHMARK(BM_SelectBigBody)->ArgName("formatted")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The save button on the shown big body; the stored size as a multiple of the text's.
void BM_SaveBigBody(benchmark::State &state)
{
    const BodyFolder &folder = Folder(state.range(0) != 0);
    Program program(folder.Path());
    Select("big");
    for (auto _ : state) {
        Fm_Main->RE_Text->SetModified(true);
        Fm_Main->TB_Save->Click();
    }
    state.counters["stored_per_text"] = static_cast<double>(StoredSize("big")) / static_cast<double>(folder.TextBytes);
}
BENCHMARK(BM_SaveBigBody)->ArgName("formatted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The process's peak resident memory since it started or since ResetPeak. Not its rusage: a
// spawned child's starts from its parent's peak.
long PeakKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

long ResidentKiB()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The editor's layout of the whole body, done a piece at a time from the event loop.
void LetTheLayoutFinish()
{
    QTextEdit *editor = Fm_Main->RE_Text->Editor();
    for (int unchanged = 0; unchanged < 20;) {
        const int height = editor->verticalScrollBar()->maximum();
        QCoreApplication::processEvents();
        unchanged = editor->verticalScrollBar()->maximum() == height ? unchanged + 1 : 0;
    }
}

// Set in the child's environment when it is to let the editor lay out the whole body after the save.
const char *const LaidOutVariable = "MB_BODY_BENCH_LAID_OUT";

// The child run: the program started on the folder, then how far its peak memory rises above what
// it held before while the big body is selected and saved (and, when asked, while the editor then
// lays out the whole of it), written to `fd` in bytes.
int MeasureOnce(const std::string &dir, int fd)
{
    Program program(dir);
    Select("small");
    ResetPeak();
    const long before = ResidentKiB();
    Select("big");
    Fm_Main->RE_Text->SetModified(true);
    Fm_Main->TB_Save->Click();
    if (std::getenv(LaidOutVariable))
        LetTheLayoutFinish();
    return ReportToParent(fd, std::to_string((PeakKiB() - before) * 1024L));
}

// The peak memory that selecting and saving the big body take in a fresh run of the program, and
// that the editor holds once it has laid out the whole body, as multiples of the body's text.
void BM_PeakMemoryOfSelectAndSave(benchmark::State &state)
{
    const BodyFolder &folder = Folder(state.range(0) != 0);
    double saved = -1, laidOut = -1;
    for (auto _ : state) {
        ::unsetenv(LaidOutVariable);
        const ChildReport report = RunChild(MeasureOnceFlag, folder.Path());
        ::setenv(LaidOutVariable, "1", 1);
        const ChildReport whole = RunChild(MeasureOnceFlag, folder.Path());
        ::unsetenv(LaidOutVariable);
        saved = report.ok ? report.value : -1;
        laidOut = whole.ok ? whole.value : -1;
    }
    if (saved < 0 || laidOut < 0)
        state.SkipWithError("the measuring run failed");
    state.counters["peak_per_text"] = saved / static_cast<double>(folder.TextBytes);
    state.counters["laid_out_per_text"] = laidOut / static_cast<double>(folder.TextBytes);
}
BENCHMARK(BM_PeakMemoryOfSelectAndSave)->ArgName("formatted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv)
{
    return BenchmarkMainWithChildMode(argc, argv, MeasureOnceFlag, MeasureOnce);
}
