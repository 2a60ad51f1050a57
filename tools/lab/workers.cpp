/*
 * Spreads numbered jobs over forked processes, each writing its results to a file of its own in a
 * temporary folder. The parent waits for a process to end, collects its lines, and starts another
 * for what remains after a lost job.
 */
#include "lab/workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <map>
#include <system_error>

#include "temporary_folder.h"

namespace hx::lab {
namespace {

constexpr unsigned secondsPerJob = 300;

// A worker takes every n-th job from its first, and writes their lines to a file as it goes.
struct Worker {
    int first;
    std::filesystem::path file;
};

// Being noexcept, it turns an exception from a job into the end of the process, so the child never
// unwinds into the parent's code.
[[noreturn]] void Work(const Worker& worker, int count, int stride,
                       const std::function<std::string(int)>& job) noexcept {
    std::ofstream out(worker.file);
    for (int i = worker.first; i < count; i += stride) {
        // Each job renews the alarm, whose signal by default ends a process that hangs.
        alarm(secondsPerJob);
        // Flushed at once, so finished lines outlive a later crash.
        out << job(i) << '\n' << std::flush;
    }
    // Skips destructors, which would remove the folder that the others still use.
    _exit(0);
}

}  // namespace

std::vector<std::optional<std::string>> RunInWorkers(int count, int workers,
                                                     const std::function<std::string(int)>& job) {
    const TemporaryFolder folder;
    std::map<pid_t, Worker> running;
    const auto start = [&](int first) {
        if (first >= count) return;
        const Worker worker{first, folder.path() / std::to_string(first)};
        // Otherwise the child would inherit unprinted text and could print it again.
        std::cout.flush();
        const pid_t pid = fork();
        if (pid < 0) throw std::system_error(errno, std::generic_category(), "cannot start a worker");
        if (pid == 0) Work(worker, count, workers, job);
        running[pid] = worker;
    };
    for (int first = 0; first < workers; ++first) start(first);

    std::vector<std::optional<std::string>> lines(count);
    while (!running.empty()) {
        const pid_t pid = wait(nullptr);
        if (pid < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "lost the workers");
        // An interrupted wait gives -1, which matches no worker.
        const auto ended = running.extract(pid);
        if (!ended) continue;
        std::ifstream in(ended.mapped().file);
        int next = ended.mapped().first;
        // With 10 jobs and 3 workers, worker 1 has jobs 1, 4 and 7. One line found means 4 was
        // lost, and a new worker starts at 7.
        for (std::string line; next < count && std::getline(in, line); next += workers) lines[next] = line;
        // If it ended early, the job after its last line brought it down.
        start(next + workers);
    }
    return lines;
}

}  // namespace hx::lab
