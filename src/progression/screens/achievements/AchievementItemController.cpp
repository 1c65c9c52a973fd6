/*
 * Fills one achievement row and handles a click on it. Show stores the achievement, writes each
 * piece through helpers that skip missing ones, then activates the row and runs the builder's
 * layout callback. OnClick works from the stored achievement, so it does nothing until Show has
 * been given one.
 */
#include "progression/screens/achievements/AchievementItemController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "progression/screens/achievements/AchievementPictures.h"
#include "progression/screens/achievements/AchievementShortcut.h"

namespace game {

namespace {

void SetText(const engine::Handle<engine::ui::Text>& text, std::string value) {
  if (engine::ui::Text* t = text.get()) t->SetText(std::move(value));
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

std::string AchievementItemController::RewardText(const IAchievement& a) {
  if (GameConfig::achievementRewardsEnabled < 1 || a.Rewards().empty()) return {};
  std::string text = "Reward:";
  // The line break goes before each description, so two rewards give three lines and no trailing
  // blank one.
  for (const RewardData& r : a.Rewards()) text += "\n" + r.description;
  return text;
}

void AchievementItemController::Show(AchievementPtr shown) {
  achievement_ = std::move(shown);
  // A null achievement leaves the row's pieces and its active state as they were, and onShown does
  // not run.
  if (!achievement_) return;
  const IAchievement& a = *achievement_;
  const bool collected = a.Collected();
  SetText(txtTitle, a.Title());
  SetText(txtContent, a.Content());
  SetShown(locked, !collected);
  SetShown(blur, !collected);
  AchievementPictures::ShowBadge(a, icon.get());

  const AchievementProgress counted = achievement_->Progress();
  // A target of zero means there is nothing to count, and it also keeps the division below from
  // dividing by zero.
  const bool counting = !collected && counted.Target > 0;
  SetShown(progressContainer, counting);
  if (counting) {
    const float share = static_cast<float>(counted.Current) / static_cast<float>(counted.Target);
    // Only the bar is clamped: 3 of 10 fills it to 0.3, while 12 of 10 fills it to 1.0 and the
    // text still reads "12 / 10".
    if (engine::ui::Image* bar = progress.get()) bar->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
    SetText(txtProgressDetail, std::to_string(counted.Current) + " / " + std::to_string(counted.Target));
  }
  AchievementPictures::ShowFace(a, secondaryIcon.get());
  SetText(txtReward, RewardText(a));
  gameObject().SetActive(true);
  // Comes last because the layout depends on the texts set above, the reward text included.
  if (onShown) onShown(*this);
}

void AchievementItemController::OnClick() {
  if (!achievement_) return;
  if (const std::optional<AchievementShortcut> to = AchievementShortcut::For(*achievement_)) to->Follow();
}

}  // namespace game
