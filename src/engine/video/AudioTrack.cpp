/*
 * Turns the best audio stream of a video into one interleaved stereo float clip. Packets read from
 * the container go to the decoder, each decoded frame passes through the Resampler, and the
 * samples gather in one vector that finally moves into the clip. A null clip with an empty error
 * means there was no audio stream or the decode was cancelled; the other early exits give a
 * reason.
 */
#include "engine/video/AudioTrack.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/video/LibAv.h"

namespace engine {
namespace {

// Converts decoded frames to interleaved float stereo and appends them.
class Resampler {
 public:
  Resampler(AVCodecContext& in, int rate) {
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* s = nullptr;
    // The input layout, format and rate come from the opened decoder, so it must already hold
    // valid ones. If either call fails, swr_ stays null and ok() reports it.
    if (av::Fn().swr_alloc_set_opts2(&s, &stereo, AV_SAMPLE_FMT_FLT, rate, &in.ch_layout, in.sample_fmt, in.sample_rate, 0,
                            nullptr) == 0 &&
        av::Fn().swr_init(s) == 0)
      swr_.reset(s);
    else
      av::Fn().swr_free(&s);
  }
  bool ok() const { return static_cast<bool>(swr_); }

  // `frame` null drains what the resampler still holds.
  bool Append(const AVFrame* frame, std::vector<float>& out) {
    const int inSamples = frame ? frame->nb_samples : 0;
    // This is an upper bound in samples per channel, so the vector first grows by twice that many
    // floats and then shrinks to what swr_convert really wrote. A negative result from the
    // conversion adds nothing and returns false.
    const int room = av::Fn().swr_get_out_samples(swr_.get(), inSamples);
    if (room < 0) return false;
    if (room == 0) return true;
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(room) * 2);
    uint8_t* dst = reinterpret_cast<uint8_t*>(out.data() + at);
    const int got = av::Fn().swr_convert(swr_.get(), &dst, room, frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr,
                                inSamples);
    out.resize(at + static_cast<std::size_t>(got > 0 ? got : 0) * 2);
    return got >= 0;
  }

 private:
  av::SwrPtr swr_;
};

}  // namespace

AudioTrackResult DecodeAudioTrack(const MediaSource& source, int sampleRate, const std::atomic<bool>* cancel,
                                  double maxSeconds) {
  AudioTrackResult result;
  auto file = MediaFile::Open(source, result.error);
  if (!file || file->audioStream() < 0) return result;
  const int stream = file->audioStream();
  auto codec = file->OpenDecoder(stream, result.error);
  if (!codec) return result;
  if (codec->sample_rate <= 0 || codec->ch_layout.nb_channels <= 0) {
    result.error = "bad sound track format";
    return result;
  }
  Resampler resampler(*codec, sampleRate);
  if (!resampler.ok()) {
    result.error = "sound track cannot be converted";
    return result;
  }
  auto packet = av::NewPacket();
  auto frame = av::NewFrame();
  std::vector<float> pcm;
  // Doubling after the cast keeps the limit at whole left/right pairs: 2 s at 48000 Hz gives 96000
  // samples per channel, or 192000 floats.
  const auto maxValues = static_cast<std::size_t>(std::max(0.0, maxSeconds) * sampleRate) * 2;
  bool first = true;
  bool eof = false;
  while (!eof && pcm.size() < maxValues) {
    if (cancel && cancel->load()) return {};
    if (av::Fn().av_read_frame(file->format(), packet.get()) < 0) {
      eof = true;
      av::Fn().avcodec_send_packet(codec.get(), nullptr);
    } else {
      if (packet->stream_index == stream) av::Fn().avcodec_send_packet(codec.get(), packet.get());
      av::Fn().av_packet_unref(packet.get());
    }
    // Taking out every ready frame before the next packet goes in keeps the decoder from refusing
    // input.
    while (av::Fn().avcodec_receive_frame(codec.get(), frame.get()) == 0) {
      if (first && frame->best_effort_timestamp != AV_NOPTS_VALUE) {
        const double start = file->Seconds(stream, frame->best_effort_timestamp);
        // Only the first decoded frame can add leading silence, and only for a start between 0 and
        // 10 s. A start of 0.5 s at 48000 Hz gives 24000 pairs, or 48000 zero floats.
        if (start > 0 && start < 10) pcm.resize(static_cast<std::size_t>(start * sampleRate) * 2, 0.0f);
      }
      first = false;
      const bool ok = resampler.Append(frame.get(), pcm);
      av::Fn().av_frame_unref(frame.get());
      if (!ok) {
        result.error = "sound track conversion failed";
        return result;
      }
    }
  }
  // Rate conversion holds back some samples, so the tail is fetched before the length is checked.
  resampler.Append(nullptr, pcm);
  if (pcm.size() >= maxValues) {
    Log().warn("Video '{}': sound track cut at {} s", source.name(), maxSeconds);
    pcm.resize(maxValues);
  }
  if (pcm.empty()) {
    result.error = "sound track holds no samples";
    return result;
  }
  result.clip = std::make_shared<const AudioClip>(source.name(), 2, sampleRate, std::move(pcm));
  return result;
}

}  // namespace engine
