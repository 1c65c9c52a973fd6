// AudioClip: a sound decoded once into float PCM at the mixer's rate (interleaved, one or two
// channels). Clips are immutable and shared: a source, a cache and a loader may all hold the
// same clip, and its samples are freed when the last holder lets go (the mixer never frees
// one on the audio thread; see AudioSystem).
//
// Threads: any; a clip never changes after it is made.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /// `samples` holds frames × channels values; channels must be 1 or 2 (asserts).
  AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

  const std::string& name() const { return name_; }
  /// 1 (mono) or 2 (stereo).
  int channels() const { return channels_; }
  /// Frames per second of the stored samples (the mixer's rate when decoded for it; a clip
  /// made at another rate still plays at its own speed, read with interpolation).
  int frequency() const { return frequency_; }
  /// Length in frames (a frame holds one value per channel).
  int64_t samples() const { return frames_; }
  /// Length in seconds.
  double length() const { return frequency_ > 0 ? static_cast<double>(frames_) / frequency_ : 0.0; }
  const float* data() const { return samples_.data(); }
  const std::vector<float>& pcm() const { return samples_; }

 private:
  std::string name_;
  int channels_;
  int frequency_;
  int64_t frames_;
  std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
