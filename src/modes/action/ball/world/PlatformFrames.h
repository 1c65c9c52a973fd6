// PlatformFrames: a platform's animation triggers as short frame animations on one quad
// (its top): each trigger name has a list of (picture, seconds) frames, played once from the
// first; the last frame stays shown. A trigger fired while another plays replaces it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class QuadRenderer;
}

namespace game {

class PlatformFrames : public engine::Component {
 public:
  struct Frame {
    engine::SpritePtr picture;
    float seconds = 0.1f;
  };

  engine::Handle<engine::QuadRenderer> target;
  std::map<std::string, std::vector<Frame>, std::less<>> clips;

  /// Starts the clip of that trigger; an unknown name does nothing.
  void Play(std::string_view trigger);
  /// Stops and shows the rest picture.
  void Stop();
  void Update() override;

  /// The clip playing ("" when none) and the frame it shows.
  const std::string& playing() const { return playing_; }
  int frame() const { return frame_; }
  /// The picture shown when no clip plays (the first frame of the first clip by default).
  engine::SpritePtr rest;

 private:
  void Show();
  std::string playing_;
  int frame_ = 0;
  float clock_ = 0;
};

}  // namespace game
