// FrameAnimation: the simple frame player: shows `frames` one after another on the object's
// SpriteRenderer (or `target`) at `frameRate`, looping or stopping on the last frame.
// The frame list may be swapped at any time (SetFrames); note skins copy one player's
// frames onto another. Plays from Start when playOnStart; Play and Stop control it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer;

class FrameAnimation : public Component {
 public:
  std::vector<SpritePtr> frames;
  float frameRate = 12;
  bool loop = true;
  bool playOnStart = true;
  bool unscaledTime = false;
  Handle<SpriteRenderer> target;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// Starts from the first frame.
  void Play();
  /// Stops on the frame shown now.
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  /// Replaces the frames; `restart` goes back to the first one, else the position is kept.
  void SetFrames(std::vector<SpritePtr> list, bool restart = true);
  int currentFrame() const { return frame_; }

  /// Raised when a non-looping animation shows its last frame.
  Event<> completed;

 private:
  void Show();
  bool playing_ = false;
  bool started_ = false;
  int frame_ = 0;
  float clock_ = 0;
};

}  // namespace engine
