/*
 * The printing path runs through TPrinter: Prepare picks a queue from SystemQueues (or the queue
 * seam), or a PDF file when the system has no queue, and sets up the lazily made QPrinter.
 * BeginDoc then opens a QPainter on it and attaches it to the canvas; NewPage, EndDoc and Abort
 * act only while that job is open, and a second BeginDoc throws. The Win32-style free functions
 * read the facts of whatever device a canvas's painter is drawing on. Two function-local statics
 * hold the test seams: a file that takes every job's pages, and a replacement queue list.
 */
#include "platform/ui/desktop/Printer.h"

#include "platform/core/FileFaults.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <cmath>
#include <unistd.h>

namespace {

const char *const kPdfPrinter = "PDF";  // the printer that writes a PDF file, when there is no queue

// Empty means no redirection; SetPrinterOutputFile sets it, and Prepare and BeginDoc read it on
// each job.
std::string &OutputFile()
{
    static std::string path;
    return path;
}

// nullopt means the print system's own queues; SetPrintQueues sets it.
std::optional<PrintQueues> &QueuesSeam()
{
    static std::optional<PrintQueues> queues;
    return queues;
}

// Without the seam, each call asks QPrinterInfo again, so Printers, DefaultPrinterIndex and
// Prepare each see the list as it stands at that moment.
PrintQueues SystemQueues()
{
    if (QueuesSeam()) return *QueuesSeam();
    PrintQueues queues;
    for (const QString &name : QPrinterInfo::availablePrinterNames()) queues.Names.push_back(name.toStdString());
    queues.Default = QPrinterInfo::defaultPrinterName().toStdString();
    return queues;
}

// Device facts of whatever a canvas paints on.
struct Device {
    int width = 0, height = 0;            // printable area, device pixels
    int physWidth = 0, physHeight = 0;    // whole page
    int offsetX = 0, offsetY = 0;         // printable area within the page
    int dpiX = 96, dpiY = 96;
};

// With no canvas, painter or device, the answer is the defaults: 96 DPI and zero sizes. For a
// QPrinter, the whole page and the printable area's offset come from the page layout at the
// printer's resolution; on any other device the whole page is the device and the offset stays 0.
Device DeviceOf(HDC dc)
{
    Device d;
    QPainter *p = dc ? dc->Painter() : nullptr;
    QPaintDevice *dev = p ? p->device() : nullptr;
    if (!dev) return d;
    d.dpiX = dev->logicalDpiX();
    d.dpiY = dev->logicalDpiY();
    d.width = d.physWidth = dev->width();
    d.height = d.physHeight = dev->height();
    if (auto *printer = dynamic_cast<QPrinter *>(dev)) {
        const QPageLayout layout = printer->pageLayout();
        const QRect full = layout.fullRectPixels(printer->resolution());
        const QRect paint = layout.paintRectPixels(printer->resolution());
        d.physWidth = full.width();
        d.physHeight = full.height();
        d.offsetX = paint.left();
        d.offsetY = paint.top();
    }
    return d;
}

}  // namespace

// An index not listed answers 0.
int GetDeviceCaps(HDC dc, int index)
{
    const Device d = DeviceOf(dc);
    switch (index) {
    case HORZRES: return d.width;
    case VERTRES: return d.height;
    case LOGPIXELSX: return d.dpiX;
    case LOGPIXELSY: return d.dpiY;
    case PHYSICALWIDTH: return d.physWidth;
    case PHYSICALHEIGHT: return d.physHeight;
    case PHYSICALOFFSETX: return d.offsetX;
    case PHYSICALOFFSETY: return d.offsetY;
    default: return 0;
    }
}

// The mode is ignored: every call answers MM_TEXT.
int SetMapMode(HDC, int)
{
    return MM_TEXT;
}

// The old origin is read before the new one replaces it.
bool SetViewportOrgEx(HDC dc, int x, int y, TPoint *previous)
{
    if (!dc) return false;
    if (previous) *previous = dc->Origin();
    dc->SetOrigin(Point(x, y));
    return true;
}

int SaveDC(HDC dc)
{
    return dc ? dc->SaveDC() : 0;
}

bool RestoreDC(HDC dc, int saved)
{
    return dc && dc->RestoreDC(saved);
}

// Division by zero answers -1. The product is formed in double, so large operands do not overflow
// int, and halves round away from zero: MulDiv(5, 1, 2) gives 3 and MulDiv(-5, 1, 2) gives -3.
int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0) return -1;
    const double exact = static_cast<double>(number) * numerator / denominator;
    return static_cast<int>(exact < 0 ? std::ceil(exact - 0.5) : std::floor(exact + 0.5));
}

namespace {

// A PDF in the home folder named after the job, never replacing one printed before: "title.pdf",
// then "title (2).pdf", ... A "/" in the title would name a folder, so it becomes "_".
std::string NewPdfFileName(const std::string &title)
{
    QString base = QString::fromStdString(title);
    base.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (base.startsWith(QLatin1Char('.'))) base.prepend(QLatin1Char('_'));  // not a hidden file
    const QDir home(QDir::homePath());
    QString file = home.filePath(base + ".pdf");
    for (int n = 2; QFileInfo::exists(file); ++n) file = home.filePath(base + " (" + QString::number(n) + ").pdf");
    return file.toStdString();
}

}  // namespace

TPrinter::TPrinter() = default;

// A job still open is aborted, so the painter is not left active on the printer.
TPrinter::~TPrinter()
{
    if (FPrinting) Abort();
}

std::vector<std::string> TPrinter::Printers() const
{
    std::vector<std::string> names = SystemQueues().Names;
    // "PDF" is added only when there is no queue, so it is then index 0, as FilePrinterIndex says.
    if (names.empty()) names.push_back(kPdfPrinter);
    return names;
}

int TPrinter::FilePrinterIndex() const
{
    return SystemQueues().Names.empty() ? 0 : -1;
}

int TPrinter::DefaultPrinterIndex() const
{
    // A default that is empty or not in the list gives 0.
    const PrintQueues queues = SystemQueues();
    for (size_t i = 0; i < queues.Names.size(); ++i)
        if (queues.Names[i] == queues.Default) return static_cast<int>(i);
    return 0;
}

void TPrinter::SetPrinterIndex(int index)
{
    // Valid indexes run from -1 to Printers().size() - 1; with no queues, the lone "PDF" entry
    // makes 0 valid.
    if (index < -1 || index >= static_cast<int>(Printers().size())) throw EPrinter("Printer selected is not valid");
    FIndex = index;
}

QPrinter &TPrinter::QtPrinter()
{
    if (!FPrinter) FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *FPrinter;
}

void TPrinter::Prepare()
{
    QPrinter &p = QtPrinter();
    // A queue is a queue whatever its name (cups-pdf calls its own "PDF"): only a system without
    // any queue prints to a file.
    const PrintQueues queues = SystemQueues();
    const int count = static_cast<int>(queues.Names.size());
    std::string queue;
    // Example: Names {"A", "B"} with Default "B": FIndex 0 gives "A", while -1, or an index past
    // the current list, gives "B". With no names and no default the queue stays empty, which means
    // a file.
    if (FIndex >= 0 && FIndex < count) queue = queues.Names[FIndex];
    else if (!queues.Default.empty()) queue = queues.Default;
    else if (count > 0) queue = queues.Names.front();
    const std::string title = Title.empty() ? "Mossbrook" : Title;
    p.setDocName(QString::fromStdString(title));
    FToFile = queue.empty();
    const std::string file = FileName.empty() ? NewPdfFileName(title) : FileName;
    // While the output-file seam is set, a queue job still writes its PDF into that file (below),
    // but Destination goes on naming the queue.
    FDestination = FToFile ? (OutputFile().empty() ? file : OutputFile()) : queue;
    if (FToFile || !OutputFile().empty()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(FToFile ? FDestination : OutputFile()));
    } else {
        p.setOutputFormat(QPrinter::NativeFormat);
        p.setPrinterName(QString::fromStdString(queue));
    }
}

void TPrinter::BeginDoc()
{
    if (FPrinting) throw EPrinter("Printing in progress");
    Prepare();
    FPainter = std::make_unique<QPainter>();
    // On failure the painter is dropped and FPrinting stays false, so the job can be begun again.
    if (!FPainter->begin(&QtPrinter())) {
        FPainter.reset();
        const std::string detail = "QPainter::begin failed";
        const std::string file = FToFile ? FDestination : OutputFile();
        // The file is empty only for a queue job with no output-file seam, so the error names the
        // queue.
        if (file.empty())
            throw EPrinter(FileFailureText("无法打开打印机", FDestination, "打印系统没有接受这个打印任务", detail));
        // Qt does not say why: the file, or the folder that would hold a new one, is asked.
        int cause = ::access(file.c_str(), W_OK) == 0 ? 0 : errno;
        // ENOENT means the file does not exist yet: the folder that would hold it is then checked
        // for writing and entering, e.g. the home folder for a new PDF there.
        if (cause == ENOENT) {
            const std::string folder = QFileInfo(QString::fromStdString(file)).absolutePath().toStdString();
            cause = ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
        }
        // If both checks pass, the cause is 0 and the generic text is used.
        throw EPrinter(FileFailureText("无法打印到文件", file, cause ? CauseInWords(cause) : "文件无法写入", detail));
    }
    // The canvas gets the painter only after begin succeeded.
    FCanvas.Attach(FPainter.get());
    FPrinting = true;
}

void TPrinter::NewPage()
{
    if (!FPrinting) throw EPrinter("Printer is not currently printing");
    QtPrinter().newPage();
}

void TPrinter::EndDoc()
{
    if (!FPrinting) throw EPrinter("Printer is not currently printing");
    // The canvas holds the painter's raw pointer, so it is detached before the painter is ended
    // and freed.
    FCanvas.Detach();
    FPainter->end();
    FPainter.reset();
    FPrinting = false;
}

void TPrinter::Abort()
{
    if (!FPrinting) return;
    // The printer aborts first, so the job is discarded rather than finished when the painter
    // ends.
    QtPrinter().abort();
    FCanvas.Detach();
    FPainter->end();
    FPainter.reset();
    FPrinting = false;
}

TCanvas &TPrinter::Canvas()
{
    return FCanvas;
}

TPrinter *Printer()
{
    // Made on first call; every caller shares this one instance.
    static TPrinter printer;
    return &printer;
}

void SetPrinterOutputFile(const std::string &path)
{
    OutputFile() = path;
}

void SetPrintQueues(std::optional<PrintQueues> queues)
{
    QueuesSeam() = std::move(queues);
}
