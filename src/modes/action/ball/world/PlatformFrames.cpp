/*
 * Steps one quad through the timed pictures of a named clip. Play picks the clip and resets frame
 * and clock, Update spends frame time on it, and Show copies the current picture to the quad.
 */
#include "modes/action/ball/world/PlatformFrames.h"

#include "engine/core/Engine.h"
#include "engine/render/ShapeRenderers.h"

namespace game {

void PlatformFrames::Play(std::string_view trigger) {
  auto it = clips.find(trigger);
  // Refusing an empty clip lets Show and Update index frame 0 at once.
  if (it == clips.end() || it->second.empty()) return;
  playing_ = it->first;
  frame_ = 0;
  clock_ = 0;
  Show();
}

void PlatformFrames::Stop() {
  playing_.clear();
  frame_ = 0;
  clock_ = 0;
  if (engine::QuadRenderer* quad = target.get()) quad->sprite = rest;
}

void PlatformFrames::Show() {
  auto it = clips.find(playing_);
  engine::QuadRenderer* quad = target.get();
  if (it == clips.end() || !quad) return;
  quad->sprite = it->second[static_cast<std::size_t>(frame_)].picture;
}

void PlatformFrames::Update() {
  if (playing_.empty()) return;
  auto it = clips.find(playing_);
  if (it == clips.end()) return Stop();
  clock_ += engine::GameTime().deltaTime;
  const auto& frames = it->second;
  // A slow frame can pass several pictures: 0.25 s over 0.1 s frames advances two and keeps 0.05
  // s.
  while (clock_ >= frames[static_cast<std::size_t>(frame_)].seconds) {
    clock_ -= frames[static_cast<std::size_t>(frame_)].seconds;
    if (frame_ + 1 >= static_cast<int>(frames.size())) {
      playing_.clear();  // the last frame stays
      return;
    }
    ++frame_;
    Show();
  }
}

}  // namespace game
