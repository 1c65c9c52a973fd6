// TimeCountDown: a seconds label that counts down on real time, so neither a paused game nor
// slow motion slows it. StartRun(3, ...) shows 3, then 2, 1 and 0 one second apart, raises
// onTick with 2, 1 and 0, and raises onFinish on the frame after the one that reached 0 (a
// step that overshoots a little below 0 still counts as 0). The label never shows a number
// below 0. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class TimeCountDown : public engine::Component {
 public:
  /// The label; when unset at Start, the label on this object.
  engine::Handle<engine::ui::Text> text{};
  /// A duration text ("1m 5sec") instead of plain seconds.
  bool isTimeFormat = false;
  std::string prefixTxt;
  std::string endTxt;
  /// Seconds left; a value above 0 set before Start starts the count there.
  float time = 0;
  bool isRunning = false;
  /// The label follows the count.
  bool updateText = false;
  /// Whole seconds reported last.
  int lastWholeSeconds = 0;
  /// Called once the time has run out (true).
  std::function<void(bool)> onFinish;
  /// Called with the new whole seconds each time they drop.
  std::function<void(int)> onTick;
  /// Real seconds between two steps of the count.
  float updateInterval = 1;
  /// Real time of the last step.
  double lastUpdateTime = 0;

  void Start() override;
  void Update() override;

  /// Counts down from `seconds`; the callbacks replace the stored ones (empty: none).
  void StartRun(float seconds, std::function<void(bool)> finish, std::function<void(int)> tick);
  /// Stops counting without any callback.
  void Stop() { isRunning = false; }
  void setUpdateTextFlag(bool flag) { updateText = flag; }
  /// Writes the label directly.
  void setText(const std::string& value);
  /// The whole part of the seconds left.
  int GetTime() const { return static_cast<int>(time); }
  /// What the label shows for `seconds` left (ceiling, never below 0).
  std::string TextFor(float seconds) const;

 private:
  void Begin(float seconds);
  void RefreshText();
};

}  // namespace game
