// AudioCore: the main-thread half of the audio system, behind AudioSystem and AudioSource.
// It owns the mixer and the device, hands out voices, sends commands, keeps every clip the
// mixer may still read alive until the mixer has acknowledged letting go of it, and derives
// each voice's heard position from the mixer's published snapshots.
//
// HEARD POSITION. After each buffer the mixer publishes, per voice, how it moved over that
// buffer and the one before (clip positions against device frames). The frame being heard is
// the last mixed frame less the device latency (a device plays one buffer while the next is
// queued: two buffers), moved on by the clock time since that buffer was mixed, never past the
// mixed frames. That reading jitters with the callbacks, so the heard clock runs at the device's
// pace (frames per second over its last second of callbacks: the sample rate unless the device
// runs more than 0.1 % off it) and is only pulled towards the reading gently (see HeardFrame). The voice's position is
// interpolated at the heard frame, then held monotonic per voice until its position is reset
// (seek, stop, restart). A command still in the queue is answered from what it will do (a
// seek reads as its target at once).
//
// LOST DEVICE. DetachDevice closes a dead device and from then on PumpSilent mixes here, in
// whole buffers, so that the mix stays a device latency ahead of a heard frame that goes on
// from where it was at the loss, at the sample rate of the clock: positions keep moving, in
// step with the clock, and never go back. AttachDevice with a new device hands the mixing
// back to its callback from the frame reached.
//
// Threads: main thread only, except the mixer's Render (see Mixer.h).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SdlOutput.h"
#include "engine/core/Event.h"

namespace engine {

class AudioCore {
 public:
  AudioCore(int rate, int voices, int latencyFrames, std::function<double()> clock);
  ~AudioCore();

  Mixer& mixer() { return *mixer_; }
  AudioMixer& groups() { return groups_; }
  int sampleRate() const { return rate_; }
  int latencyFrames() const { return latency_; }
  /// Starts `device` (and ends silent running); positions trail its mix by two of its buffers.
  void AttachDevice(std::unique_ptr<SdlOutput> device);
  bool hasDevice() const { return device_ != nullptr; }
  SdlOutput* device() const { return device_.get(); }
  /// Closes the device (waiting for its callback) and runs silent from the frame being heard.
  void DetachDevice();
  /// Running silent after DetachDevice, until a device is attached again.
  bool silent() const { return silent_.on; }
  /// Running silent: mixes whole buffers here until the mix is the latency ahead of the
  /// heard frame the clock has reached. Does nothing otherwise.
  void PumpSilent();

  // Voices ------------------------------------------------------------------------------
  /// A free voice, or -1 when all are taken.
  int Acquire(bool oneShot = false, int owner = -1);
  /// Stops the voice (and its one-shots) and returns it to the free list.
  void Release(int voice);

  void SetClip(int voice, AudioClipPtr clip);
  const AudioClipPtr& clip(int voice) const;
  /// startFrame: device frame to start on (-1: at once).
  void Play(int voice, int64_t startFrame = -1);
  void Pause(int voice);
  void UnPause(int voice);
  void Stop(int voice);
  void Seek(int voice, int64_t clipFrame);
  void SetVolume(int voice, float v);
  void SetPitch(int voice, float p);
  void SetLoop(int voice, bool on);
  void SetMute(int voice, bool on);
  void SetGroup(int voice, MixerGroup g);
  void ScheduleEnd(int voice, int64_t deviceFrame);
  void PlayOneShot(int owner, AudioClipPtr clip, float volumeScale);

  float volume(int voice) const { return mirrors_[Index(voice)].volume; }
  float pitch(int voice) const { return mirrors_[Index(voice)].pitch; }
  bool loop(int voice) const { return mirrors_[Index(voice)].loop; }
  bool mute(int voice) const { return mirrors_[Index(voice)].mute; }
  MixerGroup group(int voice) const { return {mirrors_[Index(voice)].group}; }
  Event<>& completed(int voice) { return mirrors_[Index(voice)].completed; }

  /// Heard clip position in frames (wrapped into the clip; the length once it ended).
  double PositionFrames(int voice);
  bool IsPlaying(int voice);
  bool IsPaused(int voice);

  // Clock -------------------------------------------------------------------------------
  /// Device frames mixed so far.
  int64_t mixedFrames() const;
  /// The device frame being heard now.
  double heardFrame() const;

  // Bookkeeping ---------------------------------------------------------------------------
  /// Makes every command sent so far visible to the mixer at once.
  void Flush();
  /// Flush, then releases acknowledged clips, finished one-shots, and raises completions.
  void Tick();
  /// Mixes `frames` frames on this thread (offline output). `out` may be null. With
  /// `waitForStreams`, streamed clips' frames are waited for rather than played as silence.
  void RenderHere(float* out, int frames, bool waitForStreams);
  std::size_t pendingClips() const { return garbage_.size(); }
  int freeVoices() const { return static_cast<int>(free_.size()); }

 private:
  struct Mirror {
    bool used = false;
    bool oneShot = false;
    int owner = -1;
    AudioClipPtr clip;
    uint64_t lastSeq = 0;   // last command sent
    uint64_t stateSeq = 0;  // last command that may change the play state
    uint64_t posSeq = 0;    // last command that sets the position
    VoiceState predicted = VoiceState::Stopped;
    double pendingPos = 0;
    uint32_t epoch = UINT32_MAX;
    double lastPos = 0;
    uint32_t seenEnds = 0;
    float volume = 1, pitch = 1;
    bool loop = false, mute = false;
    int group = 0;
    std::vector<int> oneShots;
    Event<> completed;
  };

  std::size_t Index(int voice) const;
  uint64_t Send(int voice, MixerCommand c);
  void Read(int voice, MixerClock& clock, VoiceSnapshot& snap) const;
  VoiceState Effective(const Mirror& m, const VoiceSnapshot& s) const;
  VoiceState CurrentState(int voice) const;
  double HeardFrame(const MixerClock& c) const;
  void ReclaimOneShots();
  void RaiseCompletions();

  struct Smoothing {
    bool valid = false;
    double time = 0;   // clock reading of the last heard frame
    double frame = 0;  // the last heard frame
  };

  struct Silent {
    bool on = false;
    double time = 0;   // clock reading at the loss
    double frame = 0;  // the frame heard then
  };

  int rate_;
  int latency_;
  int buffer_ = 512;  // frames a buffer of the device (and of silent running)
  Silent silent_;
  std::function<double()> clock_;
  std::unique_ptr<Mixer> mixer_;
  AudioMixer groups_;
  std::vector<Mirror> mirrors_;
  std::vector<int> free_;
  std::deque<MixerCommand> overflow_;
  std::vector<std::pair<uint64_t, AudioClipPtr>> garbage_;
  std::vector<float> scratch_;
  uint64_t seq_ = 0;
  mutable Smoothing smooth_;
  bool overflowReported_ = false;
  bool voicesReported_ = false;
  std::unique_ptr<SdlOutput> device_;  // last: closed first, before the mixer goes
};

}  // namespace engine
