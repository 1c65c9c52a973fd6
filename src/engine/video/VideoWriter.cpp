/*
 * Create picks the container and encoders from the extension, adds the streams, then opens the
 * part file and writes the header, in that order. AddFrame and AddAudio turn their input into
 * timestamped libav frames, and Impl::Encode sends those to an encoder and hands the finished
 * packets to the muxer. Finish drains the encoders, writes the trailer and renames the part file.
 * All state sits in Impl, whose destructor also cleans up after any early return from Create.
 */
#include "engine/video/VideoWriter.h"

#include <functional>
#include <system_error>
#include <vector>

#include "engine/video/LibAv.h"

namespace engine {

// Owns the libav objects from Create until the writer dies. The two stream pointers belong to
// `out` and are freed with it, so they are plain pointers.
struct VideoWriter::Impl {
  std::filesystem::path finalPath, partPath;
  VideoWriterConfig config;
  AVFormatContext* out = nullptr;
  av::CodecPtr video, audio;
  AVStream* videoStream = nullptr;
  AVStream* audioStream = nullptr;
  av::SwsPtr scaler;
  av::FramePtr picture = av::NewFrame();
  av::FramePtr sound = av::NewFrame();
  av::PacketPtr packet = av::NewPacket();
  std::vector<float> pending;  // interleaved stereo not yet encoded
  // Both counters are the timestamp of the next frame in its encoder's time base: pictures for
  // `frames`, sample pairs for `samples`.
  int64_t frames = 0;
  int64_t samples = 0;
  // Set only when Finish succeeds; until then the destructor treats the part file as rubbish.
  bool finished = false;

  ~Impl() {
    if (out) {
      // avformat_free_context does not close the file, so it is closed first. After Finish `pb` is
      // already null and this is skipped.
      if (out->pb) av::Fn().avio_closep(&out->pb);
      av::Fn().avformat_free_context(out);
    }
    if (!finished) {
      // The error_code overload keeps the destructor from throwing, and a part file that was never
      // created is no error.
      std::error_code ec;
      std::filesystem::remove(partPath, ec);
    }
  }

  // Sends `frame` (null: flush) to `codec` and writes every packet that comes out.
  bool Encode(AVCodecContext* codec, AVStream* stream, AVFrame* frame, std::string& error) {
    if (int rc = av::Fn().avcodec_send_frame(codec, frame); rc < 0) {
      error = "encoder refused a frame (" + av::AvError(rc) + ")";
      return false;
    }
    for (;;) {
      const int rc = av::Fn().avcodec_receive_packet(codec, packet.get());
      // EAGAIN means the encoder wants more input, EOF that a flush is complete. Draining to this
      // point on each call leaves the encoder ready to accept the next frame.
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
      if (rc < 0) {
        error = "encoding failed (" + av::AvError(rc) + ")";
        return false;
      }
      // Without a duration the container ends the clip at the last frame's start (dropping it).
      if (packet->duration <= 0 && codec->codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;
      // The muxer may have replaced the stream's time base when the header was written, so
      // timestamps are converted. At 30 frames per second with a stream base of 1/1000, picture 3
      // becomes 100.
      av::Fn().av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      // The call takes over the packet's data and leaves it blank, which is why the same packet is
      // reused without an unref. It also orders packets of both streams by time.
      if (const int w = av::Fn().av_interleaved_write_frame(out, packet.get()); w < 0) {
        error = "write failed (" + av::AvError(w) + ")";
        return false;
      }
    }
  }

  // Encodes `count` frames of `pending` as one audio frame.
  bool EncodeSound(int count, std::string& error) {
    // av_frame_get_buffer sizes the planes from the sample count, format and channel layout, so
    // these must be set before it. The caller guarantees that `pending` holds at least `count` * 2
    // floats.
    sound->nb_samples = count;
    sound->format = audio->sample_fmt;
    sound->sample_rate = audio->sample_rate;
    av::Fn().av_channel_layout_copy(&sound->ch_layout, &audio->ch_layout);
    if (av::Fn().av_frame_get_buffer(sound.get(), 0) < 0) {
      error = "out of memory";
      return false;
    }
    auto* left = reinterpret_cast<float*>(sound->data[0]);
    auto* right = reinterpret_cast<float*>(sound->data[1]);
    // The encoder format is planar: pair 1 comes from pending[2] and pending[3] and goes to
    // left[1] and right[1].
    for (int i = 0; i < count; ++i) {
      left[i] = pending[static_cast<std::size_t>(i) * 2];
      right[i] = pending[static_cast<std::size_t>(i) * 2 + 1];
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(count) * 2);
    // The timestamp is the number of sample pairs sent before this frame: 0, 1024, 2048 for frames
    // of 1024.
    sound->pts = samples;
    samples += count;
    const bool ok = Encode(audio.get(), audioStream, sound.get(), error);
    // Drops our reference so the next call can allocate fresh buffers into the same frame; the
    // encoder holds its own if it still needs the data.
    av::Fn().av_frame_unref(sound.get());
    return ok;
  }

  // Sample pairs per audio frame. An encoder without a fixed size reports 0, and 1024 is used.
  int soundFrameSize() const { return audio->frame_size > 0 ? audio->frame_size : 1024; }
};

namespace {

// Runs `setup` between allocation and opening, because size, format and rate must be known when
// the encoder opens. Null with `error` set on failure.
av::CodecPtr OpenEncoder(const AVCodec* codec, AVFormatContext* out, std::function<void(AVCodecContext&)> setup,
                         std::string& error) {
  if (!codec) {
    error = "encoder not available";
    return nullptr;
  }
  av::CodecPtr ctx(av::Fn().avcodec_alloc_context3(codec));
  if (!ctx) {
    error = "out of memory";
    return nullptr;
  }
  setup(*ctx);
  ctx->thread_count = 1;
  ctx->flags |= AV_CODEC_FLAG_BITEXACT;
  // Such containers keep the codec's setup data in the file header instead of in the packets; the
  // encoder must know this before it opens.
  if (out->oformat->flags & AVFMT_GLOBALHEADER) ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (const int rc = av::Fn().avcodec_open2(ctx.get(), codec, nullptr); rc < 0) {
    error = std::string(codec->name) + " would not open (" + av::AvError(rc) + ")";
    return nullptr;
  }
  return ctx;
}

// Needs an opened encoder, since the parameters copied here include setup data made while opening.
// `out` owns the returned stream.
AVStream* AddStream(AVFormatContext* out, const AVCodecContext& codec) {
  AVStream* s = av::Fn().avformat_new_stream(out, nullptr);
  if (!s || av::Fn().avcodec_parameters_from_context(s->codecpar, &codec) < 0) return nullptr;
  s->time_base = codec.time_base;
  return s;
}

}  // namespace

VideoWriter::VideoWriter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoWriter::~VideoWriter() = default;

std::unique_ptr<VideoWriter> VideoWriter::Create(const std::filesystem::path& path, const VideoWriterConfig& config,
                                                 std::string& error) {
  if (std::string missing; !av::Available(&missing)) {
    error = missing;
    return nullptr;
  }
  // The comparison is case-sensitive: ".MP4" is refused.
  const bool webm = path.extension() == ".webm";
  if (!webm && path.extension() != ".mp4") {
    error = "only .mp4 and .webm are written";
    return nullptr;
  }
  // YUV420P halves the colour planes both ways (360x640 gives 180x320), hence the even sizes.
  if (config.width <= 0 || config.height <= 0 || config.width % 2 || config.height % 2 || config.framesPerSecond <= 0) {
    error = "bad picture size or rate";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->finalPath = path;
  impl->partPath = path.string() + ".part";
  impl->config = config;
  if (av::Fn().avformat_alloc_output_context2(&impl->out, nullptr, webm ? "webm" : "mp4", impl->partPath.c_str()) < 0 ||
      !impl->out) {
    error = "no muxer";
    return nullptr;
  }
  impl->out->flags |= AVFMT_FLAG_BITEXACT;
  impl->video = OpenEncoder(
      av::Fn().avcodec_find_encoder(webm ? AV_CODEC_ID_VP8 : AV_CODEC_ID_MPEG4), impl->out,
      [&](AVCodecContext& c) {
        c.width = config.width;
        c.height = config.height;
        c.time_base = AVRational{1, config.framesPerSecond};
        c.framerate = AVRational{config.framesPerSecond, 1};
        c.pix_fmt = AV_PIX_FMT_YUV420P;
        c.bit_rate = config.videoBitRate;
        c.gop_size = config.keyFrameInterval;
        // Without B-frames, packets leave the encoder in display order.
        c.max_b_frames = 0;
      },
      error);
  if (!impl->video || !(impl->videoStream = AddStream(impl->out, *impl->video))) {
    if (error.empty()) error = "no video stream";
    return nullptr;
  }
  // With no sample rate `audio` stays null, which AddAudio and Finish test for.
  if (config.sampleRate > 0) {
    impl->audio = OpenEncoder(
        webm ? av::Fn().avcodec_find_encoder_by_name("libvorbis") : av::Fn().avcodec_find_encoder(AV_CODEC_ID_AAC), impl->out,
        [&](AVCodecContext& c) {
          c.sample_fmt = AV_SAMPLE_FMT_FLTP;
          c.sample_rate = config.sampleRate;
          c.ch_layout = AV_CHANNEL_LAYOUT_STEREO;
          c.bit_rate = 128000;
          c.time_base = AVRational{1, config.sampleRate};
        },
        error);
    if (!impl->audio || !(impl->audioStream = AddStream(impl->out, *impl->audio))) {
      if (error.empty()) error = "no audio stream";
      return nullptr;
    }
  }
  // Opened only after both encoders work, so an unavailable codec creates no file.
  if (const int rc = av::Fn().avio_open(&impl->out->pb, impl->partPath.c_str(), AVIO_FLAG_WRITE); rc < 0) {
    error = "cannot create " + impl->partPath.string() + " (" + av::AvError(rc) + ")";
    return nullptr;
  }
  // The header describes every stream, so all of them must have been added by now.
  if (const int rc = av::Fn().avformat_write_header(impl->out, nullptr); rc < 0) {
    error = "header not written (" + av::AvError(rc) + ")";
    return nullptr;
  }
  return std::unique_ptr<VideoWriter>(new VideoWriter(std::move(impl)));
}

bool VideoWriter::AddFrame(const Image& frame) {
  auto& m = *impl_;
  if (m.finished || frame.width() != m.config.width || frame.height() != m.config.height) {
    error_ = "frame of the wrong size";
    return false;
  }
  // The cached call returns the old context or frees it and makes another, so ownership is
  // released to it and taken back from the result.
  m.scaler.reset(av::Fn().sws_getCachedContext(m.scaler.release(), frame.width(), frame.height(), AV_PIX_FMT_RGBA,
                                      frame.width(), frame.height(), AV_PIX_FMT_YUV420P, SWS_BILINEAR | SWS_BITEXACT,
                                      nullptr, nullptr, nullptr));
  AVFrame* pic = m.picture.get();
  pic->format = AV_PIX_FMT_YUV420P;
  pic->width = frame.width();
  pic->height = frame.height();
  if (!m.scaler || av::Fn().av_frame_get_buffer(pic, 0) < 0) {
    error_ = "out of memory";
    return false;
  }
  const uint8_t* src[4] = {frame.data(), nullptr, nullptr, nullptr};
  // RGBA is one packed plane of 4 bytes a pixel: 360 pixels make rows of 1440 bytes.
  const int srcStride[4] = {frame.width() * 4, 0, 0, 0};
  av::Fn().sws_scale(m.scaler.get(), src, srcStride, 0, frame.height(), pic->data, pic->linesize);
  pic->pts = m.frames++;
  const bool ok = m.Encode(m.video.get(), m.videoStream, pic, error_);
  av::Fn().av_frame_unref(pic);
  return ok;
}

bool VideoWriter::AddAudio(std::span<const float> stereo) {
  auto& m = *impl_;
  if (m.finished || !m.audio) {
    error_ = "no sound track";
    return false;
  }
  m.pending.insert(m.pending.end(), stereo.begin(), stereo.end());
  const auto n = static_cast<std::size_t>(m.soundFrameSize());
  // With n = 1024, 5000 pending floats give two frames (4096 floats) and leave 904 for the next
  // call or Finish.
  while (m.pending.size() >= n * 2)
    if (!m.EncodeSound(static_cast<int>(n), error_)) return false;
  return true;
}

bool VideoWriter::Finish() {
  auto& m = *impl_;
  if (m.finished) return error_.empty();
  bool ok = true;
  if (m.audio) {
    if (!m.pending.empty()) {
      // A rest of 904 floats grows to 2048, the added ones silent.
      m.pending.resize(static_cast<std::size_t>(m.soundFrameSize()) * 2, 0.0f);  // pad the last frame
      ok = m.EncodeSound(m.soundFrameSize(), error_);
    }
    // The null frame makes the encoder give up what it still holds; this has to come before the
    // trailer.
    ok = ok && m.Encode(m.audio.get(), m.audioStream, nullptr, error_);
  }
  ok = ok && m.Encode(m.video.get(), m.videoStream, nullptr, error_);
  if (ok && av::Fn().av_write_trailer(m.out) < 0) {
    error_ = "trailer not written";
    ok = false;
  }
  // Closing writes out buffered data, so it must precede the rename.
  av::Fn().avio_closep(&m.out->pb);
  std::error_code ec;
  if (ok) std::filesystem::rename(m.partPath, m.finalPath, ec);
  if (ec) {
    error_ = "cannot move the file into place: " + ec.message();
    ok = false;
  }
  // After a failure this stays false, so the destructor deletes the part file.
  m.finished = ok;
  return ok;
}

}  // namespace engine
