#include "app/Startup.h"

#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "appvars/WrenReg.h"
#include "appvars/WrenReg.h"
#include "platform/db/Connection.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/desktop/Tray.h"

#include <exception>

bool StartProgram()
{
    Application->ShowMainForm = false;
    try {
        Application->CreateForm(Fm_Main);
        // A password change cut short leaves its copy of the database behind, perhaps without a
        // password: it goes before anyone logs in.
        RemoveRekeyLeftovers(DBPath);
        new TFM_Login(Application);
        // An automatic log-in leaves the program in the tray; with no notification area to reach it
        // there, the main window waits on the task bar instead.
        if (!Application->Terminated() && !MainWindowShown && !Fm_Main->TI->HostAvailable())
            Fm_Main->HideToTray();
        return true;
    } catch (const std::exception &failure) {
        // A window whose creation failed is gone already; its global must not name it.
        if (!Application->HasForm(Fm_Main))
            Fm_Main = nullptr;
        if (!Application->HasForm(FM_Login))
            FM_Login = nullptr;
        Application->HandleException(Application, failure);
        Application->Terminate();
        return false;
    }
}
