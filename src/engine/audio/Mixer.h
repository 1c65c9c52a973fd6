// Mixer: the audio-thread half of the audio system. Render() is called by the device callback
// (or by the offline device), applies the queued commands, mixes every voice into the output
// with its volume, pitch and mixer group gain, limits the master bus and publishes the voices'
// positions.
//
// THREADS
//   Render                          the audio thread only (one at a time). Never locks, never
//                                   allocates, never frees: clips are kept alive by the main
//                                   thread until appliedSeq shows the mixer let go of them.
//                                   A streamed clip's ring is only tried, never waited for,
//                                   unless the mix is made on the main thread and asks to wait.
//   queue(), SetGroupGain,          the main thread (the queue's only producer).
//   SetTapVoice
//   Read, tap()                     any thread but the audio thread.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/MixerCommand.h"
#include "engine/audio/SampleTap.h"
#include "engine/audio/SnapshotBoard.h"
#include "engine/audio/SpscRing.h"
#include "engine/audio/Voice.h"

namespace engine {

class Mixer {
 public:
  static constexpr int kMaxGroups = 32;
  static constexpr int kBlockFrames = 1024;
  /// Frames of a streamed clip copied out of its ring at a time.
  static constexpr int kStreamFrames = 4096;
  using Queue = SpscRing<MixerCommand, 8192>;

  Mixer(int sampleRate, int voices);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  int sampleRate() const { return rate_; }
  int voices() const { return static_cast<int>(voices_.size()); }

  /// Audio thread. Writes `frames` interleaved stereo frames to `out`; `now` is the clock
  /// reading the positions are interpolated from (see AudioSystem). `waitForStreams`: the mix
  /// is made on the main thread and waits for streamed clips' frames (deterministic runs);
  /// otherwise frames not decoded yet play as silence.
  void Render(float* out, int frames, double now, bool waitForStreams = false);

  /// Main thread: the command queue (push, then commit once per batch).
  Queue& queue() { return queue_; }
  /// Main thread: the effective linear gain of a mixer group (its own times its parents').
  void SetGroupGain(int group, float gain);
  /// Main thread: which voice the sample tap records (-1: the whole mix).
  void SetTapVoice(int voice) { tapVoice_.store(voice, std::memory_order_relaxed); }

  /// Clock and one voice's snapshot from the last buffer.
  void Read(int voice, MixerClock& clock, VoiceSnapshot* snap) const { board_.Read(voice, clock, snap); }
  const SampleTap& tap() const { return tap_; }

 private:
  struct Run {  // what one voice did during the current Render
    bool advanced = false;
    VoiceSegment segment;
  };
  struct Published {  // the segment published after the previous Render
    VoiceSegment segment;
    uint32_t epoch = 0;
    bool steady = false;  // idle and published twice: nothing left to write until it changes
  };

  void Apply(const MixerCommand& c);
  void RenderBlock(float* out, int frames);
  void RenderVoice(int index, float* out, int frames);
  void Publish(double now, int frames);

  int rate_;
  std::vector<Voice> voices_;
  std::vector<Run> runs_;
  std::vector<Published> published_;
  std::vector<uint8_t> touched_;  // a command reached the voice in this Render
  std::array<std::atomic<float>, kMaxGroups> groupGain_;
  std::vector<float> voiceBuf_;
  std::vector<float> tapBuf_;
  std::vector<int16_t> streamBuf_;  // kStreamFrames stereo frames
  bool waitForStreams_ = false;
  Limiter limiter_;
  Queue queue_;
  SnapshotBoard board_;
  SampleTap tap_;
  std::atomic<int> tapVoice_{-1};
  int64_t rendered_ = 0;    // device frames mixed before the current block
  int64_t renderStart_ = 0; // device frame the current Render began on
  uint64_t appliedSeq_ = 0;
  static constexpr int kOffsetWindow = 32;  // callbacks (about a third of a second)
  static constexpr int kPaceWindow = 96;    // callbacks (about a second)
  /// The device's pace from the callbacks kept (see MixerClock::pace).
  double Pace() const;
  // The last kPaceWindow callbacks: clock reading and frames mixed by then.
  std::array<double, kPaceWindow> callbackTimes_{};
  std::array<double, kPaceWindow> callbackFrames_{};
  int callbackCount_ = 0;
};

}  // namespace engine
