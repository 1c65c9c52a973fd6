// MediaFile: one opened container (MP4, WebM, ...) read by libavformat, from a file or from
// bytes in memory (through a custom AVIOContext), with its stream layout probed. A failed
// open gives null and a reason; nothing is left open.
//
// Threads: any, one at a time per MediaFile (the player opens one per thread that reads).
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/video/LibAv.h"

namespace engine {

/// Where a video's bytes come from: a file, or bytes held in memory.
struct MediaSource {
  std::filesystem::path path;
  std::shared_ptr<const std::vector<uint8_t>> bytes;
  /// The path, or "memory" (for log lines).
  std::string name() const;
};

class MediaFile {
 public:
  ~MediaFile();
  MediaFile(const MediaFile&) = delete;
  MediaFile& operator=(const MediaFile&) = delete;

  /// Opens and probes `source`; null with `error` set when it is missing, not a container
  /// libavformat reads, or holds neither a video nor an audio stream.
  static std::unique_ptr<MediaFile> Open(const MediaSource& source, std::string& error);

  AVFormatContext* format() const { return format_; }
  /// The source's name (for log lines).
  const std::string& name() const { return name_; }
  /// Index of the best stream of that type; -1 when there is none.
  int videoStream() const { return video_; }
  int audioStream() const { return audio_; }
  /// Length in seconds from the container (0 when unknown).
  double length() const;
  /// Seconds of `stream`'s timestamp `ts`, counted from the container's start.
  double Seconds(int stream, int64_t ts) const;

  /// A decoder for stream `index`, opened; null with `error` set when there is none.
  av::CodecPtr OpenDecoder(int index, std::string& error) const;

 private:
  MediaFile() = default;
  AVFormatContext* format_ = nullptr;
  AVIOContext* io_ = nullptr;
  struct MemoryReader;
  std::unique_ptr<MemoryReader> reader_;
  int video_ = -1;
  int audio_ = -1;
  std::string name_;
};

}  // namespace engine
