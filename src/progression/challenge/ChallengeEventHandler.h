// ChallengeEventHandler: the judge of a challenge play, in the challenge game scenes. Each
// progress of the play is asked whether it broke the playing goal (a broken activity with the
// values that broke it is pushed, and the ":playing" design event sent); the cleared song is
// the goal's one check, whose verdict (activity id, passed) goes to DataTransaction for the
// result screen; a failed check sends the ":endGame" design event.
//
// Only records of the play running now count (the running game controller's playId): an
// activity left from another play is ignored. Without a playing goal it does nothing.
#pragma once

#include <span>
#include <string_view>

#include "frame/views/GameActivityCenter.h"

namespace game {

class ChallengeEventHandler final : public GameActivityHandlerComponent {
 public:
  static constexpr std::string_view kTypeName = "ChallengeEventHandler";
  void Handle(const std::shared_ptr<GameActivity>& activity) override;
  std::span<const std::string_view> AcceptedActivities() const override;
};

/// The play record an activity carries (cleared, failed, progress, broken); null for others.
const PlaySession* RecordOfActivity(const GameActivity& activity);
/// `activity` carries a record of the play the running game controller plays now.
bool IsOfCurrentPlay(const GameActivity& activity);

}  // namespace game
