// PlayerNameButtonController: the player's name on the leaderboard screen's header, with the
// edit button that opens the name popup. The label follows every saved name.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class PlayerNamePopup;

class PlayerNameButtonController : public engine::Component {
 public:
  engine::Handle<PlayerNamePopup> playerNamePopup;
  engine::Handle<engine::ui::Text> playerName;

  /// The label shows the stored name, then each new one.
  void Start() override;
  void OnPlayerNameEdittingButtonClicked();

 private:
  engine::Connection nameChanged_;
};

}  // namespace game
