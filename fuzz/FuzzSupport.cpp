#include "FuzzSupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

std::string SafeName(const std::string &name)
{
    std::string safe;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '_' || c == '-';
        safe += plain ? c : '_';
    }
    if (safe.empty() || safe == "." || safe == "..")
        safe = "_";
    return safe.substr(0, 64);  // room for the writer's temporary suffix within a file name's limit
}

QTemporaryDir &Scratch()
{
    // In memory where the system offers it: the program's writers flush every file to the disk,
    // which would make each input wait for it.
    static QTemporaryDir folder(QDir("/dev/shm").exists() ? "/dev/shm/mossbrook-fuzz-XXXXXX"
                                                            : QDir::tempPath() + "/mossbrook-fuzz-XXXXXX");
    return folder;
}

void WriteFile(const std::string &path, const std::string &bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::vector<std::pair<std::string, std::string>> SplitFiles(const uint8_t *data, size_t size)
{
    std::vector<std::pair<std::string, std::string>> files;
    size_t at = 0;
    while (at < size) {
        size_t nameLength = data[at++];
        nameLength = std::min(nameLength, size - at);
        std::string name(reinterpret_cast<const char *>(data + at), nameLength);
        at += nameLength;
        uint32_t length = 0;
        for (int i = 0; i < 4 && at < size; ++i)
            length |= static_cast<uint32_t>(data[at++]) << (8 * i);
        size_t taken = std::min<size_t>(length, size - at);
        files.emplace_back(SafeName(name), std::string(reinterpret_cast<const char *>(data + at), taken));
        at += taken;
    }
    return files;
}

std::string JoinFiles(const std::vector<std::pair<std::string, std::string>> &files)
{
    std::string joined;
    for (const auto &[name, bytes] : files) {
        joined += static_cast<char>(std::min<size_t>(name.size(), 255));
        joined += name.substr(0, 255);
        for (int i = 0; i < 4; ++i)
            joined += static_cast<char>((bytes.size() >> (8 * i)) & 0xFF);
        joined += bytes;
    }
    return joined;
}

std::string EmptyScratchFolder()
{
    QDir folder(Scratch().path());
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!folder.remove(entry))
            QDir(folder.filePath(entry)).removeRecursively();
    }
    return Scratch().path().toStdString() + "/";
}

std::string UnpackIntoScratchFolder(const uint8_t *data, size_t size)
{
    std::string folder = EmptyScratchFolder();
    for (const auto &[name, bytes] : SplitFiles(data, size))
        WriteFile(folder + name, bytes);
    return folder;
}

std::string WriteScratchFile(const std::string &name, const uint8_t *data, size_t size)
{
    std::string path = EmptyScratchFolder() + SafeName(name);
    WriteFile(path, std::string(reinterpret_cast<const char *>(data), size));
    return path;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The readers decode through Qt and the tree is a widget: one offscreen application, made
    // before the first input so that what it sets up once is not taken for a leak of that input.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int qtArgc = 1;
    static char name[] = "fuzz";
    static char *qtArgv[] = {name, nullptr};
    static auto *application = new QApplication(qtArgc, qtArgv);
    (void)application;
    (void)argc;
    (void)argv;
    Scratch();
    EmptyScratchFolder();
    return 0;
}
