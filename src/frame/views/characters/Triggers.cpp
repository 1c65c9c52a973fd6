#include "frame/views/characters/Triggers.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void TimeMusicTrigger::CheckAndTrigger(float time) {
  if (triggered_ || !(time > timeTrigger)) return;
  triggered_ = true;
  for (const auto& t : listTrigger)
    if (auto* trigger = t.get()) trigger->Trigger();
}

void ImageAnimate::Play() {
  playing_ = true;
  time_ = 0;
  UpdateSprite(0);
}

void ImageAnimate::Stop() {
  playing_ = false;
  if (!spriteList.empty()) UpdateSprite(static_cast<int>(spriteList.size()) - 1);
}

void ImageAnimate::UpdateSprite(int frame) {
  if (spriteList.empty()) return;
  const int n = static_cast<int>(spriteList.size());
  frame_ = ((frame % n) + n) % n;
  Show(spriteList[frame_]);
}

void ImageAnimate::Update() {
  if (!playing_ || spriteList.empty() || frameRate <= 0) return;
  time_ += engine::GameTime().deltaTime;
  const int step = static_cast<int>(std::floor(time_ * frameRate));
  const int n = static_cast<int>(spriteList.size());
  if (!isLoop && step >= n) {
    Stop();
    return;
  }
  if (step % n != frame_) UpdateSprite(step);
}

void ImageAnimate::Show(const engine::SpritePtr& sprite) {
  if (show) {
    show(sprite);
    return;
  }
  auto* r = target.get();
  if (!r) r = gameObject().GetComponent<engine::SpriteRenderer>();
  if (r) r->sprite = sprite;
}

}  // namespace game
