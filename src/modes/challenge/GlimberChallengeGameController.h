// GlimberChallengeGameController: a challenge goal played in the bouncing-ball mode, in the
// scene "GameChallengeGlimber". The ball's game (GlimberGameController: its start puts the
// ball's mode into the level state, the challenge's start puts the challenge mode back) with
// the challenge steps of ChallengePlay. The ball reports its progress through the score (each
// landing) and the wrong press (each missed platform), the latter always as a press on the
// normal side; the rating and missed-note steps follow the protocol but the ball, having no
// touch notes, never reaches them. A broken goal pauses the ball's way: the ball goes back
// onto its platform. The score is pushed before the landing's rating is counted, so a pushed
// record is one rating behind; goals on counts are judged on the record filled at the end.
// Main thread only.
#pragma once

#include <string_view>

#include "modes/action/ball/game/GlimberGameController.h"
#include "progression/challenge/ChallengePlay.h"

namespace game {

class GlimberChallengeGameController : public ChallengePlay<Glimber::GlimberGameController> {
 public:
  static constexpr std::string_view kTypeName = "GlimberChallengeGameController";
  GlimberChallengeGameController() : ChallengePlay({scenes::SCENE_GAME_CHALLENGE_GLIMBER}) {}

  /// The ball's wrong press with the down-to-up flag false, then the progress.
  void MissPressButton(int lane, bool downToUp) override;
};

}  // namespace game
