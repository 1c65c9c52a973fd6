/*
 * Builds widgets as small object trees: a root with a background image, child panels and texts,
 * then the main component, which is linked to the parts it drives. The helpers build on each
 * other, from CreateRect through CreatePanel and CreateText to the full controls. Creation order
 * matters, because siblings are drawn in order and later ones lie on top. Sizes set here are
 * starting values that the caller may replace.
 */
#include "engine/ui/DefaultControls.h"

#include "engine/core/Engine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

Canvas& CreateCanvas(const std::string& name, int sortingOrder, float match, GameObject* parent) {
  return MakeCanvas(CreateObject(name, parent), sortingOrder, match);
}

// Shared by CreateCanvas and by callers that already have an object. The scaler keeps its default
// mode and reference size; only the match differs.
Canvas& MakeCanvas(GameObject& go, int sortingOrder, float match) {
  RectOf(go);
  auto& scaler = go.AddComponent<CanvasScaler>();
  scaler.matchWidthOrHeight = match;
  auto& canvas = go.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

RectTransform& CreateRect(GameObject& parent, const std::string& name) {
  GameObject& go = CreateObject(name, &parent);
  return RectOf(go);
}

// The shared base for backgrounds, tracks, fills and handles. The size is left to the caller.
Image& CreatePanel(GameObject& parent, const std::string& name, Color color, float radius) {
  GameObject& go = CreateRect(parent, name).gameObject();
  auto& img = go.AddComponent<Image>();
  img.SetColor(color);
  img.cornerRadius = radius;
  return img;
}

Text& CreateText(GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                 TextAnchor alignment, Color color) {
  GameObject& go = CreateRect(parent, name).gameObject();
  auto& t = go.AddComponent<Text>();
  t.SetText(text);
  t.fontSize = fontSize;
  t.alignment = alignment;
  t.SetColor(color);
  return t;
}

// The panel itself is the button, and the label is its child, so the label is drawn over the
// background and moves with it. Dropdown builds its rows with this and then restyles the label.
Button& CreateButton(GameObject& parent, const std::string& name, const std::string& label, Color color) {
  Image& bg = CreatePanel(parent, name, color);
  bg.rectTransform().SetSizeDelta({240, 72});
  auto& button = bg.gameObject().AddComponent<Button>();
  button.targetGraphic = &bg;
  Text& t = CreateText(bg.gameObject(), "Text", label, 28, TextAnchor::MiddleCenter);
  t.fontStyle = FontStyle::Bold;
  t.rectTransform().Stretch(6);
  return button;
}

Toggle& CreateToggle(GameObject& parent, const std::string& name, const std::string& label, bool on) {
  RectTransform& root = CreateRect(parent, name);
  root.SetSizeDelta({260, 52});
  // The whole row takes the touch through a clear background.
  auto& hit = root.gameObject().AddComponent<Image>();
  hit.SetColor(Color::clear());
  Image& box = CreatePanel(root.gameObject(), "Background", theme::kPanelLight, 8);
  // Anchored at the middle of the left edge: with a centred pivot, a 44 wide box at x 22 spans 0
  // to 44.
  box.rectTransform().Place({0, 0.5f}, {44, 44}, {22, 0});
  Image& check = CreatePanel(box.gameObject(), "Checkmark", theme::kAccent, 6);
  check.rectTransform().Stretch(8);
  // The checkmark takes no touches; one on the box below it reaches the toggle by the walk up
  // through the parents.
  check.raycastTarget = false;
  Text& t = CreateText(root.gameObject(), "Label", label, 24);
  t.horizontalOverflow = HorizontalWrapMode::Overflow;
  t.rectTransform().SetAnchors({0, 0}, {1, 1});
  // Leaves room for the box. On a 260 wide row the label is 202 wide; shifting it by 29, half of
  // 58, puts its left edge at 58 and its right edge on the row's end, given a centred pivot.
  t.rectTransform().SetSizeDelta({-58, 0});
  t.rectTransform().SetAnchoredPosition({29, 0});
  auto& toggle = root.gameObject().AddComponent<Toggle>();
  toggle.targetGraphic = &box;
  toggle.graphic = &check;
  // Starts hidden, which matches an off toggle; the wanted state is applied once the graphic is
  // linked.
  check.SetEnabled(false);
  toggle.SetIsOnWithoutNotify(on);
  return toggle;
}

// The root's clear image takes the touches for the whole 400 x 44 area, while the visible parts
// have raycastTarget off. Track, fill area and handle area are all 24 narrower than the root, so
// they share the same horizontal span.
Slider& CreateSlider(GameObject& parent, const std::string& name, float min, float max, float value) {
  RectTransform& root = CreateRect(parent, name);
  root.SetSizeDelta({400, 44});
  auto& hit = root.gameObject().AddComponent<Image>();
  hit.SetColor(Color::clear());
  Image& track = CreatePanel(root.gameObject(), "Background", theme::kPanelLight, 6);
  track.rectTransform().SetAnchors({0, 0.5f}, {1, 0.5f});
  // The vertical anchors coincide, so 12 is the actual height, while -24 is taken off the root's
  // width: 400 gives 376.
  track.rectTransform().SetSizeDelta({-24, 12});
  track.raycastTarget = false;
  RectTransform& fillArea = CreateRect(root.gameObject(), "Fill Area");
  fillArea.SetAnchors({0, 0.5f}, {1, 0.5f});
  fillArea.SetSizeDelta({-24, 12});
  Image& fill = CreatePanel(fillArea.gameObject(), "Fill", theme::kAccent, 6);
  // A zero delta makes the fill exactly as large as the span between its anchors.
  fill.rectTransform().SetSizeDelta({0, 0});
  fill.raycastTarget = false;
  RectTransform& handleArea = CreateRect(root.gameObject(), "Handle Slide Area");
  handleArea.SetAnchors({0, 0}, {1, 1});
  handleArea.SetSizeDelta({-24, 0});
  Image& handle = CreatePanel(handleArea.gameObject(), "Handle", theme::kText, 18);
  // The handle area is 44 high, so -8 gives 36 when the vertical anchors are stretched. With a
  // width of 36 and a corner radius of 18 the handle is then a circle.
  handle.rectTransform().SetSizeDelta({36, -8});
  handle.raycastTarget = false;
  auto& slider = root.gameObject().AddComponent<Slider>();
  slider.targetGraphic = &handle;
  slider.fillRect = &fill.rectTransform();
  slider.handleRect = &handle.rectTransform();
  // The range goes in before the value, so the value is set against the caller's limits and not
  // the defaults.
  slider.SetRange(min, max);
  slider.SetValueWithoutNotify(value);
  slider.UpdateVisuals();
  return slider;
}

InputField& CreateInputField(GameObject& parent, const std::string& name, const std::string& placeholder) {
  Image& bg = CreatePanel(parent, name, theme::kPanelLight, 10);
  bg.rectTransform().SetSizeDelta({400, 64});
  Text& hint = CreateText(bg.gameObject(), "Placeholder", placeholder, 26, TextAnchor::MiddleLeft, theme::kTextDim);
  hint.rectTransform().Stretch(0);
  // Insets the text by 16 at each side and 4 above and below: 400 x 64 leaves 368 x 56. The typed
  // text below uses the same numbers so that both start at the same place.
  hint.rectTransform().SetSizeDelta({-32, -8});
  Text& text = CreateText(bg.gameObject(), "Text", "", 26, TextAnchor::MiddleLeft);
  text.rectTransform().Stretch(0);
  text.rectTransform().SetSizeDelta({-32, -8});
  text.horizontalOverflow = HorizontalWrapMode::Overflow;
  auto& field = bg.gameObject().AddComponent<InputField>();
  field.targetGraphic = &bg;
  field.textComponent = &text;
  field.placeholder = &hint;
  // Created last so that the caret is drawn over the text. The field and the caret need each
  // other's object, so the link is made after both exist.
  auto& caretRect = CreateRect(bg.gameObject(), "Caret");
  caretRect.Stretch();
  auto& caret = caretRect.gameObject().AddComponent<InputCaret>();
  caret.field = &field;
  caret.SetColor(theme::kText);
  return field;
}

Dropdown& CreateDropdown(GameObject& parent, const std::string& name, const std::vector<std::string>& options) {
  Image& bg = CreatePanel(parent, name, theme::kPanelLight, 10);
  bg.rectTransform().SetSizeDelta({400, 64});
  Text& caption = CreateText(bg.gameObject(), "Label", "", 26);
  caption.rectTransform().Stretch(0);
  // With the shift of -20, a 400 wide control gives the caption the span 16 to 344, clear of the
  // arrow, which covers 346 to 394 (centred pivots).
  caption.rectTransform().SetSizeDelta({-72, -8});
  caption.rectTransform().SetAnchoredPosition({-20, 0});
  Text& arrow = CreateText(bg.gameObject(), "Arrow", "\u25BC", 22, TextAnchor::MiddleCenter, theme::kTextDim);
  arrow.rectTransform().Place({1, 0.5f}, {48, 48}, {-30, 0});
  auto& dd = bg.gameObject().AddComponent<Dropdown>();
  dd.targetGraphic = &bg;
  dd.captionText = &caption;
  // The caption is linked before this call, which refreshes it. The value starts at 0, so filling
  // in the options raises no change event; with an empty list it becomes -1.
  dd.AddOptions(options);
  dd.SetValueWithoutNotify(0);
  return dd;
}

ScrollRect& CreateScrollView(GameObject& parent, const std::string& name, bool vertical) {
  Image& bg = CreatePanel(parent, name, theme::kPanel);
  bg.rectTransform().SetSizeDelta({400, 400});
  RectTransform& viewport = CreateRect(bg.gameObject(), "Viewport");
  viewport.Stretch(8);
  auto& vpImage = viewport.gameObject().AddComponent<Image>();
  vpImage.SetColor(Color::clear());
  viewport.gameObject().AddComponent<Mask>();
  RectTransform& content = CreateRect(viewport.gameObject(), "Content");
  if (vertical) {
    // Pinned to the viewport's top edge with the pivot there too, so a taller content grows
    // downwards and keeps its top in place. The width follows the viewport; 400 is only a starting
    // height.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 400});
  } else {
    // The same idea turned sideways: pinned to the left edge, growing to the right, with the
    // height following the viewport.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({400, 0});
  }
  auto& scroll = bg.gameObject().AddComponent<ScrollRect>();
  scroll.viewport = &viewport;
  scroll.content = &content;
  scroll.vertical = vertical;
  scroll.horizontal = !vertical;
  return scroll;
}

}  // namespace engine::ui
