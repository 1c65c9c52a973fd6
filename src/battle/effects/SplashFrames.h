// SplashFrames: a lane trigger of the hit splash: plays its frames once on the object's
// SpriteRenderer, then shows nothing. Main thread only.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "frame/views/characters/Triggers.h"

namespace game {

class SplashFrames final : public DoTrigger {
 public:
  std::vector<engine::SpritePtr> frames;
  float frameRate = 24;

  /// Restarts from the first frame.
  void Trigger() override;
  void Update() override;
  bool playing() const { return playing_; }

 private:
  void Show(const engine::SpritePtr& sprite);
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace game
