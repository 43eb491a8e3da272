// The pointer file's ids and pictures as the tree takes them, read at once for a small file and on a
// thread of their own for a large one: every record in order, zeros past the end of a short file,
// and no room made for more records than the file can hold, whatever its count claims.
#include "notes/PointerRecords.h"
#include "notes/TreeFiles.h"
#include "platform/core/Stream.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// `records` records after the 4-byte count, record i holding id 1000 + i and picture i % 3; the
// last record cut after `lastBytes` bytes when given.
std::string PointerFile(size_t records, size_t lastBytes = TreeDataSize)
{
    std::string bytes(PointerHeaderSize + TreeDataSize * records, '\0');
    for (size_t i = 0; i < records; ++i) {
        const int32_t id = static_cast<int32_t>(1000 + i), image = static_cast<int32_t>(i % 3);
        std::memcpy(bytes.data() + PointerHeaderSize + TreeDataSize * i + TreeDataIdAt, &id, sizeof id);
        std::memcpy(bytes.data() + PointerHeaderSize + TreeDataSize * i + TreeDataImageAt, &image, sizeof image);
    }
    bytes.resize(bytes.size() - (TreeDataSize - lastBytes));
    return bytes;
}

}  // namespace

TEST(PointerRecords, EveryRecordInOrderAndZerosPastTheEnd)
{
    struct Case {
        size_t records;    // in the file
        size_t lastBytes;  // of its last record
        int32_t count;     // the file's claim
        size_t readable;   // records that read as written
    };
    const Case cases[] = {
        {10, TreeDataSize, 10, 10},           // read at once
        {20000, TreeDataSize, 20000, 20000},  // read on a thread
        {20000, 6, 20000, 19999},             // the last record cut inside its picture
        {20000, TreeDataSize, 30000, 20000},  // a count larger than the file
        {20000, TreeDataSize, 15000, 15000},  // a count smaller than the file
        {10, TreeDataSize, -5, 0},
    };
    for (const Case &c : cases) {
        TMemoryStream file(PointerFile(c.records, c.lastBytes));
        file.SetPosition(PointerHeaderSize);
        TPointerRecords records(file, c.count);
        const std::string label = std::to_string(c.records) + " records, count " + std::to_string(c.count);
        for (size_t i = 0; i < c.records + 10; ++i) {
            const TPointerRecord record = records.At(i);
            if (i < c.readable) {
                ASSERT_EQ(record.id, static_cast<int32_t>(1000 + i)) << label << ", record " << i;
                ASSERT_EQ(record.image, static_cast<int32_t>(i % 3)) << label << ", record " << i;
            } else if (i >= c.records || static_cast<int64_t>(i) >= c.count) {
                ASSERT_EQ(record.id, 0) << label << ", record " << i;
                ASSERT_EQ(record.image, 0) << label << ", record " << i;
            }
        }
        if (c.lastBytes == 6) {
            // Its id is whole, its picture cut after two bytes: those two, then zeros.
            const TPointerRecord cut = records.At(c.records - 1);
            EXPECT_EQ(cut.id, static_cast<int32_t>(1000 + c.records - 1));
            EXPECT_EQ(cut.image, static_cast<int32_t>((c.records - 1) % 3) & 0xFFFF);
        }
    }
}

TEST(PointerRecords, AHugeCountMakesNoRoomBeyondTheFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own reservations leave no room to cap the address space";
#else
    // In a child whose address space is capped well above what it holds: room for the count's two
    // thousand million records would not fit, room for the file's does.
    const pid_t child = ::fork();
    if (child == 0) {
        long pages = 0;
        FILE *statm = std::fopen("/proc/self/statm", "r");
        if (!statm || std::fscanf(statm, "%ld", &pages) != 1)
            ::_exit(2);
        const rlimit cap{static_cast<rlim_t>(pages * ::sysconf(_SC_PAGESIZE)) + (256 << 20), RLIM_INFINITY};
        if (::setrlimit(RLIMIT_AS, &cap) != 0)
            ::_exit(3);
        try {
            TMemoryStream file(PointerFile(20000));
            file.SetPosition(PointerHeaderSize);
            TPointerRecords records(file, INT32_MAX);
            ::_exit(records.At(19999).id == 1000 + 19999 && records.At(20000).id == 0 ? 0 : 4);
        } catch (const std::bad_alloc &) {
            ::_exit(5);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "5: out of memory making room for the count";
#endif
}
