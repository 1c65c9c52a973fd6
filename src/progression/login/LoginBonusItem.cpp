/*
 * Shows one calendar day and carries out its claim. Init binds the tile to a bonus and a day; from
 * then on ShowState reads the claimed and earned state afresh from the progress store, so the tile
 * keeps no copy that could go stale. ClaimReward changes the store first and then calls ShowState
 * again.
 */
#include "progression/login/LoginBonusItem.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/progress/ProgressPrefs.h"
#include "platform/prefs/Prefs.h"
#include "progression/achievements/AchievementIcons.h"
#include "progression/login/LoginBonusCollection.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

void LoginBonusItem::Init(std::string bonusId, LoginBonusDayMaster day) {
  bonusId_ = std::move(bonusId);
  day_ = std::move(day);
  if (engine::ui::Text* t = txtDay.get()) t->SetText(day_.dayText.empty() ? "Day " + std::to_string(day_.day) : day_.dayText);
  if (engine::ui::Image* icon = iconReward.get()) {
    // The content's sprite names are read as the achievement pictures are.
    icon->sprite = AchievementIcons::Load(day_.iconReward);
    icon->gameObject().SetActive(icon->sprite != nullptr);
  }
  ShowState();
}

void LoginBonusItem::ShowState() {
  const bool claimed = LoginBonusMaster::IsClaimed(bonusId_, day_.day);
  if (engine::GameObject* tick = iconRewardClaimed.get()) tick->SetActive(claimed);
  // Claimed is tested first, because a claimed day normally has its login days reached as well.
  // With 3 login days and day 2 claimed, day 2 is grey, day 3 yellow and day 4 magenta.
  if (engine::ui::Image* tile = iconDay.get())
    tile->SetColor(claimed                                                  ? kClaimedTint
                   : LoginBonusMaster::LoginDaysOf(bonusId_) >= day_.day ? kEarnedTint
                                                                           : kNotEarnedTint);
}

bool LoginBonusItem::ClaimReward() {
  // The id is empty until Init has run, so an unbound tile claims nothing. The second test makes a
  // repeated tap harmless: the first one has already set the claim key.
  if (bonusId_.empty() || !LoginBonusMaster::IsClaimable(bonusId_, day_.day)) return false;
  const std::vector<RewardData> rewards = collection ? collection->RewardsOf(day_) : std::vector<RewardData>{};
  std::vector<const IReward*> list;
  list.reserve(rewards.size());
  // `list` points into `rewards`, which therefore must stay alive and unchanged until Resolve has
  // returned.
  for (const RewardData& r : rewards) list.push_back(&r);
  const std::vector<RewardItem> items = grant.Resolve(list);
  // The claim rides in the same save as the unlocks.
  ProgressPrefs::SetLoginBonusRewardClaimed(bonusId_, day_.day, 1);
  // A day that resolves to no items has nothing to apply, so the claim key is saved directly here.
  const platform::Status saved = items.empty() ? platform::Prefs().Save() : RewardGrant::Apply(items);
  if (!saved)
    engine::Log().error("Login bonus: day {} of '{}' is claimed for this run only; it is saved with its unlocks at the next save",
                        day_.day, bonusId_);
  ShowState();
  if (RewardSystem* system = RewardSystem::ins.get()) system->ShowGrantedRewards(items);
  return true;
}

}  // namespace game
