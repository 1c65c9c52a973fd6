// ZorbWeekClear: the week-clear panel of the result screen, shown after a week's last song.
// When first enabled it reveals, step by step on game time, the week's singer and
// difficulty, the week score with the best week score, then (when this clear unlocks the
// next week) the next week's singer and songs, and animates the week strip: the scroll to
// the unlocked week and its unlock, or the scroll to the cleared week and its clear pulse.
// A try week shows the strip and animates nothing. Each step clicks ("confirmMenu").
// The reveal runs once per panel (`isShown`). Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class WeekProgressionUI;

class ZorbWeekClear final : public engine::Component {
 public:
  static constexpr const char* kClick = "confirmMenu";

  engine::Handle<engine::ui::Text> txtResult;
  engine::Handle<engine::ui::Text> txtResult2;
  engine::Handle<engine::GameObject> gUnlockWeek;
  engine::Handle<WeekProgressionUI> weekProgressionUI;
  bool isShown = false;
  /// Plays a sound effect by name (the audio manager's; tests record them).
  std::function<void(const std::string&)> playSfx;

  void OnEnable() override;

  /// The texts of the reveal, from the level state's current song and week score.
  struct Texts {
    std::string info;
    std::string score;
    std::string nextWeek;  // empty when there is no later week
  };
  static Texts MakeTexts();

 private:
  engine::Routine UpdateInfo();
  void Click();
  bool running_ = false;
};

}  // namespace game
