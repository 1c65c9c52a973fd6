// ClipLoad: a clip being decoded on a worker thread. The main thread polls isDone() (a
// routine can `co_await load;`) and then takes clip() or error(). Dropping the last reference
// to an unfinished load waits for its worker to end.
//
// Threads: the worker only decodes; every member below is for the main thread.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/audio/AudioDecoder.h"

namespace engine {

class ClipLoad {
 public:
  /// Runs `work` on a worker thread.
  static std::shared_ptr<ClipLoad> Start(std::string name, std::function<DecodeResult()> work);
  /// A load that is already over (a cached clip, or a failure found at once).
  static std::shared_ptr<ClipLoad> Finished(std::string name, DecodeResult result);

  /// True once the worker has ended (the result is then handed over to this thread).
  bool isDone();
  /// The clip; null while loading and on failure.
  AudioClipPtr clip();
  /// The failure, empty while loading and on success.
  const std::string& error();
  bool failed() { return isDone() && !result_.clip; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::future<DecodeResult> future_;
  DecodeResult result_;
  bool done_ = false;
};

using ClipLoadPtr = std::shared_ptr<ClipLoad>;

}  // namespace engine
