/*
 * Reads, writes and finds files, spreads work over threads, and keeps the folder of baked files.
 * Output looks for a file by name in the build folder, then in the cache, and makes it if neither
 * has it. Since the name alone decides, it must change whenever the content would. Finish comes
 * after the last Provide, as it removes what is not listed.
 */
#include "bake/files.h"

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <thread>

namespace hx::bake {

SourceError::SourceError(const fs::path& file, long line, std::string_view problem)
    : runtime_error(fmt::format("{}:{}: {}", file.string(), line, problem)) {}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out write errors, such as a full disk, while they can still be thrown; the
    // destructor would swallow them.
    if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::string Digest(const std::string& bytes) {
    char* hex = g_compute_checksum_for_string(G_CHECKSUM_SHA1, bytes.data(), std::ssize(bytes));
    // 16 hexadecimal digits of the checksum's 40 are kept, which is 64 bits.
    std::string digest(hex, 16);
    g_free(hex);
    return digest;
}

// Each thread takes the next index from a shared counter, so slow items do not hold up a fixed
// share of the others. A failure ends the thread it happened in while the rest carry on. With a
// count of 0 no thread starts.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::future<void>> workers(std::min(count, cores));
    for (auto& worker : workers) worker = std::async(std::launch::async, takeTurns);
    // Waiting here keeps the counter and the work alive for as long as threads refer to them. A
    // failure is thrown again by get(), in the order of the workers.
    for (auto& worker : workers) worker.get();
}

Output::Output(fs::path folder, fs::path cache) : folder(std::move(folder)), cache(std::move(cache)) {
    fs::create_directories(this->folder);
    // Baking works without a cache, only slower.
    std::error_code ignored;
    fs::create_directories(this->cache, ignored);
}

fs::path Output::Provide(const std::string& name, const std::function<void(const fs::path&)>& make) const {
    if (fs::exists(folder / name)) return folder / name;

    // Files get their names only when whole, since a build may be interrupted or run beside another.
    const std::string unfinished = fmt::format("{}-{}", getpid(), name);
    std::error_code uncached;
    // A missing cache entry and an unusable cache look the same here: both lead to make. Failing
    // to store the result in the cache is ignored too, since the build folder already has its
    // copy.
    if (!fs::copy_file(cache / name, folder / unfinished, uncached)) {
        make(folder / unfinished);
        if (fs::copy_file(folder / unfinished, cache / unfinished, uncached)) {
            fs::rename(cache / unfinished, cache / name, uncached);
        }
    }
    fs::rename(folder / unfinished, folder / name);
    return folder / name;
}

void Output::Finish(std::string_view index, const std::vector<std::string>& names) const {
    // An old index.json goes as well unless it is listed, and the new one is written last, once
    // the folder holds what it names.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (std::ranges::count(names, entry.path().filename().string()) == 0) fs::remove(entry);
    }
    WriteFile(folder / "index.json", index);
}

}  // namespace hx::bake
