// InputOverflow: keeps a one-line input field's text inside the field. The field clips its
// children (a Mask on its object, added by Attach); while the text is wider than the field it
// is drawn right-aligned, so its end, where the player types, stays in view (the caret
// follows the alignment), and left-aligned again once it fits. On the field's object.
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {
class InputField;
}

namespace game {

class InputOverflow : public engine::Component {
 public:
  /// Adds the clip and this component to `field`'s object.
  static InputOverflow& Attach(engine::ui::InputField& field);

  void LateUpdate() override;
};

}  // namespace game
