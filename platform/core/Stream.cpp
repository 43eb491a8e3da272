/*
 * Byte streams over memory and over stdio files, plus whole-file writes that go through a
 * temporary file. ReadBuffer and WriteBuffer turn any short transfer into EStreamError, and
 * CopyFrom and the atomic writers rely on that. The atomic writers write each file to
 * "<path>.tmp", flush it to the disk and then rename it over the target; on failure they delete
 * the temporary. Their error texts name the target path, never the temporary.
 */
#include "platform/core/Stream.h"

#include "platform/core/FileFaults.h"
#include "platform/core/SysUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

void TStream::ReadBuffer(void *buffer, int64_t count)
{
    // A count of zero or less never calls Read, so it never throws; any shorter read, such as 10
    // of 16 bytes, raises.
    if (count > 0 && Read(buffer, count) != count)
        throw EStreamError("Stream read error");
}

void TStream::WriteBuffer(const void *buffer, int64_t count)
{
    if (count > 0 && Write(buffer, count) != count)
        throw EStreamError("Stream write error");
}

int64_t TStream::CopyFrom(TStream &source, int64_t count)
{
    // A count of zero means the whole source: it is rewound and its full size copied, so a 5-byte
    // source copies 5 bytes from its start whatever its position was.
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    // Chunks of 64 KiB bound stack use: a 150000-byte copy runs as 65536, 65536 and 18928 bytes.
    char buffer[65536];
    int64_t left = count;
    while (left > 0) {
        int64_t chunk = std::min<int64_t>(left, sizeof buffer);
        source.ReadBuffer(buffer, chunk);
        WriteBuffer(buffer, chunk);
        left -= chunk;
    }
    return count;
}

std::string TStream::ReadAll()
{
    // Sized to what lies after the position, zero when the position is past the end; the resize
    // keeps only the bytes Read actually returned.
    std::string bytes(static_cast<size_t>(std::max<int64_t>(0, Size() - Position())), '\0');
    bytes.resize(static_cast<size_t>(Read(bytes.data(), static_cast<int64_t>(bytes.size()))));
    return bytes;
}

int64_t TMemoryStream::Read(void *buffer, int64_t count)
{
    // After a Seek past the end, available is clamped to zero, so the read returns 0 and the
    // position stays put.
    int64_t available = std::max<int64_t>(0, Size() - FPosition);
    int64_t n = std::clamp<int64_t>(count, 0, available);
    if (n > 0)
        std::memcpy(buffer, FData.data() + FPosition, static_cast<size_t>(n));
    FPosition += n;
    return n;
}

int64_t TMemoryStream::Write(const void *buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    // Writing past the end grows the data; resize fills any gap between the old end and the
    // position with zero bytes.
    if (FPosition + count > Size())
        FData.resize(static_cast<size_t>(FPosition + count));
    std::memcpy(FData.data() + FPosition, buffer, static_cast<size_t>(count));
    FPosition += count;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin)
{
    int64_t base = origin == TSeekOrigin::soBeginning ? 0 : origin == TSeekOrigin::soCurrent ? FPosition : Size();
    // A negative result clamps to 0; a position past the end is allowed and only grows the data on
    // the next Write.
    FPosition = std::max<int64_t>(0, base + offset);
    return FPosition;
}

void TMemoryStream::SetSize(int64_t size)
{
    FData.resize(static_cast<size_t>(std::max<int64_t>(0, size)));
    // Shrinking below the position pulls the position back to the new end.
    FPosition = std::min(FPosition, Size());
}

void TMemoryStream::Reserve(int64_t capacity)
{
    FData.reserve(static_cast<size_t>(std::max<int64_t>(0, capacity)));
}

void TMemoryStream::Clear()
{
    FData.clear();
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream &source)
{
    // Copies the source from its start, whatever its position, and leaves this stream at position
    // 0.
    source.SetPosition(0);
    SetSize(source.Size());
    source.ReadBuffer(FData.data(), Size());
    FPosition = 0;
}

void TMemoryStream::SaveToStream(TStream &target) const { target.WriteBuffer(FData.data(), Size()); }

void TMemoryStream::LoadFromFile(const std::string &path)
{
    std::string bytes = ReadFileBytes(path);
    FData.assign(bytes.begin(), bytes.end());
    FPosition = 0;
}

void TMemoryStream::SaveToFile(const std::string &path) const
{
    TFileStream file(path, fmCreate);
    SaveToStream(file);
    // Flush also syncs to the disk, and its errno is reported as the cause; a short write inside
    // SaveToStream raises the plain stream write error instead.
    if (!file.Flush()) {
        const int error = errno;
        throw EStreamError(FileFailureText("无法写入文件", path, error), error);
    }
}

TFileStream::TFileStream(const std::string &path, int mode, unsigned rights) : FPath(path)
{
    if (mode == fmCreate) {
        // open rather than fopen sets the new file's permission bits from rights and closes it on
        // exec; if fdopen fails, the descriptor is closed by hand.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(rights));
        FFile = fd < 0 ? nullptr : ::fdopen(fd, "w+b");
        if (fd >= 0 && !FFile) ::close(fd);
    } else {
        // The other modes open an existing file, read-only for fmOpenRead and read-write
        // otherwise; neither creates it.
        FFile = std::fopen(path.c_str(), mode == fmOpenRead ? "rb" : "r+b");
    }
    if (!FFile) {
        // errno is saved first because building the message may change it.
        const int error = errno;
        throw EStreamError(FileFailureText(mode == fmCreate ? "无法创建文件" : "无法打开文件", path, error), error);
    }
}

TFileStream::~TFileStream()
{
    if (FFile)
        std::fclose(FFile);
}

int64_t TFileStream::Read(void *buffer, int64_t count)
{
    return count <= 0 ? 0 : static_cast<int64_t>(std::fread(buffer, 1, static_cast<size_t>(count), FFile));
}

int64_t TFileStream::Write(const void *buffer, int64_t count)
{
    return count <= 0 ? 0 : static_cast<int64_t>(std::fwrite(buffer, 1, static_cast<size_t>(count), FFile));
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin)
{
    int whence = origin == TSeekOrigin::soBeginning ? SEEK_SET : origin == TSeekOrigin::soCurrent ? SEEK_CUR : SEEK_END;
    if (!(origin == TSeekOrigin::soCurrent && offset == 0))
        std::fseek(FFile, static_cast<long>(offset), whence);
    return std::ftell(FFile);
}

int64_t TFileStream::Size() const
{
    // Measures by seeking to the end and returning to the saved position, so the position is
    // unchanged.
    long here = std::ftell(FFile);
    std::fseek(FFile, 0, SEEK_END);
    long size = std::ftell(FFile);
    std::fseek(FFile, here, SEEK_SET);
    return size;
}

void TFileStream::SetSize(int64_t size)
{
    // Buffered writes go out first, so none of them lands past the new end after the truncation.
    std::fflush(FFile);
    if (ftruncate(fileno(FFile), static_cast<off_t>(size)) != 0) {
        const int error = errno;
        throw EStreamError(FileFailureText("无法改变文件的大小", FPath, error), error);
    }
}

// True only when the stdio buffer is written and fsync has put the file on the disk; on false,
// errno holds the cause.
bool TFileStream::Flush() { return std::fflush(FFile) == 0 && fsync(fileno(FFile)) == 0; }

std::string ReadFileBytes(const std::string &path)
{
    TFileStream file(path, fmOpenRead);
    file.SetPosition(0);
    return file.ReadAll();
}

namespace {

// Writes the file's bytes beside `path` and flushes them to the disk; the temporary file's name.
std::string WriteTemporary(const std::string &path, const TStreamWriter &write)
{
    std::string temporary = path + ".tmp";
    DeleteFile(temporary);  // a stale one would keep its old mode
    std::optional<TFileStream> opened;
    try {
        // The renamed file keeps this mode, readable and writable by its owner only.
        opened.emplace(temporary, fmCreate, 0600);
    } catch (const EStreamError &failure) {
        // The user knows the file, not its temporary twin.
        throw EStreamError(FileFailureText("无法写入文件", path, failure.ErrorNumber), failure.ErrorNumber);
    }
    TFileStream &file = *opened;
    bool written = true;
    // Any other exception from the writer removes the temporary and passes through unchanged; a
    // stream error is reported below as a failed write of path.
    try {
        write(file);
    } catch (const EStreamError &) {
        written = false;  // a short write: errno tells why
    } catch (...) {
        DeleteFile(temporary);
        throw;
    }
    if (!written || !file.Flush()) {
        const int error = errno;
        DeleteFile(temporary);
        throw EStreamError(FileFailureText("无法写入文件", path, error), error);
    }
    return temporary;
}

void RenameIntoPlace(const std::string &temporary, const std::string &path)
{
    // On failure the temporary is removed, and the error names the target.
    if (!RenameFile(temporary, path)) {
        const int error = errno;
        DeleteFile(temporary);
        throw EStreamError(FileFailureText("无法写入文件", path, error), error);
    }
}

TStreamWriter BytesWriter(std::string_view bytes)
{
    // The lambda holds only a view, so the bytes must outlive every call of the writer.
    return [bytes](TStream &file) { file.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size())); };
}

}  // namespace

void WriteFileAtomically(const std::string &path, const std::string &bytes)
{
    RenameIntoPlace(WriteTemporary(path, BytesWriter(bytes)), path);
}

void WriteFilesAtomically(const std::vector<std::pair<std::string, std::string_view>> &pathsAndBytes)
{
    // Views into the callers' strings, which stay alive for this whole call.
    std::vector<std::pair<std::string, TStreamWriter>> writers;
    for (const auto &[path, bytes] : pathsAndBytes)
        writers.emplace_back(path, BytesWriter(bytes));
    WriteFilesAtomically(writers);
}

void WriteFilesAtomically(const std::vector<std::pair<std::string, TStreamWriter>> &pathsAndWriters)
{
    std::vector<std::string> temporaries;
    size_t renamed = 0;
    try {
        // Every file is written and flushed before any rename, so a failed write leaves every
        // target untouched.
        for (const auto &[path, write] : pathsAndWriters)
            temporaries.push_back(WriteTemporary(path, write));
        for (; renamed < temporaries.size(); ++renamed)
            RenameIntoPlace(temporaries[renamed], pathsAndWriters[renamed].first);
    } catch (...) {
        // Targets renamed before a failure keep their new contents; only the temporaries from the
        // failed rename onward are deleted.
        for (size_t i = renamed; i < temporaries.size(); ++i)
            DeleteFile(temporaries[i]);
        throw;
    }
}
