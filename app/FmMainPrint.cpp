// The main window's printing: the printer set-up command and printing the selected event's body in
// two passes, measuring the pages first and then rendering each on the chosen printer.
#include "app/FmMain.h"
#include "app/Settings.h"
#include "appvars/WrenReg.h"
#include "platform/core/IniFile.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/desktop/Printer.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/TreeViewControl.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int TwipsPerInch = 1440;      // print lengths are in twips
constexpr int LeftShiftTwips = 2880;    // the text stands two inches right of the printable edge
constexpr int RectLeftTwips = 100;      // formatting rectangle: left edge
constexpr int RectTopTwips = 200;       // ... top edge, and the gap kept at the bottom
constexpr int RightCutTwips = 5760;     // ... right edge this far inside the page's width

// One measured page: its characters and the rectangle the measuring gave back.
struct PageRecord {
    int First = 0;
    int Last = 0;
    TRect Rect;
};

}  // namespace

void TFm_Main::N24Click(TObject *)
{
    TPrinterSetupDialog dialog(nullptr);
    dialog.Execute();  // confirmed or not, the printer in use is what is kept
    TIniFile(ConfigFilePath).WriteInteger(secPrinter, "Printer Index", Printer()->PrinterIndex());
}

void TFm_Main::TB_PrintClick(TObject *)
{
    TTreeNode *node = TV->Selected();
    if (!node) return;
    TPrinter *printer = Printer();
    // No printer chosen yet, or one the system no longer has: the system's default printer (a PDF
    // file when there is none), not simply the first in the list.
    int index = TIniFile(ConfigFilePath).ReadInteger(secPrinter, "Printer Index", -1);
    if (index < 0 || index >= static_cast<int>(printer->Printers().size())) index = -1;
    printer->SetPrinterIndex(index);
    printer->Title = node->Text();

    GETTEXTLENGTHEX request;
    const int textLength = static_cast<int>(RE_Text->Perform(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&request), 0));
    RE_Text->Perform(EM_FORMATRANGE, 0, 0);
    if (textLength <= 0) return;  // an empty body starts no job and no page

    // The device is known once the job has begun: both passes run on the job's page.
    printer->BeginDoc();
    try {
        HDC dc = printer->Handle();
        const int lx = GetDeviceCaps(dc, LOGPIXELSX), ly = GetDeviceCaps(dc, LOGPIXELSY);
        const int pageWidth = MulDiv(GetDeviceCaps(dc, PHYSICALWIDTH), TwipsPerInch, lx);
        const int pageHeight = MulDiv(GetDeviceCaps(dc, PHYSICALHEIGHT), TwipsPerInch, ly);
        const int x0 = GetDeviceCaps(dc, PHYSICALOFFSETX) + MulDiv(LeftShiftTwips, lx, TwipsPerInch);
        const int y0 = GetDeviceCaps(dc, PHYSICALOFFSETY);
        // The text is laid out within the printable area: measured from where it starts, the
        // rectangle ends before the printable area does, so no line falls off a page's bottom.
        const int printableRight = MulDiv(GetDeviceCaps(dc, HORZRES) - x0, TwipsPerInch, lx);
        const int printableBottom = MulDiv(GetDeviceCaps(dc, VERTRES) - y0, TwipsPerInch, ly) - RectTopTwips;
        const TRect page = Rect(0, 0, pageWidth, pageHeight);
        const TRect format = Rect(RectLeftTwips, RectTopTwips,
                                  std::max(RectLeftTwips + 1, std::min(pageWidth - RightCutTwips, printableRight)),
                                  std::max(RectTopTwips + 1, std::min(pageHeight - RectTopTwips, printableBottom)));

        std::vector<PageRecord> pages;
        int saved = SaveDC(dc);
        SetMapMode(dc, MM_TEXT);
        SetViewportOrgEx(dc, x0, y0, nullptr);
        for (int start = 0; start != -1 && start < textLength;) {
            FORMATRANGE range;
            range.hdc = range.hdcTarget = dc;
            range.rc = format;
            range.rcPage = page;
            range.chrg = {start, -1};
            const int next = static_cast<int>(RE_Text->Perform(EM_FORMATRANGE, 0, reinterpret_cast<LPARAM>(&range)));
            pages.push_back({start, next - 1, range.rc});
            if (next <= start) break;  // nothing more fits: never loop on the same page
            start = next;
        }
        RE_Text->Perform(EM_FORMATRANGE, 0, 0);
        RestoreDC(dc, saved);

        dc = printer->Handle();
        saved = SaveDC(dc);
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) printer->NewPage();
            SetViewportOrgEx(dc, x0, y0, nullptr);
            FORMATRANGE range;
            range.hdc = range.hdcTarget = dc;
            range.rc = pages[i].Rect;
            range.rcPage = page;
            range.chrg = {pages[i].First, pages[i].Last};
            RE_Text->Perform(EM_FORMATRANGE, 1, reinterpret_cast<LPARAM>(&range));
        }
        RestoreDC(dc, saved);
        printer->EndDoc();
        // Nothing goes unsaid: a job that became a file says which.
        SetStatus(sbProgress, (printer->ToFile() ? "已打印到文件：" : "已发送到打印机：") + printer->Destination());
    } catch (...) {
        printer->Abort();
        RE_Text->Perform(EM_FORMATRANGE, 0, 0);
        throw;
    }
    RE_Text->Perform(EM_FORMATRANGE, 0, 0);
}
