// ChallengeGameController: the lane battle of a challenge goal, in the scene "GameChallenge".
// The battle plays as in free play; on top, each rated touch, score change, wrong press and
// miss reports the play's progress to the activity bus, the end of the song reports the clear
// instead of leaving for the result, and the controller takes the broken-goal and cleared-song
// activities back from the bus to end the play (ChallengePlay.h holds those steps, shared with
// the other modes' challenge controllers). Results go to "ChallengeGameResult" with only the
// outcome handed over; home is the road map "Challenge".
#pragma once

#include <string_view>

#include "battle/controller/GameController.h"
#include "progression/challenge/ChallengePlay.h"

namespace game {

class ChallengeGameController : public ChallengePlay<GameController> {
 public:
  static constexpr std::string_view kTypeName = "ChallengeGameController";
  ChallengeGameController() : ChallengePlay({scenes::SCENE_GAME_CHALLENGE}) {}
};

}  // namespace game
