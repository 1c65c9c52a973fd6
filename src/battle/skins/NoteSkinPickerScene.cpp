#include "battle/skins/NoteSkinPickerScene.h"

#include <string>

#include "battle/skins/ListNoteSelect.h"
#include "battle/skins/NoteSkinTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/devtools/DevWidgets.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"

namespace game {
namespace {

namespace ui = engine::ui;

constexpr float kCellSize = 120;
constexpr engine::Color kLockShade{0, 0, 0, 0.55f};

/// One skin cell: a button with the skin's icon, a "Selected" frame and a "Lock" shade.
void BuildCell(engine::GameObject& root) {
  auto& rect = root.AddComponent<ui::RectTransform>();
  rect.SetSizeDelta({kCellSize, kCellSize});
  auto& frame = ui::CreatePanel(root, "Selected", ui::theme::kAccent);
  frame.rectTransform().Stretch(-6);
  auto& back = root.AddComponent<ui::Image>();
  back.SetColor(ui::theme::kPanelLight);
  back.cornerRadius = ui::theme::kRadius;
  auto& button = root.AddComponent<ui::Button>();
  button.targetGraphic = &back;
  auto& icon = root.scene().Create("Icon", &root).AddComponent<ui::Image>();
  icon.rectTransform().Stretch(10);
  icon.preserveAspect = true;
  auto& cell = root.AddComponent<CharacterSelectCell>();
  cell.image = &icon;
  auto& lock = ui::CreatePanel(root, "Lock", kLockShade);
  lock.rectTransform().Stretch();
  ui::Text& label = ui::CreateText(lock.gameObject(), "Text", "Locked", 22, ui::TextAnchor::MiddleCenter);
  label.rectTransform().Stretch();
}

ui::Slider& ColourSlider(engine::GameObject& parent, const char* name, float y) {
  ui::Text& label = ui::CreateText(parent, std::string(name) + "Label", name, 28, ui::TextAnchor::MiddleCenter);
  label.rectTransform().Place({0.5f, 0}, {60, 50}, {-230, y});
  ui::Slider& slider = ui::CreateSlider(parent, name, 0, 1, 1);
  slider.gameObject().GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {400, 40}, {20, y});
  return slider;
}

ColorPicker& BuildColourPicker(engine::GameObject& canvas) {
  ui::Image& panel = ui::CreatePanel(canvas, "ColorPicker", ui::theme::kPanel);
  panel.rectTransform().Place({0.5f, 0}, {580, 200}, {0, 130});
  auto& picker = panel.gameObject().AddComponent<ColorPicker>();
  picker.rSlider = &ColourSlider(panel.gameObject(), "R", 150);
  picker.gSlider = &ColourSlider(panel.gameObject(), "G", 100);
  picker.bSlider = &ColourSlider(panel.gameObject(), "B", 50);
  return picker;
}

void BuildWorld(engine::Scene& scene, ListNoteSelect& picker) {
  engine::GameObject& cam = scene.Create("Main Camera");
  cam.transform().SetLocalPosition({0, 0, -10});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.orthographicSize = 3.2f / GameConfig::minCameraAspect;
  camera.backgroundColor = engine::Color::fromHex(0x1b1d33);
  engine::GameObject& stand = scene.Create("PreviewStand");
  stand.transform().SetLocalPosition({0, -0.6f, 0});
  picker.previewParent = &stand;
}

void BuildCanvas(engine::GameObject& canvas, NoteSkinPickerScreen& screen, ListNoteSelect& picker) {
  ui::Text& title = ui::CreateText(canvas, "Title", "Note Skins", 44, ui::TextAnchor::MiddleCenter);
  title.rectTransform().Place({0.5f, 1}, {600, 70}, {0, -70});
  ui::Button& back = ui::CreateButton(canvas, "Back", "Back", ui::theme::kPanelLight);
  back.gameObject().GetComponent<ui::RectTransform>()->Place({0, 1}, {140, 64}, {90, -70});
  back.onClick.AddListener([&screen] { screen.OnClickBack(); });

  ui::Text& guide = ui::CreateText(canvas, "Guide", "", 26, ui::TextAnchor::MiddleCenter);
  guide.rectTransform().Place({0.5f, 0}, {600, 50}, {0, 420});
  picker.guideText = &guide;

  ui::RectTransform& cells = ui::CreateRect(canvas, "Cells");
  cells.Place({0.5f, 0}, {600, kCellSize}, {0, 330});
  auto& layout = cells.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout.spacing = 24;
  layout.childAlignment = ui::TextAnchor::MiddleCenter;
  picker.tParentIcon = &cells.gameObject();

  ui::Button& unlock = ui::CreateButton(canvas, "Unlock", "Unlock (ad)", ui::theme::kAccentDark);
  unlock.gameObject().GetComponent<ui::RectTransform>()->Place({1, 1}, {200, 56}, {-115, -145});
  unlock.onClick.AddListener([&picker] { picker.UnlockSelectedByAds(); });

  picker.colorPicker = &BuildColourPicker(canvas);
  picker.noteResourcePrefab = kNoteSkinCellTemplate;
}

}  // namespace

void NoteSkinPickerScreen::Start() {
  SceneController::Start();
  EndSceneLoading();
}

void NoteSkinPickerScreen::OnClickBack() { LoadScene(std::string(scenes::SCENE_LEVEL_SELECT)); }

void BuildNoteSkinPicker(engine::Scene& scene) {
  engine::Templates& templates = engine::Engine::Get().templates();
  if (!templates.Has("notes/default-note")) RegisterInstalledNoteSkins(templates);
  scenes::SceneBase base = scenes::BuildSceneBase<NoteSkinPickerScreen>(scene);
  auto& screen = static_cast<NoteSkinPickerScreen&>(base.controller);
  auto& picker = scene.Create("ListNoteSelect").AddComponent<ListNoteSelect>();
  BuildWorld(scene, picker);
  BuildCanvas(base.canvas, screen, picker);
}

void RegisterNoteSkinPicker(engine::SceneManager& scenes) {
  engine::Engine::Get().templates().Register(kNoteSkinCellTemplate, BuildCell);
  scenes::RegisterScene(scenes, std::string(kNoteSkinPickerScene), BuildNoteSkinPicker);
}

}  // namespace game
