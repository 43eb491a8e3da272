#include "TempDir.h"
#include "platform/core/Stream.h"
#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"

#include <gtest/gtest.h>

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
    stream.SetSize(2);
    EXPECT_EQ(stream.Bytes(), "he");
}

TEST(Stream, FilesAreReplacedWholeAndMissingFilesNameTheCause)
{
    TempDir dir;
    WriteFileAtomically(dir.Path("f"), "one");
    WriteFileAtomically(dir.Path("f"), "two");
    EXPECT_EQ(ReadFileBytes(dir.Path("f")), "two");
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
    const mode_t oldMask = ::umask(022);
    std::ofstream(dir.Path("open")) << "old";  // an older file, readable by everyone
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
    EXPECT_EQ(back.IndexOf("B"), 1);
    back.Delete(0);
    EXPECT_EQ(back.IndexOf("事件"), -1);
    back.SetText("a\nb\rc\r\n");
    EXPECT_EQ(back.Count(), 3);
}
