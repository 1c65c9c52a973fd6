/*
 * Switches a field's text between left and right alignment each frame, by comparing the width of
 * the shown text with the width of its rectangle.
 */
#include "services/support/screen/InputOverflow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace game {

InputOverflow& InputOverflow::Attach(engine::ui::InputField& field) {
  engine::GameObject& object = field.gameObject();
  if (!object.GetComponent<engine::ui::Mask>()) object.AddComponent<engine::ui::Mask>();
  return object.AddComponent<InputOverflow>();
}

void InputOverflow::LateUpdate() {
  auto* field = gameObject().GetComponent<engine::ui::InputField>();
  engine::ui::Text* text = field ? field->textComponent.get() : nullptr;
  if (!text) return;
  // Strictly wider: in a 440 pixel rectangle a 441 pixel text goes right, while a 440 pixel one
  // stays left.
  const bool wider = text->MeasurePixels(field->displayText()) > text->rectTransform().screenRect().width;
  text->alignment = wider ? engine::ui::TextAnchor::MiddleRight : engine::ui::TextAnchor::MiddleLeft;
}

}  // namespace game
