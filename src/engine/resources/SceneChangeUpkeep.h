// SceneChangeUpkeep: the run's housekeeping around scene changes, kept by the app for the
// whole run.
//
// - Release: right after a scene is activated (its builder has taken the textures it uses),
//   every texture that only the cache still holds is released, so what the scene left behind
//   goes and what both scenes use stays. Decoded audio needs no step here: clips are shared
//   pointers, freed with the last source or cache that holds them.
// - Frame watch: the longest main-thread frame (wall clock, from one Input phase to the next)
//   from a scene change until both kWatchedFrames frames and kWatchedSeconds have passed (or
//   the next change, or the end of the run), logged at debug level with the scene's name, with
//   the main thread's CPU time in that frame and the longest CPU time of any watched frame
//   (what the frame itself cost, whatever else the machine runs). Loading hitches (the song's
//   decode, the stage's build) show up there. Any frame of the run, watched or not, whose main
//   thread spent more than kLongFrameCpuMs of CPU is logged at debug level on its own, so a
//   hitch during play (a stage switch, a singer swap, a video's start) is found too.
// - Fetches ahead: every frame the texture cache's fetches go on (decoded pictures made
//   textures within the frame's upload budget, queued ones started on the workers that are
//   free), so a part that fetches outside a scene load (the week panel's next weeks, a
//   sequence's or the dialogue's pictures fetched back) needs nobody waiting on its pictures
//   for them to come in. Something else taking pictures in in the same frame (a load waiting
//   for its own) spends the same budget (see UploadBudget).
//
// Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class Engine;
class TextureCache;

class SceneChangeUpkeep {
 public:
  static constexpr int kWatchedFrames = 600;
  static constexpr double kWatchedSeconds = 5.0;
  /// Twice the frame budget of a 60 Hz display.
  static constexpr double kLongFrameCpuMs = 33.4;

  /// `textures` may be null (no renderer): then nothing is released or fetched.
  SceneChangeUpkeep(Engine& engine, TextureCache* textures);
  SceneChangeUpkeep(const SceneChangeUpkeep&) = delete;
  SceneChangeUpkeep& operator=(const SceneChangeUpkeep&) = delete;
  ~SceneChangeUpkeep();

  /// Textures released after the last scene change.
  std::size_t lastReleased() const { return lastReleased_; }
  /// The longest frame of the current watch so far, in milliseconds (0 before any change).
  double longestFrameMs() const { return longestMs_; }

 private:
  void OnSceneLoaded(const std::string& name);
  void OnFrame();
  void KeepFetching();
  void Report();

  Engine& engine_;
  TextureCache* textures_;
  Connection loaded_;
  Connection frame_;
  Connection fetch_;
  std::string watched_;
  int framesLeft_ = 0;
  int framesSeen_ = 0;
  std::chrono::steady_clock::time_point since_{};
  double longestMs_ = 0;
  uint64_t longestFrame_ = 0;  // the frame count of the longest one
  double longestFrameCpuMs_ = 0;  // the main thread's CPU time in that frame
  double longestCpuMs_ = 0;       // the most CPU time of one watched frame
  double lastCpuMs_ = 0;          // the main thread's CPU clock at the last frame
  std::size_t lastReleased_ = 0;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace engine
