/*
 * Opens a container from a path or from memory, picks its best video and audio streams, and makes
 * decoders for them. For memory, libavformat pulls its data through the MemoryReader callbacks, so
 * the reader and the AVIOContext must outlive the format context. Open fills a MediaFile step by
 * step, and its destructor releases whatever was made when a later step fails. Seconds() and
 * length() turn container units into seconds.
 */
#include "engine/video/MediaFile.h"

#include <algorithm>
#include <cstring>

namespace engine {

std::string MediaSource::name() const { return bytes ? std::string("memory") : path.string(); }

// Reads and seeks over bytes in memory for a custom AVIOContext.
struct MediaFile::MemoryReader {
  // Shared ownership keeps the data alive while the file is open, even if the caller drops its
  // source.
  std::shared_ptr<const std::vector<uint8_t>> bytes;
  int64_t pos = 0;

  // Hands out at most what is left: with 100 bytes and pos at 90, a request for 32 returns 10, and
  // the next one returns AVERROR_EOF. libavformat expects that code at the end, not 0.
  static int Read(void* opaque, uint8_t* buf, int size) {
    auto& r = *static_cast<MemoryReader*>(opaque);
    const auto total = static_cast<int64_t>(r.bytes->size());
    const int64_t n = std::min<int64_t>(size, total - r.pos);
    if (n <= 0) return AVERROR_EOF;
    std::memcpy(buf, r.bytes->data() + r.pos, static_cast<std::size_t>(n));
    r.pos += n;
    return static_cast<int>(n);
  }

  static int64_t Seek(void* opaque, int64_t offset, int whence) {
    auto& r = *static_cast<MemoryReader*>(opaque);
    const auto total = static_cast<int64_t>(r.bytes->size());
    // A size query must answer without moving the position.
    if (whence & AVSEEK_SIZE) return total;
    int64_t to = 0;
    switch (whence & ~AVSEEK_FORCE) {
      case SEEK_SET: to = offset; break;
      case SEEK_CUR: to = r.pos + offset; break;
      case SEEK_END: to = total + offset; break;
      default: return AVERROR(EINVAL);
    }
    // The position just past the last byte is allowed, and a read there reports the end. With 100
    // bytes, SEEK_END with -8 lands on 92.
    if (to < 0 || to > total) return AVERROR(EINVAL);
    r.pos = to;
    return to;
  }
};

MediaFile::~MediaFile() {
  // The format context goes first because it may still use io_. Closing it leaves a custom
  // AVIOContext alone, so that is freed here, with its buffer taken from io_->buffer because
  // libavformat may have replaced the one first allocated.
  av::Fn().avformat_close_input(&format_);
  if (io_) {
    av::Fn().av_freep(&io_->buffer);
    av::Fn().avio_context_free(&io_);
  }
}

std::unique_ptr<MediaFile> MediaFile::Open(const MediaSource& source, std::string& error) {
  if (std::string missing; !av::Available(&missing)) {
    error = missing;
    return nullptr;
  }
  std::unique_ptr<MediaFile> file(new MediaFile());
  file->name_ = source.name();
  // Allocated before opening so that the custom I/O can be attached to it first.
  file->format_ = av::Fn().avformat_alloc_context();
  if (!file->format_) {
    error = "out of memory";
    return nullptr;
  }
  std::string url;
  if (source.bytes) {
    constexpr int kBufferSize = 32 * 1024;
    file->reader_ = std::make_unique<MemoryReader>(MemoryReader{source.bytes, 0});
    auto* buffer = static_cast<uint8_t*>(av::Fn().av_malloc(kBufferSize));
    file->io_ = buffer ? av::Fn().avio_alloc_context(buffer, kBufferSize, 0, file->reader_.get(), &MemoryReader::Read,
                                            nullptr, &MemoryReader::Seek)
                       : nullptr;
    // When no AVIOContext was made, nothing else owns the buffer, so it is freed here; av_free
    // accepts null.
    if (!file->io_) {
      av::Fn().av_free(buffer);
      error = "out of memory";
      return nullptr;
    }
    file->format_->pb = file->io_;
    file->format_->flags |= AVFMT_FLAG_CUSTOM_IO;
  } else {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source.path, ec)) {
      error = "no such file";
      return nullptr;
    }
    url = source.path.string();
  }
  // On failure avformat_open_input frees the context itself (but not a custom AVIOContext).
  if (const int rc = av::Fn().avformat_open_input(&file->format_, url.c_str(), nullptr, nullptr); rc < 0) {
    error = "not a video file (" + av::AvError(rc) + ")";
    return nullptr;
  }
  if (const int rc = av::Fn().avformat_find_stream_info(file->format_, nullptr); rc < 0) {
    error = "unreadable streams (" + av::AvError(rc) + ")";
    return nullptr;
  }
  file->video_ = av::Fn().av_find_best_stream(file->format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  file->audio_ = av::Fn().av_find_best_stream(file->format_, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  // A failed search returns a negative error code, which is folded into the single value -1.
  if (file->video_ < 0) file->video_ = -1;
  if (file->audio_ < 0) file->audio_ = -1;
  if (file->video_ < 0 && file->audio_ < 0) {
    error = "no video or audio stream";
    return nullptr;
  }
  return file;
}

double MediaFile::length() const {
  // The container's duration counts in AV_TIME_BASE units, so 12500000 is 12.5 s. Without one, the
  // longer of the chosen streams decides.
  if (format_->duration > 0 && format_->duration != AV_NOPTS_VALUE)
    return static_cast<double>(format_->duration) / AV_TIME_BASE;
  double longest = 0;
  for (int i : {video_, audio_}) {
    if (i < 0) continue;
    const AVStream* s = format_->streams[i];
    if (s->duration > 0 && s->duration != AV_NOPTS_VALUE) longest = std::max(longest, s->duration * av_q2d(s->time_base));
  }
  return longest;
}

double MediaFile::Seconds(int stream, int64_t ts) const {
  const AVStream* s = format_->streams[stream];
  // With a time base of 1/90000, timestamp 180000 is 2.0 s; a container start of 500000 (0.5 s)
  // makes the result 1.5. The caller must rule out AV_NOPTS_VALUE first, and the result can be
  // negative.
  double seconds = static_cast<double>(ts) * av_q2d(s->time_base);
  if (format_->start_time != AV_NOPTS_VALUE) seconds -= static_cast<double>(format_->start_time) / AV_TIME_BASE;
  return seconds;
}

av::CodecPtr MediaFile::OpenDecoder(int index, std::string& error) const {
  if (index < 0) {
    error = "no such stream";
    return nullptr;
  }
  const AVCodecParameters* par = format_->streams[index]->codecpar;
  const AVCodec* codec = av::Fn().avcodec_find_decoder(par->codec_id);
  if (!codec) {
    error = std::string("no decoder for ") + av::Fn().avcodec_get_name(par->codec_id);
    return nullptr;
  }
  av::CodecPtr ctx(av::Fn().avcodec_alloc_context3(codec));
  if (!ctx || av::Fn().avcodec_parameters_to_context(ctx.get(), par) < 0) {
    error = "bad codec parameters";
    return nullptr;
  }
  // One thread keeps decoding on the caller's thread. This has to be set before avcodec_open2.
  ctx->thread_count = 1;
  if (const int rc = av::Fn().avcodec_open2(ctx.get(), codec, nullptr); rc < 0) {
    error = "decoder would not open (" + av::AvError(rc) + ")";
    return nullptr;
  }
  return ctx;
}

}  // namespace engine
