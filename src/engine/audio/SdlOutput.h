// SdlOutput: an SDL audio device (float stereo) whose callback pulls the mixer. Opening it
// initialises SDL's audio subsystem; closing it (the destructor) stops the callback before the
// mixer can go away. With SDL_AUDIODRIVER=dummy it runs without a sound card. The device is
// always opened at the rate asked for (SDL converts), so a reopened device plays the same
// mix; only its buffer size may differ.
//
// Threads: made and destroyed on the main thread; the callback runs on SDL's audio thread.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Mixer;

class SdlOutput {
 public:
  /// Opens the default device at `rate` with buffers of about `bufferFrames` frames, paused.
  /// Null (and `error` set) when there is no usable device.
  static std::unique_ptr<SdlOutput> Open(int rate, int bufferFrames, std::string& error);
  ~SdlOutput();
  SdlOutput(const SdlOutput&) = delete;
  SdlOutput& operator=(const SdlOutput&) = delete;

  /// Starts the callback, which then renders `mixer` with `clock` readings as buffer times.
  void Start(Mixer& mixer, std::function<double()> clock);

  /// SDL's id of the opened device (what SDL_AUDIODEVICEREMOVED names).
  SDL_AudioDeviceID id() const { return device_; }
  /// The device was unplugged or failed: SDL reports it stopped.
  bool Lost() const;
  int sampleRate() const { return rate_; }
  int bufferFrames() const { return buffer_; }
  const std::string& driver() const { return driver_; }

 private:
  SdlOutput() = default;
  static void Callback(void* user, Uint8* stream, int len);

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  int buffer_ = 0;
  std::string driver_;
  Mixer* mixer_ = nullptr;
  std::function<double()> clock_;
};

/// How the audio system opens its device (SdlOutput::Open unless a test puts another in).
using AudioDeviceOpener = std::function<std::unique_ptr<SdlOutput>(int rate, int bufferFrames, std::string& error)>;

}  // namespace engine
