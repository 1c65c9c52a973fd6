// LoginBonusItem: one day of the login-bonus calendar, a tile the player taps to claim it.
// Init remembers the bonus and the day and dresses the tile: `txtDay` = the day's `dayText` or
// "Day " + day; `iconReward` = the day's picture (hidden when it has none or it cannot be
// read); `iconRewardClaimed` (the tick) shown exactly when the day is claimed; `iconDay` (the
// tile) tinted grey when claimed, yellow when earned, magenta while not yet earned.
//
// ClaimReward (the tile's button) does nothing for a day already claimed or not yet earned.
// Otherwise it resolves the day's rewards (`collection` names them, `grant` picks the items),
// writes their unlock keys and the claim key, and saves the preferences once, so the claim
// and its rewards reach the disk together or not at all (a failed save keeps both pending for
// the next one and is logged); then it greys the tile and queues the reward popups on the
// scene's RewardSystem when there is one. A reward the content no longer has is left out
// (logged) and the day is claimed with the rest. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "progression/login/LoginBonusMaster.h"
#include "progression/rewards/RewardGrant.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class LoginBonusCollection;

class LoginBonusItem : public engine::Component {
 public:
  static constexpr engine::Color kClaimedTint{0.5f, 0.5f, 0.5f, 1};
  static constexpr engine::Color kEarnedTint{1, 235 / 255.0f, 4 / 255.0f, 1};
  static constexpr engine::Color kNotEarnedTint{1, 18 / 255.0f, 219 / 255.0f, 1};

  engine::Handle<engine::GameObject> iconRewardClaimed;
  engine::Handle<engine::ui::Text> txtDay;
  engine::Handle<engine::ui::Image> iconReward;
  engine::Handle<engine::ui::Image> iconDay;
  /// Where the day's reward records come from, and how their items are picked.
  std::shared_ptr<const LoginBonusCollection> collection;
  RewardGrant grant;

  void Init(std::string bonusId, LoginBonusDayMaster day);
  /// Returns whether the day was claimed now.
  bool ClaimReward();

  const std::string& bonusId() const { return bonusId_; }
  const LoginBonusDayMaster& day() const { return day_; }

 private:
  /// The tick and the tint of the day's state.
  void ShowState();

  std::string bonusId_;
  LoginBonusDayMaster day_;
};

}  // namespace game
