// Item-identifier lists over plain buffers, the folder chain's absolute lists and levels, and the
// desktop folder found through the freedesktop user-dirs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "skin/controls/ShellFolder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A list from item payloads: each item is its 2-byte count, then the payload; then the terminator.
Bytes List(std::initializer_list<Bytes> items)
{
    // Each count covers its own two bytes and is written low byte first: payload {1, 2, 3} gives
    // 5, 0, 1, 2, 3; an empty list is just the terminator 0, 0.
    Bytes out;
    for (const Bytes &item : items) {
        const std::size_t count = item.size() + 2;
        out.push_back(std::uint8_t(count & 0xff));
        out.push_back(std::uint8_t(count >> 8));
        out.insert(out.end(), item.begin(), item.end());
    }
    out.insert(out.end(), {0, 0});
    return out;
}

// PidlSize includes the two-byte terminator, since the test expects it to equal the whole buffer's
// size.
Bytes Read(PItemIDList p) { return Bytes(p, p + PidlSize(p)); }

TEST(ShellFolder, SizeCopyAndConcatOverATableOfLists)
{
    // A 300-byte payload gives a count of 302, written as bytes 0x2E, 0x01.
    const Bytes big(300, 0x5a);  // a count above 255 needs both bytes of the count
    const std::vector<Bytes> lists = {List({}), List({{1}}), List({{1, 2, 3}, {4}}), List({big, {9, 9}})};
    for (const Bytes &a : lists) {
        Bytes ca = a;
        EXPECT_EQ(PidlSize(ca.data()), a.size());
        PItemIDList copy = CopyPidl(ca.data());
        EXPECT_EQ(Read(copy), a);
        FreePidl(copy);
        PItemIDList alone = ConcatPidls(nullptr, ca.data());
        EXPECT_EQ(Read(alone), a) << "with no first list the result is a copy";
        FreePidl(alone);
        // Once the joined list lacked its terminator here, and reading its size ran past its end.
        PItemIDList first = ConcatPidls(ca.data(), nullptr);
        EXPECT_EQ(Read(first), a) << "with no second list the result is a copy";
        FreePidl(first);
        for (const Bytes &b : lists) {
            Bytes cb = b;
            PItemIDList joined = ConcatPidls(ca.data(), cb.data());
            // A join drops the first list's terminator and keeps the second's: 3,0,1,0,0 joined
            // with 3,0,4,0,0 gives 3,0,1,3,0,4,0,0.
            Bytes expected(a.begin(), a.end() - 2);
            expected.insert(expected.end(), b.begin(), b.end());
            EXPECT_EQ(Read(joined), expected);
            FreePidl(joined);
        }
    }
}

TEST(ShellFolder, EdgesOfTheRoutines)
{
    EXPECT_EQ(PidlSize(nullptr), 0u);
    EXPECT_EQ(CopyPidl(nullptr), nullptr);
    EXPECT_EQ(ConcatPidls(nullptr, nullptr), nullptr);
    Bytes two = List({{7, 7, 7}, {8}});
    // The first item {7, 7, 7} takes 5 bytes, so the next one starts at offset 5; what follows is
    // the 3-byte item {8} plus the terminator, 5 bytes.
    EXPECT_EQ(NextPidl(two.data()), two.data() + 5);
    EXPECT_EQ(PidlSize(NextPidl(two.data())), 5u);
    PItemIDList zeroed = AllocPidl(6);
    EXPECT_EQ(Bytes(zeroed, zeroed + 6), Bytes(6, 0));
    FreePidl(zeroed);
}

TEST(ShellFolder, FoldersChainTheirListsAndCountTheirLevel)
{
    ShellFolderStart();
    ShellFolderStart();  // starts are counted: only the last finish frees the desktop
    TbsShellFolder *desktop = DesktopShellFolder();
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(desktop->Parent(), nullptr);
    // The desktop's full list holds no items, only the terminator.
    EXPECT_EQ(PidlSize(desktop->FullPIDL()), 2u);

    Bytes a = List({{1, 1}}), b = List({{2}});
    // A null parent is replaced by the desktop, yet a folder directly under the desktop counts
    // level 0, the same as one given the desktop explicitly; one more step down is level 1.
    TbsShellFolder top(nullptr, "/top", a.data());
    TbsShellFolder below(desktop, "/top", a.data());
    TbsShellFolder deeper(&below, "/top/b", b.data());
    EXPECT_EQ(top.Parent(), desktop);
    EXPECT_EQ(top.Level(), 0);
    EXPECT_EQ(below.Level(), 0);
    EXPECT_EQ(deeper.Level(), 1);
    EXPECT_EQ(Read(deeper.PIDL()), b);
    // The full list chains the items from the top of the chain down: below's {1, 1}, then deeper's
    // {2}.
    EXPECT_EQ(Read(deeper.FullPIDL()), List({{1, 1}, {2}}));

    ShellFolderFinish();
    // One start is still outstanding, so the desktop is unchanged.
    EXPECT_EQ(DesktopShellFolder(), desktop);
    ShellFolderFinish();
    EXPECT_EQ(DesktopShellFolder(), nullptr);
}

TEST(ShellFolder, DesktopFolderComesFromTheUserDirs)
{
    const std::filesystem::path config = std::filesystem::path(testing::TempDir()) / "userdirs";
    std::filesystem::create_directories(config);
    // HOME and XDG_CONFIG_HOME are saved here and put back at the end, so later tests see the
    // environment as before.
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char *oldConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string savedConfig = oldConfig ? oldConfig : "";
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    struct Case { const char *file; const char *expected; };
    // The home variable is expanded; a comment line is skipped and an absolute path is kept as it
    // is; a file without a desktop entry falls back to Desktop under HOME.
    for (const Case &c : {Case{"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", "/home/ann/Schreibtisch"},
                          Case{"# x\nXDG_DESKTOP_DIR=\"/data/desk\"\n", "/data/desk"},
                          Case{"XDG_MUSIC_DIR=\"$HOME/Music\"\n", "/home/ann/Desktop"}}) {
        // The temporary stream is flushed and closed at the end of the statement, before the next
        // line reads the file.
        std::ofstream(config / "user-dirs.dirs") << c.file;
        EXPECT_EQ(UserDesktopDir(), std::filesystem::path(c.expected)) << c.file;
    }
    std::filesystem::remove(config / "user-dirs.dirs");
    EXPECT_EQ(UserDesktopDir(), std::filesystem::path("/home/ann/Desktop")) << "no file: ~/Desktop";

    setenv("HOME", oldHome.c_str(), 1);
    if (oldConfig) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
}

} // namespace
