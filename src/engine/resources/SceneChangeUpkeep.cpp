#include "engine/resources/SceneChangeUpkeep.h"

#include <time.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) * 1e-6;
}

}  // namespace

SceneChangeUpkeep::SceneChangeUpkeep(Engine& engine, TextureCache* textures) : engine_(engine), textures_(textures) {
  loaded_ = engine.scenes().sceneLoaded.Subscribe([this](const std::string& name) { OnSceneLoaded(name); });
  frame_ = engine.AddHook(Phase::Input, [this] { OnFrame(); });
  // After the frame watch's clock reading: what it costs counts for this frame.
  fetch_ = engine.AddHook(Phase::Input, [this] { KeepFetching(); });
}

void SceneChangeUpkeep::KeepFetching() {
  // Whoever else drives the fetches in this frame (a load waiting for its own pictures) spends
  // the same upload budget.
  if (textures_ && textures_->prefetching() != 0) textures_->AdoptPrefetched();
}

SceneChangeUpkeep::~SceneChangeUpkeep() {
  if (framesLeft_ > 0) Report();  // a run that ends within a watch still says what it saw
}

void SceneChangeUpkeep::OnSceneLoaded(const std::string& name) {
  if (framesLeft_ > 0) Report();
  if (textures_) {
    lastReleased_ = textures_->ReleaseUnused();
    Debug().info("scene '{}': {} textures released, {} live", name, lastReleased_, textures_->liveTextures());
  }
  // The frame that activated the scene counts: it is timed from the last frame's start.
  watched_ = name;
  framesLeft_ = kWatchedFrames;
  framesSeen_ = 0;
  since_ = std::chrono::steady_clock::now();
  longestMs_ = 0;
  longestFrame_ = 0;
  longestFrameCpuMs_ = 0;
  longestCpuMs_ = 0;
}

void SceneChangeUpkeep::OnFrame() {
  const auto now = std::chrono::steady_clock::now();
  const bool timed = last_ != std::chrono::steady_clock::time_point{};
  const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
  last_ = now;
  const double cpuNow = ThreadCpuMs();
  const double cpuMs = cpuNow - lastCpuMs_;
  lastCpuMs_ = cpuNow;
  if (timed && cpuMs > kLongFrameCpuMs)
    Debug().info("long frame {}: {:.1f} ms CPU ({:.1f} ms wall)", engine_.time().frameCount, cpuMs, ms);
  if (!timed || framesLeft_ <= 0) return;
  if (ms > longestMs_) {
    longestMs_ = ms;
    longestFrame_ = engine_.time().frameCount;
    longestFrameCpuMs_ = cpuMs;
  }
  longestCpuMs_ = std::max(longestCpuMs_, cpuMs);
  ++framesSeen_;
  const bool longEnough = std::chrono::duration<double>(now - since_).count() >= kWatchedSeconds;
  if (framesSeen_ >= kWatchedFrames && longEnough) Report();
}

void SceneChangeUpkeep::Report() {
  Debug().info(
      "scene '{}': longest frame {:.1f} ms (frame {}, {:.1f} ms CPU; most CPU in a frame {:.1f} ms) over the {} frames "
      "after the change",
      watched_, longestMs_, longestFrame_, longestFrameCpuMs_, longestCpuMs_, framesSeen_);
  framesLeft_ = 0;
}

}  // namespace engine
