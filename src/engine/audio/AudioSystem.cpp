/*
 * Drives one mixing core in one of three ways: a device pulls the mix, Tick follows the caller's
 * clock, or Render is called for it. The constructor picks the way and makes the core, and files
 * are decoded for that core's sample rate. Loads decode on the calling thread or start a worker
 * whose result is picked up in Tick; resource clips are shared through a cache of weak pointers.
 * With a device, both Tick and HandleEvent can notice its loss and take the same path: detach, try
 * to reopen, then run silent and retry.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/audio/AudioCore.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerResults.h"

namespace engine {
namespace {

// The first system constructed takes this; one made while it lives leaves it alone, and only the
// registered system clears it.
AudioSystem* g_current = nullptr;

double SteadySeconds() {
  using namespace std::chrono;
  // The steady clock never steps back but its zero is arbitrary, so only differences between
  // readings mean anything.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// wantedBuffer_ keeps the clamped request for later reopenings, while bufferFrames_ takes the size
// the device really gave. A request of 10 frames is held as 16 in both until a device opens.
AudioSystem::AudioSystem(AudioConfig config)
    : output_(config.output),
      bufferFrames_(std::clamp(config.bufferFrames, 16, 8192)),
      resolver_(config.assets),
      opener_(config.openDevice ? std::move(config.openDevice) : AudioDeviceOpener(&SdlOutput::Open)),
      deviceClock_(config.clock ? config.clock : std::function<double()>(SteadySeconds)),
      wantedBuffer_(bufferFrames_) {
  const int voices = std::clamp(config.voices, 1, 1024);
  int rate = std::clamp(config.sampleRate, 8000, 192000);
  std::unique_ptr<SdlOutput> device;
  if (output_ == AudioOutput::Device) {
    std::string error;
    device = opener_(rate, bufferFrames_, error);
    if (device) {
      rate = device->sampleRate();
      bufferFrames_ = device->bufferFrames();
      Log().info("audio: {} Hz, {} frames a buffer ({} driver)", rate, bufferFrames_, device->driver());
    } else {
      Log().warn("audio: no sound device ({}); the game runs silent", error);
      // This change is lasting: Tick services a device only while output_ is Device, so a system
      // that starts without one never tries again, unlike one that loses its device later.
      output_ = AudioOutput::Clocked;
    }
  }
  if (device) {
    // The latency is two buffers: with 512 frames at 48000 Hz, 1024 frames or about 21 ms.
    core_ = std::make_shared<AudioCore>(rate, voices, 2 * bufferFrames_, deviceClock_);
  } else if (output_ == AudioOutput::Offline) {
    core_ = std::make_shared<AudioCore>(rate, voices, config.offlineLatencyFrames, config.clock);
  } else {
    core_ = std::make_shared<AudioCore>(rate, voices, 0, nullptr);
  }
  AudioMixer& m = core_->groups();
  m.ExposeVolume("Master Volume", AudioMixer::master());
  m.ExposeVolume("Music Volume", m.Group("Music"));
  m.ExposeVolume("SFX Volume", m.Group("SFX"));
  m.ExposeVolume("Voices Volume", m.Group("Voices"));
  core_->AttachDevice(std::move(device));
  if (!g_current) g_current = this;
}

AudioSystem::~AudioSystem() {
  if (g_current == this) g_current = nullptr;
  loading_.clear();  // waits for workers still decoding
}

AudioSystem& AudioSystem::Get() {
  assert(g_current && "no AudioSystem alive");
  return *g_current;
}

bool AudioSystem::Exists() { return g_current != nullptr; }

bool AudioSystem::audible() const { return core_->hasDevice(); }
int AudioSystem::sampleRate() const { return core_->sampleRate(); }
AudioMixer& AudioSystem::mixer() { return core_->groups(); }

// Clips -----------------------------------------------------------------------------------

void AudioSystem::ReportOnce(const std::string& name, const std::string& error) {
  if (reported_.insert(name).second) Log().error("audio: clip {} not loaded: {}", name, error);
}

AudioClipPtr AudioSystem::LoadClip(const std::string& name) {
  // The cache does not keep clips alive, so an entry can outlast its clip; lock() then gives null
  // and the file is decoded again.
  if (auto it = cache_.find(name); it != cache_.end())
    if (auto clip = it->second.lock()) return clip;
  const auto path = resolver_.Resolve(name);
  if (!path) {
    ReportOnce(name, "no audio file under " + resolver_.root().string());
    return nullptr;
  }
  DecodeResult r = DecodeAudioFile(*path, name, sampleRate());
  if (!r) {
    ReportOnce(name, r.error);
    return nullptr;
  }
  cache_[name] = r.clip;
  return r.clip;
}

// The cache flag decides two things in Tick: whether the clip is stored under its name, and
// whether a failure is logged there or left to the caller.
ClipLoadPtr AudioSystem::StartLoad(const std::string& name, bool cache, std::function<DecodeResult()> work) {
  auto load = ClipLoad::Start(name, std::move(work));
  loading_.emplace_back(load, cache);
  return load;
}

ClipLoadPtr AudioSystem::LoadClipAsync(const std::string& name) {
  if (auto it = cache_.find(name); it != cache_.end())
    if (auto clip = it->second.lock()) return ClipLoad::Finished(name, {clip, {}});
  const auto path = resolver_.Resolve(name);
  if (!path) {
    const std::string error = "no audio file under " + resolver_.root().string();
    ReportOnce(name, error);
    return ClipLoad::Finished(name, {nullptr, error});
  }
  // The worker gets copies of the rate, path and name, so it reads nothing of this object while
  // the main thread goes on using it.
  const int rate = sampleRate();
  return StartLoad(name, true, [p = *path, name, rate] { return DecodeAudioFile(p, name, rate); });
}

// Bypasses the cache, so each call decodes anew. Failures share the once-per-name record with
// resources: a name already reported is not logged again.
AudioClipPtr AudioSystem::LoadClipFile(const std::filesystem::path& path, const std::string& name) {
  DecodeResult r = DecodeAudioFile(path, name, sampleRate());
  if (!r) ReportOnce(name, r.error);
  return r.clip;
}

ClipLoadPtr AudioSystem::LoadClipFileAsync(const std::filesystem::path& path, const std::string& name) {
  const int rate = sampleRate();
  return StartLoad(name, false, [path, name, rate] { return DecodeAudioFile(path, name, rate); });
}

ClipLoadPtr AudioSystem::LoadMusicAsync(const std::string& name) {
  if (auto it = cache_.find(name); it != cache_.end())
    if (auto clip = it->second.lock()) return ClipLoad::Finished(name, {clip, {}});
  const auto path = resolver_.Resolve(name);
  if (!path) return ClipLoad::Finished(name, {nullptr, "no audio file under " + resolver_.root().string()});
  return LoadMusicFileAsync(*path, name);
}

ClipLoadPtr AudioSystem::LoadMusicFileAsync(const std::filesystem::path& path, const std::string& name) {
  const int rate = sampleRate();
  return StartLoad(name, false, [path, name, rate] { return OpenMusicFile(path, name, rate); });
}

AudioClipPtr AudioSystem::LoadClipMemory(std::span<const uint8_t> bytes, const std::string& name) {
  DecodeResult r = DecodeAudioMemory(bytes, name, sampleRate());
  if (!r) ReportOnce(name, r.error);
  return r.clip;
}

// Clock and bookkeeping -----------------------------------------------------------------------

double AudioSystem::dspTime() const { return static_cast<double>(core_->mixedFrames()) / sampleRate(); }
double AudioSystem::heardTime() const { return core_->heardFrame() / sampleRate(); }

void AudioSystem::Flush() { core_->Flush(); }

void AudioSystem::Render(int frames, float* out) {
  // Holds during silent running too, because output_ stays Device after a loss.
  if (output_ == AudioOutput::Device) return;
  core_->RenderHere(out, frames, true);
}

// Lost device ---------------------------------------------------------------------------------

void AudioSystem::HandleEvent(const SDL_Event& e) {
  if (e.type != SDL_AUDIODEVICEREMOVED || e.adevice.iscapture != 0) return;
  const SdlOutput* device = core_->device();
  if (!device || e.adevice.which != device->id()) return;
  // A loss seen first at Tick posts its removal too, and the device opened since may well
  // have been given the same id: that late event names the lost device, not this one.
  if (std::exchange(staleRemoval_, 0) == e.adevice.which && !device->Lost()) return;
  // The exchange spends the remembered id on its first match. If device 2 stops at Tick and its
  // successor is also 2, the first removal of 2 is ignored while the successor runs, and a second
  // one gets here.
  LoseDevice("removed");
}

void AudioSystem::LoseDevice(const char* why) {
  core_->DetachDevice();
  Log().warn("audio device lost ({}); reopening the default device, the music plays on silently meanwhile", why);
  // Cleared at each loss, so failed retries log once per loss rather than once per second.
  silentReported_ = false;
  if (!ReopenDevice()) nextReopen_ = deviceClock_() + 1.0;
}

bool AudioSystem::ReopenDevice() {
  std::string error;
  auto device = opener_(sampleRate(), wantedBuffer_, error);
  // Loaded clips and the core are tied to the current rate, so a device with another rate counts
  // as a failed try; a different buffer size is accepted.
  if (!device || device->sampleRate() != sampleRate()) {
    if (!silentReported_) {
      Log().warn("audio: no sound device ({}); the game runs silent and keeps time, trying again every second",
                 device ? "another sample rate" : error);
      silentReported_ = true;
    }
    return false;
  }
  bufferFrames_ = device->bufferFrames();
  Log().info("audio: device reopened, {} frames a buffer ({} driver)", bufferFrames_, device->driver());
  core_->AttachDevice(std::move(device));
  return true;
}

void AudioSystem::ServiceDevice() {
  if (const SdlOutput* device = core_->device()) {
    if (!device->Lost()) return;
    // Read the id before LoseDevice, which detaches the device this pointer refers to.
    staleRemoval_ = device->id();
    LoseDevice("stopped");
  }
  if (!core_->silent()) return;
  // The deadline is set from the clock after the try, so a slow open does not bring the next one
  // closer: a try ending at 10.3 s is repeated from 11.3 s.
  if (deviceClock_() >= nextReopen_ && !ReopenDevice()) nextReopen_ = deviceClock_() + 1.0;
  core_->PumpSilent();
}

void AudioSystem::Tick(double now) {
  core_->Flush();
  if (output_ == AudioOutput::Device) ServiceDevice();
  if (output_ == AudioOutput::Clocked) {
    if (!clockStarted_) {
      clockStarted_ = true;
      clockOrigin_ = now;
    }
    // Counting from the origin keeps rounding from adding up over frames, and the small addition
    // stops a product just under a whole frame from losing it. At 48000 Hz, 1/60 s gives 800
    // frames, mixed as 512 and 288 with 512-frame buffers. An earlier time mixes nothing.
    const auto target = static_cast<int64_t>(std::floor((now - clockOrigin_) * sampleRate() + 1e-6));
    while (pulledFrames_ < target) {
      const int n = static_cast<int>(std::min<int64_t>(target - pulledFrames_, bufferFrames_));
      core_->RenderHere(nullptr, n, WaitForWorkerResults());
      // Counts only frames mixed by Tick; those from Render come on top and do not shorten the
      // next pull.
      pulledFrames_ += n;
    }
  }
  for (auto& [load, cache] : loading_) {
    if (!load->isDone()) continue;
    // A resource load is reported here (once per name); a file load's caller has its error()
    // and says it in its own words.
    if (auto clip = load->clip()) {
      if (cache) cache_[load->name()] = clip;
    } else if (cache) {
      ReportOnce(load->name(), load->error());
    }
  }
  std::erase_if(loading_, [](const auto& l) { return l.first->isDone(); });
  // Drops names whose clips nobody holds any more, so the map does not grow with every resource
  // once used.
  std::erase_if(cache_, [](const auto& kv) { return kv.second.expired(); });
  core_->Tick();
}

void AudioSystem::SetTapVoice(int voice) { core_->mixer().SetTapVoice(voice); }
const SampleTap& AudioSystem::tap() const { return core_->mixer().tap(); }

}  // namespace engine
