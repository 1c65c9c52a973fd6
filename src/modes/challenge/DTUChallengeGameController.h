// DTUChallengeGameController: a challenge goal played in the note-up mode, in the scene
// "GameChallengeDownToUp". The note-up battle (DTUGameController) with the challenge steps of
// ChallengePlay: progress after each rating, score change, wrong press and miss, the end
// through the bus, results on "ChallengeGameResult", home to the road map "Challenge" (not
// the note-up list). Main thread only.
#pragma once

#include <string_view>

#include "modes/variants/noteup/DTUGameController.h"
#include "progression/challenge/ChallengePlay.h"

namespace game {

class DTUChallengeGameController : public ChallengePlay<DTUGameController> {
 public:
  static constexpr std::string_view kTypeName = "DTUChallengeGameController";
  DTUChallengeGameController() : ChallengePlay({scenes::SCENE_GAME_CHALLENGE_NOTE_UP}) {}
};

}  // namespace game
