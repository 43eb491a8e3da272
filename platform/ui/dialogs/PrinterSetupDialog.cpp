/*
 * Builds the modal printer set-up over the framework printer's list. The file printer's row gets a
 * fixed label, and the file row is shown only while that printer is chosen. RunPrinterSetup opens
 * the dialog over the active window and copies Chosen into the caller's PrinterChoice only on
 * acceptance; a cancel leaves it unchanged. The accept override keeps the dialog open while the
 * file's folder does not exist. Chosen reports a file name only for the file printer and resolves
 * relative names against the home folder.
 */
#include "platform/ui/dialogs/PrinterSetupDialog_p.h"

#include "platform/ui/desktop/Printer.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A file named without a folder goes where the printer's own PDF files go: the home folder.
QString AbsoluteFile(const QString &typed)
{
    // Empty text stays empty, so the choice keeps an empty FileName. An absolute path comes back
    // unchanged, while "out.pdf" becomes that name in the home folder.
    return typed.isEmpty() ? typed : QDir::home().absoluteFilePath(typed);
}

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(const PrinterChoice &current, QWidget *parent)
    : QDialog(parent), FFilePrinter(Printer()->FilePrinterIndex())
{
    setWindowTitle(QStringLiteral("打印设置"));
    FPrinters = new QComboBox(this);
    const std::vector<std::string> printers = Printer()->Printers();
    for (size_t i = 0; i < printers.size(); ++i)
        FPrinters->addItem(static_cast<int>(i) == FFilePrinter ? QStringLiteral("PDF 文件")
                                                               : QString::fromStdString(printers[i]));
    // An index out of range, including -1, falls back to the default printer.
    const int index = current.Index >= 0 && current.Index < FPrinters->count() ? current.Index
                                                                               : Printer()->DefaultPrinterIndex();
    FPrinters->setCurrentIndex(index);

    FFileLabel = new QLabel(QStringLiteral("输出文件(&F)："), this);
    FFile = new QLineEdit(QString::fromStdString(current.FileName), this);
    FFile->setPlaceholderText(QStringLiteral("主文件夹中以事件标题命名的 PDF 文件"));
    FFile->setMinimumWidth(320);
    FFileLabel->setBuddy(FFile);
    FBrowse = new QPushButton(QStringLiteral("浏览(&B)..."), this);
    // This keeps Browse from becoming the default button, so Enter goes to "确定", which is made the
    // default below.
    FBrowse->setAutoDefault(false);

    auto *printerLabel = new QLabel(QStringLiteral("打印机(&P)："), this);
    printerLabel->setBuddy(FPrinters);
    auto *rows = new QGridLayout;
    rows->addWidget(printerLabel, 0, 0);
    rows->addWidget(FPrinters, 0, 1, 1, 2);
    rows->addWidget(FFileLabel, 1, 0);
    rows->addWidget(FFile, 1, 1);
    rows->addWidget(FBrowse, 1, 2);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FPrinters, &QComboBox::currentIndexChanged, this, [this] { ShowFileRow(); });
    connect(FBrowse, &QPushButton::clicked, this, [this] { Browse(); });
    // It runs once here for the preset printer; after that the signal above keeps the row in step.
    ShowFileRow();
}

void PrinterSetupDialog::ShowFileRow()
{
    const bool file = FPrinters->currentIndex() == FFilePrinter;
    FFileLabel->setVisible(file);
    FFile->setVisible(file);
    FBrowse->setVisible(file);
}

void PrinterSetupDialog::Browse()
{
    // With no name typed, browsing starts in the home folder; otherwise it starts at the typed
    // name, resolved like Chosen resolves it.
    const QString start = FFile->text().isEmpty() ? QDir::homePath() : AbsoluteFile(FFile->text());
    const QString chosen =
        QFileDialog::getSaveFileName(this, QStringLiteral("输出文件"), start, QStringLiteral("PDF 文件 (*.pdf)"));
    if (!chosen.isEmpty()) FFile->setText(chosen);
}

PrinterChoice PrinterSetupDialog::Chosen() const
{
    PrinterChoice choice;
    choice.Index = FPrinters->currentIndex();
    // The text is trimmed first, so a field holding only spaces gives an empty FileName.
    if (choice.Index == FFilePrinter) choice.FileName = AbsoluteFile(FFile->text().trimmed()).toStdString();
    return choice;
}

void PrinterSetupDialog::accept()
{
    const PrinterChoice choice = Chosen();
    // Only a named file is checked. Its folder is the parent of the resolved path.
    if (!choice.FileName.empty()) {
        const QString folder = QFileInfo(QString::fromStdString(choice.FileName)).absolutePath();
        if (!QFileInfo(folder).isDir()) {
            MessageDlg("文件夹 [" + folder.toStdString() + "] 不存在，请选择另一个输出文件。", mtWarning, {mbOK});
            FFile->setFocus();
            // Returning before QDialog::accept leaves the dialog open, with focus on the field to
            // correct.
            return;
        }
    }
    QDialog::accept();
}

bool RunPrinterSetup(PrinterChoice &printer)
{
    PrinterSetupDialog dialog(printer, QApplication::activeWindow());
    // exec blocks; closing the window or pressing "取消" gives Rejected.
    if (dialog.exec() != QDialog::Accepted) return false;
    printer = dialog.Chosen();
    return true;
}
