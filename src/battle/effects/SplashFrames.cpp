/*
 * Steps through a list of sprites by elapsed time and clears the renderer at the end.
 */
#include "battle/effects/SplashFrames.h"

#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void SplashFrames::Show(const engine::SpritePtr& sprite) {
  if (auto* r = gameObject().GetComponent<engine::SpriteRenderer>()) r->sprite = sprite;
}

void SplashFrames::Trigger() {
  time_ = 0;
  // An empty list clears the picture and never starts playing.
  playing_ = !frames.empty();
  Show(playing_ ? frames.front() : nullptr);
}

void SplashFrames::Update() {
  if (!playing_) return;
  time_ += engine::GameTime().deltaTime;
  // At 24 frames a second, 0.1 s gives 2.4, so frame 2.
  const auto frame = static_cast<std::size_t>(time_ * frameRate);
  if (frame >= frames.size()) {
    playing_ = false;
    Show(nullptr);
    return;
  }
  Show(frames[frame]);
}

}  // namespace game
