// The start block when the settings file cannot be written: the cause is shown and the program
// ends, where it used to abort with an uncaught error.
#include "ProgramFixture.h"

#include "app/FmLogin.h"
#include "app/FmMain.h"
#include "app/Startup.h"
#include "platform/core/ProgramDir.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/kernel/Application.h"

#include <QDir>

namespace {

class StartupTest : public ProgramFixture {};

TEST_F(StartupTest, AnUnwritableSettingsFileIsReportedAndEndsTheProgram)
{
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(ProgramPath("Config.ini"))));  // a folder in its place
    bool asked = false;
    Application->ModalRunner = [&](TForm *) { asked = true; };
    EXPECT_FALSE(StartProgram());
    Application->ModalRunner = nullptr;
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"Unable to write to " + ProgramPath("Config.ini") + "."});
    EXPECT_EQ(dialogs.LastMessage().Icon, DialogIcon::Error);
    EXPECT_EQ(Fm_Main, nullptr);
    EXPECT_EQ(FM_Login, nullptr);
    EXPECT_FALSE(asked);  // no log-in window for a program that cannot start
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(StartupTest, LeftOverPasswordChangeCopiesGoBeforeTheLogIn)
{
    // A change cut short by a crash: perhaps the database without its password.
    const std::string copy = ProgramPath("DB\\Mossbrook.mdb") + ".rekey";
    WriteFileAtomically(copy, "copy");
    WriteFileAtomically(copy + "-journal", "journal");
    bool goneAtLogIn = false;
    Start([&](TFM_Login *login) {
        goneAtLogIn = !FileExists(copy) && !FileExists(copy + "-journal");
        TypeAndLogIn(login, "");
    });
    EXPECT_TRUE(goneAtLogIn);
    EXPECT_TRUE(LoggedIn);
}

}  // namespace
