// A program folder of its own for each test (empty note database, no Config.ini), every seam in
// place (clock, dialogs, tray, sound, screen, registry folders), and helpers that start the program
// as its start block does and act as the user.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/gfx/Geometry.h"
#include "platform/media/Sound.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/desktop/Tray.h"

class TControl;
class TForm;
class TbsSkinFrame;
class TFm_Main;
class TFM_Login;
class TTreeNode;

class ProgramFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string &relative) const;  // inside the program folder
    void WriteConfig(const std::string &text);             // Config.ini from UTF-8 text
    // Config.ini naming the built theme `name` (linked into the program folder), followed by
    // `more`; for "" only `more` (the plain look).
    void UseTheme(const std::string &name, const std::string &more = "");
    static std::vector<std::string> EveryLook();  // "" (the plain look), then every theme offered
    // A fresh program folder in `theme` (see UseTheme), started, logged in and its main window up.
    void RestartLoggedInWith(const std::string &theme, const std::string &more = "");
    std::string Config(const char *section, const char *key);  // "<none>" when missing
    void SetDatabasePassword(const std::string &password);
    void SetNow(TDateTime now) { FNow = now; }

    // The start block: the main window, then the log-in window; `user` acts in the modal log-in
    // window (nothing when it does not open).
    void Start(std::function<void(TFM_Login *login)> user = nullptr);
    // The user types `password` over what the password box holds and presses Enter.
    static void TypeAndLogIn(TFM_Login *login, const std::string &password);
    // Starts and logs in by hand with the empty password.
    void StartLoggedIn();

    // Adds an event after the selected one (or as a child of it), with an optional reminder.
    TTreeNode *AddEvent(const std::string &title, bool asChild = false, const std::string &alarmType = "",
                        TDateTime alarmTime = 0, const std::string &alarmDate = "");
    TTreeNode *Node(const std::string &title);  // the first node with this title
    // The main window up and active, as the user finds it after the log-in.
    static void ShowMainWindow();
    // The centre of a node's caption in the tree's client coordinates (the node made visible).
    static TPoint At(TTreeNode *node);
    // The shown nodes drawn with the selection's highlight, as the user sees them.
    static std::vector<TTreeNode *> Highlighted();
    // The user clicks the node (with the right button: opens the tree's pop-up menu there).
    static void ClickNode(TTreeNode *node, Qt::MouseButton button = Qt::LeftButton);
    // The user clicks a stroke of a label's text on the reminder window, which is shaped to its
    // texts once it is up (a click between them passes through the window).
    static void ClickOnText(TControl *label);
    // The user clicks into the selected event's body and types `text` at the end of it.
    static void TypeInBody(const std::string &text);
    // The user clicks a caption button of a window's frame ("minbutton", "closebutton", ...); the
    // main window's when no form is given.
    static void ClickFrameButton(const std::string &name, TForm *form = nullptr, TbsSkinFrame *frame = nullptr);
    // The notification area opens the tray icon's menu, as on the user's right click there.
    static void OpenTrayMenu();
    void Tick();                                 // one reminder tick
    void RunSlideIn();                           // the reminder window's slide-in to its end
    void RunSlideOut();                          // its slide-out until it is gone
    static void Settle();                        // lets released windows go

    QTemporaryDir FDir;
    TDateTime FNow = 0;
    DialogScript dialogs;
    TrayScript tray;
    SoundScript sound;
};
