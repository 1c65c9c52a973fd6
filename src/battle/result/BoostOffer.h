// The boost offered before the replay of a lost song: which boosts may be offered, and the
// offer popup of the result scene (use the boost on the next try, or go on without it). Either
// answer lets the held game scene activate. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class GameResultSceneController;

namespace result {

/// The kind of a boost item.
enum class BoostType { Health = 0, SpeedDown = 1, SpeedUp = 2, GhostTap = 3, LuckyStar = 4 };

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

/// The in-use flag of a boost (ActiveBoosts); null for a type without one.
bool* InUseFlag(BoostType type);

}  // namespace result

/// The offer popup of one boost. Use turns the boost on for the next try; both buttons close
/// the popup and let the controller's held scene load activate (once, whatever is pressed).
class BoostOfferPopup : public engine::Component {
 public:
  result::BoostType boost = result::BoostType::Health;
  engine::Handle<GameResultSceneController> controller{};

  void OnBtnUseClick();
  void OnBtnSkipClick();

 private:
  void Close();
  bool answered_ = false;
};

}  // namespace game
