/*
 * Fills one goal's entry on a node card and hands taps on to the subscribers of its event, keeping
 * the goal and the node's id from the last Show.
 */
#include "progression/screens/challenge/ChallengeAchievementItemController.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/util/UiHelpers.h"
#include "frame/views/LevelController.h"
#include "progression/achievements/filters/SongFaces.h"

namespace game {

// A null goal is stored before the return, so OnClick then raises nothing, while the visuals stay
// as they were.
void ChallengeAchievementItemController::Show(std::shared_ptr<ChallengeAchievement> goal, std::string challengeId) {
  goal_ = std::move(goal);
  challengeId_ = std::move(challengeId);
  if (!goal_) return;
  const LevelController* level = LevelController::ins.get();
  SongPtr song = level ? level->GetSong(goal_->SongId()) : nullptr;
  if (!song) engine::Log().warn("Challenge map: goal '{}' names no song of the catalogue ('{}')", goal_->Id(), goal_->SongId());
  const bool cleared = goal_->IsClearedInChallenge(challengeId_);
  const bool byAd = goal_->IsPassedByAdInChallenge(challengeId_);
  if (engine::ui::Image* face = icon.get()) {
    face->sprite = song ? SongFaces::Of(*song) : nullptr;
    face->gameObject().SetActive(face->sprite != nullptr);
    face->SetColor(engine::Color::white().withAlpha(cleared ? 1.0f : kUnclearedAlpha));
    // Has to follow the sprite assignment, since the height is fitted to that sprite.
    UiHelpers::FitHeightToSprite(face);
  }
  // At most one mark shows: cleared by ad gives byPassIcon, cleared by play gives collectedIcon,
  // and an uncleared goal gives neither.
  if (engine::GameObject* mark = collectedIcon.get()) mark->SetActive(cleared && !byAd);
  if (engine::GameObject* mark = byPassIcon.get()) mark->SetActive(cleared && byAd);
  if (engine::ui::Text* title = txtTitle.get()) title->SetText(goal_->Title());
}

void ChallengeAchievementItemController::OnClick() {
  if (goal_) OnPlayingChallengeEvent.Invoke(goal_);
}

}  // namespace game
