// The program's start block: the application starts with the main window kept hidden, the main
// window is created (paths, settings, theme), then the log-in window, whose creation runs the whole
// log-in before the message loop; the loop then runs until an exit command ends the program.
#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "app/Icons.h"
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
    Application->ShowMainForm = false;
    Application->CreateForm(Fm_Main);
    new TFM_Login(Application);
    Application->Run();
    return 0;
}
