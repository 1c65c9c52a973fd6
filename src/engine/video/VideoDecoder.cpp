/*
 * Decodes the picture stream of a MediaFile into RGBA images stamped with seconds from the
 * container's start. Next() drives the decoder and feeds it packets when it runs dry, and
 * Convert() turns each frame into an Image. SeekTo() moves the file and resets the decoder
 * together, and FrameAt() combines it with Next() to find the picture shown at a given time. The
 * codec, the file position and drained_ must stay in step, so seeks belong in SeekTo().
 */
#include "engine/video/VideoDecoder.h"

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

// Takes the file over; on failure it is closed along with the argument.
std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::unique_ptr<MediaFile> file, std::string& error) {
  if (!file || file->videoStream() < 0) {
    error = "no picture stream";
    return nullptr;
  }
  std::unique_ptr<VideoDecoder> d(new VideoDecoder());
  d->stream_ = file->videoStream();
  d->codec_ = file->OpenDecoder(d->stream_, error);
  if (!d->codec_) return nullptr;
  d->width_ = d->codec_->width;
  d->height_ = d->codec_->height;
  if (d->width_ <= 0 || d->height_ <= 0 || d->width_ > kMaxSide || d->height_ > kMaxSide) {
    error = "unsupported picture size " + std::to_string(d->width_) + "x" + std::to_string(d->height_);
    return nullptr;
  }
  const AVStream* s = file->format()->streams[d->stream_];
  const AVRational rate = s->r_frame_rate.num > 0 ? s->r_frame_rate : s->avg_frame_rate;
  // A rate outside 1 to 240 frames per second is ignored and frameDuration_ keeps its initial
  // value. A rate of 30000/1001 gives about 0.0334 s.
  if (rate.num > 0 && rate.den > 0 && av_q2d(rate) >= 1 && av_q2d(rate) <= 240) d->frameDuration_ = 1.0 / av_q2d(rate);
  if (!d->packet_ || !d->frame_) {
    error = "out of memory";
    return nullptr;
  }
  d->file_ = std::move(file);
  return d;
}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Convert(const AVFrame& frame, Image& out) {
  if (frame.width != width_ || frame.height != height_) return false;  // size changes mid-stream are not supported
  // sws_getCachedContext either returns the context it is given or frees it and builds another, so
  // ownership is released to it and the result taken back. This also copes with a pixel format
  // that changes mid-stream.
  scaler_.reset(av::Fn().sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                     static_cast<AVPixelFormat>(frame.format), width_, height_, AV_PIX_FMT_RGBA,
                                     SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scaler_) return false;
  // swscale may write past the end of a tightly packed picture: convert into an aligned,
  // padded buffer, then copy the rows out.
  const int pitch = FFALIGN(width_ * 4, 64);
  // A picture 100 wide and 50 high has rows of 400 bytes padded to 448, so the buffer takes 448 *
  // 50 + 256 = 22656 bytes.
  scratch_.resize(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height_) + 256);
  uint8_t* dst[4] = {scratch_.data(), nullptr, nullptr, nullptr};
  int dstStride[4] = {pitch, 0, 0, 0};
  if (av::Fn().sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, dst, dstStride) != height_) return false;
  out = Image(width_, height_);
  for (int y = 0; y < height_; ++y)
    std::memcpy(out.data() + static_cast<std::ptrdiff_t>(y) * width_ * 4, scratch_.data() + static_cast<std::ptrdiff_t>(y) * pitch,
                static_cast<std::size_t>(width_) * 4);
  return true;
}

// Asks the decoder for a frame first and reads a packet only when it answers EAGAIN, since one
// packet may yield no frame or several. Null means the end, a decoding error or the loop bound.
// All warnings share reported_, so a decoder logs at most one.
std::optional<VideoFrame> VideoDecoder::Next() {
  // A bound on packets read per call, so broken data cannot spin here for ever.
  for (int guard = 0; guard < 100000; ++guard) {
    const int rc = av::Fn().avcodec_receive_frame(codec_.get(), frame_.get());
    if (rc == 0) {
      VideoFrame out;
      const int64_t ts = frame_->best_effort_timestamp;
      out.time = ts == AV_NOPTS_VALUE ? 0.0 : file_->Seconds(stream_, ts);
      const bool converted = Convert(*frame_, out.image);
      av::Fn().av_frame_unref(frame_.get());
      if (converted) return out;
      if (!reported_) Log().warn("Video '{}': a frame could not be converted; skipped", file_->name());
      reported_ = true;
      continue;
    }
    if (rc == AVERROR_EOF) return std::nullopt;
    if (rc != AVERROR(EAGAIN)) {
      if (!reported_) Log().warn("Video '{}': decoding stopped ({})", file_->name(), av::AvError(rc));
      reported_ = true;
      return std::nullopt;
    }
    if (drained_) return std::nullopt;
    const int read = av::Fn().av_read_frame(file_->format(), packet_.get());
    if (read < 0) {
      // A read error counts as the end of the file. The loop goes on, because the decoder may
      // still hold frames that come out before it answers AVERROR_EOF.
      drained_ = true;
      av::Fn().avcodec_send_packet(codec_.get(), nullptr);  // flush the frames still held
      continue;
    }
    if (packet_->stream_index == stream_) {
      const int sent = av::Fn().avcodec_send_packet(codec_.get(), packet_.get());
      if (sent < 0 && sent != AVERROR(EAGAIN) && !reported_) {
        Log().warn("Video '{}': a damaged packet was skipped ({})", file_->name(), av::AvError(sent));
        reported_ = true;
      }
    }
    av::Fn().av_packet_unref(packet_.get());
  }
  return std::nullopt;
}

bool VideoDecoder::SeekTo(double seconds) {
  const AVStream* s = file_->format()->streams[stream_];
  double from = seconds;
  // Undoes the shift made by MediaFile::Seconds(): 2.0 s with a container start of 0.5 s and a
  // time base of 1/90000 becomes timestamp 225000.
  if (file_->format()->start_time != AV_NOPTS_VALUE)
    from += static_cast<double>(file_->format()->start_time) / AV_TIME_BASE;
  const auto ts = static_cast<int64_t>(from / av_q2d(s->time_base));
  int rc = av::Fn().av_seek_frame(file_->format(), stream_, ts, AVSEEK_FLAG_BACKWARD);
  // When the timed seek fails, this tries byte 0, the beginning of the file.
  if (rc < 0) rc = av::Fn().av_seek_frame(file_->format(), stream_, 0, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_BYTE);
  // Drops frames from the old position and also ends the drain state, without which a decoder that
  // had reached the end would take no more packets.
  av::Fn().avcodec_flush_buffers(codec_.get());
  drained_ = false;
  return rc >= 0;
}

// The seek aims at a key frame at or before the time, so frames are decoded forward and the last
// one not later than `seconds` wins. With frames at 0.967, 1.000 and 1.033, asking for 1.0 returns
// the second. If even the first frame is later, that one is returned. The frame that ends the loop
// is used up, so a following Next() continues after it.
std::optional<VideoFrame> VideoDecoder::FrameAt(double seconds) {
  SeekTo(seconds);
  std::optional<VideoFrame> shown;
  while (auto f = Next()) {
    if (shown && f->time > seconds + 1e-6) break;
    shown = std::move(f);
  }
  return shown;
}

}  // namespace engine
