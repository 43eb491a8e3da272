// The printer: the list of printers (the system's print queues; a PDF-file printer only when there
// is none), the chosen index, a print job with pages and a canvas, and the device capabilities the
// printing code reads (GetDeviceCaps). Seams for tests: the queues the system reports, and one PDF
// file that receives every job's pages.
#pragma once

#include "platform/core/SysUtils.h"
#include "platform/gfx/Canvas.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPrinter;
class QPainter;

// A printer that cannot be chosen or cannot print, with the cause.
class EPrinter : public Exception {
public:
    using Exception::Exception;
};

using HDC = TCanvas *;  // a device context: the canvas of a printer page or of a window paint

// GetDeviceCaps indexes.
constexpr int HORZRES = 8;            // printable width, device pixels
constexpr int VERTRES = 10;           // printable height, device pixels
constexpr int LOGPIXELSX = 88;        // pixels per inch across
constexpr int LOGPIXELSY = 90;        // pixels per inch down
constexpr int PHYSICALWIDTH = 110;    // the whole page's width, device pixels
constexpr int PHYSICALHEIGHT = 111;   // the whole page's height, device pixels
constexpr int PHYSICALOFFSETX = 112;  // left edge of the printable area, device pixels
constexpr int PHYSICALOFFSETY = 113;  // top edge of the printable area, device pixels
constexpr int MM_TEXT = 1;            // mapping mode: one logical unit is one device pixel

int GetDeviceCaps(HDC dc, int index);
int SetMapMode(HDC dc, int mode);  // only MM_TEXT; answers the previous mode
bool SetViewportOrgEx(HDC dc, int x, int y, TPoint *previous);
int SaveDC(HDC dc);
bool RestoreDC(HDC dc, int saved);
int MulDiv(int number, int numerator, int denominator);  // rounded, as the platform does

// The framework printer.
class TPrinter {
public:
    TPrinter();
    ~TPrinter();

    std::vector<std::string> Printers() const;  // the system's queues, or "PDF" (a file) when there is none
    int PrinterIndex() const { return FIndex; }
    void SetPrinterIndex(int index);  // -1 is the default printer; EPrinter for an index not in the list
    std::string Title;                // the print job's name
    std::string FileName;             // what the file printer writes; empty: a new PDF named after the job
    // The file printer's place in Printers(), -1 when the system has queues (a queue may be called
    // "PDF" too).
    int FilePrinterIndex() const;
    // The printer index -1 stands for: the system's default queue, else the first printer.
    int DefaultPrinterIndex() const;

    void BeginDoc();
    void NewPage();
    void EndDoc();
    void Abort();
    bool Printing() const { return FPrinting; }
    TCanvas &Canvas();  // the current page while printing
    HDC Handle() { return &Canvas(); }
    QPrinter &QtPrinter();
    // Where the last job went: the queue's name, or the PDF file's path (ToFile).
    const std::string &Destination() const { return FDestination; }
    bool ToFile() const { return FToFile; }

private:
    void Prepare();

    std::string FDestination;
    bool FToFile = false;

    int FIndex = -1;
    bool FPrinting = false;
    std::unique_ptr<QPrinter> FPrinter;
    std::unique_ptr<QPainter> FPainter;
    TCanvas FCanvas;
};

TPrinter *Printer();  // the one framework printer
// Test seam: every print job's pages go to this PDF file (empty: where the job goes again). The job
// still goes to its queue or file as far as Destination and ToFile tell.
void SetPrinterOutputFile(const std::string &path);
// The system's print queues by name, and its default queue (empty: none).
struct PrintQueues {
    std::vector<std::string> Names;
    std::string Default;
};
// Test seam: the queues the system reports (nullopt: the print system's own again).
void SetPrintQueues(std::optional<PrintQueues> queues);
