// The start-with-Windows entries: first use creates the choice switched off, switching on writes the
// program's autostart entry and switching off removes it, also when it was never there.
#include "app/Reg.h"
#include "platform/core/SysUtils.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Each test gets its own temporary folder, and TearDown sets both registry folders back to empty
// strings.
class RegTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // The registry's writes go under "config" and the desktop entry under "autostart", both
        // inside this test's folder.
        SetRegistryFolders(FDir.filePath("config").toStdString(), FDir.filePath("autostart").toStdString());
    }
    void TearDown() override { SetRegistryFolders("", ""); }

    // The autostart file that switching on creates and switching off removes.
    std::string Entry() const { return FDir.filePath("autostart/Mossbrook.desktop").toStdString(); }
    static std::string BootValue()
    {
        TRegistry registry;
        registry.RootKey = HKEY_LOCAL_MACHINE;
        // Opening with false does not create the key, so a missing key reads as "<no key>" and can
        // be told apart from a stored "0".
        return registry.OpenKey("\\software\\Mossbrook Boot", false) ? registry.ReadString("AutoRun") : "<no key>";
    }

    QTemporaryDir FDir;
};

TEST_F(RegTest, FirstUseCreatesTheKeySwitchedOff)
{
    EXPECT_EQ(BootValue(), "<no key>");
    // On first use, GetAutoRun creates the key holding "0".
    EXPECT_FALSE(TReg().GetAutoRun());
    EXPECT_EQ(BootValue(), "0");
}

TEST_F(RegTest, SwitchingOnAndOffWritesBothEntries)
{
    TReg reg;
    reg.AutoRun = false;
    EXPECT_NO_THROW(reg.SetAutoRun()) << "removing a run value that was never there";
    EXPECT_FALSE(FileExists(Entry()));

    reg.AutoRun = true;
    reg.SetAutoRun();
    EXPECT_EQ(BootValue(), "1");
    EXPECT_TRUE(TReg().GetAutoRun());
    ASSERT_TRUE(FileExists(Entry()));
    TRegistry run;
    run.RootKey = HKEY_LOCAL_MACHINE;
    run.OpenKey("\\software\\microsoft\\windows\\CurrentVersion\\run", false);
    // The run value must contain the program's path; a find that returns npos fails this check.
    EXPECT_NE(run.ReadString("Mossbrook").find(ProgramFilePath()), std::string::npos);

    reg.AutoRun = false;
    reg.SetAutoRun();
    EXPECT_EQ(BootValue(), "0");
    EXPECT_FALSE(TReg().GetAutoRun());
    EXPECT_FALSE(FileExists(Entry()));
}
