#include "battle/result/BoostOffer.h"

#include "battle/result/GameResultSceneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/views/Boosts.h"

namespace game {
namespace result {

std::vector<BoostType> EligibleBoosts(const BoostOfferInput& in) {
  std::vector<BoostType> out;
  if (!in.healthInUse) out.push_back(BoostType::Health);
  if (in.hasGhostTapItem && !in.ghostTapInUse) out.push_back(BoostType::GhostTap);
  if (in.hasLuckyStarItem && !in.luckyStarInUse) out.push_back(BoostType::LuckyStar);
  return out;
}

bool* InUseFlag(BoostType type) {
  switch (type) {
    case BoostType::Health: return &ActiveBoosts::Health;
    case BoostType::SpeedDown: return &ActiveBoosts::SpeedDown;
    case BoostType::SpeedUp: return &ActiveBoosts::SpeedUp;
    case BoostType::GhostTap: return &ActiveBoosts::GhostTap;
    case BoostType::LuckyStar: return &ActiveBoosts::LuckyStar;
  }
  return nullptr;
}

}  // namespace result

void BoostOfferPopup::OnBtnUseClick() {
  if (answered_) return;
  if (bool* flag = result::InUseFlag(boost)) *flag = true;
  engine::Log().info("GameResult: boost {} taken for the replay", static_cast<int>(boost));
  Close();
}

void BoostOfferPopup::OnBtnSkipClick() {
  if (answered_) return;
  Close();
}

void BoostOfferPopup::Close() {
  answered_ = true;
  gameObject().SetActive(false);
  if (GameResultSceneController* c = controller.get()) c->AllowActiveScene();
}

}  // namespace game
