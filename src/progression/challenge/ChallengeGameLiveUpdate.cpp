#include "progression/challenge/ChallengeGameLiveUpdate.h"

#include <array>

#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeEventHandler.h"

namespace game {

std::span<const std::string_view> ChallengeGameLiveUpdate::AcceptedActivities() const {
  static constexpr std::array<std::string_view, 1> kinds = {"PlayProgressActivity"};
  return kinds;
}

void ChallengeGameLiveUpdate::Start() {
  GameActivityHandlerComponent::Start();
  Show(*PlayProgressContext::CreateEmpty()->session);
}

void ChallengeGameLiveUpdate::Handle(const std::shared_ptr<GameActivity>& activity) {
  const auto* progress = dynamic_cast<const PlayProgressActivity*>(activity.get());
  if (!progress || !progress->session || !IsOfCurrentPlay(*progress)) return;
  Show(*progress->session);
}

void ChallengeGameLiveUpdate::Show(const PlaySession& session) {
  engine::ui::Text* text = txtChallengeGameInformation.get();
  const std::shared_ptr<ChallengeAchievement> goal = BaseChallenge::PlayingChallengeAchievement;
  if (!text || !goal) return;
  // Written into the spare buffer, then swapped with the text's: the two keep their room, so a
  // progress writes its lines without allocating.
  goal->LiveUpdate(session, spare_);
  text->SwapText(spare_);
}

}  // namespace game
