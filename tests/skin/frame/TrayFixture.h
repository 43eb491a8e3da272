// A framed form that is the application's main form, with a skinned tray icon on it talking to the
// scripted notification area instead of the desktop's.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/desktop/Tray.h"
#include "skin/frame/TrayIcon.h"
#include "tests/skin/frame/FrameFixture.h"

struct TrayFixture : FrameTest {
    TrayScript script;  // before the icon: the icon talks to it
    TbsTrayIcon *tray = nullptr;
    TForm *previousMain = Application->MainForm();
    std::vector<std::string> events;

    void SetUp() override
    {
        FrameTest::SetUp();
        Application->SetMainForm(form);
        tray = new TbsTrayIcon(form);
    }
    void TearDown() override
    {
        Application->Restore();  // a test that left the program in the tray
        Application->SetMainForm(previousMain);
        FrameTest::TearDown();
    }
};
