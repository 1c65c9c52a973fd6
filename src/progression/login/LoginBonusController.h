// LoginBonusController: the login bonus on a screen. When it starts, with the remote switch
// "ISLOGINBE" (GameConfig::loginBonusEnabled) at 1 or more and a calendar valid now, the first
// valid one becomes the current bonus and today's login is counted (CalculateLoginBonusReward);
// the first start in a run that finds a day to claim opens the popup (the run flag
// ProgressPrefs::loginBonusPopupShown), later starts only show the button. That opening waits,
// from the first frame on, while `holdAutoOpen` answers true (a question the screen asks as
// it starts, which a second card would cover or be covered by). `btnLoginBonus`,
// which reopens the popup, is shown exactly while there is a current bonus; switched off or
// with nothing valid, nothing is counted and the button stays hidden.
//
// The day rule: one login day is added when the local date of now is at least one calendar
// day after the stored last login date (however many days passed), or when there is none; the
// date is then stored as today (also when the clock was set back: that adds no day). The date
// is shared by all calendars, so only the one current at that start counts the day. Both are
// saved at once. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/text/Dates.h"
#include "progression/login/LoginBonusMaster.h"

namespace engine {
class GameObject;
}

namespace game {

class LoginBonusCollection;
class LoginBonusPopup;

class LoginBonusController : public engine::Component {
 public:
  std::shared_ptr<const LoginBonusCollection> loginBonusCollection;
  engine::Handle<LoginBonusPopup> loginBonusPopup;
  engine::Handle<engine::GameObject> btnLoginBonus;
  /// While this answers true the automatic opening waits; none: it opens at the first frame.
  std::function<bool()> holdAutoOpen;

  void Start() override;
  void Update() override;
  /// Opens the popup with the current bonus; nothing without one (the button's action).
  void ShowLoginBonusPopup();
  /// The bonus chosen at start; null when there is none.
  const LoginBonusMaster* current() const { return current_ ? &*current_ : nullptr; }

  /// The day rule above for `bonus` at `now`; returns its login days afterwards.
  static int CalculateLoginBonusReward(const LoginBonusMaster& bonus, platform::TimePoint now);

 private:
  std::optional<LoginBonusMaster> current_;
  bool autoOpen_ = false;  // the run's automatic opening is due here
};

}  // namespace game
