// SomethingWentWrong: the error panel that shows one warning text (mode lockers, the
// leaderboard). ShowWarning activates the panel object under the title "Something went
// wrong", or under a title of the caller's (a locked mode is no error); Hide deactivates it;
// the scene builder's panel has an "OK" button that hides it. Main thread only.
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
  static constexpr const char* kDefaultTitle = "Something went wrong";

  engine::Handle<engine::ui::Text> txtContent;
  /// The panel's title line (none: the panel has no title).
  engine::Handle<engine::ui::Text> txtTitle;

  void ShowWarning(const std::string& text) { ShowWarning(text, kDefaultTitle); }
  void ShowWarning(const std::string& text, const std::string& title);
  void Hide();
  bool isShowing() const;
};

}  // namespace game
