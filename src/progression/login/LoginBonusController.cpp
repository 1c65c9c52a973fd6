#include "progression/login/LoginBonusController.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/GameClock.h"
#include "platform/prefs/Prefs.h"
#include "progression/login/LoginBonusCollection.h"
#include "progression/login/LoginBonusPopup.h"

namespace game {

void LoginBonusController::Start() {
  current_.reset();
  if (GameConfig::loginBonusEnabled >= 1 && loginBonusCollection) {
    const auto valid = loginBonusCollection->GetCurrentLoginBonusMaster();
    if (!valid.empty()) current_ = *valid.front();
  }
  if (engine::GameObject* button = btnLoginBonus.get()) button->SetActive(current_.has_value());
  if (!current_) return;
  CalculateLoginBonusReward(*current_, GameClock::Now());
  autoOpen_ = !ProgressPrefs::loginBonusPopupShown && loginBonusPopup && current_->HasRewardToClaim();
}

void LoginBonusController::Update() {
  // After every Start of the screen, so a question it asks at start is up already.
  if (!autoOpen_ || (holdAutoOpen && holdAutoOpen())) return;
  autoOpen_ = false;
  if (ProgressPrefs::loginBonusPopupShown) return;  // another screen of this run opened it meanwhile
  ShowLoginBonusPopup();
  ProgressPrefs::loginBonusPopupShown = true;
}

void LoginBonusController::ShowLoginBonusPopup() {
  if (!current_) return;
  if (LoginBonusPopup* popup = loginBonusPopup.get()) popup->Show(*current_);
}

int LoginBonusController::CalculateLoginBonusReward(const LoginBonusMaster& bonus, platform::TimePoint now) {
  using namespace std::chrono;
  const year_month_day today = platform::LocalDate(now);
  const std::optional<year_month_day> last = ProgressPrefs::GetLastLoginDate();
  int days = bonus.LoginDays();
  if ((!last || sys_days(today) - sys_days(*last) >= std::chrono::days(1)) && days < std::numeric_limits<int>::max())
    ProgressPrefs::SetLoginDay(bonus.id, ++days);
  ProgressPrefs::SetLastLoginDate(today);
  (void)platform::Prefs().Save();  // a failed save is logged by the store and retried at the next one
  return days;
}

}  // namespace game
