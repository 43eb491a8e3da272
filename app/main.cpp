// The program: Qt set up for the desktop, the start block (the main window, then the log-in), and
// the message loop until an exit command ends the program.
#include "app/Icons.h"
#include "app/Startup.h"
#include "platform/core/ProgramDir.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/desktop/DisplayPlatform.h"
#include "platform/ui/desktop/Session.h"
#include "skin/controls/ShellFolder.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char **argv)
{
    PrepareDisplay();
    QApplication application(argc, argv);
    QApplication::setApplicationName("Mossbrook");
    // The main window hides to the tray, so closing the last window does not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    Application->SetIcon(ProgramIcon());
    // Every text of the program is Chinese; Qt's own dialogs and edit menus follow it.
    QTranslator qtTexts;
    if (qtTexts.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    SetProgramDir("");

    ShellFolderStart();  // the process-wide desktop folder lives as long as the program
    Application->Initialize();
    WatchSessionEnd();  // a log-out runs the main window's closing steps
    const bool started = StartProgram();
    if (started)
        Application->Run();
    ShellFolderFinish();
    return started ? 0 : 1;
}
