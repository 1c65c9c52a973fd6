/*
 * Opens an SDL audio device for stereo float output and fills its buffers from a Mixer on SDL's
 * audio thread. The device opens paused; Start hands over the mixer and clock, then unpauses it.
 */
#include "engine/audio/SdlOutput.h"

#include <cstring>

#include "engine/audio/Mixer.h"

namespace engine {

std::unique_ptr<SdlOutput> SdlOutput::Open(int rate, int bufferFrames, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlOutput> out(new SdlOutput());
  SDL_AudioSpec want{};
  want.freq = rate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(bufferFrames);
  want.callback = &SdlOutput::Callback;
  want.userdata = out.get();
  SDL_AudioSpec have{};
  // Only the buffer size may differ from the request; SDL converts the rest, so Callback can count
  // on stereo floats.
  out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (out->device_ == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  out->rate_ = have.freq;
  out->buffer_ = have.samples;
  if (const char* d = SDL_GetCurrentAudioDriver()) out->driver_ = d;
  return out;
}

SdlOutput::~SdlOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a running callback
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlOutput::Lost() const { return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED; }

void SdlOutput::Start(Mixer& mixer, std::function<double()> clock) {
  // The lock keeps Callback from running while mixer_ and clock_ change, so it sees both or
  // neither.
  SDL_LockAudioDevice(device_);
  mixer_ = &mixer;
  clock_ = std::move(clock);
  SDL_UnlockAudioDevice(device_);
  SDL_PauseAudioDevice(device_, 0);
}

void SdlOutput::Callback(void* user, Uint8* stream, int len) {
  auto* self = static_cast<SdlOutput*>(user);
  // A stereo float frame takes 8 bytes, so a len of 4096 is 512 frames.
  const int frames = len / static_cast<int>(2 * sizeof(float));
  if (!self->mixer_) {
    std::memset(stream, 0, static_cast<std::size_t>(len));
    return;
  }
  self->mixer_->Render(reinterpret_cast<float*>(stream), frames, self->clock_());
}

}  // namespace engine
