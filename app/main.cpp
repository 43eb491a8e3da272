// The program's start block: initialise the application with the main window kept hidden, then run
// the message loop. The windows it creates before the loop (main window, log-in) join here as they
// are built.
#include "platform/core/ProgramDir.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Mossbrook");
    // The program keeps every file in its own folder; the main window hides to the tray, so closing
    // the last window does not end the program.
    SetProgramDir("");
    QApplication::setQuitOnLastWindowClosed(false);
    return QApplication::exec();
}
