// AudioSystem: the engine's audio service. It opens the output, owns the mixer, the mixer
// groups and the clip cache, and is what every AudioSource plays through. One exists at a
// time; engine::Audio() reaches it (the app makes it and ticks it in Phase::Audio).
//
//   engine::AudioSystem audio({.assets = folders.assets});      // the app, at start
//   auto tick = eng.AddHook(engine::Phase::Audio, [&] { audio.Tick(eng.clock().Now()); });
//   engine::AudioSource music;                                   // anywhere later
//   music.SetClip(engine::Audio().LoadClip("Audio/menuTheme"));
//   music.Play();
//
// OUTPUTS
//   Device   an SDL device (float stereo at `sampleRate`, buffers of `bufferFrames`); its
//            callback mixes on SDL's audio thread. Positions are what was heard: two
//            buffers behind the mix, smoothed with the steady clock (see AudioCore.h). When no device opens, the system says so
//            once in the log and falls back to Clocked output: the game runs silent but every
//            source still advances in time.
//            A device that goes away (unplugged, switched off: SDL's SDL_AUDIODEVICEREMOVED,
//            handed in through HandleEvent, or the device reported stopped at Tick) is
//            closed and the default device opened again, at once and then every second
//            while none opens. Meanwhile the mix goes on silently on this thread at the pace
//            of the clock, from the position being heard at the loss, and a device that
//            opens again plays on from there: no source's position jumps back or runs ahead
//            of the time passed. Both the loss and running silent are logged once.
//   Clocked  no sound; Tick(now) mixes exactly up to `now` (the engine's clock), so headless
//            runs on the virtual clock are deterministic (they wait for streamed music's
//            frames, see WaitForWorkerResults).
//   Offline  no sound; only Render() mixes (tests and benchmarks pull buffers themselves).
//
// COMMANDS are queued and reach the mixer together at Flush() (Tick flushes once a frame;
// Render flushes first), so everything asked for in one frame happens on the same sample:
// two sources started, paused or seeked in the same frame stay locked to the sample.
//
// Threads: main thread only (Tick, loads, sources). The mixer callback is internal.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioResolver.h"
#include "engine/audio/ClipLoad.h"
#include "engine/audio/SampleTap.h"
#include "engine/audio/SdlOutput.h"

namespace engine {

class AudioCore;

enum class AudioOutput { Device, Clocked, Offline };

struct AudioConfig {
  AudioOutput output = AudioOutput::Device;
  int sampleRate = 48000;
  int bufferFrames = 512;
  int voices = 128;
  /// Offline: how many frames the heard position trails the mixed one (the device output
  /// trails by two buffers: one playing, one queued); at most two of the buffers rendered.
  /// 0 means positions are exactly the mixed frames.
  int offlineLatencyFrames = 0;
  /// Offline: the clock positions are interpolated with between two Render calls (seconds);
  /// none by default. Device: the clock of buffer times, positions and silent running after
  /// a lost device (the steady clock when unset).
  std::function<double()> clock;
  /// Device: opens the output (SdlOutput::Open when unset).
  AudioDeviceOpener openDevice;
  /// Root of audio resource names ("Audio/x" is looked up as root/Audio/x.ogg ...).
  std::filesystem::path assets;
};

class AudioSystem {
 public:
  explicit AudioSystem(AudioConfig config = {});
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// The running audio system. Calling it with none alive is a bug (asserts).
  static AudioSystem& Get();
  static bool Exists();

  AudioOutput output() const { return output_; }
  /// True when a real device plays the mix (false when silent).
  bool audible() const;
  int sampleRate() const;
  int bufferFrames() const { return bufferFrames_; }
  AudioMixer& mixer();
  AudioResolver& resolver() { return resolver_; }

  // Clips ---------------------------------------------------------------------------------
  /// The clip of resource `name` ("Audio/confirmMenu"), decoded on first use and shared while
  /// anyone holds it. Null when there is no such file or it cannot be decoded (logged once
  /// per name, with the reason).
  AudioClipPtr LoadClip(const std::string& name);
  /// The same on a worker thread; a clip already in the cache is handed back done.
  ClipLoadPtr LoadClipAsync(const std::string& name);
  /// A clip from any file (the player's own music, a download). Null on failure (logged).
  AudioClipPtr LoadClipFile(const std::filesystem::path& path, const std::string& name);
  ClipLoadPtr LoadClipFileAsync(const std::filesystem::path& path, const std::string& name);
  /// A song's music from its file on a worker: long music streams from the file as it plays
  /// (see OpenMusicFile), a short file is decoded whole. Not cached: each load has its own.
  ClipLoadPtr LoadMusicFileAsync(const std::filesystem::path& path, const std::string& name);
  /// The same for resource `name`; a clip of that name still alive in the cache (decoded whole
  /// for a menu, say) is handed back done. A failure is the caller's to report.
  ClipLoadPtr LoadMusicAsync(const std::string& name);
  /// A clip from the bytes of a file. Null on failure (logged).
  AudioClipPtr LoadClipMemory(std::span<const uint8_t> bytes, const std::string& name);

  // Clock ---------------------------------------------------------------------------------
  /// The audio clock: seconds of audio mixed so far. Scheduled starts and ends use it; it
  /// moves in whole buffers.
  double dspTime() const;
  /// Seconds of audio heard so far (mixed less the latency, smoothed between buffers).
  double heardTime() const;

  // Bookkeeping -----------------------------------------------------------------------------
  /// Once a frame (Phase::Audio): sends the frame's commands, releases clips the mixer no
  /// longer reads, recycles finished one-shots and raises sources' completions. Clocked
  /// output first mixes up to `now` seconds (the first call sets where the clock starts).
  void Tick(double now = 0);
  /// An SDL event (the app's event pump hands them all in): the removal of the open output
  /// device closes it and starts reopening the default one (see OUTPUTS).
  void HandleEvent(const SDL_Event& e);
  /// Sends the queued commands now (Tick does it once a frame).
  void Flush();
  /// Offline and Clocked outputs: mixes `frames` frames here; `out` (2 × frames floats)
  /// receives them when given. Flushes first. Does nothing with a device.
  void Render(int frames, float* out = nullptr);

  /// Which source the spectrum tap records (its voice; -1 for the whole mix).
  void SetTapVoice(int voice);
  const SampleTap& tap() const;

  /// Internal: the main-thread half, for AudioSource.
  const std::shared_ptr<AudioCore>& core() const { return core_; }

 private:
  void ReportOnce(const std::string& name, const std::string& error);
  void LoseDevice(const char* why);
  void ServiceDevice();
  bool ReopenDevice();
  ClipLoadPtr StartLoad(const std::string& name, bool cache, std::function<DecodeResult()> work);

  AudioOutput output_;
  int bufferFrames_;
  AudioResolver resolver_;
  std::shared_ptr<AudioCore> core_;
  std::unordered_map<std::string, std::weak_ptr<const AudioClip>> cache_;
  std::unordered_set<std::string> reported_;
  std::vector<std::pair<ClipLoadPtr, bool>> loading_;  // loads to report (and cache: true) when done
  AudioDeviceOpener opener_;
  std::function<double()> deviceClock_;
  int wantedBuffer_ = 512;
  double nextReopen_ = 0;   // clock reading of the next reopening try
  bool silentReported_ = false;
  uint32_t staleRemoval_ = 0;  // id of a device lost at Tick whose removal event may follow
  bool clockStarted_ = false;
  double clockOrigin_ = 0;
  int64_t pulledFrames_ = 0;
};

/// The running audio system (see AudioSystem::Get).
inline AudioSystem& Audio() { return AudioSystem::Get(); }

}  // namespace engine
