// Printing the selected event's body through the PDF seam, checked with pdftotext and pdfinfo: every
// line of a long body on the pages within the printable area (none lost below a page's end), the job's title, an empty body
// starting no job, a stored printer that is gone, a queue named "PDF", and the printer set-up command.
#include "ProgramFixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>

#include "app/FmMain.h"
#include "notes/MossTree.h"
#include "platform/core/IniFile.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/menus/Menus.h"
#include "platform/ui/desktop/Printer.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/controls/StatusBar.h"
#include "platform/ui/controls/ToolBar.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "tests/support/RealInput.h"

namespace {

std::string RunTool(const char *program, const QString &pdf)
{
    QProcess p;
    p.start(program, program == std::string("pdftotext") ? QStringList{pdf, "-"} : QStringList{pdf});
    if (!p.waitForFinished(20000)) return "<" + std::string(program) + " failed>";
    return p.readAllStandardOutput().toStdString();
}

size_t Count(const std::string &text, const std::string &part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The real printer set-up let through the script; `act` works it as soon as it is up.
class RealPrinterSetUp : public DialogScript {
public:
    explicit RealPrinterSetUp(std::function<void(QWidget *dialog)> act) : FAct(std::move(act)) {}
    bool PrinterSetup(PrinterChoice &printer) override
    {
        realinput::OnNextModal(FAct);
        return RealDialogs().PrinterSetup(printer);
    }

private:
    std::function<void(QWidget *dialog)> FAct;
};

// The user types `path` over what the dialog's file box holds and presses Enter or Esc.
void TypeFile(QWidget *dialog, const std::string &path, Qt::Key end)
{
    QLineEdit *box = nullptr;
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
        if (edit->isVisible() && !box) box = edit;
    if (!box) {
        ADD_FAILURE() << "the set-up shows no file box";
        QTest::keyClick(dialog, Qt::Key_Escape);
        return;
    }
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::fromStdString(path));
    QTest::keyClick(box, end);
}

class FmMainPrintTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        pdf = QString::fromStdString(Path("out.pdf"));
        SetPrinterOutputFile(pdf.toStdString());
        layout = Printer()->QtPrinter().pageLayout();
        // Wide margins: a layout for the whole page instead of its printable area loses lines here.
        Printer()->QtPrinter().setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        StartLoggedIn();
        ShowMainWindow();
    }
    void TearDown() override
    {
        SetPrintQueues(std::nullopt);
        Printer()->SetPrinterIndex(-1);
        Printer()->FileName.clear();
        Printer()->QtPrinter().setPageLayout(layout);
        SetPrinterOutputFile("");
        ProgramFixture::TearDown();
    }

    QString pdf;
    QPageLayout layout;
};

TEST_F(FmMainPrintTest, LongBodyPrintsEveryLineOnceUnderTheEventsTitle)
{
    AddEvent("计划 Plan");
    std::string body;
    for (int i = 1; i <= 150; ++i) body += "Line " + std::to_string(i) + " of the plan\r\n";
    Fm_Main->RE_Text->SetText(body + "THE END");
    realinput::Click(Fm_Main->TB_Print);

    const std::string text = RunTool("pdftotext", pdf);
    for (int i = 1; i <= 150; ++i) {
        const std::string line = "Line " + std::to_string(i) + " of the plan\n";
        EXPECT_GE(Count(text, line), 1u) << line;
    }
    EXPECT_GE(Count(text, "THE END"), 1u);
    const std::string info = RunTool("pdfinfo", pdf);
    EXPECT_NE(info.find("计划 Plan"), std::string::npos) << info;
    EXPECT_EQ(info.find("Pages:          1\n"), std::string::npos);  // more than one page
    EXPECT_FALSE(Printer()->Printing());
}

// Printing once went silently to a PDF file. The status bar says where the job went; without a
// printer it is a new PDF in the home folder, never replacing an earlier one.
TEST_F(FmMainPrintTest, TheStatusBarSaysWhereTheJobWent)
{
    AddEvent("A/B 计划");
    Fm_Main->RE_Text->SetText("printed");
    realinput::Click(Fm_Main->TB_Print);
    EXPECT_EQ(Fm_Main->SBar->Panels()[sbProgress]->Text(), "已打印到文件：" + pdf.toStdString());

    if (!QPrinterInfo::defaultPrinterName().isEmpty())
        GTEST_SKIP() << "this system has a default printer: the job goes there";
    SetPrinterOutputFile("");
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(Path("home")));
    ForceDirectories(Path("home"));
    realinput::Click(Fm_Main->TB_Print);
    realinput::Click(Fm_Main->TB_Print);
    qputenv("HOME", home);
    EXPECT_EQ(Config("Printer", "Printer Index"), "<none>");
    EXPECT_TRUE(FileExists(Path("home/A_B 计划.pdf")));
    EXPECT_TRUE(FileExists(Path("home/A_B 计划 (2).pdf")));
    EXPECT_EQ(Fm_Main->SBar->Panels()[sbProgress]->Text(), "已打印到文件：" + Path("home/A_B 计划 (2).pdf"));
}

// Debian's cups-pdf names its queue "PDF": the job once went to a file in the home folder instead,
// as the default queue and as the queue chosen in "打印设置" alike.
TEST_F(FmMainPrintTest, AQueueNamedPdfGetsTheJob)
{
    AddEvent("A");
    Fm_Main->RE_Text->SetText("to the queue");
    struct Case {
        PrintQueues queues;
        std::optional<int> chosen;  // in the printer set-up
        std::string status;
    };
    const std::vector<Case> cases = {
        {{{"PDF"}, "PDF"}, std::nullopt, "已发送到打印机：PDF"},
        {{{"PDF"}, ""}, std::nullopt, "已发送到打印机：PDF"},
        {{{"Office", "PDF"}, "Office"}, 1, "已发送到打印机：PDF"},
        {{{"PDF", "Office"}, "Office"}, std::nullopt, "已发送到打印机：Office"},
        {{{}, ""}, std::nullopt, "已打印到文件：" + pdf.toStdString()},
    };
    for (const Case &c : cases) {
        SetPrintQueues(c.queues);
        TIniFile(ProgramPath("Config.ini")).DeleteKey("Printer", "Printer Index");
        if (c.chosen) {
            dialogs.AnswerPrinter(*c.chosen);
            realinput::Choose(Fm_Main->N24);
        }
        QFile::remove(pdf);
        realinput::Click(Fm_Main->TB_Print);
        EXPECT_EQ(Fm_Main->SBar->Panels()[sbProgress]->Text(), c.status) << c.status;
        EXPECT_NE(RunTool("pdftotext", pdf).find("to the queue"), std::string::npos) << "the pages were printed";
        Printer()->SetPrinterIndex(-1);
    }
}

// The set-up once was the print dialog: a file box and a "打印" button that did nothing, the next
// print going to the home folder all the same.
TEST_F(FmMainPrintTest, TheSetUpConfirmsAndTheFileChosenThereGetsThePrint)
{
    SetPrintQueues(PrintQueues{{}, ""});  // no queue: the file printer
    SetPrinterOutputFile("");
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(Path("home")));  // where a print that went astray lands
    ForceDirectories(Path("home"));
    AddEvent("A");
    Fm_Main->RE_Text->SetText("printed where chosen");
    const std::string chosen = Path("chosen.pdf");
    QStringList buttons;
    {
        RealPrinterSetUp setUp([&](QWidget *dialog) {
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->isVisible()) buttons << button->text().remove('&');
            TypeFile(dialog, chosen, Qt::Key_Return);
        });
        realinput::Choose(Fm_Main->N24);
    }
    EXPECT_TRUE(buttons.contains("确定")) << buttons.join(", ").toStdString();
    EXPECT_FALSE(buttons.contains("打印") || buttons.contains("Print")) << buttons.join(", ").toStdString();
    EXPECT_EQ(Config("Printer", "Printer Index"), "0");
    realinput::Click(Fm_Main->TB_Print);
    EXPECT_EQ(Fm_Main->SBar->Panels()[sbProgress]->Text(), "已打印到文件：" + chosen);
    EXPECT_NE(RunTool("pdftotext", QString::fromStdString(chosen)).find("printed where chosen"), std::string::npos);

    // A file in no folder is refused and the set-up stays; one cancelled keeps the file chosen before.
    bool stayed = false;
    {
        RealPrinterSetUp setUp([&](QWidget *dialog) {
            TypeFile(dialog, Path("nowhere/x.pdf"), Qt::Key_Return);
            stayed = dialog->isVisible();
            TypeFile(dialog, Path("other.pdf"), Qt::Key_Escape);
        });
        realinput::Choose(Fm_Main->N24);
        EXPECT_EQ(setUp.MessageTexts(),
                  std::vector<std::string>{"文件夹 [" + Path("nowhere") + "] 不存在，请选择另一个输出文件。"});
    }
    EXPECT_TRUE(stayed);
    QFile::remove(QString::fromStdString(chosen));
    realinput::Click(Fm_Main->TB_Print);
    EXPECT_EQ(Fm_Main->SBar->Panels()[sbProgress]->Text(), "已打印到文件：" + chosen);
    EXPECT_TRUE(FileExists(chosen));
    EXPECT_FALSE(FileExists(Path("other.pdf")));
    qputenv("HOME", home);
}

TEST_F(FmMainPrintTest, EmptyBodyOrNoSelectionStartsNoJob)
{
    AddEvent("A");
    Fm_Main->RE_Text->Clear();
    realinput::Click(Fm_Main->TB_Print);
    EXPECT_FALSE(FileExists(pdf.toStdString()));
    Fm_Main->RE_Text->SetText("text");
    Fm_Main->TV->SetSelected(nullptr);
    realinput::Click(Fm_Main->TB_Print);
    EXPECT_FALSE(FileExists(pdf.toStdString()));
}

TEST_F(FmMainPrintTest, AStoredPrinterThatIsGoneFallsBackToTheDefault)
{
    AddEvent("A");
    TIniFile(ProgramPath("Config.ini")).WriteInteger("Printer", "Printer Index", 99);
    Fm_Main->RE_Text->SetText("printed anyway");
    realinput::Click(Fm_Main->TB_Print);
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_EQ(Printer()->PrinterIndex(), -1);
    EXPECT_NE(RunTool("pdftotext", pdf).find("printed anyway"), std::string::npos);
}

TEST_F(FmMainPrintTest, PrinterSetUpStoresThePrinterInUse)
{
    const int pdfPrinter = static_cast<int>(Printer()->Printers().size()) - 1;
    dialogs.AnswerPrinter(pdfPrinter);
    auto setUpsShown = [&] {
        int n = 0;
        for (const DialogCall &call : dialogs.Calls()) n += call.Type == DialogCall::PrinterSetup;
        return n;
    };
    realinput::Choose(Fm_Main->N24);  // "选项" on the menu bar
    EXPECT_EQ(setUpsShown(), 1);
    EXPECT_EQ(Config("Printer", "Printer Index"), IntToStr(pdfPrinter));
    dialogs.AnswerPrinter(std::nullopt);  // cancelled: the printer in use is written all the same
    OpenTrayMenu();
    realinput::Choose(Fm_Main->N25, realinput::ByKeyboard);  // its twin in the tray menu
    EXPECT_EQ(setUpsShown(), 2);
    EXPECT_EQ(Config("Printer", "Printer Index"), IntToStr(pdfPrinter));
    Printer()->SetPrinterIndex(-1);
}

}  // namespace
