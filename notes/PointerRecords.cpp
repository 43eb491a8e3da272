#include "notes/PointerRecords.h"

#include "notes/TreeFiles.h"
#include "platform/core/Stream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <system_error>

// The pointer file's integers are copied as they lie in memory: the file is little-endian.
static_assert(std::endian::native == std::endian::little, "Pointer.tr is stored little-endian");

namespace {

constexpr size_t RecordsPerBlock = 1024;  // records read at a time
constexpr size_t RecordsReadAtOnce = 8192;  // fewer than this are read without a thread

}  // namespace

TPointerRecords::TPointerRecords(TStream &pointer, int32_t count) : FPointer(pointer)
{
    // Room for the records the stream can hold, whatever the count claims.
    const int64_t held = (pointer.Size() - pointer.Position()) / static_cast<int64_t>(TreeDataSize) + 1;
    FCount = static_cast<size_t>(std::clamp<int64_t>(count, 0, held));
    FRecords.reset(new TPointerRecord[FCount]);
    // Made here, where a failure reaches the caller: the thread has nothing left that can fail.
    FBlock.assign(TreeDataSize * std::min(RecordsPerBlock, FCount), '\0');
    if (FCount >= RecordsReadAtOnce) {
        try {
            FThread = std::thread([this] { ReadAll(); });
            return;
        } catch (const std::system_error &) {
            // No thread to be had: read here.
        }
    }
    ReadAll();
}

TPointerRecords::~TPointerRecords()
{
    if (FThread.joinable())
        FThread.join();
}

void TPointerRecords::ReadAll()
{
    for (size_t first = 0; first < FCount; first += RecordsPerBlock) {
        const size_t records = std::min(RecordsPerBlock, FCount - first);
        // A short file reads as zeros from where it ends.
        const size_t got = static_cast<size_t>(FPointer.Read(FBlock.data(), static_cast<int64_t>(TreeDataSize * records)));
        std::memset(FBlock.data() + got, 0, TreeDataSize * records - got);
        for (size_t r = 0; r < records; ++r) {
            const char *record = FBlock.data() + TreeDataSize * r;
            std::memcpy(&FRecords[first + r].id, record + TreeDataIdAt, sizeof(int32_t));
            std::memcpy(&FRecords[first + r].image, record + TreeDataImageAt, sizeof(int32_t));
        }
        FRead.store(first + records, std::memory_order_release);
        FRead.notify_all();
    }
}

TPointerRecord TPointerRecords::At(size_t index)
{
    if (index >= FCount)
        return {0, 0};
    for (size_t read = FRead.load(std::memory_order_acquire); read <= index; read = FRead.load(std::memory_order_acquire))
        FRead.wait(read, std::memory_order_acquire);
    return FRecords[index];
}
