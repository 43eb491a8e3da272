#include "app/Startup.h"

#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "platform/ui/Application.h"

#include <exception>

bool StartProgram()
{
    Application->ShowMainForm = false;
    try {
        Application->CreateForm(Fm_Main);
        new TFM_Login(Application);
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
