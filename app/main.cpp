// The program's start block: the application starts with the main window kept hidden, the main
// window is created (paths, settings, theme), then the log-in window, whose creation runs the whole
// log-in before the message loop; the loop then runs until an exit command ends the program.
#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "platform/core/ProgramDir.h"
#include "platform/ui/Application.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The windows place and shape themselves, which a Wayland session does not allow: ask for X11
    // (XWayland) there unless the user chose a platform.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    QApplication::setApplicationName("Mossbrook");
    // The main window hides to the tray, so closing the last window does not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    SetProgramDir("");

    Application->Initialize();
    Application->ShowMainForm = false;
    Application->CreateForm(Fm_Main);
    new TFM_Login(Application);
    Application->Run();
    return 0;
}
