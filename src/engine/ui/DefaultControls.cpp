#include "engine/ui/DefaultControls.h"

#include "engine/core/Engine.h"

namespace engine::ui {

Canvas& CreateCanvas(const std::string& name, int sortingOrder, float match, GameObject* parent) {
  GameObject& go = CreateObject(name, parent);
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

}  // namespace engine::ui
