/*
 * Builds the note-skin picker in code and keeps its changing parts in step with the selection.
 * BuildNoteSkinPicker makes the scene base and settles where Back leads, then lays out the canvas
 * before the world, because the preview stand needs the window rectangle that the canvas step
 * creates. The builders hand the objects they make to the screen and the picker, and button
 * listeners call back into those two. After that, LateUpdate compares the picker's state with what
 * is shown and switches the unlock button and the two notes. Registration ties the cell template
 * and the scene builder to their names.
 */
#include "battle/skins/NoteSkinPickerScene.h"

#include <string>
#include <string_view>

#include "battle/skins/ListNoteSelect.h"
#include "battle/skins/NoteThemeData.h"
#include "battle/skins/NoteSkinTemplates.h"
#include "battle/skins/PickerPanels.h"
#include "battle/skins/PickerStage.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "platform/files/DataFolders.h"
#include "engine/resources/ScenePictures.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/devtools/DevWidgets.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ListScreen.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::ui::RectOf;

constexpr float kCellWidth = 120, kCellHeight = 144;
// The column from its bottom up (canvas units): the colour panel, the skins panel (cells, then
// the guide line or "Unlock (ad)" in one slot) and the preview window, which takes the height
// left below the header.
constexpr float kColourBottom = 24, kColourHeight = 196;
// Each panel starts 14 units above the top of the one below. The colour panel spans 24 to 220, the
// skins panel 234 to 504, and the window starts at 518, so a change to one height moves everything
// above it.
constexpr float kSkinsBottom = kColourBottom + kColourHeight + 14, kSkinsHeight = 270;
constexpr float kWindowBottom = kSkinsBottom + kSkinsHeight + 14, kWindowTop = screens::kListHeaderHeight + 10;
constexpr float kUnlockHeight = 76;
constexpr float kPanelWidth = 608;
constexpr engine::Color kLockFallback{0, 0, 0, 0.55f};

/// A panel of the column from `bottom` up, `height` high.
ui::Image& ColumnPanel(engine::GameObject& column, const std::string& name, const screens::ScreenArt& art,
                       std::string_view frame, float bottom, float height) {
  return PickerColumnPanel(column, name, art, frame, kPanelWidth, bottom, height);
}

// Text colour follows what is drawn behind it: ink on the kit's frame, the theme's text colour
// when the kit has no such frame.
engine::Color InkOn(const screens::ScreenArt& art, std::string_view frame) {
  return art.Kit(frame) ? screens::kInk : ui::theme::kText;
}

/// One skin cell: the kit cell with the skin's icon, the "Selected" frame behind the icon and,
/// below the icon (never over it), the "Lock" badge.
void BuildCell(engine::GameObject& root) {
  const screens::ScreenArt art = screens::ScreenArt::Load();
  screens::PickerCellBody(root, art, {kCellWidth, kCellHeight});
  auto& icon = root.scene().Create("Icon", &root).AddComponent<ui::Image>();
  icon.rectTransform().SetAnchors({0, 0}, {1, 1});
  // With the anchors on the cell's corners these offsets are margins: in a 120 by 144 cell the
  // icon is 92 wide and spans 38 to 132 from the bottom.
  icon.rectTransform().SetOffsetMin({14, 38});
  icon.rectTransform().SetOffsetMax({-14, -12});
  icon.preserveAspect = true;
  // Lets clicks pass to the cell's root, where LoadNoteCells looks for the button.
  icon.raycastTarget = false;
  auto& cell = root.AddComponent<CharacterSelectCell>();
  // Has to be a ui::Image: LoadNoteCells casts to that type and sets no icon on anything else.
  cell.image = &icon;
  auto& lock = screens::FramePanel(root, "Lock", art, "plate", kLockFallback);
  lock.raycastTarget = false;
  // Centred at 22 and 30 high, the badge spans 7 to 37, just under the icon's lower edge at 38.
  lock.rectTransform().Place({0.5f, 0}, {52, 30}, {0, 22});
  if (engine::SpritePtr padlock = art.Icon("lock")) {
    auto& mark = root.scene().Create("Icon", &lock.gameObject()).AddComponent<ui::Image>();
    mark.sprite = std::move(padlock);
    mark.preserveAspect = true;
    mark.raycastTarget = false;
    mark.rectTransform().Stretch(3);
  } else {
    ui::CreateText(lock.gameObject(), "Text", "x", 22, ui::TextAnchor::MiddleCenter).rectTransform().Stretch();
  }
}

/// The slider's track and knob from the kit, the fill in the channel's colour.
void DressSlider(ui::Slider& slider, const screens::ScreenArt& art, engine::Color channel) {
  engine::GameObject& go = slider.gameObject();
  // When the object, its image or the kit's sprite is missing, the part keeps the look
  // CreateSlider gave it.
  auto dress = [&art](engine::GameObject* o, std::string_view frame, engine::Color tint, bool sliced) {
    auto* image = o ? o->GetComponent<ui::Image>() : nullptr;
    engine::SpritePtr sprite = art.Kit(frame);
    if (!image || !sprite) return;
    image->sprite = std::move(sprite);
    image->type = sliced ? ui::ImageType::Sliced : ui::ImageType::Simple;
    image->pixelsPerUnitMultiplier = 2;
    image->preserveAspect = !sliced;
    image->cornerRadius = 0;
    image->SetColor(tint);
  };
  engine::GameObject* track = go.Find("Background");
  engine::GameObject* fill = go.Find("Fill Area/Fill");
  engine::GameObject* handle = go.Find("Handle Slide Area/Handle");
  dress(track, "slider_track", engine::Color::white(), true);
  // The kit's fill is one colour; the channel's own colour reads better on a plain bar.
  if (auto* image = fill ? fill->GetComponent<ui::Image>() : nullptr) {
    image->SetColor(channel);
    image->cornerRadius = 12;
  }
  dress(handle, "slider_knob", engine::Color::white(), false);
  // The sizes below go with the kit's track; without it the slider keeps its default measures.
  if (!art.Kit("slider_track")) return;
  for (const char* area : {"Background", "Fill Area"})
    if (engine::GameObject* o = go.Find(area)) RectOf(*o).SetSizeDelta({-24, 24});
  if (handle) RectOf(*handle).SetSizeDelta({40, 0});
}

ui::Slider& ColourSlider(engine::GameObject& parent, const screens::ScreenArt& art, const char* name, float y,
                         engine::Color channel, engine::Color ink) {
  ui::Text& label = ui::CreateText(parent, std::string(name) + "Label", name, 28, ui::TextAnchor::MiddleCenter, ink);
  label.fontStyle = ui::FontStyle::Bold;
  label.rectTransform().Place({0, 1}, {50, 44}, {60, y});
  ui::Slider& slider = ui::CreateSlider(parent, name, 0, 1, 1);
  // Place takes the centre, so x is the left edge at 100 plus half of 450, which is 325. The
  // slider ends at 550 in the 608-wide panel, and the label before it, centred at 60 and 50 wide,
  // ends at 85.
  RectOf(slider.gameObject()).Place({0, 1}, {450, 44}, {90 + 225 + 10, y});
  DressSlider(slider, art, channel);
  return slider;
}

ColorPicker& BuildColourPanel(engine::GameObject& column, const screens::ScreenArt& art, NoteSkinPickerScreen& screen) {
  ui::Image& panel = ColumnPanel(column, "ColourPanel", art, "panel", kColourBottom, kColourHeight);
  const engine::Color ink = InkOn(art, "panel");
  ui::Text& caption = ui::CreateText(panel.gameObject(), "Caption", "Colour", 28, ui::TextAnchor::MiddleLeft, ink);
  caption.fontStyle = ui::FontStyle::Bold;
  caption.rectTransform().Place({0, 1}, {300, 40}, {40 + 150, -34});
  ui::Text& note = ui::CreateText(panel.gameObject(), "Untintable", "This skin keeps its own colours.", 26,
                                  ui::TextAnchor::MiddleCenter, ink);
  note.rectTransform().Place({0.5f, 0.5f}, {kPanelWidth - 80, 60}, {0, -14});
  // Hidden until LateUpdate finds a selected skin whose sliders are switched off.
  note.gameObject().SetActive(false);
  screen.untintableNote = &note.gameObject();

  // The sliders get an object of their own, so ShowGuideAndPicker can switch them off while the
  // panel and its caption stay. LateUpdate reads the active state of this same object to decide on
  // the note.
  engine::GameObject& sliders = ui::CreateRect(panel.gameObject(), "ColorPicker").gameObject();
  RectOf(sliders).Stretch();
  auto& picker = sliders.AddComponent<ColorPicker>();
  // The rows are 44 high and 44 apart, so they touch without overlapping. The first begins 54
  // below the panel's top, where the caption ends, and the last ends at 186 of 196; a fourth row
  // would need a taller panel.
  picker.rSlider = &ColourSlider(sliders, art, "R", -76, {1.0f, 0.35f, 0.35f, 1}, ink);
  picker.gSlider = &ColourSlider(sliders, art, "G", -120, {0.35f, 0.9f, 0.45f, 1}, ink);
  picker.bSlider = &ColourSlider(sliders, art, "B", -164, {0.4f, 0.6f, 1.0f, 1}, ink);
  return picker;
}

void BuildWorld(engine::Scene& scene, ListNoteSelect& picker, engine::ui::RectTransform& window) {
  engine::Camera& camera = PickerWorldCamera(scene, "Main Camera");
  engine::GameObject& stand = scene.Create("PreviewStand");
  stand.transform().SetLocalPosition({0, -0.6f, 0});
  // Links the stand in the world to a rectangle on the canvas, so it needs both the camera and the
  // window.
  auto& fit = stand.AddComponent<FitPreviewInto>();
  fit.camera = &camera;
  fit.window = &window;
  picker.previewParent = &stand;
}


void BuildCanvas(engine::GameObject& canvas, const screens::ScreenArt& art, NoteSkinPickerScreen& screen,
                 ListNoteSelect& picker, engine::ui::RectTransform*& window) {
  // No backdrop on the canvas: the camera draws it, behind the preview.
  const screens::ListScreen frame = screens::MakeListScreen(canvas, art, "Note Skins", {}, false);
  frame.back->onClick.AddListener([&screen] { screen.OnClickBack(); });
  engine::GameObject& column = *frame.column;
  // The panels come on: the preview's frame fades in, the skins and colour panels rise.
  window = &PickerShowWindow(column, "PreviewWindow", art, kPanelWidth, kWindowBottom, kWindowTop);

  ui::Image& skins = ColumnPanel(column, "SkinsPanel", art, "panel", kSkinsBottom, kSkinsHeight);
  PickerRisesIn(skins.gameObject(), 0.05f);
  ui::RectTransform& cells = ui::CreateRect(skins.gameObject(), "Cells");
  // The row is 160 high and centred 92 below the panel's top. Cells of 144 centred in it end 164
  // down, 106 above the panel's bottom, which clears the buttons reaching up to 100.
  cells.Place({0.5f, 1}, {kPanelWidth - 60, kCellHeight + 16}, {0, -12 - (kCellHeight + 16) / 2});
  auto& layout = cells.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout.spacing = 28;
  layout.childAlignment = ui::TextAnchor::MiddleCenter;
  // LoadNoteCells destroys all children of this object before filling it, so nothing else should
  // be placed here.
  picker.tParentIcon = &cells.gameObject();
  ui::Text& guide = ui::CreateText(skins.gameObject(), "Guide", "", 24, ui::TextAnchor::MiddleCenter, InkOn(art, "panel"));
  guide.fontStyle = ui::FontStyle::Bold;
  // The size may drop from 24 to 14 so that the event-only sentence fits the 538 by 44 box.
  guide.resizeTextForBestFit = true;
  guide.resizeTextMinSize = 14;
  guide.resizeTextMaxSize = 24;
  guide.rectTransform().Place({0.5f, 0}, {kPanelWidth - 70, 44}, {0, 30 + kUnlockHeight / 2});
  picker.guideText = &guide;

  picker.colorPicker = &BuildColourPanel(column, art, screen);
  // BuildColourPanel returns the picker and not the panel, so the panel is found by the name given
  // there; both places must use the same name.
  if (engine::GameObject* colour = column.Find("ColourPanel")) PickerRisesIn(*colour, 0.12f);

  ui::Button& unlock = screens::FrameButton(skins.gameObject(), "Unlock", "Unlock (ad)", art, "button_orange", 30);
  // Unlock, Use and the in-use plate share one slot centred at 24 + 38 = 62 above the panel's
  // bottom.
  RectOf(unlock.gameObject()).Place({0.5f, 0}, {340, kUnlockHeight}, {0, 24 + kUnlockHeight / 2});
  PickerAdMark(unlock, art);
  unlock.onClick.AddListener([&picker] { picker.OnPreviewUnlockWithAds(); });

  ui::Button& use = screens::FrameButton(skins.gameObject(), "Use", "Use", art, "button_mint", 30);
  RectOf(use.gameObject()).Place({0.5f, 0}, {240, kUnlockHeight}, {0, 24 + kUnlockHeight / 2});
  use.onClick.AddListener([&picker] { picker.OnPreviewUse(); });
  // LateUpdate does not touch this button; the picker reaches it through gButtonUse.
  use.gameObject().SetActive(false);
  picker.gButtonUse = &use.gameObject();

  screen.inUseNote = &PickerInUsePlate(skins.gameObject(), "InUse", art, 24 + kUnlockHeight / 2);
  unlock.gameObject().SetActive(false);
  screen.unlockButton = &unlock.gameObject();
  screen.picker = &picker;
  // The cells are made later by this name, so RegisterNoteSkinPicker must have registered the
  // template by then.
  picker.noteResourcePrefab = kNoteSkinCellTemplate;
}

}  // namespace

bool NoteSkinPickerScreen::OffersUnlock(const ListNoteSelect& picker) {
  const CharacterSelectCell* cell = picker.selectedCell.get();
  return cell && cell->canUnlockByAds && !picker.IsUnlocked(cell->characterModel);
}

// Compares states instead of waiting for events, so it does not matter whether a click, an unlock
// or Use changed them. SetActive is called only on a difference, and a missing picker hides all
// three objects.
void NoteSkinPickerScreen::LateUpdate() {
  const ListNoteSelect* list = picker.get();
  if (engine::GameObject* button = unlockButton.get()) {
    const bool offer = list && OffersUnlock(*list);
    if (button->activeSelf() != offer) button->SetActive(offer);
  }
  if (engine::GameObject* note = inUseNote.get()) {
    const CharacterSelectCell* cell = list ? list->selectedCell.get() : nullptr;
    // An owned skin that is only being previewed does not show the plate; its id must also equal
    // the stored one.
    const bool show = cell && list->IsUnlocked(cell->characterModel) && list->InUseId() == cell->characterModel;
    if (note->activeSelf() != show) note->SetActive(show);
  }
  if (engine::GameObject* note = untintableNote.get()) {
    const ColorPicker* colours = list ? list->colorPicker.get() : nullptr;
    // Inactive sliders mark a skin that cannot be tinted. The check for a selected cell keeps the
    // note away before the first selection.
    const bool show = list && list->selectedCell && colours && !colours->gameObject().activeSelf();
    if (note->activeSelf() != show) note->SetActive(show);
  }
}

void NoteSkinPickerScreen::Start() {
  SceneController::Start();
  EndSceneLoading();
}

void NoteSkinPickerScreen::OnClickBack() { LoadScene(backScene); }

std::string NoteSkinPickerScreen::BackSceneAfter(const std::string& previous, const engine::SceneManager& scenes) {
  // Opened from "LevelSelect2", the picker remembers that name. On a reload `previous` is the
  // picker itself, the test fails and the remembered name is returned. The memory is static
  // because the screen object does not outlive its scene.
  if (!previous.empty() && previous != kNoteSkinPickerScene && scenes.IsRegistered(previous)) lastOpener = previous;
  return lastOpener.empty() ? std::string(scenes::SCENE_LEVEL_SELECT) : lastOpener;
}

void BuildNoteSkinPicker(engine::Scene& scene) {
  engine::Templates& templates = engine::Engine::Get().templates();
  // The built-in skin stands for the whole list here: if its template exists, the others are taken
  // to be registered too.
  if (!templates.Has("notes/default-note")) RegisterInstalledNoteSkins(templates);
  scenes::SceneBase base = scenes::BuildSceneBase<NoteSkinPickerScreen>(scene);
  auto& screen = static_cast<NoteSkinPickerScreen&>(base.controller);
  const engine::SceneManager& manager = engine::Engine::Get().scenes();
  screen.backScene = NoteSkinPickerScreen::BackSceneAfter(manager.previousSceneName(), manager);
  auto& picker = scene.Create("ListNoteSelect").AddComponent<ListNoteSelect>();
  const screens::ScreenArt art = screens::ScreenArt::Load();
  layout::FitScreenCanvas(base.canvas);
  engine::ui::RectTransform* window = nullptr;
  BuildCanvas(base.canvas, art, screen, picker, window);
  BuildWorld(scene, picker, *window);
}

void RegisterNoteSkinPicker(engine::SceneManager& scenes) {
  engine::Engine::Get().templates().Register(kNoteSkinCellTemplate, BuildCell);
  scenes::RegisterScene(scenes, std::string(kNoteSkinPickerScene), BuildNoteSkinPicker);
  // Every skin's icon comes from its sheet: decoded on the picture workers while the picker
  // loads, rather than one after another in its first frame.
  engine::PrefetchForScene(scenes, std::string(kNoteSkinPickerScene),
                           [] { return ListNoteResourceCollection::IconPictures(platform::InstalledAssetsFolder()); });
}

}  // namespace game
