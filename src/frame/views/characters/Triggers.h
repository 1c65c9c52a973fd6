// Scene triggers: small components a stage or a scene places to react at a moment.
//  - DoTrigger: one virtual Trigger(); the base does nothing, subclasses play a sound, set an
//    animator trigger or run a step.
//  - TimeMusicTrigger: fires its triggers once, the first time CheckAndTrigger is given a
//    music time above `timeTrigger`.
//  - ImageAnimate: a frame animation of a sprite renderer (or a UI image, through `show`).
// Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class DoTrigger : public engine::Component {
 public:
  virtual void Trigger() {}
};

class TimeMusicTrigger : public engine::Component {
 public:
  /// Seconds of music after which the triggers fire.
  float timeTrigger = 0;
  std::vector<engine::Handle<DoTrigger>> listTrigger;

  /// Fires every live trigger of `listTrigger` in order, once: the first call with
  /// `time` > `timeTrigger`. Later calls do nothing.
  void CheckAndTrigger(float time);
  bool triggered() const { return triggered_; }

 private:
  bool triggered_ = false;
};

class ImageAnimate : public engine::Component {
 public:
  bool isLoop = true;
  std::vector<engine::SpritePtr> spriteList;
  float frameRate = 12;
  /// Where frames go; the object's SpriteRenderer when empty.
  engine::Handle<engine::SpriteRenderer> target;
  /// Called with each frame shown instead of a sprite renderer (UI images set this).
  std::function<void(const engine::SpritePtr&)> show;

  /// Restarts at frame 0 and plays.
  void Play();
  /// Stops and shows the last frame.
  void Stop();
  /// Shows frame `frame` modulo the frame count (negative counts from the end); nothing
  /// without frames.
  void UpdateSprite(int frame);
  bool playing() const { return playing_; }
  int frame() const { return frame_; }

  void Update() override;

 private:
  void Show(const engine::SpritePtr& sprite);
  bool playing_ = false;
  int frame_ = 0;
  float time_ = 0;
};

}  // namespace game
