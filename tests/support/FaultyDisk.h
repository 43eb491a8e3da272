// Real refusals for tests of what the program says when a write fails: a disk that is full for this
// process, and a child process that the permission bits bind (root is bound by none of them).
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Writes beyond `bytes` into any file fail while it lives (the system says "File too large"), as
// they would on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &FSaved);
        FPrevious = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FSaved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FPrevious);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit FSaved{};
    void (*FPrevious)(int) = nullptr;
};

// A file the program cannot write while this lives, as in a read-only folder. The program writes
// every file beside it first and renames the copy into place; a folder stands where the copy would
// go (the tests run as root, whom a read-only mode would not stop).
class UnwritableFile {
public:
    explicit UnwritableFile(const std::string &path) : FBlock(path + ".tmp")
    {
        std::filesystem::create_directories(FBlock / "in-the-way");
    }
    ~UnwritableFile() { std::filesystem::remove_all(FBlock); }
    UnwritableFile(const UnwritableFile &) = delete;
    UnwritableFile &operator=(const UnwritableFile &) = delete;

private:
    std::filesystem::path FBlock;
};

// Runs `attempt` in a child process as an ordinary user ("nobody" when the test runs as root) and
// returns the text it gave back.
inline std::string InUnprivilegedChild(const std::function<std::string()> &attempt)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "no pipe";
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        const std::string text = attempt();
        ssize_t written = ::write(pipeEnds[1], text.data(), text.size());
        ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 3);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return text;
}
