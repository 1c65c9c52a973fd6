// FoodAutoPlay: the food table played by itself (--autoplay). While the table waits for a tap
// it taps, a second after the last tap: a plate's food when one waits, else the first plate
// that can be opened. The battle's AutoPlayer plays each window. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class FoodGameController;

class FoodAutoPlay : public engine::Component {
 public:
  static constexpr float kTapPause = 1.0f;
  engine::Handle<FoodGameController> controller{};

  void Update() override;

 private:
  float idle_ = 0;
};

}  // namespace game
