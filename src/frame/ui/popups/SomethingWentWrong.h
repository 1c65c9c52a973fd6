// SomethingWentWrong: the error panel that shows one warning text (mode lockers, the
// leaderboard). ShowWarning activates the panel object, Hide deactivates it; the scene
// builder's panel has an "OK" button that hides it. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class SomethingWentWrong : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> txtContent;

  void ShowWarning(const std::string& text);
  void Hide();
  bool isShowing() const;
};

}  // namespace game
