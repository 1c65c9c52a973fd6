// ShootingChallengeGameController: a challenge goal played in the shooting mode, in the scene
// "GameChallengeShooting". The shooting battle (ShottingGameController: its start puts the
// shooting mode into the level state, the challenge's start puts the challenge mode back)
// with the challenge steps of ChallengePlay. Progress comes from the shots that rate a note
// (rating and score) and from missed notes; the mode has no wrong press, so firing at nothing
// reports nothing. Results on "ChallengeGameResult", home to the road map "Challenge".
// Main thread only.
#pragma once

#include <string_view>

#include "modes/action/shooting/ShottingGameController.h"
#include "progression/challenge/ChallengePlay.h"

namespace game {

class ShootingChallengeGameController : public ChallengePlay<ShottingGameController> {
 public:
  static constexpr std::string_view kTypeName = "ShootingChallengeGameController";
  ShootingChallengeGameController() : ChallengePlay({scenes::SCENE_GAME_CHALLENGE_SHOOTING_GAME}) {}
};

}  // namespace game
