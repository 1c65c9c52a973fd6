// PlayOnEnable: when its object is enabled, plays the object's particle system (if any) and
// the effect `soundFx` through the audio manager (if not empty). Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class PlayOnEnable final : public engine::Component {
 public:
  explicit PlayOnEnable(std::string effect = {}) : soundFx(std::move(effect)) {}
  void OnEnable() override;

  std::string soundFx;
};

}  // namespace game
