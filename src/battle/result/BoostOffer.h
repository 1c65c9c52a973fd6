// The boost offered before the replay of a lost song: which boosts may be offered, and the
// offer popup of the result scene (use the boost on the next try, or go on without it). Either
// answer lets the held game scene activate. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "frame/views/Boosts.h"

namespace game {

class GameResultSceneController;

namespace result {

struct BoostOfferInput {
  bool healthInUse = false;
  bool ghostTapInUse = false;
  bool luckyStarInUse = false;
  /// The mode has the ghost-tap item (the level state's check).
  bool hasGhostTapItem = true;
  /// The mode has the lucky-star item (the level state's check).
  bool hasLuckyStarItem = true;
};

/// The boosts that may be offered, in the order Health, GhostTap, LuckyStar: each one only
/// when it is not in use; ghost tap and lucky star also need their item.
std::vector<BoostType> EligibleBoosts(const BoostOfferInput& in);

}  // namespace result

/// The offer popup of one boost. Use asks its BoostItem for a rewarded ad (a watched ad turns
/// the boost on for the next try); whatever the ad's outcome, or on the close button, the
/// popup closes and lets the controller's held scene load activate (once).
class BoostOfferPopup : public engine::Component {
 public:
  BoostType boost = BoostType::Health;
  engine::Handle<GameResultSceneController> controller{};
  /// The offer's boost item (made at Awake when the object has none).
  engine::Handle<BoostItem> item{};

  void Awake() override;
  void OnBtnUseClick();
  void OnBtnSkipClick();

 private:
  void Close();
  bool answered_ = false;
};

}  // namespace game
