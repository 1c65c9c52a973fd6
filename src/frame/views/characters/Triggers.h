// Scene triggers: small components a stage or a scene places to react at a moment.
//  - DoTrigger: one virtual Trigger(); the base does nothing, subclasses play a sound, set an
//    animator trigger or run a step. FireAll runs a list of them. AddPicturesItShows names the
//    pictures a firing puts on show (a costume it changes a singer into), for the battle to
//    fetch ahead of the trigger's time.
//  - TimeMusicTrigger: fires its triggers once, the first time the music time passes
//    `timeTrigger`. The battle gives it the music time every frame (ChartEventDriver) and
//    steps it through time jumps; `numTriggerRandom` above 0 fires that many of the list,
//    chosen at random (see RandomPick).
//  - ImageAnimate: a frame animation of the sprite renderer and/or the UI image of its
//    object, `timeChange` seconds a frame, at most one frame per rendered frame.
// Written template calls reach them by message: "Trigger", "Play", "Stop". Main thread only.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

class DoTrigger : public engine::Component {
 public:
  virtual void Trigger() {}
  /// Adds to `pictures` those a firing shows that are not on show before (none by default).
  virtual void AddPicturesItShows(std::vector<std::string>& /*pictures*/) const {}
  /// "Trigger" from a written template call.
  bool OnMessage(std::string_view message, const std::any& arg) override;

  /// Trigger() on every entry in order; an entry that is empty, gone, or destroyed by an
  /// earlier entry of the same firing is skipped.
  static void FireAll(const std::vector<engine::Handle<DoTrigger>>& list);
};

/// The random selection of the timed and clip triggers: a shuffled copy of `items` (the
/// engine's random source, RandomUtils's shuffle), `count` clamped to its size and written
/// back, and the first `count` items returned. Below 1 the whole list is returned in order
/// and `count` is left alone.
template <typename T>
std::vector<T> RandomPick(const std::vector<T>& items, int& count);

class TimeMusicTrigger : public engine::Component {
 public:
  /// Seconds of music after which the triggers fire.
  float timeTrigger = 0;
  std::vector<engine::Handle<DoTrigger>> listTrigger;
  /// Above 0: fire only this many of the list, chosen at random (clamped to its size).
  int numTriggerRandom = 0;
  bool isTriggered = false;

  float TimeTrigger() const { return timeTrigger; }
  /// The first call with `time` > `timeTrigger` marks the trigger and fires its list (or its
  /// random selection); later calls do nothing.
  void CheckAndTrigger(float time);
  /// Marks the trigger fired, without firing, when `time` is past `timeTrigger`.
  void SkipAll(float time);
  bool triggered() const { return isTriggered; }
};

class ImageAnimate : public engine::Component {
 public:
  std::vector<engine::SpritePtr> spriteList;
  /// Seconds each frame shows; 0 or less: the animation stands still.
  float timeChange = 1.0f / 12;
  bool isLoop = true;
  /// Plays from its first frame at start.
  bool autoPlay = true;
  /// Where frames go: the object's UI image and sprite renderer, found at start (either or
  /// both may be absent).
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  float elapsed = 0;
  int frameIndex = 0;  // the next frame to show
  bool isPlaying = false;

  /// Restarts: shows the first frame at once and plays on from it.
  void Play();
  /// Stops and shows the last frame (with no frames it only stops).
  void Stop();
  /// Shows frame `frame` modulo the frame count (negative counts from the end); nothing
  /// without frames.
  void UpdateSprite(int frame);
  bool playing() const { return isPlaying; }
  /// The frame shown last.
  int frame() const { return shown_; }

  void Start() override;
  void Update() override;
  bool OnMessage(std::string_view message, const std::any& arg) override;

 private:
  void FindTargets();
  void Show(const engine::SpritePtr& sprite);
  int shown_ = 0;
};

}  // namespace game

#include "frame/views/characters/RandomPick.inl"
