/*
 * Steps through a list of sprites by accumulated time and writes the current one into a sprite
 * renderer. Awake finds the renderer, Start or Play begins playback, and each Update turns elapsed
 * time into frame steps before showing the result.
 */
#include "engine/anim/FrameAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void FrameAnimation::Awake() {
  if (!target) target = gameObject().GetComponent<SpriteRenderer>();
}

void FrameAnimation::Start() {
  if (playOnStart && !started_) Play();
}

void FrameAnimation::Play() {
  started_ = true;
  playing_ = true;
  frame_ = 0;
  clock_ = 0;
  Show();
}

void FrameAnimation::SetFrames(std::vector<SpritePtr> list, bool restart) {
  frames = std::move(list);
  if (restart) {
    frame_ = 0;
    clock_ = 0;
  } else if (!frames.empty()) {
    frame_ = std::min(frame_, static_cast<int>(frames.size()) - 1);
  }
  Show();
}

void FrameAnimation::Update() {
  if (!playing_ || frames.empty() || frameRate <= 0) return;
  const Time& t = GameTime();
  clock_ += unscaledTime ? t.unscaledDeltaTime : t.deltaTime;
  const float step = 1.0f / frameRate;
  const int n = static_cast<int>(frames.size());
  // The remainder stays in the clock, so the average rate holds: at 10 frames a second, 0.25 s
  // advances two frames and keeps 0.05 s.
  while (clock_ >= step && playing_) {
    clock_ -= step;
    if (frame_ + 1 < n) {
      ++frame_;
      if (!loop && frame_ == n - 1) {
        playing_ = false;
        // The last frame is shown before listeners run, and returning afterwards leaves anything
        // they restart untouched.
        Show();
        completed.Invoke();
        return;
      }
    } else if (loop) {
      frame_ = 0;
    } else {
      playing_ = false;
    }
  }
  Show();
}

void FrameAnimation::Show() {
  SpriteRenderer* r = target.get();
  if (r && !frames.empty()) r->sprite = frames[static_cast<std::size_t>(std::clamp(frame_, 0, static_cast<int>(frames.size()) - 1))];
}

}  // namespace engine
