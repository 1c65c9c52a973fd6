/*
 * Builds the settings overlay entirely in code and wires its controls to a SettingController.
 * OpenSettingsPanel loads the kit sprites, makes a canvas, puts the controller on the canvas root,
 * then adds the rows from top to bottom, storing the handles from CheckRow and StepRow in the
 * controller. Click listeners hold handles and test them before use, because a listener must not
 * assume that the overlay still exists. CloseSettingsPanel destroys the root, which takes the
 * controller and all the controls with it. The registered scene opens the panel once while it is
 * being built and keeps a gear button behind it for opening it again.
 */
#include "frame/settings/SettingsPanel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteSheet.h"
#include "frame/ui/layout/CanvasScaleMatchModifier.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/settings/CustomerSupportButton.h"
#include "frame/settings/SettingController.h"
#include "frame/ui/popups/ToastHolder.h"
#include "frame/widgets/ButtonController.h"

namespace game {
namespace {

using namespace engine::ui;
using engine::GameObject;
using engine::Vec2;

constexpr float kWidth = 600;
constexpr float kRowHeight = 56;
// Row n starts kFirstRow + n * kRowHeight below the panel's top edge, so row 0 is at 120, row 1 at
// 176 and row 12 at 792.
constexpr float kFirstRow = 120;
// The title plate: its centre this far under the panel's top edge, clear of the close button.
constexpr float kHeaderWidth = 380;
// With its centre 30 below the panel's edge and a height of 76, the plate reaches from 8 above the
// edge to 68 below it. Across, it covers 110 to 490 of the panel's 600, and the close button
// starts at 512.
constexpr float kHeaderHeight = 76;
constexpr float kHeaderFromTop = 30;
// Labels sit on the kit's light panel, so they are dark.
constexpr engine::Color kLabel{0.24f, 0.16f, 0.36f, 1};

// The sprite source for one build of the interface. An empty `sheet` is a normal state: Find then
// answers null for every name, and callers take null as the sign to keep the flat theme colour.
struct Kit {
  std::optional<engine::SpriteSheet> sheet;
  engine::SpritePtr Find(std::string_view name) const { return sheet ? sheet->Find(name) : nullptr; }
};

Kit LoadKit() {
  Kit kit;
  // The texture store belongs to the render system, so without one there is nothing to load into.
  // This is not reported, unlike a sheet that fails to load.
  if (!engine::RenderSystem::Exists()) return kit;
  auto sheet = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), "ui/kit.png", "ui/kit.xml");
  if (sheet)
    kit.sheet = std::move(*sheet);
  else
    engine::Log().warn("Settings panel: ui/kit could not be read ({}); using plain colours", sheet.error);
  return kit;
}

// Places by the parent's top-left corner with y counted downward, which suits rows listed from the
// top. The UI's own y grows upward, hence the minus sign.
void At(RectTransform& rt, float x, float y, Vec2 size) { rt.Place({0, 1}, size, {x, -y}, {0, 1}); }

// Hands back the same button, so a creation call can be wrapped in place and its result still
// bound to a reference.
Button& WithFeedback(Button& b) {
  b.gameObject().AddComponent<ButtonController>();
  return b;
}

// Makes one of the two pictures of a check box, stretched over the whole button. When the sprite
// is null the picture is a plain panel in `fallback` and its animation gets no frames.
ImageAnimate& Look(GameObject& parent, const char* name, const engine::SpritePtr& sprite, engine::Color fallback) {
  Image& image = CreatePanel(parent, name, fallback, 8);
  image.rectTransform().Stretch(0);
  image.sprite = sprite;
  // White shows the sprite in its own colours; the fallback colour would tint it.
  if (sprite) image.SetColor(engine::Color{1, 1, 1, 1});
  auto& anim = image.gameObject().AddComponent<ImageAnimate>();
  anim.isLoop = false;
  anim.autoPlay = false;  // the check box shows its look; it plays on a toggle
  if (sprite) anim.spriteList = {sprite};
  return anim;
}

// Adds a label and a check box at the given row and returns the box's handle for the controller to
// keep. `handler` runs on each click after the box has toggled.
engine::Handle<CheckBoxAnimation> CheckRow(GameObject& panel, const Kit& kit, int row, const char* label,
                                          std::function<void()> handler) {
  const float y = kFirstRow + static_cast<float>(row) * kRowHeight;
  At(CreateText(panel, label, label, 26, TextAnchor::MiddleLeft, kLabel).rectTransform(), 64, y, {400, 48});
  Button& b = CreateButton(panel, std::string(label) + " box", "", theme::kPanel);
  At(RectOf(b.gameObject()), 500, y, {48, 48});
  auto& box = b.gameObject().AddComponent<CheckBoxAnimation>();
  // Both pictures are children of the button and cover the same area, so they live exactly as long
  // as the box that refers to them.
  box.enable = &Look(b.gameObject(), "On", kit.Find("checkbox_on"), theme::kAccent);
  box.disable = &Look(b.gameObject(), "Off", kit.Find("checkbox_off"), theme::kPanelLight);
  engine::Handle<CheckBoxAnimation> handle(&box);
  // The listener outlives this call, so it captures a handle by value and takes over `handler`.
  // The box is toggled first, and `handler` runs even if the box is gone, since it makes its own
  // check.
  b.onClick.AddListener([handle, handler = std::move(handler)] {
    if (auto* c = handle.get()) c->Toggle();
    handler();
  });
  WithFeedback(b);
  return handle;
}

// Adds a label, a minus button, a value text and a plus button. They sit side by side: the label
// ends at 314, minus covers 320 to 376, the value 380 to 492, plus 496 to 552. The value starts as
// empty text, and the returned handle is the way to fill it.
engine::Handle<Text> StepRow(GameObject& panel, int row, const char* label, std::function<void()> minus,
                             std::function<void()> plus) {
  const float y = kFirstRow + static_cast<float>(row) * kRowHeight;
  At(CreateText(panel, label, label, 26, TextAnchor::MiddleLeft, kLabel).rectTransform(), 64, y, {250, 48});
  Button& m = WithFeedback(CreateButton(panel, std::string(label) + " minus", "-"));
  At(RectOf(m.gameObject()), 320, y, {56, 48});
  Text& value = CreateText(panel, std::string(label) + " value", "", 26, TextAnchor::MiddleCenter, kLabel);
  At(value.rectTransform(), 380, y, {112, 48});
  Button& p = WithFeedback(CreateButton(panel, std::string(label) + " plus", "+"));
  At(RectOf(p.gameObject()), 496, y, {56, 48});
  m.onClick.AddListener(std::move(minus));
  p.onClick.AddListener(std::move(plus));
  return &value;
}

// Reads the option anew on each call, so calling it after a change gives the new text. The value 1
// is "Reversed"; every other value is "Normal".
std::string DirectionLabel() { return SettingOptions::CurrentNoteDirection() == 1 ? "Reversed" : "Normal"; }

}  // namespace

// Every call builds another overlay without looking for an open one, so a caller that can run
// twice has to check first, as the gear button's listener does.
SettingController& OpenSettingsPanel(engine::Scene& scene) {
  const Kit kit = LoadKit();
  // The backdrop canvas of the Settings scene uses 0, so 50 puts the panel above it.
  Canvas& canvas = CreateCanvas("SettingsPanel", 50);
  GameObject& root = canvas.gameObject();
  root.AddComponent<CanvasScaleMatchModifier>();  // whole on a wide window too
  (void)scene;  // the canvas goes to the active scene, which is `scene` when the panel opens
  // Made before the panel so that it lies behind it, darkening whatever is on the screen below.
  Image& dim = CreatePanel(root, "Dim", engine::Color{0, 0, 0, 0.6f}, 0);
  dim.rectTransform().Stretch(0);
  Image& panel = CreatePanel(root, "Panel", theme::kPanel);
  panel.rectTransform().Place({0.5f, 0.5f}, {kWidth, 1080});
  // Slicing keeps the sprite's corners undistorted while its middle stretches to the tall panel.
  if (auto s = kit.Find("panel")) {
    panel.sprite = s;
    panel.type = ImageType::Sliced;
    panel.SetColor(engine::Color{1, 1, 1, 1});
  }
  GameObject& p = panel.gameObject();
  // The title on its own plate across the panel's top border (on the border itself it was cut
  // in half by the panel's light inside).
  Image& header = CreatePanel(p, "Header", theme::kAccentDark);
  header.rectTransform().Place({0.5f, 1}, {kHeaderWidth, kHeaderHeight}, {0, -kHeaderFromTop});
  if (auto s = kit.Find("header")) {
    header.sprite = s;
    header.type = ImageType::Sliced;
    header.pixelsPerUnitMultiplier = 2;
    header.SetColor(engine::Color{1, 1, 1, 1});
  }
  Text& title = CreateText(header.gameObject(), "Title", "Settings", 38, TextAnchor::MiddleCenter);
  title.fontStyle = FontStyle::Bold;
  title.outlineWidth = 3;
  title.outlineColor = engine::Color{0.1f, 0.05f, 0.2f, 0.9f};
  title.rectTransform().Stretch(0);

  // The controller must sit on the canvas root: CloseSettingsPanel destroys the controller's own
  // object, and from any child the rest of the overlay would stay. It is added before the controls
  // because their listeners need its handle.
  auto& c = root.AddComponent<SettingController>();
  engine::Handle<SettingController> h(&c);
  // The letter stands in for the picture, so it is left out when the kit has the sprite.
  Button& close = WithFeedback(CreateButton(p, "Close", kit.Find("round_close") ? "" : "X", theme::kAccentDark));
  At(RectOf(close.gameObject()), kWidth - 88, 24, {64, 64});
  if (auto s = kit.Find("round_close")) {
    close.gameObject().GetComponent<Image>()->sprite = s;
    close.gameObject().GetComponent<Image>()->SetColor(engine::Color{1, 1, 1, 1});
  }
  close.onClick.AddListener([h] {
    if (auto* s = h.get()) CloseSettingsPanel(*s);
  });

  // Turns a SettingController method into a click handler: call(&S::OnSfxClick) gives a function
  // that runs OnSfxClick on the controller if it still exists. Both captures are by value, so
  // handlers stay valid after this function returns.
  auto call = [h](void (SettingController::*fn)()) {
    return [h, fn] {
      if (auto* s = h.get()) (s->*fn)();
    };
  };
  using S = SettingController;
  // The order of the statements below is the order on screen, as each takes the next row number.
  // The panel's height is fixed, so the rows have to fit: one more would move the support button's
  // lower edge from 1008 to 1064 of 1080.
  int row = 0;
  c.settingSFX = CheckRow(p, kit, row++, "Sound effects", call(&S::OnSfxClick));
  c.settingMusic = CheckRow(p, kit, row++, "Music", call(&S::OnBgMusicClick));
  c.settingVibration = CheckRow(p, kit, row++, "Vibration", call(&S::OnVibrationClick));
  c.settingOpponentNote = CheckRow(p, kit, row++, "Opponent notes", call(&S::OnDisPlayOpNoteClick));
  c.settingShowRating = CheckRow(p, kit, row++, "Ratings", call(&S::OnShowRatingClick));
  c.settingShowCombo = CheckRow(p, kit, row++, "Combo", call(&S::OnShowComboClick));
  c.settingShowNoteSplash = CheckRow(p, kit, row++, "Note splashes", call(&S::OnShowNoteSplashClick));
  c.settingShowFlashLight = CheckRow(p, kit, row++, "Flash lights", call(&S::OnShowFlashLightClick));
  c.settingShowFPS = CheckRow(p, kit, row++, "Frame rate", call(&S::OnShowFPSClick));
  c.settingShowSongLength = CheckRow(p, kit, row++, "Song length", call(&S::OnShowSongLengthClick));
  c.settingShowHUD = CheckRow(p, kit, row++, "Game HUD", call(&S::OnShowHUDClick));
  c.settingGunSFX = CheckRow(p, kit, row++, "Gun sounds", call(&S::OnGunSFXClick));
  c.txtDelayTime = StepRow(p, row++, "Note delay", call(&S::OnMinusDelayTime), call(&S::OnAddDelayTime));
  c.txtGlimberPlayerSensitivity = StepRow(p, row++, "Sensitivity", call(&S::OnMinusGlimberPlayerSensitivity),
                                          call(&S::OnAddGlimberePlayerSensitivity));

  // After twelve check rows and two step rows `row` is 14, so this line sits at 120 + 14 * 56 =
  // 904.
  const float y = kFirstRow + static_cast<float>(row) * kRowHeight;
  At(CreateText(p, "Note direction", "Note direction", 26, TextAnchor::MiddleLeft, kLabel).rectTransform(), 64, y,
     {250, 48});
  Button& dir = WithFeedback(CreateButton(p, "Direction", DirectionLabel(), theme::kAccent));
  At(RectOf(dir.gameObject()), 320, y, {232, 48});
  engine::Handle<Button> dirHandle(&dir);
  // The option has to change before the label is read again, or the button would show the previous
  // direction.
  dir.onClick.AddListener([h, dirHandle] {
    if (auto* s = h.get()) s->OnNoteDirectionClick();
    if (auto* b = dirHandle.get())
      if (auto* t = b->gameObject().GetComponentInChildren<Text>()) t->SetText(DirectionLabel());
  });

  // The way to the support screen; it hides itself while that cannot be reached.
  Button& support = WithFeedback(CreateButton(p, "Support", "Support", theme::kAccent));
  // One row below the direction switch, at 960, and as wide as the rows above it, from 64 to 552.
  At(RectOf(support.gameObject()), 64, y + kRowHeight, {488, 48});
  engine::Handle<CustomerSupportButton> supportHandle(&support.gameObject().AddComponent<CustomerSupportButton>());
  support.onClick.AddListener([supportHandle] {
    if (auto* s = supportHandle.get()) s->OnClick();
  });
  return c;
}

// The reference is not to be used after this call, because the controller is part of what is
// destroyed.
void CloseSettingsPanel(SettingController& panel) { engine::Destroy(&panel.gameObject()); }

void RegisterSettingsScene(engine::SceneManager& scenes) {
  scenes.Register(std::string(kSettingsSceneName), [](engine::Scene& scene) {
    Image& back = CreatePanel(CreateCanvas("Backdrop", 0).gameObject(), "Backdrop", engine::Color{0.08f, 0.1f, 0.16f, 1}, 0);
    back.rectTransform().Stretch(0);
    // A gear button under the panel opens it again once it is closed.
    const Kit kit = LoadKit();
    // Without the sprite the button carries a word and needs the wide 160 by 96 shape; with it,
    // the size is cut below to a 96 square so the round picture is not stretched.
    Button& gear = WithFeedback(CreateButton(back.gameObject(), "Gear", kit.Find("round_settings") ? "" : "Settings"));
    RectOf(gear.gameObject()).Place({0.5f, 0}, {160, 96}, {0, 140});
    if (auto sprite = kit.Find("round_settings")) {
      RectOf(gear.gameObject()).SetSizeDelta({96, 96});
      gear.gameObject().GetComponent<Image>()->sprite = sprite;
      gear.gameObject().GetComponent<Image>()->SetColor(engine::Color{1, 1, 1, 1});
    }
    CreateToastHolder();  // what the panel and the screens it opens have to tell
    // The handle is shared because the listener has to replace it after each reopening, and a
    // captured copy would be constant inside the lambda.
    auto open = std::make_shared<engine::Handle<SettingController>>(&OpenSettingsPanel(scene));
    gear.onClick.AddListener([open] {
      // An open panel makes the click do nothing, so overlays do not pile up. The scene is looked
      // up at click time instead of keeping the builder's reference beyond its call.
      if (!open->get()) *open = &OpenSettingsPanel(engine::Engine::Get().world().activeScene());
    });
  });
}

}  // namespace game
