// CharacterTestGameUI: the battle HUD of the character test; only its information line
// differs: the song and the speed over the score and the accuracy (no misses: the mode has
// none, and the singer is the tested character, shown on the stage).
// Main thread only.
#pragma once

#include <string>

#include "battle/hud/GameUI.h"

namespace game {

class CharacterTestGameUI : public GameUI {
 public:
  void UpdateScoreInfo() override;
  /// "<song> | Speed:x<speed>\n Score:<grouped> | Accuracy:<accuracy>%".
  static std::string FormatInfo(const ScoreInfo& info);
};

}  // namespace game
