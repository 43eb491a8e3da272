// Benchmarks that measure a fresh program: this benchmark program run again as a child in a mode of
// its own on one folder, reporting one number as text through a pipe, with the child's peak memory.
#pragma once

#include "platform/ui/kernel/Application.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// What a child run gave back; ok only when it reported and exited with 0.
struct ChildReport {
    bool ok = false;
    double value = 0;           // the number the child wrote
    double reportedAfter = 0;   // seconds from the fork to the report
    double peakMiB = 0;         // the child's peak resident memory
};

// Runs this program as `mode dir fd` and waits for it.
inline ChildReport RunChild(const char *mode, const std::string &dir)
{
    ChildReport report;
    int ends[2];
    if (pipe(ends) != 0)
        return report;
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const std::string fd = std::to_string(ends[1]);
        execl("/proc/self/exe", "bench", mode, dir.c_str(), fd.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    char text[64] = {};
    const bool reported = child > 0 && read(ends[0], text, sizeof text - 1) > 0;
    report.reportedAfter = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    close(ends[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return report;
    report.ok = reported && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    report.value = std::atof(text);
    report.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return report;
}

// Writes the child's number to `fd`; the child's exit code.
inline int ReportToParent(int fd, const std::string &text)
{
    return write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1;
}

// main() of a benchmark program with a child mode: `mode dir fd` runs `once(dir, fd)` alone.
inline int BenchmarkMainWithChildMode(int argc, char **argv, const char *mode, int (*once)(const std::string &, int))
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Application->Initialize();
    if (argc == 4 && std::strcmp(argv[1], mode) == 0)
        return once(argv[2], std::atoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
