// AudioSource: something that plays one clip at a time (music, a voice track, an effect),
// with volume, pitch, loop and mute, a mixer group, one-shots on top, and a time position
// that is what was heard: sample-exact, smooth between audio buffers, never going back unless
// the source was seeked, stopped or restarted, and resting at the clip's length at the end.
//
// Sources are move-only handles to a voice of the audio system; the voice is freed (and its
// sound stopped) with the source. A source made with no audio system, or when all voices are
// taken, is invalid: every call does nothing and reads give zeros and false.
//
// Starting together: calls made in the same frame reach the mixer together (see AudioSystem),
// so `inst.Play(); voice.Play();` starts both on the same sample and they stay locked through
// pauses and seeks done the same way. PlayScheduled(t) on both is the explicit form.
//
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Event.h"

namespace engine {

class AudioCore;
class AudioSystem;

class AudioSource {
 public:
  /// A source on the running audio system (invalid when there is none).
  AudioSource();
  explicit AudioSource(AudioSystem& system);
  /// An invalid source that takes no voice (to let go of one: `src = AudioSource(Invalid{})`).
  struct Invalid {};
  explicit AudioSource(Invalid) {}
  ~AudioSource();
  AudioSource(AudioSource&& other) noexcept;
  AudioSource& operator=(AudioSource&& other) noexcept;
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  bool valid() const;
  /// The mixer voice (for the spectrum tap); -1 when invalid.
  int voice() const { return valid() ? voice_ : -1; }

  /// Puts `clip` on the source (null takes it off); stops and rewinds.
  void SetClip(AudioClipPtr clip);
  AudioClipPtr clip() const;

  /// Starts playing at once: resumes a paused source, restarts a playing or finished one from
  /// the start, and starts a stopped one where it was put (0, or the time set).
  void Play();
  /// Starts on the audio clock at `dspTime` (AudioSystem::dspTime seconds); at once if past.
  void PlayScheduled(double dspTime);
  /// Stops at `dspTime` on the audio clock (as Stop does: rewound); a negative time cancels.
  void SetScheduledEndTime(double dspTime);
  void Pause();
  void UnPause();
  /// Stops, rewinds to 0 and stops the source's one-shots.
  void Stop();
  /// Playing (or waiting for its scheduled start); false once the clip's end was heard.
  bool isPlaying() const;
  bool isPaused() const;

  /// Position in seconds (see the top of this file). 0 without a clip.
  double time() const;
  /// Moves to `seconds` (clamped to the clip), on the exact sample.
  void SetTime(double seconds);
  /// Position in frames of the clip (truncated).
  int64_t timeSamples() const;
  void SetTimeSamples(int64_t frame);

  /// 0..1 (clamped). Applies to later one-shots too, not to ones already playing.
  float volume() const;
  void SetVolume(float v);
  /// Playback rate: 1 normal, 2 twice as fast (and an octave up); clamped to 0..8.
  float pitch() const;
  void SetPitch(float p);
  bool loop() const;
  void SetLoop(bool on);
  /// Silent while muted; the position still advances.
  bool mute() const;
  void SetMute(bool on);
  MixerGroup output() const;
  void SetOutput(MixerGroup group);

  /// Plays `clip` once over whatever the source plays (overlapping), at volume × volumeScale.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

  /// Raised (from AudioSystem::Tick) each time a non-looping clip has played to its end.
  Event<>& onCompleted();

 private:
  std::shared_ptr<AudioCore> core() const;

  std::weak_ptr<AudioCore> core_;
  int voice_ = -1;
  int rate_ = 48000;
  Event<> idle_;  // what onCompleted gives while invalid
};

}  // namespace engine
