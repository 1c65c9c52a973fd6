// GameCounter: a scene counter: a number between a prefix and a suffix on a text label, and
// count ranges that fire scene triggers. Scene events call SetCount and Count. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class DoTrigger;

/// A range of counts (both ends included) and the trigger it fires.
struct GameCounterEvent {
  float countMin = 0;
  float countMax = 0;
  engine::Handle<DoTrigger> trigger;
};

class GameCounter final : public engine::Component {
 public:
  /// A name for the scene; the code does not read it.
  std::string counterID;
  /// May be empty: the count is kept but shown nowhere.
  engine::Handle<engine::ui::Text> counterText;
  float currentCount = 0;
  std::string prefixCounterText;
  std::string afterFixCounterText;
  /// Added to the shown number only; the ranges see the count itself.
  float offsetCountDisplay = 0;
  std::vector<GameCounterEvent> listEvents;

  void SetCount(float value);
  /// Adds `delta`, then fires the first listed range holding the new count (at most one).
  void Count(float delta);

  /// What the label shows for the current count.
  std::string DisplayText() const;
};

}  // namespace game
