// TapAreaGroupButton: the two group-note buttons of the battle (left: lanes 0 and 1, right:
// lanes 2 and 3), shown while a linked note pair nears the line. The live one registers as
// `ins` when it is created and hides both groups; the controller's per-frame update shows
// them (GameController::CheckAndUpdateTapAreaButtonGroup). Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class TapAreaGroupButton : public engine::Component {
 public:
  static inline engine::Handle<TapAreaGroupButton> ins{};
  engine::Handle<engine::GameObject> groupButtonLeft;
  engine::Handle<engine::GameObject> groupButtonRight;

  /// Registers as `ins` and hides both groups (set the groups before the object wakes).
  void Awake() override;
  void OnDestroy() override;
  /// Shows or hides a group; nothing when it is not set.
  void SetGroupLeftActive(bool on);
  void SetGroupRightActive(bool on);
};

}  // namespace game
