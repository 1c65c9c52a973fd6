// AudioClip: a sound decoded once into PCM at the mixer's rate (interleaved, one or two
// channels). Clips are immutable and shared: a source, a cache and a loader may all hold the
// same clip, and its samples are freed when the last holder lets go (the mixer never frees
// one on the audio thread; see AudioSystem).
//
// Storage: a clip up to kCompactSeconds long keeps its float samples as they are; a longer
// one (a song's music) keeps them as 16-bit values, half the memory, which is all the
// precision its decoded file had. sample() and pcm() read either kind as floats. A decoder that
// knows a clip is long hands over 16-bit values at once (ToSample16), so a song's music is never
// held as floats and 16-bit values side by side.
//
// A streamed clip (a song's music, see AudioStream) holds no samples at all: the mixer reads
// them from its stream's ring, pcm() and DecodedWhole() decode the file whole for whoever needs
// every sample, and sample() reads silence from it (with one warning a clip: a reader that needs
// the samples takes DecodedWhole() first). It plays on one voice at a time (its ring follows
// one reader).
//
// Threads: any; a clip never changes after it is made.
#pragma once

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioStream;

class AudioClip {
 public:
  /// Clips longer than this keep 16-bit samples.
  static constexpr double kCompactSeconds = 30.0;

  /// `samples` holds frames × channels values; channels must be 1 or 2 (asserts).
  AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);
  /// Marks the constructor that takes 16-bit values.
  struct Sixteen {};
  /// The same from 16-bit values (as ToSample16 makes them); a clip too short to be compact
  /// turns them into floats.
  AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples, Sixteen);
  /// A clip played from `stream` (its channels and length), at `frequency`.
  AudioClip(std::string name, int frequency, std::shared_ptr<AudioStream> stream);

  /// The 16-bit value a compact clip keeps for float sample `s` (anything not finite is 0).
  static int16_t ToSample16(float s) {
    if (!std::isfinite(s)) return 0;
    return static_cast<int16_t>(std::lrint(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  }
  /// The float a 16-bit value stands for (full scale 32767).
  static float FromSample16(int16_t s) { return static_cast<float>(s) * (1.0f / 32767.0f); }
  /// Whether a clip of `frames` frames at `frequency` keeps 16-bit samples.
  static bool IsCompact(int64_t frames, int frequency) {
    return frequency > 0 && static_cast<double>(frames) / frequency > kCompactSeconds;
  }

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

  /// True when the samples are kept as 16-bit values (then data() is null and data16() not).
  bool compact() const { return compact_; }
  /// True when the samples come from a stream (then data() and data16() are both null).
  bool streamed() const { return stream_ != nullptr; }
  AudioStream* stream() const { return stream_.get(); }
  /// The float samples of a clip that is not compact; null for a compact one.
  const float* data() const { return compact_ || stream_ ? nullptr : samples_.data(); }
  /// The 16-bit samples of a compact clip (full scale 32767); null otherwise.
  const int16_t* data16() const { return compact_ ? samples16_.data() : nullptr; }
  /// Value `index` of the interleaved samples, as a float (-1..1). A streamed clip holds none:
  /// it reads 0 and warns once (take DecodedWhole() to read its samples).
  float sample(int64_t index) const {
    if (stream_) [[unlikely]]
      return StreamedSample();
    return compact_ ? FromSample16(samples16_[static_cast<std::size_t>(index)])
                    : samples_[static_cast<std::size_t>(index)];
  }
  /// `clip` itself when it holds its samples; for a streamed clip, the same sound decoded whole
  /// from its file (null, with a warning, when the file cannot be decoded any more).
  static std::shared_ptr<const AudioClip> DecodedWhole(std::shared_ptr<const AudioClip> clip);
  /// Every sample as floats (a copy; for analysis and tests). A streamed clip decodes its file
  /// whole for it (empty if the file cannot be decoded any more).
  std::vector<float> pcm() const;

 private:
  // The fields and checks both public constructors share; `values` is frames x channels.
  struct Fields {};
  AudioClip(std::string name, int channels, int frequency, std::size_t values, Fields);
  // The silence a streamed clip's sample() reads; warns the first time.
  float StreamedSample() const;

  std::string name_;
  int channels_;
  int frequency_;
  int64_t frames_;
  bool compact_ = false;
  std::vector<float> samples_;
  std::vector<int16_t> samples16_;
  std::shared_ptr<AudioStream> stream_;
  mutable std::atomic<bool> warnedSample_{false};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
