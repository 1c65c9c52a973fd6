// LoginBonusPopup: the calendar card of a login bonus. Show builds one LoginBonusItem per day
// of the bonus under `container` from `itemPrefab` (in the days' order), once per bonus: showing
// the bonus whose items it last built keeps them as they are; another bonus replaces them all.
// `loginDayTxt` reads "Login Day: " + the bonus's login days. The items get `collection` and
// `grant` for their claims. `popup` (the Popup base) is the object shown and hidden; it
// defaults to the component's own object. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "frame/ui/popups/Popup.h"
#include "progression/login/LoginBonusMaster.h"
#include "progression/rewards/RewardGrant.h"

namespace engine::ui {
class Text;
}

namespace game {

class LoginBonusCollection;
class LoginBonusItem;

class LoginBonusPopup : public Popup {
 public:
  static constexpr const char* kLoginDayPrefix = "Login Day: ";

  engine::Handle<engine::GameObject> container;
  /// Makes one day's tile under the given parent.
  std::function<LoginBonusItem&(engine::GameObject& parent)> itemPrefab;
  engine::Handle<engine::ui::Text> loginDayTxt;
  std::shared_ptr<const LoginBonusCollection> collection;
  RewardGrant grant;

  void Show(const LoginBonusMaster& bonus);
  void Hide();
  bool isOpen() const;

  /// The id of the bonus whose items are built (empty before the first Show).
  const std::string& builtId() const { return builtId_; }
  /// The items built for it, in the days' order.
  std::vector<LoginBonusItem*> items() const;

 private:
  std::string builtId_;
  std::vector<engine::Handle<LoginBonusItem>> items_;
};

}  // namespace game
