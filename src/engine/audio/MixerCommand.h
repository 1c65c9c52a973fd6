// The messages the main thread sends to the mixer through its command queue. Plain values:
// the audio thread copies them out of the ring and never allocates for them.
#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

enum class MixerOp : uint8_t {
  SetClip,      // clip (may be null); stops the voice and rewinds it
  Play,         // frame: device frame to start on (-1: at once); restarts a playing voice
  Pause,
  UnPause,
  Stop,         // stops and rewinds
  Seek,         // frame: clip frame
  SetVolume,    // value
  SetPitch,     // value (playback rate)
  SetLoop,      // flag
  SetMute,      // flag
  SetGroup,     // group
  ScheduleEnd,  // frame: device frame to stop on (-1: none)
};

struct MixerCommand {
  MixerOp op = MixerOp::Stop;
  uint16_t voice = 0;
  bool flag = false;
  int32_t group = 0;
  uint64_t seq = 0;                 // order number, for acknowledgement
  const AudioClip* clip = nullptr;  // kept alive by the main thread until acknowledged
  int64_t frame = 0;
  double value = 0;
};

}  // namespace engine
