/*
 * Works out which boosts a replay may be offered and runs the popup for one; using it or skipping
 * it both end in Close, which hands control back to the controller.
 */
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

}  // namespace result

void BoostOfferPopup::Awake() {
  BoostItem* b = gameObject().GetComponent<BoostItem>();
  if (!b) b = &gameObject().AddComponent<BoostItem>();
  item = b;
  // The callback holds a handle, so an answer that arrives after the popup is destroyed finds null
  // and does nothing.
  const engine::Handle<BoostOfferPopup> self(this);
  b->onAnswered = [self] {
    if (BoostOfferPopup* p = self.get()) p->Close();
  };
}

void BoostOfferPopup::OnBtnUseClick() {
  if (answered_) return;
  BoostItem* b = item.get();
  if (!b) {
    // With no item there is nothing to ask, and the held load would otherwise wait on.
    Close();
    return;
  }
  b->boostType = boost;
  b->OnBtnClick();  // its answer closes the popup
}

void BoostOfferPopup::OnBtnSkipClick() {
  if (answered_) return;
  Close();
}

void BoostOfferPopup::Close() {
  // Only the first answer counts.
  if (answered_) return;
  answered_ = true;
  engine::Log().info("GameResult: boost {} {} for the replay", ToString(boost), ActiveBoosts::Flag(boost) ? "in use" : "not taken");
  gameObject().SetActive(false);
  if (GameResultSceneController* c = controller.get()) c->AllowActiveScene();
}

}  // namespace game
