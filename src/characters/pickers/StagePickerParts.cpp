/*
 * Builds the parts that make up the stage page: a cell template, the picker object and the small
 * preview panel. RegisterStageCell has to run before the cell list starts, because the list
 * creates its cells from that template by name. MakeStagePicker comes next, then the caller fills
 * in the picker's shared parts, and FinishStagePage adds the list to the cell row and hands the
 * preview widgets to the picker. From there MapSelect drives those widgets through its handles.
 */
#include "characters/pickers/StagePickerParts.h"

#include "characters/pickers/MapSelect.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "frame/views/LevelController.h"

namespace game {
namespace {

namespace ui = engine::ui;

constexpr engine::Vec2 kCellSize{104, 120};
constexpr float kPictureHeight = 58;
constexpr engine::Color kLockFallback{0, 0, 0, 0.55f};
constexpr engine::Vec2 kSmallPreviewSize{300, 300};

void BuildStageCell(engine::GameObject& root) {
  const screens::ScreenArt art = screens::ScreenArt::Load();
  auto& rect = root.AddComponent<ui::RectTransform>();
  rect.SetSizeDelta(kCellSize);
  auto& back = root.AddComponent<ui::Image>();
  // The kit frame is sliced so its border keeps its shape at the cell's size; without the kit a
  // rounded plain colour stands in.
  if (engine::SpritePtr cell = art.Kit("cell")) {
    back.sprite = std::move(cell);
    back.type = ui::ImageType::Sliced;
    back.pixelsPerUnitMultiplier = 2;
  } else {
    back.SetColor(ui::theme::kPanelLight);
    back.cornerRadius = ui::theme::kRadius;
  }
  auto& selected = screens::FramePanel(root, "Selected", art, "cell_selected", ui::theme::kAccent);
  selected.raycastTarget = false;
  // The negative margin lets the mark reach past the cell's edges, by 4 units with the kit frame
  // and 6 with the plain one.
  selected.rectTransform().Stretch(art.Kit("cell_selected") ? -4 : -6);
  auto& button = root.AddComponent<ui::Button>();
  button.targetGraphic = &back;
  ui::Image& picture = ui::CreatePanel(root, "Icon", engine::Color::white(), 0);
  // The decorations take no pointer hits, so the back image, which is the button's target graphic,
  // receives them.
  picture.raycastTarget = false;
  picture.preserveAspect = true;
  // The picture is 104 - 24 = 80 wide and centred 8 + 29 = 37 below the top, so it covers 8 to 66
  // units from the top edge.
  picture.rectTransform().Place({0.5f, 1}, {kCellSize.x - 24, kPictureHeight}, {0, -8 - kPictureHeight / 2});
  ui::Text& text = ui::CreateText(root, "Text", "", 13, ui::TextAnchor::MiddleCenter, screens::kCream);
  text.fontStyle = ui::FontStyle::Bold;
  text.outlineWidth = 1;
  text.outlineColor = engine::Color{0.08f, 0.04f, 0.18f, 0.85f};
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 9;
  text.resizeTextMaxSize = 13;
  text.lineSpacing = 0.9f;
  text.rectTransform().SetAnchors({0, 0}, {1, 0});
  text.rectTransform().SetPivot({0.5f, 0});
  text.rectTransform().SetOffsetMin({6, 6});
  // The top offset is 120 - 58 - 14 = 48 from the bottom edge. The text therefore spans 6 to 48,
  // and the picture's lower edge is at 54, which leaves a gap of 6. Changing the cell size or
  // picture height moves both together.
  text.rectTransform().SetOffsetMax({-6, kCellSize.y - kPictureHeight - 14});
  auto& cell = root.AddComponent<MapSelectCell>();
  // MapSelect reads the icon back through this handle, and MapSelectListLoad fills both the
  // picture and the text through these two.
  cell.image = &picture;
  cell.text = &text;
  // The lock sits over the picture's corner; the in-use mark over the other one.
  ui::Image& lock = screens::FramePanel(root, "Lock", art, "plate", kLockFallback);
  lock.raycastTarget = false;
  lock.rectTransform().Place({1, 1}, {34, 28}, {-6, -6}, {1, 1});
  // Without the padlock icon a plain "x" marks the lock.
  if (engine::SpritePtr padlock = art.Icon("lock")) {
    ui::Image& mark = ui::CreatePanel(lock.gameObject(), "Icon", engine::Color::white(), 0);
    mark.sprite = std::move(padlock);
    mark.preserveAspect = true;
    mark.raycastTarget = false;
    mark.rectTransform().Stretch(3);
  } else {
    ui::CreateText(lock.gameObject(), "Text", "x", 18, ui::TextAnchor::MiddleCenter).rectTransform().Stretch();
  }
  ui::Image& inUse = ui::CreatePanel(root, "InUse", ui::theme::kAccent, 6);
  inUse.raycastTarget = false;
  inUse.rectTransform().Place({0, 1}, {28, 28}, {6, -6}, {0, 1});
  if (engine::SpritePtr check = art.Icon("check")) {
    inUse.sprite = std::move(check);
    inUse.preserveAspect = true;
    // White removes the accent tint so the check icon keeps its own colours.
    inUse.SetColor(engine::Color::white());
  }
  // The marks are switched off in the template, before AddMapCell asks the picker to update the
  // new cell's state.
  for (const char* mark : {"Lock", "Selected", "InUse"})
    if (engine::GameObject* o = root.Find(mark)) o->SetActive(false);
}

}  // namespace

void RegisterStageCell(engine::Templates& templates) { templates.Register(kStageCellTemplate, BuildStageCell); }

std::vector<std::string> DefaultStageIds(const std::vector<SongPtr>& songs) {
  std::vector<std::string> ids{MapSelect::kDefaultMap};
  // A week of 0 or less means no story week was found, and then only the default stage is
  // returned. With a first week of 2, the selectable songs of week 2 are added in list order and
  // those of week 3 are left out.
  const int firstWeek = FirstStoryWeek(songs);
  for (const SongPtr& s : songs)
    if (firstWeek > 0 && s && IsStorySong(*s) && s->authoredWeek() == firstWeek && s->isSelectBackground) ids.push_back(s->id);
  return ids;
}

MapSelect& MakeStagePicker(engine::GameObject& pages) {
  auto& picker = ui::CreateRect(pages, kStagePickerName).gameObject().AddComponent<MapSelect>();
  // Without a level state there is no catalogue to read, so only the default stage is owned.
  if (const LevelController* level = LevelController::ins.get())
    picker.listDefaultIds = DefaultStageIds(level->songData.listSong);
  else
    picker.listDefaultIds = {MapSelect::kDefaultMap};
  return picker;
}

void FinishStagePage(MapSelect& picker, engine::GameObject& window, const screens::ScreenArt& art) {
  // Without a cell row no list is made, but the small preview is still built.
  if (engine::GameObject* cells = picker.tParentIcon.get()) {
    auto& list = cells->AddComponent<MapSelectListLoad>();
    // Picker and template name must be in place before the list's Start, since BuildMapList
    // creates the default cell before its first wait.
    list.BGSelect = &picker;
    list.cellTemplate = kStageCellTemplate;
  }
  ui::Image& panel = screens::FramePanel(window, "StagePreview", art, "panel", ui::theme::kPanel);
  panel.rectTransform().Place({0.5f, 0.5f}, kSmallPreviewSize);
  // The text colour follows the panel actually drawn: ink on the kit's panel, the theme's text
  // colour on the plain one.
  const engine::Color ink = art.Kit("panel") ? screens::kInk : ui::theme::kText;
  ui::Image& picture = ui::CreatePanel(panel.gameObject(), "Icon", engine::Color::white(), 0);
  picture.raycastTarget = false;
  picture.preserveAspect = true;
  // Centred 86 below the panel's top, the picture spans 26 to 146; the text starts at 150.
  picture.rectTransform().Place({0.5f, 1}, {120, 120}, {0, -26 - 60});
  ui::Text& info = ui::CreateText(panel.gameObject(), "Info", "", 22, ui::TextAnchor::MiddleCenter, ink);
  info.fontStyle = ui::FontStyle::Bold;
  info.resizeTextForBestFit = true;
  info.resizeTextMinSize = 12;
  info.resizeTextMaxSize = 22;
  info.rectTransform().Place({0.5f, 1}, {kSmallPreviewSize.x - 40, 84}, {0, -150 - 42});
  ui::Button& show = screens::FrameButton(panel.gameObject(), "Preview", "Preview", art, "button_mint", 26);
  ui::RectOf(show.gameObject()).Place({0.5f, 0}, {180, 56}, {0, 20 + 28});
  engine::Handle<MapSelect> handle(&picker);
  // The button looks the picker up through a handle on each press, so a destroyed picker makes it
  // do nothing.
  show.onClick.AddListener([handle] { if (MapSelect* p = handle.get()) p->PreviewMap(); });
  picker.previewContainer = &panel.gameObject();
  // Must be a ui::Image: ShowCellPreview casts this handle and skips the picture when the cast
  // fails.
  picker.iconChar = &picture;
  picker.textInfo = &info;
  picker.buttonPreview = &show.gameObject();
  // Stays off until ShowCellPreview turns it on for a stage other than the default.
  panel.gameObject().SetActive(false);
}

}  // namespace game
