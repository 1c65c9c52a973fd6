/*
 * Runs a rhythm scan over a clip in one call, or on a std::async worker. isDone moves the worker's
 * result over, so result() stays empty until isDone has returned true.
 */
#include "engine/audio/RhythmAnalysis.h"

#include <chrono>

#include "engine/audio/RhythmScan.h"

namespace engine {

RhythmData AnalyseRhythm(const AudioClip& clip, double sensitivity) {
  // The scan shares the clip; this one is borrowed for the call only.
  RhythmScan scan(AudioClipPtr(&clip, [](const AudioClip*) {}), sensitivity);
  scan.Step(clip.samples());
  return scan.result();
}

RhythmAnalysis::RhythmAnalysis(AudioClipPtr clip, double sensitivity) {
  if (!clip) {
    done_ = true;
    return;
  }
  future_ = std::async(std::launch::async, [clip = std::move(clip), sensitivity] { return AnalyseRhythm(*clip, sensitivity); });
}

bool RhythmAnalysis::isDone() {
  if (!done_ && future_.valid() && waitForResult) future_.wait();
  if (!done_ && future_.valid() && future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    // A future's result can be taken only once; done_ keeps later calls away from the emptied
    // future.
    result_ = future_.get();
    done_ = true;
  }
  return done_;
}

std::shared_ptr<RhythmAnalysis> StartRhythmAnalysis(AudioClipPtr clip, double sensitivity) {
  return std::make_shared<RhythmAnalysis>(std::move(clip), sensitivity);
}

}  // namespace engine
