// Fuzz target: arbitrary bytes through the audio decoder (libsndfile over memory, channel
// folding, rate conversion). Nothing may crash, hang or read out of bounds; a clip that comes
// out must be whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/audio/AudioDecoder.h"

// libvorbis (under libsndfile) leaks its stream-info block when a file ends inside its
// headers. The leak is the library's; the leak checker is told to let that one pass.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto result = engine::DecodeAudioMemory(std::span<const uint8_t>(data, size), "fuzz", 48000);
  if (result.clip) {
    const auto& clip = *result.clip;
    if (clip.frequency() != 48000 || clip.samples() <= 0 || (clip.channels() != 1 && clip.channels() != 2) ||
        clip.pcm().size() != static_cast<std::size_t>(clip.samples()) * static_cast<std::size_t>(clip.channels()))
      std::abort();
  } else if (result.error.empty()) {
    std::abort();  // a failure must say why
  }
  return 0;
}
