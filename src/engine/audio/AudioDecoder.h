// Decoding sound files (MP3, OGG Vorbis, WAV, FLAC and whatever else libsndfile reads) into
// clips at the mixer's rate: decoded to float once, more than two channels folded to stereo,
// and converted to `targetRate` with libsamplerate when the file's rate differs. A long clip
// with nothing to fold or convert goes into 16-bit values chunk by chunk (see AudioClip).
//
// A missing, empty, truncated or corrupt file gives no clip and an error text naming it; the
// decoder never throws and never crashes on bad bytes (see fuzz/audio_decode.cpp). Files longer
// than kMaxDecodeSeconds are refused rather than filling the memory.
//
// Threads: any; calls share no state, so loaders run them on worker threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

inline constexpr double kMaxDecodeSeconds = 60.0 * 60.0;

struct DecodeResult {
  AudioClipPtr clip;   // null on failure
  std::string error;   // empty on success
  explicit operator bool() const { return clip != nullptr; }
};

/// Decodes the file at `path` into a clip called `name`, at `targetRate` frames per second
/// (0: keep the file's rate).
DecodeResult DecodeAudioFile(const std::filesystem::path& path, const std::string& name, int targetRate);

/// Music from the file at `path`: a long one (past AudioClip::kCompactSeconds) at the mixer's
/// rate in one or two channels, whose header gives its length and which can seek, comes back as
/// a streamed clip with its first ring decoded (see AudioStream); anything else is decoded whole
/// as DecodeAudioFile does.
DecodeResult OpenMusicFile(const std::filesystem::path& path, const std::string& name, int targetRate);

/// Decodes an in-memory file (the bytes of a download, say).
DecodeResult DecodeAudioMemory(std::span<const uint8_t> bytes, const std::string& name, int targetRate);

/// Converts interleaved samples from `fromRate` to `toRate` (libsamplerate). Empty on failure.
std::vector<float> ResampleInterleaved(const std::vector<float>& in, int channels, int fromRate, int toRate);

}  // namespace engine
