#pragma once

#include <filesystem>

#include "engine/core/log.h"

namespace hx {

// Appends to a file of bounded size, with one older file beside it. Where it cannot be written, the lines are lost.
Log::Sink FileSink(const std::filesystem::path& file);

void WriteToTerminal(Log::Level level, std::string_view line);

}  // namespace hx
