// Captures what a logger writes while it is alive, for tests that check log lines: the game
// logger by default, or the debug channel (LogCapture debug(engine::Debug(), debug level)).
#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace testsupport {

class LogCapture {
 public:
  explicit LogCapture(spdlog::logger& logger = engine::Log(), spdlog::level::level_enum level = spdlog::level::info)
      : logger_(logger), sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512)), previous_(logger.level()) {
    sink_->set_pattern("%v");
    logger_.sinks().push_back(sink_);
    logger_.set_level(level);
  }
  ~LogCapture() {
    auto& sinks = logger_.sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    logger_.set_level(previous_);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(const std::string& text) const {
    for (const auto& line : sink_->last_formatted())
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  /// How many captured lines hold `text`.
  int Count(const std::string& text) const {
    int n = 0;
    for (const auto& line : sink_->last_formatted())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }

 private:
  spdlog::logger& logger_;
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
  spdlog::level::level_enum previous_;
};

}  // namespace testsupport
