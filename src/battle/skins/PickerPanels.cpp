/*
 * Builds the shared pieces of the picker screens, both on the canvas and in the world behind it.
 * The canvas pieces take their frames and icons from ScreenArt, and the show window is left clear
 * so that what the world camera draws is seen through it. The rectangle from PickerShowWindow and
 * the camera from PickerWorldCamera are of the kinds FitPreviewInto takes as its window and
 * camera. When an icon or the backdrop picture is absent, that piece is left out and the rest is
 * still built.
 */
#include "battle/skins/PickerPanels.h"

#include "battle/skins/PickerStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/screens/ScreenArt.h"
#include "frame/views/characters/ShowAnimation.h"

namespace game {
namespace {

namespace ui = engine::ui;

constexpr float kFadeSeconds = 0.35f;
constexpr engine::Color kBackdropTint{0.85f, 0.85f, 0.9f, 1};

/// A small picture at the left of `parent`, `size` square, centred `x` in.
void LeftIcon(engine::GameObject& parent, const std::string& name, engine::SpritePtr sprite, float size, float x) {
  ui::Image& icon = ui::CreatePanel(parent, name, engine::Color::white(), 0);
  icon.sprite = std::move(sprite);
  icon.preserveAspect = true;
  // The icon can lie on a button, which must go on receiving the presses made over the picture.
  icon.raycastTarget = false;
  icon.rectTransform().Place({0, 0.5f}, {size, size}, {x, 0});
}

}  // namespace

ui::Image& PickerColumnPanel(engine::GameObject& column, const std::string& name, const screens::ScreenArt& art,
                             std::string_view frame, float width, float bottom, float height) {
  ui::Image& panel = screens::FramePanel(column, name, art, frame, ui::theme::kPanel);
  // The position is that of the panel's centre, hence the half height: bottom 100 and height 240
  // put the centre at 220 and the top edge at 340.
  panel.rectTransform().Place({0.5f, 0}, {width, height}, {0, bottom + height / 2});
  return panel;
}

void PickerRisesIn(engine::GameObject& panel, float delay, float seconds, float distance) {
  auto& show = panel.AddComponent<ShowAnimation>(ShowAnimType::MOVE_FROM_BOTTOM, delay);
  show.timeAnim = seconds;
  show.maxHeight = distance;
}

ui::RectTransform& PickerShowWindow(engine::GameObject& column, const std::string& name, const screens::ScreenArt& art,
                                    float width, float bottom, float top) {
  ui::Image& frame = screens::FramePanel(column, name, art, "panel_dark", ui::theme::kPanel);
  // Anchored to both the bottom and the top of the column, so the height follows the column while
  // the width stays fixed. In a column 1000 high, bottom 300 and top 100 leave a window 600 high.
  frame.rectTransform().SetAnchors({0.5f, 0}, {0.5f, 1});
  frame.rectTransform().SetOffsetMin({-width / 2, bottom});
  frame.rectTransform().SetOffsetMax({width / 2, -top});
  // A filled centre would hide the world behind the frame, and a frame that took raycasts would
  // catch presses made inside the window.
  frame.fillCenter = false;
  frame.raycastTarget = false;
  // A frame without its picture stays clear.
  if (!art.Kit("panel_dark"))
    frame.SetColor(engine::Color{0, 0, 0, 0});
  else
    frame.gameObject().AddComponent<ShowAnimation>(ShowAnimType::FADE).timeAnim = kFadeSeconds;
  // Models are fitted into this inset rectangle, not into the frame itself, which keeps them off
  // the drawn border.
  ui::RectTransform& inside = ui::CreateRect(frame.gameObject(), "Inside");
  inside.Stretch(28);
  return inside;
}

engine::GameObject& PickerInUsePlate(engine::GameObject& parent, const std::string& name, const screens::ScreenArt& art,
                                     float y) {
  ui::Image& plate = screens::FramePanel(parent, name, art, "plate", ui::theme::kPanel);
  plate.raycastTarget = false;
  plate.rectTransform().Place({0.5f, 0}, {200, 52}, {0, y});
  if (engine::SpritePtr check = art.Icon("check")) LeftIcon(plate.gameObject(), "Icon", std::move(check), 34, 32);
  ui::Text& text = ui::CreateText(plate.gameObject(), "Text", "In use", 26, ui::TextAnchor::MiddleCenter, screens::kCream);
  text.fontStyle = ui::FontStyle::Bold;
  text.rectTransform().SetAnchors({0, 0}, {1, 1});
  // On the plate, 200 wide, the text rectangle runs from 44 to 188, so the words are centred on
  // 116 instead of 100, shifted away from the check mark at the left.
  text.rectTransform().SetOffsetMin({44, 0});
  text.rectTransform().SetOffsetMax({-12, 0});
  plate.gameObject().SetActive(false);
  return plate.gameObject();
}

void PickerAdMark(ui::Button& button, const screens::ScreenArt& art, const std::string& name) {
  engine::SpritePtr ad = art.Icon("ad");
  // Leaving before the label is touched keeps the text in its usual place when there is no icon to
  // make room for.
  if (!ad) return;
  LeftIcon(button.gameObject(), name, std::move(ad), 46, 44);
  if (ui::Text* label = screens::LabelOf(button)) label->rectTransform().SetOffsetMin({60, 0});
}

engine::Camera& PickerWorldCamera(engine::Scene& scene, const std::string& name, engine::GameObject* parent) {
  engine::GameObject& cam = scene.Create(name, parent);
  cam.transform().SetLocalPosition({0, 0, -10});
  auto& camera = cam.AddComponent<engine::Camera>();
  // Size times aspect comes to 3.2 at minCameraAspect; an aspect of 0.5, for example, would give a
  // size of 6.4. A wider view gets a larger product from the same size.
  camera.orthographicSize = 3.2f / GameConfig::minCameraAspect;
  camera.backgroundColor = engine::Color::fromHex(0x1b1d33);
  if (engine::SpritePtr picture = screens::ScreenArt::Picture("ui/menu_background.png")) {
    engine::GameObject& backdrop = scene.Create("Backdrop", parent);
    // CoverCameraView rewrites x and y but keeps this depth, which lies in front of the camera at
    // -10. The low sorting order below puts the picture behind sprites of higher order.
    backdrop.transform().SetLocalPosition({0, 0, 5});
    auto& sprite = backdrop.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = std::move(picture);
    sprite.color = kBackdropTint;
    sprite.sortingOrder = -1000;
    backdrop.AddComponent<CoverCameraView>().camera = &camera;
  }
  return camera;
}

}  // namespace game
