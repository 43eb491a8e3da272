/*
 * Checks the registry emulation, which keeps keys and values under a settings folder and turns
 * values written under the Windows Run key into desktop autostart entries in a second folder. Key
 * paths match without regard to case. An entry's Exec line quotes paths that contain blanks and
 * wraps those holding characters such as '%' or '$' in an sh -c call. The entries are also checked
 * with desktop-file-validate and started with gio. Each test points both folders into a temporary
 * directory and resets them to empty at its end.
 */
#include "TempDir.h"
#include "platform/core/Registry.h"
#include "platform/core/Stream.h"
#include "platform/core/SysUtils.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QThread>

#include <vector>

TEST(Registry, KeysAndValuesPersistAndTheRunKeyIsAnAutostartEntry)
{
    TempDir dir;
    SetRegistryFolders(dir.Path("config"), dir.Path("autostart"));
    TRegistry reg;
    reg.RootKey = HKEY_LOCAL_MACHINE;
    // Without the create flag, opening a key that does not exist yet fails; the next call, with
    // the flag set, makes it.
    EXPECT_FALSE(reg.OpenKey("\\software\\Mossbrook Boot", false));
    ASSERT_TRUE(reg.OpenKey("\\software\\Mossbrook Boot", true));
    reg.WriteString("AutoRun", "1");
    TRegistry other;
    other.RootKey = HKEY_LOCAL_MACHINE;
    // A second object reaches the same key through a path in other letter case and sees the value,
    // so the value is not kept in the first object alone.
    ASSERT_TRUE(other.OpenKey("\\SOFTWARE\\mossbrook boot", false));
    EXPECT_EQ(other.ReadString("AutoRun"), "1");

    reg.OpenKey("\\software\\microsoft\\windows\\CurrentVersion\\run", true);
    reg.WriteString("Mossbrook", "/opt/Mossbrook/mossbrook");
    // The value name Mossbrook under the Run key becomes the file Mossbrook.desktop, whose Exec
    // line holds the program path, while ReadString still gives the path back as written.
    std::string entry = ReadFileBytes(dir.Path("autostart/Mossbrook.desktop"));
    EXPECT_NE(entry.find("Exec=/opt/Mossbrook/mossbrook"), std::string::npos);
    EXPECT_EQ(reg.ReadString("Mossbrook"), "/opt/Mossbrook/mossbrook");
    EXPECT_TRUE(reg.DeleteValue("Mossbrook"));
    EXPECT_FALSE(reg.DeleteValue("Mossbrook"));  // deleting an absent value is harmless
    // Deleting the value also removes its autostart file.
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
    // A path with blanks is only put in double quotes; one with '%' or '$' becomes an sh -c call
    // that passes the path as $0, with '%' doubled and '$' escaped; non-ASCII letters are written
    // as they stand.
    const std::vector<Case> cases = {
        {"/home/a/My Apps/mossbrook", "Exec=\"/home/a/My Apps/mossbrook\"\n"},
        {"/opt/100%/$x/mossbrook", "Exec=sh -c \"exec \\\\\"\\\\$0\\\\\"\" \"/opt/100%%/\\\\$x/mossbrook\"\n"},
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

// GLib's launcher once refused an entry for a folder named with '%' ("Unable to load application
// information"): it looks for the Exec line's program before it reads "%%" as "%".
TEST(Registry, TheAutostartEntryStartsAProgramInAFolderOfAnyName)
{
    TempDir dir;
    SetRegistryFolders(dir.Path("config"), dir.Path("autostart"));
    TRegistry run;
    run.RootKey = HKEY_LOCAL_MACHINE;
    run.OpenKey("\\software\\microsoft\\windows\\CurrentVersion\\run", true);
    // Folder names mixing '%', a field code such as %u, shell quote and escape characters, '=', a
    // backslash and blanks.
    const std::vector<std::string> folders = {"100%", "100% 备忘 %u $x `q` \"d\" 'e' a=b\\c", "My Apps"};
    for (const std::string &folder : folders) {
        const std::string program = dir.Path(folder + "/mossbrook");
        const std::string marker = dir.Path("started");
        ForceDirectories(dir.Path(folder));
        // The script writes its own path, $0, into the marker file, so the test sees both that it
        // started and the exact path it was started under.
        WriteFileAtomically(program, "#!/bin/sh\nprintf '%s\\n' \"$0\" > '" + marker + "'\n");
        QFile::setPermissions(QString::fromStdString(program), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Removed before each launch so that a marker left by the previous folder cannot make this
        // one pass.
        DeleteFile(marker);
        run.WriteString("Mossbrook", program);
        EXPECT_EQ(run.ReadString("Mossbrook"), program);

        const QString entry = QString::fromStdString(dir.Path("autostart/Mossbrook.desktop"));
        QProcess validate;
        // The entry counts as valid only if desktop-file-validate exits with 0 and prints nothing.
        validate.start("desktop-file-validate", {entry});
        ASSERT_TRUE(validate.waitForFinished(20000)) << "desktop-file-validate is needed (scripts/setup installs it)";
        EXPECT_EQ(validate.exitCode(), 0) << folder;
        EXPECT_EQ(validate.readAll().toStdString(), "") << folder;

        QProcess launch;
        launch.start("gio", {"launch", entry});
        ASSERT_TRUE(launch.waitForFinished(20000)) << "gio is needed (scripts/setup installs it)";
        EXPECT_EQ(launch.exitCode(), 0) << folder << ": " << launch.readAllStandardError().toStdString();
        // The script may still be running when gio returns, so the marker is polled for up to 100
        // × 50 ms, five seconds in all.
        for (int i = 0; i < 100 && !FileExists(marker); ++i)
            QThread::msleep(50);
        ASSERT_TRUE(FileExists(marker)) << folder << ": the program did not start";
        EXPECT_EQ(ReadFileBytes(marker), program + "\n") << folder;
    }
    SetRegistryFolders("", "");
}

TEST(Registry, ARefusedAutostartEntryNamesItsFileAndTheCause)
{
    TempDir dir;
    SetRegistryFolders(dir.Path("config"), dir.Path("autostart"));
    ASSERT_TRUE(ForceDirectories(dir.Path("autostart/Mossbrook.desktop")));  // a folder in its place
    TRegistry reg;
    reg.RootKey = HKEY_LOCAL_MACHINE;
    ASSERT_TRUE(reg.OpenKey("\\software\\microsoft\\windows\\CurrentVersion\\run", true));
    try {
        reg.WriteString("Mossbrook", "/opt/Mossbrook/mossbrook");
        ADD_FAILURE() << "the entry was written";
    } catch (const ERegistryException &failure) {
        // The message names the entry's file in brackets, gives the cause in words, then adds the
        // system's own text.
        EXPECT_EQ(std::string(failure.what()), "无法写入文件 [" + dir.Path("autostart/Mossbrook.desktop") +
                                                   "]：这是一个文件夹，不是文件。\n详细信息：Is a directory");
    }
    // A settings folder that cannot be made (a file stands where a folder of its path belongs).
    WriteFileAtomically(dir.Path("file"), "x");
    // The file named file now stands where a folder of the settings path belongs, so making a key
    // there must fail.
    SetRegistryFolders(dir.Path("file/config"), dir.Path("autostart"));
    try {
        reg.OpenKey("\\software\\Mossbrook Boot", true);
        ADD_FAILURE() << "the key was made";
    } catch (const ERegistryException &failure) {
        // Only the start of the message is checked, and the bracketed path only as a prefix, so
        // the folder it names may lie further down under the given path.
        EXPECT_EQ(std::string(failure.what()).rfind("无法创建文件夹 [" + dir.Path("file/config"), 0), 0u) << failure.what();
        EXPECT_NE(std::string(failure.what()).find("]：路径中有一段不是文件夹。\n详细信息：Not a directory"), std::string::npos)
            << failure.what();
    }
    SetRegistryFolders("", "");
}
