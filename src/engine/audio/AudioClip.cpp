#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0) {
  assert((channels_ == 1 || channels_ == 2) && "clips hold mono or stereo samples");
  assert(samples.size() % static_cast<std::size_t>(channels_) == 0 && "a partial frame");
  compact_ = IsCompact(frames_, frequency_);
  if (!compact_) {
    samples_ = std::move(samples);
    return;
  }
  samples16_.resize(samples.size());
  std::transform(samples.begin(), samples.end(), samples16_.begin(), ToSample16);
}

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples, Sixteen)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0) {
  assert((channels_ == 1 || channels_ == 2) && "clips hold mono or stereo samples");
  assert(samples.size() % static_cast<std::size_t>(channels_) == 0 && "a partial frame");
  compact_ = IsCompact(frames_, frequency_);
  if (compact_) {
    samples16_ = std::move(samples);
    return;
  }
  samples_.resize(samples.size());
  std::transform(samples.begin(), samples.end(), samples_.begin(),
                 [](int16_t s) { return static_cast<float>(s) * (1.0f / 32767.0f); });
}

std::vector<float> AudioClip::pcm() const {
  if (!compact_) return samples_;
  std::vector<float> out(samples16_.size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(samples16_[i]) * (1.0f / 32767.0f);
  return out;
}

}  // namespace engine
