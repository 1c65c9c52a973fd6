// VideoWriter: encodes RGBA frames and float stereo sound into a video file with libavcodec:
// ".mp4" as MPEG-4 Part 2 + AAC, ".webm" as VP8 + Vorbis. Output is bit-exact for the same
// input (no encoder version or dates written, one thread), so generated clips are
// reproducible. The file is written next to its path and renamed into place by Finish, so a
// failure never leaves a half file under the final name.
//
// Used by the content generator and by tests that need a clip with known pictures.
// Threads: any, one at a time.
#pragma once
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Image.h"

namespace engine {

struct VideoWriterConfig {
  int width = 360;
  int height = 640;
  int framesPerSecond = 30;
  /// 0: no sound track.
  int sampleRate = 48000;
  int videoBitRate = 2'000'000;
  /// A key frame every this many frames (seeking lands on key frames).
  int keyFrameInterval = 15;
};

class VideoWriter {
 public:
  /// Null with `error` set when the format or an encoder is unavailable or the file cannot
  /// be created.
  static std::unique_ptr<VideoWriter> Create(const std::filesystem::path& path, const VideoWriterConfig& config,
                                             std::string& error);
  ~VideoWriter();
  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;

  /// Appends one frame (must be width x height; false otherwise or on an encoder error).
  bool AddFrame(const Image& frame);
  /// Appends interleaved stereo samples (any count; buffered into encoder frames).
  bool AddAudio(std::span<const float> stereo);
  /// Flushes the encoders, closes the file and moves it into place. False on failure.
  bool Finish();
  const std::string& error() const { return error_; }

 private:
  struct Impl;
  explicit VideoWriter(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  std::string error_;
};

}  // namespace engine
