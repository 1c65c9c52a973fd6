// The sound track of a video decoded whole into a clip for the mixer (float stereo at the
// mixer's rate), so the video's audio plays through an ordinary AudioSource. A track that
// starts after the container's start is padded with silence, so clip time = video time.
//
// Threads: any (the player runs it on a worker while preparing).
#pragma once
#include <atomic>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/video/MediaFile.h"

namespace engine {

struct AudioTrackResult {
  /// Null when the video has no sound track or it failed (then `error` says why).
  AudioClipPtr clip;
  std::string error;
};

/// Longest track decoded; the rest of a longer one is dropped (logged).
inline constexpr double kMaxAudioTrackSeconds = 30 * 60;

/// Decodes the best audio stream of `source` at `sampleRate`, at most `maxSeconds` of it.
/// `cancel`, when given, is polled between packets: set, the decode stops with an empty result.
AudioTrackResult DecodeAudioTrack(const MediaSource& source, int sampleRate, const std::atomic<bool>* cancel = nullptr,
                                  double maxSeconds = kMaxAudioTrackSeconds);

}  // namespace engine
