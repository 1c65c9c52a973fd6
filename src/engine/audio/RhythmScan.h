// Rhythm analysis of a clip in slices: the same onsets, beats and tempo as AnalyseRhythm, but
// handed out a slice at a time, so a screen can analyse a whole song on the main thread
// without a frame ever waiting for it (ScanRhythm: one slice per frame).
//
// Threads: a scan belongs to one thread at a time (the main thread for ScanRhythm); the clip
// it reads is immutable.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AubioVectors.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RhythmAnalysis.h"
#include "engine/core/Routine.h"

namespace engine {

class RhythmScan {
 public:
  /// A scan of `clip` (`sensitivity` as for AnalyseRhythm). A null or empty clip gives a scan
  /// that is done at once with an empty result; a streamed one is decoded whole first (in
  /// this call), and one that cannot be decoded any more scans as a null one.
  explicit RhythmScan(AudioClipPtr clip, double sensitivity = kDefaultOnsetSensitivity);

  /// Analyses at most `frames` more frames (at least one hop per call: 512 frames at 48 kHz,
  /// the same length in time, to the nearest power of two, at other rates). Returns
  /// isDone(); once done, further calls do nothing.
  bool Step(int64_t frames);
  /// True once the whole clip is analysed; result() is then final.
  bool isDone() const { return done_; }
  /// Share of the clip analysed, 0 .. 1 (1 when done).
  double progress() const;
  /// Onsets and beats found so far; the onsets are filtered by level only when done.
  const RhythmData& result() const { return result_; }
  /// Frames per second of the scanned clip (0 without one).
  int rate() const { return clip_ ? clip_->frequency() : 0; }

 private:
  void Finish();

  AudioClipPtr clip_;
  double sensitivity_;
  int64_t at_ = 0;  // next frame to analyse
  uint_t hopSize_ = 512;
  bool done_ = false;
  aubio::Onset onset_;
  aubio::Tempo tempo_;
  aubio::Fvec hop_, onsetOut_, tempoOut_;
  RhythmData result_;
};

/// Runs `scan` to its end, `sliceSeconds` of audio each frame (the first slice in the frame
/// it starts). Await it, or start it on a host and watch scan->isDone().
Routine ScanRhythm(std::shared_ptr<RhythmScan> scan, double sliceSeconds = 1.0);

}  // namespace engine
