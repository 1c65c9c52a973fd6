/*
 * Builds the toast object in code and registers the builder under the name ToastManager uses. The
 * builder receives a root object and adds the strip, label, fade group and Toast component to it.
 * The kit is loaded on each build, and the strip keeps its plain colour if the frame is not found.
 */
#include "frame/ui/popups/PopupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/ui/popups/PopupKit.h"
#include "frame/ui/popups/Toast.h"
#include "frame/ui/popups/ToastManager.h"

namespace game {
namespace {

namespace ui = engine::ui;

constexpr engine::Color kStrip{0.10f, 0.08f, 0.20f, 0.92f};

void BuildToast(engine::GameObject& root) {
  const popups::PopupKit kit = popups::PopupKit::Load();
  ui::RectTransform& rt = ui::RectOf(root);
  rt.Place({0.5f, 0.5f}, {300, 50});
  auto& strip = root.AddComponent<ui::Image>();
  strip.SetColor(kStrip);
  // The strip is no touch target, so it does not block the controls beneath it.
  strip.raycastTarget = false;
  if (engine::SpritePtr sprite = kit.Find("toast")) {
    strip.sprite = std::move(sprite);
    strip.type = ui::ImageType::Sliced;
    strip.pixelsPerUnitMultiplier = 2.5f;  // corners that suit a one-line strip
    // Drops the dark fallback colour so that it does not tint the picture.
    strip.SetColor(engine::Color::white());
  }
  ui::Text& label = ui::CreateText(root, "Text", "", 26, ui::TextAnchor::MiddleCenter);
  // Leaves 5 units free on each side of the 300 x 50 strip.
  label.rectTransform().Place({0.5f, 0.5f}, {290, 40});
  label.horizontalOverflow = ui::HorizontalWrapMode::Wrap;
  root.AddComponent<ui::CanvasGroup>();  // the toast fades out at the end of its rise
  root.AddComponent<Toast>();
}

}  // namespace

void RegisterPopupTemplates(engine::Templates& templates) { templates.Register(ToastManager::kTemplateName, BuildToast); }

}  // namespace game
