// Rhythm analysis of a clip (aubio): the times of its onsets (notes, hits: where new sound
// starts) and of its beats, with the tempo. Used to turn a player's own music into a song.
//
// `sensitivity` decides how quiet an onset may be: an onset is kept when its level (the RMS
// of the 20 ms after it) is within sensitivity × 10 dB of the loudest onset of the clip. The
// standard 5 keeps onsets down to 50 dB below the loudest (nearly every note of real music);
// 1 keeps only the accents within 10 dB. Clamped to 0.1 .. 20. Detection itself is aubio's
// default onset method with its standard threshold.
//
// Threads: AnalyseRhythm runs on any thread (it only reads the immutable clip);
// StartRhythmAnalysis runs it on a worker, polled from the main thread (waited for in headless
// runs). RhythmScan.h gives the same analysis a slice at a time, for a routine on the main
// thread.
#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/WorkerResults.h"

namespace engine {

struct RhythmData {
  std::vector<double> onsets;  // seconds, ascending
  std::vector<double> beats;   // seconds, ascending
  double bpm = 0;              // tempo at the end of the clip; 0 when no beat was found
};

inline constexpr double kDefaultOnsetSensitivity = 5.0;

/// Onsets and beats of `clip` (an empty result for an empty clip).
RhythmData AnalyseRhythm(const AudioClip& clip, double sensitivity = kDefaultOnsetSensitivity);

/// The analysis of one clip on a worker thread. Dropping the last reference to an unfinished
/// analysis waits for it.
class RhythmAnalysis {
 public:
  explicit RhythmAnalysis(AudioClipPtr clip, double sensitivity);
  /// Main thread: true once the worker is done; result() is then filled. With
  /// `waitForResult` it waits for the worker first, so it is always true.
  bool isDone();
  /// Follows the run's WaitForWorkerResults() unless set (on in headless runs, whose virtual
  /// clock would otherwise see the analysis end at a frame that depends on the machine).
  bool waitForResult = WaitForWorkerResults();
  /// Empty until done (and for no clip).
  const RhythmData& result() const { return result_; }

 private:
  std::future<RhythmData> future_;
  RhythmData result_;
  bool done_ = false;
};

/// Starts analysing `clip` on a worker (a null clip gives an analysis that is done and empty).
std::shared_ptr<RhythmAnalysis> StartRhythmAnalysis(AudioClipPtr clip, double sensitivity = kDefaultOnsetSensitivity);

}  // namespace engine
