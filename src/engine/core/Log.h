// Logging. Log() is the game's logger (console and, once OpenLogFile ran, a file in the data
// folder); Debug() is the chatter channel, silent unless the game runs with --dev.
#pragma once

#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>

namespace engine {

spdlog::logger& Log();
spdlog::logger& Debug();

/// Adds a file sink at `path` (created with its folder); a failure is logged, never fatal.
void OpenLogFile(const std::filesystem::path& path);
/// Makes the debug channel audible (developer runs).
void SetDebugLogging(bool on);
/// Sets the level of the main logger (tests keep it quiet with warn).
void SetLogLevel(spdlog::level::level_enum level);

}  // namespace engine
