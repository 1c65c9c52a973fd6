// VideoDecoder: the picture stream of a MediaFile decoded frame by frame into RGBA images,
// with seeking. The player reads it on the main thread a few frames at a time; tests and
// tools use FrameAt for a still.
//
// Bad data inside a stream is not fatal: a packet that does not decode is skipped, and the
// stream ends early when nothing more decodes (logged once).
//
// Threads: any, one at a time.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/video/LibAv.h"
#include "engine/video/MediaFile.h"

namespace engine {

struct VideoFrame {
  /// Seconds from the start of the video at which the frame is shown.
  double time = 0;
  Image image;
};

class VideoDecoder {
 public:
  /// Largest picture side accepted; bigger streams are refused as bad content.
  static constexpr int kMaxSide = 4096;

  /// A decoder of `file`'s picture stream; null with `error` set when there is none or it
  /// cannot be decoded. The decoder owns the file.
  static std::unique_ptr<VideoDecoder> Open(std::unique_ptr<MediaFile> file, std::string& error);
  ~VideoDecoder();

  int width() const { return width_; }
  int height() const { return height_; }
  /// Seconds between frames (1/30 when the stream does not say).
  double frameDuration() const { return frameDuration_; }
  double length() const { return file_->length(); }

  /// The next frame in display order; nullopt at the end of the stream.
  std::optional<VideoFrame> Next();
  /// Moves so that the next frames start at the key frame at or before `seconds`.
  /// False when the container cannot seek (the decoder is then back at the start).
  bool SeekTo(double seconds);
  /// The frame shown at `seconds` (the last frame before it; the first frame for times before
  /// the first); nullopt when the stream has no frame at all.
  std::optional<VideoFrame> FrameAt(double seconds);

 private:
  VideoDecoder() = default;
  bool Convert(const AVFrame& frame, Image& out);
  std::unique_ptr<MediaFile> file_;
  av::CodecPtr codec_;
  av::PacketPtr packet_ = av::NewPacket();
  av::FramePtr frame_ = av::NewFrame();
  av::SwsPtr scaler_;
  std::vector<uint8_t> scratch_;
  int stream_ = -1;
  int width_ = 0;
  int height_ = 0;
  double frameDuration_ = 1.0 / 30;
  bool drained_ = false;   // end of file reached, decoder flushed
  bool reported_ = false;  // a decode problem was logged
};

}  // namespace engine
