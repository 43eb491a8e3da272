// The ids and pictures of the pointer file's records, read on a thread of their own a block at a
// time ahead of the tree's nodes, which take them in order: of each record's 213 bytes only those
// eight are used, and copying the whole file out of the system's cache is then off the load's
// path. A file of few records is read at once, without a thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

class TStream;

// What the tree takes from one pointer-file record.
struct TPointerRecord {
    int32_t id;
    int32_t image;
};

class TPointerRecords {
public:
    // From the stream's position, as many records as `count` says and the stream holds; the stream
    // is read on the thread until this is destroyed.
    TPointerRecords(TStream &pointer, int32_t count);
    ~TPointerRecords();  // waits for the reading to end
    TPointerRecords(const TPointerRecords &) = delete;
    TPointerRecords &operator=(const TPointerRecords &) = delete;

    // The record at `index`, waiting until it is read; a record past the ones the stream holds
    // reads as zeros.
    TPointerRecord At(size_t index);

private:
    void ReadAll();

    TStream &FPointer;
    size_t FCount;
    std::unique_ptr<TPointerRecord[]> FRecords;  // filled by the thread up to FRead
    std::string FBlock;                          // the records being read, a block at a time
    std::atomic<size_t> FRead{0};
    std::thread FThread;
};
