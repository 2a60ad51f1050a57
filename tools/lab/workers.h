#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hx::lab {

// Runs `count` jobs in several processes, since one process holds one game at a time. Each job gives a line of text;
// one that crashes or hangs gives none, and the rest go on.
std::vector<std::optional<std::string>> RunInWorkers(int count, int workers,
                                                     const std::function<std::string(int)>& job);

}  // namespace hx::lab
