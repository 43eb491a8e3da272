#include "TempDir.h"
#include "platform/core/Registry.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Registry, KeysAndValuesPersistAndTheRunKeyIsAnAutostartEntry)
{
    TempDir dir;
    SetRegistryFolders(dir.Path("config"), dir.Path("autostart"));
    TRegistry reg;
    reg.RootKey = HKEY_LOCAL_MACHINE;
    EXPECT_FALSE(reg.OpenKey("\\software\\Mossbrook Boot", false));
    ASSERT_TRUE(reg.OpenKey("\\software\\Mossbrook Boot", true));
    reg.WriteString("AutoRun", "1");
    TRegistry other;
    other.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(other.OpenKey("\\SOFTWARE\\mossbrook boot", false));
    EXPECT_EQ(other.ReadString("AutoRun"), "1");

    reg.OpenKey("\\software\\microsoft\\windows\\CurrentVersion\\run", true);
    reg.WriteString("Mossbrook", "/opt/Mossbrook/mossbrook");
    std::string entry = ReadFileBytes(dir.Path("autostart/Mossbrook.desktop"));
    EXPECT_NE(entry.find("Exec=/opt/Mossbrook/mossbrook"), std::string::npos);
    EXPECT_EQ(reg.ReadString("Mossbrook"), "/opt/Mossbrook/mossbrook");
    EXPECT_TRUE(reg.DeleteValue("Mossbrook"));
    EXPECT_FALSE(reg.DeleteValue("Mossbrook"));  // deleting an absent value is harmless
    EXPECT_FALSE(FileExists(dir.Path("autostart/Mossbrook.desktop")));
    SetRegistryFolders("", "");
}

TEST(Registry, AProgramPathWithBlanksIsQuotedInTheAutostartEntry)
{
    TempDir dir;
    SetRegistryFolders(dir.Path("config"), dir.Path("autostart"));
    TRegistry run;
    run.RootKey = HKEY_LOCAL_MACHINE;
    run.OpenKey("\\software\\microsoft\\windows\\CurrentVersion\\run", true);
    struct Case {
        std::string program, exec;
    };
    const std::vector<Case> cases = {
        {"/home/a/My Apps/mossbrook", "Exec=\"/home/a/My Apps/mossbrook\"\n"},
        {"/opt/100%/$x/mossbrook", "Exec=\"/opt/100%%/\\\\$x/mossbrook\"\n"},
        {"/home/用户/mossbrook", "Exec=/home/用户/mossbrook\n"},
    };
    for (const Case &c : cases) {
        run.WriteString("Mossbrook", c.program);
        std::string entry = ReadFileBytes(dir.Path("autostart/Mossbrook.desktop"));
        EXPECT_NE(entry.find(c.exec), std::string::npos) << entry;
        EXPECT_EQ(run.ReadString("Mossbrook"), c.program);
    }
    SetRegistryFolders("", "");
}
