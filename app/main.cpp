// The program: Qt set up for the desktop, the start block (the main window, then the log-in), and
// the message loop until an exit command ends the program.
#include "app/Icons.h"
#include "app/Startup.h"
#include "platform/core/ProgramDir.h"
#include "platform/ui/Application.h"

#include <QApplication>

int main(int argc, char **argv)
{
    PreferX11Platform();  // skinned windows place and shape themselves: XWayland under Wayland
    QApplication application(argc, argv);
    QApplication::setApplicationName("Mossbrook");
    // The main window hides to the tray, so closing the last window does not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(ProgramIcon());
    SetProgramDir("");

    Application->Initialize();
    if (!StartProgram())
        return 1;
    Application->Run();
    return 0;
}
