// Byte streams with the framework's shape: a base with position and size, a growable memory
// stream, and a file stream. Short reads through ReadBuffer and failed writes raise EStreamError.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

// Abstract byte stream: Read/Write move the position; Size is the whole length.
class TStream {
public:
    virtual ~TStream() = default;
    virtual int64_t Read(void *buffer, int64_t count) = 0;         // bytes actually read
    virtual int64_t Write(const void *buffer, int64_t count) = 0;  // bytes actually written
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;  // the new position
    virtual int64_t Size() const = 0;
    virtual void SetSize(int64_t size) = 0;

    int64_t Position() const { return const_cast<TStream *>(this)->Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(int64_t position) { Seek(position, TSeekOrigin::soBeginning); }
    void ReadBuffer(void *buffer, int64_t count);         // all or EStreamError "Stream read error"
    void WriteBuffer(const void *buffer, int64_t count);  // all or EStreamError "Stream write error"
    int64_t CopyFrom(TStream &source, int64_t count);     // count 0 copies the whole source from its start
    std::string ReadAll();                                // from the position to the end
    void WriteString(const std::string &bytes) { WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size())); }
};

// A stream held in memory; Memory() is valid until the next size change.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::string bytes) : FData(bytes.begin(), bytes.end()) {}

    int64_t Read(void *buffer, int64_t count) override;
    int64_t Write(const void *buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Size() const override { return static_cast<int64_t>(FData.size()); }
    void SetSize(int64_t size) override;
    // Room for `capacity` bytes, so writing up to that size never moves the bytes written so far.
    void Reserve(int64_t capacity);

    void Clear();
    uint8_t *Memory() { return FData.data(); }
    const uint8_t *Memory() const { return FData.data(); }
    std::string Bytes() const { return std::string(FData.begin(), FData.end()); }
    void LoadFromStream(TStream &source);  // replaces the contents with the whole source
    void SaveToStream(TStream &target) const;
    void LoadFromFile(const std::string &path);  // EStreamError "Cannot open file \"%s\". ..." on failure
    void SaveToFile(const std::string &path) const;

private:
    std::vector<uint8_t> FData;
    int64_t FPosition = 0;
};

constexpr int fmCreate = 0xFF00;        // create or truncate, then read and write
constexpr int fmOpenRead = 0x0000;      // existing file, read only
constexpr int fmOpenWrite = 0x0001;     // existing file, write only
constexpr int fmOpenReadWrite = 0x0002; // existing file, read and write

// A stream on a file; opening failures raise EStreamError naming the file and the cause.
class TFileStream : public TStream {
public:
    // `rights` are the permission bits a file made by fmCreate gets (less the umask); an existing
    // file keeps its own.
    TFileStream(const std::string &path, int mode, unsigned rights = 0666);
    ~TFileStream() override;
    TFileStream(const TFileStream &) = delete;
    TFileStream &operator=(const TFileStream &) = delete;

    int64_t Read(void *buffer, int64_t count) override;
    int64_t Write(const void *buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Size() const override;
    void SetSize(int64_t size) override;
    bool Flush();  // pushes written bytes to the disk; false on failure

private:
    std::FILE *FFile = nullptr;
    std::string FPath;
};

// Reads a whole file as bytes; EStreamError when it cannot be opened.
std::string ReadFileBytes(const std::string &path);
// Writes bytes to a temporary file beside `path` and renames it into place, so a reader never sees
// a half-written file; EStreamError with the cause on failure (the old file then stays). The file
// is readable and writable by its owner alone, whatever the umask and the old file's mode: the
// program's files hold the notes' structure and the remembered password.
void WriteFileAtomically(const std::string &path, const std::string &bytes);
// Files that belong together, each as WriteFileAtomically: every temporary file is written before
// the first is renamed, so the set is never left half old and half new but for the moment between
// the renames. On failure before the renames nothing is replaced.
void WriteFilesAtomically(const std::vector<std::pair<std::string, std::string_view>> &pathsAndBytes);
// The same with each file's bytes written by a writer straight into its temporary file, so that a
// large file need not be held whole in memory first.
using TStreamWriter = std::function<void(TStream &file)>;
void WriteFilesAtomically(const std::vector<std::pair<std::string, TStreamWriter>> &pathsAndWriters);
