// The stand-in of the challenge result screen: what the challenge game handed over - the
// outcome, the goal played and its conditions judged on the record that ended the play (the
// values that broke it, or the finished song's) - shown on a plain panel and logged, with
// "Continue" back to mode select.
#pragma once

#include <string>

#include "frame/core/DataTransaction.h"
#include "frame/scenes/SceneController.h"

namespace engine {
class Scene;
}

namespace game {

class ChallengeResultScreen final : public SceneController {
 public:
  static constexpr std::string_view kTypeName = "ChallengeResultScreen";
  void Start() override;
};

/// "WIN", "LOSE", "CHALLENGE_BROKEN".
std::string_view ResultName(GameResultType result);
/// The playing goal's end text for the record `hand` carries for its outcome; empty without
/// a goal or a record.
std::string ChallengeEndText(const DataTransaction& hand);

}  // namespace game
