// Fuzz target: arbitrary bytes opened as a video from memory (our AVIOContext over the
// bytes), a few pictures decoded, a seek, and the sound track decoded. Nothing may crash,
// hang or read out of bounds; pictures that come out must have the stream's size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/video/AudioTrack.h"
#include "engine/video/MediaFile.h"
#include "engine/video/VideoDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto bytes = std::make_shared<const std::vector<uint8_t>>(data, data + size);
  const engine::MediaSource source{{}, bytes};
  std::string error;
  auto file = engine::MediaFile::Open(source, error);
  if (!file) {
    if (error.empty()) std::abort();  // a failure must say why
    return 0;
  }
  auto decoder = engine::VideoDecoder::Open(std::move(file), error);
  if (decoder) {
    auto check = [&](const engine::VideoFrame& f) {
      if (f.image.width() != decoder->width() || f.image.height() != decoder->height()) std::abort();
    };
    for (int i = 0; i < 12; ++i) {
      auto f = decoder->Next();
      if (!f) break;
      check(*f);
    }
    if (auto f = decoder->FrameAt(0.25)) check(*f);
  } else if (error.empty()) {
    std::abort();
  }
  const auto track = engine::DecodeAudioTrack(source, 48000, nullptr, 5.0);
  if (track.clip && (track.clip->channels() != 2 || track.clip->frequency() != 48000 || track.clip->length() > 5.01))
    std::abort();
  return 0;
}
