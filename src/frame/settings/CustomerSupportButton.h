// CustomerSupportButton: the settings panel's way to the support screen. Its object is active
// only while the online services are switched on (GameConfig::onlineServicesEnabled,
// "ISCLLAPI" > 0) and a support screen is installed (SupportScreenView::open); pressing it
// opens that screen over the current one. OpenSettingsPanel places it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class CustomerSupportButton : public engine::Component {
 public:
  /// Whether the button is shown now.
  static bool Available();

  /// Shows or hides the button's object (when the panel opens).
  void Start() override;
  /// Opens the support screen (nothing when it is not available).
  void OnClick();
};

}  // namespace game
