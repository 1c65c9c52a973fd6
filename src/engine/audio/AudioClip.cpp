/*
 * Builds immutable clips from floats, 16-bit values or a stream, and turns them back into floats
 * on demand. The public constructors delegate to one private constructor, which fixes the frame
 * count and picks the storage; their bodies then fill at most one sample vector, converting when
 * the input is of the other kind. A streamed clip fills neither, so reading the whole sound goes
 * back to its file through DecodeAudioFile.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::size_t values, Fields)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(channels > 0 ? static_cast<int64_t>(values) / channels : 0) {
  assert((channels_ == 1 || channels_ == 2) && "clips hold mono or stereo samples");
  assert(values % static_cast<std::size_t>(channels_) == 0 && "a partial frame");
  // Strictly longer than the limit: at 48000 Hz, 1440000 frames (30 s) stay floats, and one frame
  // more makes the clip compact.
  compact_ = IsCompact(frames_, frequency_);
}

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : AudioClip(std::move(name), channels, frequency, samples.size(), Fields{}) {
  if (!compact_) {
    samples_ = std::move(samples);
    return;
  }
  samples16_.resize(samples.size());
  std::transform(samples.begin(), samples.end(), samples16_.begin(), ToSample16);
}

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> samples, Sixteen)
    : AudioClip(std::move(name), channels, frequency, samples.size(), Fields{}) {
  if (compact_) {
    samples16_ = std::move(samples);
    return;
  }
  samples_.resize(samples.size());
  std::transform(samples.begin(), samples.end(), samples_.begin(), FromSample16);
}

AudioClip::AudioClip(std::string name, int frequency, std::shared_ptr<AudioStream> stream)
    : AudioClip(std::move(name), stream->channels(), frequency,
                static_cast<std::size_t>(stream->frames() * stream->channels()), Fields{}) {
  // The shared constructor marks a long stream compact; undone here, as data16() would otherwise
  // point into an empty vector.
  compact_ = false;
  stream_ = std::move(stream);
}

std::vector<float> AudioClip::pcm() const {
  if (stream_) {
    const DecodeResult whole = DecodeAudioFile(stream_->path(), name_, frequency_);
    return whole ? whole.clip->pcm() : std::vector<float>{};
  }
  if (!compact_) return samples_;
  std::vector<float> out(samples16_.size());
  std::transform(samples16_.begin(), samples16_.end(), out.begin(), FromSample16);
  return out;
}

float AudioClip::StreamedSample() const {
  // exchange() lets one caller through to the log even when several threads read at once.
  if (!warnedSample_.exchange(true))
    Log().warn("audio: '{}' streams from its file and holds no samples; its samples read as silence", name_);
  return 0.0f;
}

std::shared_ptr<const AudioClip> AudioClip::DecodedWhole(std::shared_ptr<const AudioClip> clip) {
  // Null, and a clip that holds its samples, pass through as they came.
  if (!clip || !clip->stream_) return clip;
  DecodeResult whole = DecodeAudioFile(clip->stream_->path(), clip->name_, clip->frequency_);
  if (!whole) {
    Log().warn("audio: '{}' cannot be decoded whole from {}: {}", clip->name_, clip->stream_->path().string(),
               whole.error);
    return nullptr;
  }
  return whole.clip;
}

}  // namespace engine
