// MusicTimeBar: the song's progress bar in the battle HUD. A slider of the played share, the
// time left ("MiscUtils::FormatClock" of the whole seconds left, rounded up) and, in developer
// runs only, the seconds played cut to tenths. It reads the music only while the controller
// plays and its music controller, music player and a clip of some length exist; otherwise it
// keeps what it showed. A song of no length shows 0 and "00:00" (see ReadTimeBar).
//
// The skip button (`buttonSkipTime`) is hidden when the bar starts and nothing shows it again;
// OnBtnSkipTimeClick moves the music `timeSkip` seconds on. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class GameController;

class MusicTimeBar : public engine::Component {
 public:
  engine::Handle<engine::ui::Slider> sliderTime;
  engine::Handle<engine::ui::Text> txtTimeLeft;
  engine::Handle<engine::ui::Text> txtTime;
  engine::Handle<engine::ui::Button> buttonSkipTime;
  float timeSkip = 10;
  /// The battle it measures; GameController::THIS when empty.
  engine::Handle<GameController> controller;

  /// Slider 0, "00:00", the played-time text only in developer runs, the skip button hidden.
  void Start() override;
  void Update() override;
  /// The music at its current time + timeSkip (nothing without a music controller).
  void OnBtnSkipTimeClick();

 private:
  GameController* Battle() const;
};

}  // namespace game
