// DefaultControls: ready-made widgets in the game's default look (rounded panels, white
// DejaVu text, a blue accent), each built from the plain components so screens can change
// any part afterwards. Every call creates objects under `parent` (in its scene) and returns
// the main component; sizes are canvas units. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace theme {
inline constexpr Color kBackground{0.07f, 0.09f, 0.14f, 1};
inline constexpr Color kPanel{0.14f, 0.18f, 0.27f, 1};
inline constexpr Color kPanelLight{0.22f, 0.27f, 0.38f, 1};
inline constexpr Color kAccent{0.30f, 0.55f, 1.0f, 1};
inline constexpr Color kAccentDark{0.18f, 0.36f, 0.75f, 1};
inline constexpr Color kText{0.96f, 0.97f, 1.0f, 1};
inline constexpr Color kTextDim{0.66f, 0.71f, 0.80f, 1};
inline constexpr float kRadius = 14;
}  // namespace theme

/// A screen-overlay canvas with the game's scaler (reference 640 x 1137.78, `match`) at the
/// scene root (or under `parent`).
/// The same canvas components added to an existing object.
Canvas& MakeCanvas(GameObject& go, int sortingOrder = 0, float match = 0.5f);
Canvas& CreateCanvas(const std::string& name, int sortingOrder = 0, float match = 0.5f, GameObject* parent = nullptr);
/// An object with only a RectTransform.
RectTransform& CreateRect(GameObject& parent, const std::string& name);
/// A rounded panel of one colour.
Image& CreatePanel(GameObject& parent, const std::string& name, Color color = theme::kPanel,
                   float radius = theme::kRadius);
Text& CreateText(GameObject& parent, const std::string& name, const std::string& text, int fontSize = 28,
                 TextAnchor alignment = TextAnchor::MiddleLeft, Color color = theme::kText);
/// A rounded accent button with a centred label (its child "Text").
Button& CreateButton(GameObject& parent, const std::string& name, const std::string& label,
                     Color color = theme::kAccent);

class Toggle;
class Slider;
class InputField;
class Dropdown;
class ScrollRect;

/// A check box with a label to its right; the checkmark is the toggle's graphic.
Toggle& CreateToggle(GameObject& parent, const std::string& name, const std::string& label, bool on = false);
/// A horizontal slider: track, fill and a round handle.
Slider& CreateSlider(GameObject& parent, const std::string& name, float min = 0, float max = 1, float value = 0);
/// A one-line input field with a placeholder and a caret.
InputField& CreateInputField(GameObject& parent, const std::string& name, const std::string& placeholder);
Dropdown& CreateDropdown(GameObject& parent, const std::string& name, const std::vector<std::string>& options);
/// A scroll view: the object (ScrollRect and a panel) > "Viewport" (a mask) > "Content".
ScrollRect& CreateScrollView(GameObject& parent, const std::string& name, bool vertical = true);

}  // namespace engine::ui
