// The libav* functions the video code calls, and owning wrappers for the libav* objects it uses,
// so every context, frame and packet is freed on every path, and AvError() for readable error
// text. Internal to engine/video.
//
// The libraries (libavformat, libavcodec, libavutil, libswscale, libswresample and what they
// pull in, a hundred-odd files) are not linked: they open at the first video a run opens or
// writes (Available()), so a start that shows no video never maps them. Calls go through the
// table Fn(), valid once Available() has said yes. Any thread (each object is used by one
// thread at a time).
#pragma once
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}
#include <memory>
#include <string>

// Every libav* function the video code calls, for the table below.
#define ENGINE_LIBAV_FUNCTIONS(X) \
  X(av_channel_layout_copy) \
  X(av_find_best_stream) \
  X(av_frame_alloc) \
  X(av_frame_free) \
  X(av_frame_get_buffer) \
  X(av_frame_unref) \
  X(av_free) \
  X(av_freep) \
  X(av_interleaved_write_frame) \
  X(av_log_set_level) \
  X(av_malloc) \
  X(av_packet_alloc) \
  X(av_packet_free) \
  X(av_packet_rescale_ts) \
  X(av_packet_unref) \
  X(av_read_frame) \
  X(av_seek_frame) \
  X(av_strerror) \
  X(av_write_trailer) \
  X(avcodec_alloc_context3) \
  X(avcodec_find_decoder) \
  X(avcodec_find_encoder) \
  X(avcodec_find_encoder_by_name) \
  X(avcodec_flush_buffers) \
  X(avcodec_free_context) \
  X(avcodec_get_name) \
  X(avcodec_open2) \
  X(avcodec_parameters_from_context) \
  X(avcodec_parameters_to_context) \
  X(avcodec_receive_frame) \
  X(avcodec_receive_packet) \
  X(avcodec_send_frame) \
  X(avcodec_send_packet) \
  X(avformat_alloc_context) \
  X(avformat_alloc_output_context2) \
  X(avformat_close_input) \
  X(avformat_find_stream_info) \
  X(avformat_free_context) \
  X(avformat_new_stream) \
  X(avformat_open_input) \
  X(avformat_write_header) \
  X(avio_alloc_context) \
  X(avio_closep) \
  X(avio_context_free) \
  X(avio_open) \
  X(sws_freeContext) \
  X(sws_getCachedContext) \
  X(sws_scale) \
  X(swr_alloc_set_opts2) \
  X(swr_convert) \
  X(swr_free) \
  X(swr_get_out_samples) \
  X(swr_init)

namespace engine::av {

/// Pointers to the libraries' functions, named as they are.
struct Functions {
#define ENGINE_LIBAV_FIELD(name) decltype(&::name) name = nullptr;
  ENGINE_LIBAV_FUNCTIONS(ENGINE_LIBAV_FIELD)
#undef ENGINE_LIBAV_FIELD
};

/// Opens the libraries at the first call (any thread, once a run) and quiets their own chatter
/// on stderr (our code logs what matters, once, with where); false when one of them or one of
/// the functions is missing, with the reason in `why` (also logged, once).
bool Available(std::string* why = nullptr);
/// The functions; only after Available() has answered true.
const Functions& Fn();

struct CodecFree {
  void operator()(AVCodecContext* c) const { Fn().avcodec_free_context(&c); }
};
struct FrameFree {
  void operator()(AVFrame* f) const { Fn().av_frame_free(&f); }
};
struct PacketFree {
  void operator()(AVPacket* p) const { Fn().av_packet_free(&p); }
};
struct SwsFree {
  void operator()(SwsContext* s) const { Fn().sws_freeContext(s); }
};
struct SwrFree {
  void operator()(SwrContext* s) const { Fn().swr_free(&s); }
};

using CodecPtr = std::unique_ptr<AVCodecContext, CodecFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;
using SwsPtr = std::unique_ptr<SwsContext, SwsFree>;
using SwrPtr = std::unique_ptr<SwrContext, SwrFree>;

inline FramePtr NewFrame() { return FramePtr(Fn().av_frame_alloc()); }
inline PacketPtr NewPacket() { return PacketPtr(Fn().av_packet_alloc()); }

/// libav's message for an error code.
inline std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  Fn().av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace engine::av
