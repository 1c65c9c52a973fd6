// ObjectRotationAnimation: turns its object by texts a template writes, "x,y,z:seconds:loops"
// (invariant numbers):
//  - RotateObject: to the world angles (x, y, z) over the seconds, turning beyond 360
//    degrees ("0,0,720:2:3" turns twice round in 2 s, three times);
//  - RotateObjectByValue: the same to the current local angles plus (x, y, z).
// Turns are steady (linear). Loops: -1 for ever, 0 and 1 once. Each new text kills the object's running turns; each
// completed turn fires `logicTrigger`. A text that does not parse is logged once and ignored
// (the object keeps its rotation). Written calls: "RotateObject", "RotateObjectByValue" with
// a text argument. Main thread only.
#pragma once

#include <optional>
#include <string_view>

#include "characters/triggers/LogicTrigger.h"
#include "engine/core/Math.h"

namespace game {

/// A parsed rotation text.
struct RotationText {
  engine::Vec3 angles{};
  float seconds = 0;
  int loops = 1;
};
/// Nothing for a text that is not three numbers, ":", a number, ":", an integer.
std::optional<RotationText> ParseRotationText(std::string_view text);

class ObjectRotationAnimation : public engine::Component {
 public:
  engine::Handle<LogicTrigger> logicTrigger;

  void SetLogicTrigger(LogicTrigger* trigger) { logicTrigger = trigger; }
  void RotateObject(std::string_view text);
  void RotateObjectByValue(std::string_view text);

  bool OnMessage(std::string_view message, const std::any& arg) override;

 private:
  void Turn(std::string_view text, bool byValue);
};

}  // namespace game
