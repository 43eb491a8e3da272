// Private: the real printer set-up. It offers what the program keeps, nothing more: the printer
// that prints and, for the file printer, the file it writes; "确定" keeps the choice, "取消" not.
#pragma once

#include "platform/ui/dialogs/Dialogs.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The set-up over the framework printer's list, preset from `current`.
class PrinterSetupDialog : public QDialog {
public:
    PrinterSetupDialog(const PrinterChoice &current, QWidget *parent);
    PrinterChoice Chosen() const;  // what the dialog shows now

    void accept() override;  // refuses a file in a folder that does not exist

private:
    void ShowFileRow();  // the file row only with the file printer chosen
    void Browse();

    int FFilePrinter;  // index of the file printer, -1 when there is none
    QComboBox *FPrinters;
    QLabel *FFileLabel;
    QLineEdit *FFile;
    QPushButton *FBrowse;
};

// Shows the set-up modally; false when cancelled (the choice is left as it was).
bool RunPrinterSetup(PrinterChoice &printer);
