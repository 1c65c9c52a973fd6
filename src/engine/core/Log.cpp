#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {
namespace {

struct Loggers {
  // One console sink each: a sink carries its logger's pattern.
  std::shared_ptr<spdlog::logger> main =
      std::make_shared<spdlog::logger>("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  std::shared_ptr<spdlog::logger> debug =
      std::make_shared<spdlog::logger>("debug", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  Loggers() {
    main->set_pattern("[%H:%M:%S.%e] [%l] %v");
    debug->set_pattern("[%H:%M:%S.%e] [debug] %v");
    main->set_level(spdlog::level::info);
    debug->set_level(spdlog::level::off);
    main->flush_on(spdlog::level::warn);
  }
};

Loggers& Get() {
  static Loggers loggers;
  return loggers;
}

}  // namespace

spdlog::logger& Log() { return *Get().main; }
spdlog::logger& Debug() { return *Get().debug; }

void OpenLogFile(const std::filesystem::path& path) {
  try {
    std::filesystem::create_directories(path.parent_path());
    // A FIFO would block the open until someone reads it, a folder cannot be written: only a
    // regular file (or none yet) becomes the log.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) ? !std::filesystem::is_regular_file(status)
                                        : ec && ec != std::errc::no_such_file_or_directory) {
      Log().warn("cannot open log file {}: not a regular file; logging to the console only", path.string());
      return;
    }
    auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), true);
    file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    Get().main->sinks().push_back(file);
    // The debug channel writes there too: a developer run's chatter lands in the same file
    // (silent otherwise, its level being off).
    Get().debug->sinks().push_back(file);
  } catch (const std::exception& e) {
    Log().warn("cannot open log file {}: {}", path.string(), e.what());
  }
}

void SetDebugLogging(bool on) {
  Get().debug->set_level(on ? spdlog::level::debug : spdlog::level::off);
}

void SetLogLevel(spdlog::level::level_enum level) { Get().main->set_level(level); }

}  // namespace engine
