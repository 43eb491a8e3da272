/*
 * Checks the stream and file helpers: a memory stream, whole-file writes that leave no .tmp file
 * and leave files readable by the owner alone, group writes that replace every file or none, the
 * string list's CRLF text and code-page-936 files, and the texts shown when a file is refused.
 * Faults come from FullDisk, a folder standing where a file is expected, a missing file, a symlink
 * pointing at itself and a read-only folder reached from an unprivileged child.
 */
#include "TempDir.h"
#include "platform/core/FileFaults.h"
#include "platform/core/Stream.h"
#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"
#include "tests/support/FaultyDisk.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

TEST(Stream, MemoryStreamReadsWritesAndSeeks)
{
    TMemoryStream stream;
    stream.WriteString("hello");
    EXPECT_EQ(stream.Size(), 5);
    stream.SetPosition(1);
    char buffer[3];
    stream.ReadBuffer(buffer, 3);
    EXPECT_EQ(std::string(buffer, 3), "ell");
    EXPECT_THROW(stream.ReadBuffer(buffer, 3), EStreamError);  // only one byte left
    // SetSize also shrinks: after cutting to 2, only the first two bytes are left.
    stream.SetSize(2);
    EXPECT_EQ(stream.Bytes(), "he");
}

TEST(Stream, FilesAreReplacedWholeAndMissingFilesNameTheCause)
{
    TempDir dir;
    WriteFileAtomically(dir.Path("f"), "one");
    WriteFileAtomically(dir.Path("f"), "two");
    EXPECT_EQ(ReadFileBytes(dir.Path("f")), "two");
    // Replacing the file leaves no f.tmp beside it.
    EXPECT_FALSE(FileExists(dir.Path("f.tmp")));
    try {
        ReadFileBytes(dir.Path("missing"));
        FAIL();
    } catch (const EStreamError &e) {
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos);
    }
    EXPECT_THROW(WriteFileAtomically(dir.Path("no/such/folder/f"), "x"), EStreamError);
}

TEST(Stream, FilesWrittenWholeAreReadableByTheOwnerAlone)
{
    TempDir dir;
    // Under umask 022 a plain new file would be 0644, so the 0600 checked below cannot come from
    // the mask alone.
    const mode_t oldMask = ::umask(022);
    std::ofstream(dir.Path("open")) << "old";  // an older file, readable by everyone
    // A stale .tmp left from an earlier write must not stop the replacement.
    std::ofstream(dir.Path("open.tmp")) << "stale";
    WriteFileAtomically(dir.Path("open"), "new");
    WriteFilesAtomically({{dir.Path("a"), "a"}, {dir.Path("b"), "b"}});
    ::umask(oldMask);
    for (const char *name : {"open", "a", "b"}) {
        struct stat info {};
        ASSERT_EQ(::stat(dir.Path(name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

TEST(Stream, FilesThatBelongTogetherAreReplacedAllOrNone)
{
    TempDir dir;
    WriteFilesAtomically({{dir.Path("a"), "old a"}, {dir.Path("b"), "old b"}});
    // The folder for b does not exist, so the whole group fails and a keeps its old bytes.
    EXPECT_THROW(WriteFilesAtomically({{dir.Path("a"), "new a"}, {dir.Path("no/such/folder/b"), "new b"}}), EStreamError);
    EXPECT_EQ(ReadFileBytes(dir.Path("a")), "old a") << "the second could not be written: the first stays";
    EXPECT_FALSE(FileExists(dir.Path("a.tmp")));
    WriteFilesAtomically({{dir.Path("a"), "new a"}, {dir.Path("b"), "new b"}});
    EXPECT_EQ(ReadFileBytes(dir.Path("a")) + ReadFileBytes(dir.Path("b")), "new anew b");
}

TEST(StringList, TextUsesCrLfAndFilesAreCodePage936)
{
    TempDir dir;
    TStringList list;
    list.Add("事件");
    list.Add("b");
    EXPECT_EQ(list.Text(), "事件\r\nb\r\n");
    list.SaveToFile(dir.Path("l.txt"));
    EXPECT_EQ(ReadFileBytes(dir.Path("l.txt")), "\xCA\xC2\xBC\xFE\r\nb\r\n");
    TStringList back;
    back.LoadFromFile(dir.Path("l.txt"));
    EXPECT_EQ(back.Items(), list.Items());
    // IndexOf ignores case, so "B" finds "b" at index 1.
    EXPECT_EQ(back.IndexOf("B"), 1);
    back.Delete(0);
    EXPECT_EQ(back.IndexOf("事件"), -1);
    // LF, a lone CR and CRLF each end a line, which gives three lines.
    back.SetText("a\nb\rc\r\n");
    EXPECT_EQ(back.Count(), 3);
}

// What the user reads when a file cannot be written or read: the file, the cause in words, then the
// system's own text.
TEST(Stream, RefusedFilesAreNamedWithTheirCauseInWords)
{
    TempDir dir;
    const std::string full = dir.Path("Tree.tr");
    const std::string folder = dir.Path("Config.ini");
    ASSERT_TRUE(ForceDirectories(folder));
    const std::string readOnly = dir.Path("ro/Tree.tr");
    ASSERT_TRUE(ForceDirectories(dir.Path("ro")));
    auto failureOf = [](const std::function<void()> &attempt) -> std::string {
        try {
            attempt();
        } catch (const EStreamError &failure) {
            return failure.what();
        }
        return "no failure";
    };
    EXPECT_EQ(failureOf([&] {
                  // FullDisk makes the write run out of room; the message must give a full disk as
                  // the cause, and no .tmp file may be left behind.
                  FullDisk disk(512);
                  WriteFileAtomically(full, std::string(4096, 'x'));
              }),
              "无法写入文件 [" + full + "]：磁盘已满，请腾出磁盘空间后再试。\n详细信息：File too large");
    EXPECT_FALSE(FileExists(full + ".tmp"));
    EXPECT_EQ(failureOf([&] { WriteFileAtomically(folder, "x"); }),
              "无法写入文件 [" + folder + "]：这是一个文件夹，不是文件。\n详细信息：Is a directory");
    EXPECT_EQ(failureOf([&] { ReadFileBytes(dir.Path("missing")); }),
              "无法打开文件 [" + dir.Path("missing") + "]：文件或它所在的文件夹不存在。\n详细信息：No such file or directory");
    // A cause the system names in English alone is said in words all the same.
    ASSERT_EQ(::symlink("loop", dir.Path("loop").c_str()), 0);
    // A symlink pointing at itself makes the open fail with a loop of links.
    EXPECT_EQ(failureOf([&] { ReadFileBytes(dir.Path("loop")); }),
              "无法打开文件 [" + dir.Path("loop") + "]：路径中的符号链接绕成了圈，指不到文件。\n详细信息：Too many levels of "
              "symbolic links");
    // An errno that has no sentence of its own gets a generic one carrying its number, followed by
    // strerror's text.
    EXPECT_EQ(FileFailureText("无法写入文件", full, EXDEV),
              "无法写入文件 [" + full + "]：系统报告了错误（错误号 " + std::to_string(EXDEV) + "）。\n详细信息：" +
                  std::strerror(EXDEV));

    ::chmod(dir.Path().c_str(), 0755);  // the child may be "nobody": it must reach the folder
    ::chmod(dir.Path("ro").c_str(), 0555);
    // The write is made in an unprivileged child, because a privileged process would not be
    // stopped by the 0555 folder.
    EXPECT_EQ(InUnprivilegedChild([&] { return failureOf([&] { WriteFileAtomically(readOnly, "x"); }); }),
              "无法写入文件 [" + readOnly + "]：没有权限，请检查这个文件和它所在文件夹的权限。\n详细信息：Permission denied");
}
