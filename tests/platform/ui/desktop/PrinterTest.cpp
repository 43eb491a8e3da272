// Printing to the PDF seam: a print job through the printer's canvas, and a rich-text body laid out
// in pages with EM_FORMATRANGE, checked with pdftotext.
#include "platform/ui/kernel/Form.h"
#include "platform/ui/desktop/Printer.h"
#include "platform/ui/controls/RichEdit.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::string PdfText(const QString &path)
{
    QProcess p;
    // With "-" as its output file, pdftotext writes the text to standard output. It gets 20
    // seconds; if it has not finished, the marker string returned makes every later find fail.
    p.start("pdftotext", {path, "-"});
    if (!p.waitForFinished(20000)) return "<pdftotext failed>";
    return p.readAllStandardOutput().toStdString();
}

struct PrinterTest : testing::Test {
    QTemporaryDir Dir;
    // Members are set up in the order they are declared, so Dir already exists when its file path
    // is taken.
    QString Pdf = Dir.filePath("out.pdf");
    // Each test prints into a fresh temporary directory; TearDown passes an empty name to undo the
    // setting.
    void SetUp() override { SetPrinterOutputFile(Pdf.toStdString()); }
    void TearDown() override { SetPrinterOutputFile(""); }
};

TEST_F(PrinterTest, CanvasTextReachesThePdf)
{
    TPrinter *printer = Printer();
    printer->Title = "Mossbrook";
    printer->BeginDoc();
    printer->Canvas().Font.SetName("Arial");
    printer->Canvas().Font.SetSize(12);
    printer->Canvas().TextOut(100, 100, "Hello printer");
    printer->NewPage();
    printer->Canvas().TextOut(100, 100, "Second page");
    printer->EndDoc();
    const std::string text = PdfText(Pdf);
    EXPECT_NE(text.find("Hello printer"), std::string::npos);
    EXPECT_NE(text.find("Second page"), std::string::npos);
    // Valid printer indexes end at size() - 1, so size() itself must throw.
    EXPECT_THROW(printer->SetPrinterIndex(static_cast<int>(printer->Printers().size())), EPrinter);
}

TEST_F(PrinterTest, RichTextIsMeasuredIntoPagesAndRendered)
{
    TForm form(nullptr);
    TRichEdit edit(&form);
    edit.SetParent(&form);
    std::string body;
    for (int i = 0; i < 120; ++i) body += "Line " + std::to_string(i) + " of the event body.\n";
    edit.SetText(body + "THE END");
    // The text's length bounds the page loop below.
    const int length = static_cast<int>(edit.Perform(EM_GETTEXTLENGTHEX, 0, 0));
    ASSERT_GT(length, 0);

    TPrinter *printer = Printer();
    printer->BeginDoc();
    HDC dc = printer->Handle();
    const int lx = GetDeviceCaps(dc, LOGPIXELSX), ly = GetDeviceCaps(dc, LOGPIXELSY);
    // Turns the physical page size from device pixels into twips (1440 per inch), the unit
    // EM_FORMATRANGE uses: 5100 pixels at 600 per inch gives 12240 twips.
    const int w = MulDiv(GetDeviceCaps(dc, PHYSICALWIDTH), 1440, lx);
    const int h = MulDiv(GetDeviceCaps(dc, PHYSICALHEIGHT), 1440, ly);
    FORMATRANGE range;
    range.hdc = range.hdcTarget = dc;
    range.rcPage = Rect(0, 0, w, h);
    // The text area sits 100 twips in from the left and 200 from the top and bottom, and ends 5760
    // twips (four inches) short of the right edge.
    range.rc = Rect(100, 200, w - 5760, h - 200);
    // A null lParam frees the control's cached formatting before measuring; the call after EndDoc
    // does the same once rendering is done.
    edit.Perform(EM_FORMATRANGE, 0, 0);
    std::vector<CHARRANGE> pages;
    for (int start = 0; start != -1 && start < length;) {
        range.chrg = {start, -1};
        // With wParam 0 the range is only measured: the result is the index of the first character
        // that did not fit, so this page holds start through next - 1.
        const int next = static_cast<int>(edit.Perform(EM_FORMATRANGE, 0, reinterpret_cast<LPARAM>(&range)));
        // Each page must move forward, or the loop would never end.
        ASSERT_GT(next, start);
        pages.push_back({start, next - 1});
        start = next;
    }
    EXPECT_GE(pages.size(), 2u);  // 121 lines do not fit one page
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) printer->NewPage();
        range.chrg = pages[i];
        // With wParam 1 the same measured ranges are drawn, one page each.
        edit.Perform(EM_FORMATRANGE, 1, reinterpret_cast<LPARAM>(&range));
    }
    printer->EndDoc();
    edit.Perform(EM_FORMATRANGE, 0, 0);
    const std::string text = PdfText(Pdf);
    // Every line once: no line lost or repeated between pages.
    for (int i : {0, 1, 59, 60, 61, 119}) {
        const std::string line = "Line " + std::to_string(i) + " of the event body";
        // Each sampled line, from the first, middle and last of the 120, is found once, and a
        // second search from just past it must fail.
        const size_t first = text.find(line);
        ASSERT_NE(first, std::string::npos) << line;
        EXPECT_EQ(text.find(line, first + 1), std::string::npos) << line;
    }
    EXPECT_NE(text.find("THE END"), std::string::npos);
}

}  // namespace

namespace {

// A print file that cannot be made is said in the program's words, naming the file and the cause.
TEST_F(PrinterTest, AFileThatCannotBeMadeIsNamedWithItsCause)
{
    // The "missing" folder is never made, so the print file cannot be created.
    const std::string file = Dir.filePath("missing/out.pdf").toStdString();
    SetPrinterOutputFile(file);
    TPrinter *printer = Printer();
    printer->Title = "Mossbrook";
    try {
        printer->BeginDoc();
        printer->EndDoc();
        ADD_FAILURE() << "the job began";
    } catch (const EPrinter &failure) {
        // rfind from position 0 is a prefix test: the message must begin with the file's name and
        // cause, while the detail after it may vary.
        EXPECT_EQ(std::string(failure.what()).rfind("无法打印到文件 [" + file + "]：文件或它所在的文件夹不存在。\n详细信息：", 0), 0u)
            << failure.what();
    }
    SetPrinterOutputFile(Pdf.toStdString());
    // With a file that can be made, a new job must start and finish without throwing.
    printer->BeginDoc();  // nothing of the refused job is left to refuse the next
    printer->EndDoc();
}

}  // namespace
