/*
 * Forces every wrong press onto the normal side, whatever flag arrives, before the challenge step
 * handles it.
 */
#include "modes/challenge/GlimberChallengeGameController.h"

namespace game {

void GlimberChallengeGameController::MissPressButton(int lane, bool /*downToUp*/) {
  ChallengePlay::MissPressButton(lane, false);
}

}  // namespace game
