/*
 * Provides two places for log lines to go: a rotating file written through spdlog, and stderr. The
 * file's sink shares ownership of its logger, which lives as long as the sink does.
 */
#include "engine/backend/log_file.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace hx {

Log::Sink FileSink(const std::filesystem::path& file) try {
    constexpr size_t largestFile = 2 << 20;
    auto logger = std::make_shared<spdlog::logger>(
        "", std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, largestFile, 1));
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
    logger->flush_on(spdlog::level::info);
    // Left to itself, spdlog would report failed writes on stderr.
    logger->set_error_handler([](const std::string&) {});
    return [logger](Log::Level level, std::string_view line) {
        // Indexed by Log::Level, so the order must be that enum's.
        constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
        logger->log(levels[int(level)], line);
    };
} catch (const spdlog::spdlog_ex& error) {
    Log::Error(error.what());
    return [](Log::Level, std::string_view) {};
}

void WriteToTerminal(Log::Level, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace hx
