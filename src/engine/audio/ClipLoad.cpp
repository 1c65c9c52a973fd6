/*
 * Runs work on its own thread and hands over its result by polling: isDone moves it out of the
 * future once, and clip and error go through isDone.
 */
#include "engine/audio/ClipLoad.h"

#include <chrono>

#include "engine/core/WorkerResults.h"

namespace engine {

std::shared_ptr<ClipLoad> ClipLoad::Start(std::string name, std::function<DecodeResult()> work) {
  auto load = std::make_shared<ClipLoad>();
  load->name_ = std::move(name);
  // A future from std::async waits in its destructor, so dropping the last pointer to an
  // unfinished load blocks until the work ends.
  load->future_ = std::async(std::launch::async, std::move(work));
  return load;
}

std::shared_ptr<ClipLoad> ClipLoad::Finished(std::string name, DecodeResult result) {
  auto load = std::make_shared<ClipLoad>();
  load->name_ = std::move(name);
  load->result_ = std::move(result);
  load->done_ = true;
  return load;
}

bool ClipLoad::isDone() {
  // Blocking here makes the result independent of how fast the worker runs.
  if (!done_ && future_.valid() && WaitForWorkerResults()) future_.wait();
  if (!done_ && future_.valid() && future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    result_ = future_.get();
    done_ = true;
  }
  return done_;
}

AudioClipPtr ClipLoad::clip() { return isDone() ? result_.clip : nullptr; }

const std::string& ClipLoad::error() {
  static const std::string kNone;
  return isDone() ? result_.error : kNone;
}

}  // namespace engine
