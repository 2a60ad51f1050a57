#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hx::bake {

namespace fs = std::filesystem;

// A fault in what was authored. Its message begins with the file and the line.
struct SourceError : std::runtime_error {
    SourceError(const fs::path& file, long line, std::string_view problem);
};

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);

// The files with this extension in a folder and its subfolders, in a fixed order.
std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension);

std::vector<std::string> Words(const std::string& text);

// A short name for these bytes, to tell whether something has been baked before.
std::string Digest(const std::string& bytes);

// Calls work(0) to work(count - 1) on all cores, and throws the first failure.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

// A folder of baked files and their index. A file's name holds the digest of all that went into it, so a file that
// is already there, or in the cache that all build folders share, is never made again.
class Output {
public:
    Output(fs::path folder, fs::path cache);

    // Returns the path of the file. `make` is given the path to write, and is called only as a last resort.
    fs::path Provide(const std::string& name, const std::function<void(const fs::path&)>& make) const;

    // Writes the index and removes the files that it no longer lists.
    void Finish(std::string_view index, const std::vector<std::string>& names) const;

private:
    fs::path folder;
    fs::path cache;
};

}  // namespace hx::bake
