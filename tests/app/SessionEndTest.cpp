// A log-out, a closed terminal or Ctrl+C there ends the program: the signal runs the main window's
// closing steps without a question, saving the typed text, also with the exit password on.
#include "ProgramFixture.h"

#include "app/FmMain.h"
#include "notes/MossTree.h"
#include "platform/core/Stream.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/controls/RichEdit.h"
#include "platform/ui/desktop/Session.h"
#include "platform/ui/controls/TreeViewControl.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>

namespace {

class SessionEndTest : public ProgramFixture {
protected:
    std::string StoredBody(int id)
    {
        struct Body : TEditorLines {
            std::string text;
            void Clear() override { text.clear(); }
            void LoadFromStream(TStream &s) override { text = s.ReadAll(); }
        } body;
        GetNodeTree().GetNode(id, body);
        return body.text;
    }
};

class SessionSignalTest : public SessionEndTest, public testing::WithParamInterface<int> {};

}  // namespace

TEST_P(SessionSignalTest, TheSignalSavesTheTypedTextAndEndsWithoutAsking)
{
    WriteConfig("[Setting]\r\nIsPS=1\r\nPS=6162630D0A\r\n");  // the exit password cannot be asked now
    StartLoggedIn();
    const int id = AddEvent("A")->Data;
    Fm_Main->RE_Text->SetText("typed before the log-out");
    Fm_Main->RE_Text->SetModified(true);
    dialogs.Clear();

    WatchSessionEnd();
    std::raise(GetParam());
    for (int i = 0; i < 100 && !Application->Terminated(); ++i)
        QCoreApplication::processEvents();

    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(dialogs.MessageTexts().empty());
    EXPECT_NE(StoredBody(id).find("typed before the log-out"), std::string::npos);
    EXPECT_EQ(Config("Form", "MAX"), "0");  // the closing steps ran: the bounds are written
}

INSTANTIATE_TEST_SUITE_P(EndingSignals, SessionSignalTest, testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT),
                         [](const testing::TestParamInfo<int> &info) { return std::string(sigabbrev_np(info.param)); });

TEST_F(SessionEndTest, AFailureWhileClosingGoesToTheLogAndTheProgramStillEnds)
{
    StartLoggedIn();
    const int id = AddEvent("A")->Data;
    Fm_Main->RE_Text->SetText("typed");
    Fm_Main->RE_Text->SetModified(true);
    QDir().mkpath(QString::fromStdString(Path("Config.ini.tmp/in-the-way")));  // the settings cannot be written
    dialogs.Clear();

    EndSession();

    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(dialogs.MessageTexts().empty()) << "an error box would keep the program from ending";
    EXPECT_NE(StoredBody(id).find("typed"), std::string::npos);
}
