// Benchmarks that measure a fresh program: this benchmark program run again as a child in a mode of
// its own on one folder, reporting one number as text through a pipe, with the child's peak memory.
#pragma once

#include "platform/ui/kernel/Application.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <spawn.h>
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
    // Spawned, not forked: a fork copies this process's page tables first, which grow with the
    // stores the benchmark made and are no part of a program's start.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    const std::string fd = std::to_string(ends[1]);
    char *const arguments[] = {const_cast<char *>("bench"), const_cast<char *>(mode), const_cast<char *>(dir.c_str()),
                               const_cast<char *>(fd.c_str()), nullptr};
    const auto started = std::chrono::steady_clock::now();
    pid_t child = -1;
    if (posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments, environ) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    char text[64] = {};
    const bool reported = child > 0 && read(ends[0], text, sizeof text - 1) > 0;
    report.reportedAfter = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return report;
    report.ok = reported && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    char *peak = nullptr;
    report.value = std::strtod(text, &peak);
    report.peakMiB = std::strtod(peak, nullptr) / 1024.0;
    return report;
}

// Writes the child's number to `fd`, then its peak resident memory so far in KiB, as the process
// itself counts it: the rusage of a spawned child starts from its parent's peak. The child's exit
// code.
inline int ReportToParent(int fd, const std::string &number)
{
    std::ifstream status("/proc/self/status");
    std::string line, peakKiB = "0";
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            peakKiB = line.substr(6);
    const std::string text = number + " " + peakKiB;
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
