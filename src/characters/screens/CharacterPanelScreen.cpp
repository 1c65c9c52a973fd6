/*
 * Adds the character panel and its opening button to the mode-select scene.
 * InstallCharacterScreens registers the two cell templates and hooks DressModeSelectCharacters
 * onto that scene, which then builds the panel, the world behind its window and one page per row
 * of CharacterPanelTabs. The text and buttons are built once and handed to each picker, while each
 * page gets its own tab and stand. Panel and world both start switched off, and the header button
 * opens them through CharacterPanel. Art comes from kits, with plain coloured shapes where a
 * sprite is missing.
 */
#include "characters/screens/CharacterPanelScreen.h"

#include <algorithm>
#include <string>

#include "battle/skins/PickerPanels.h"
#include "battle/skins/PickerStage.h"
#include "characters/pickers/StagePickerParts.h"
#include "characters/screens/CharacterPanel.h"
#include "characters/screens/CharacterPanelTabs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/resources/ScenePictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ListScreen.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/layout/OneLineText.h"
#include "frame/ui/popups/PopupKit.h"
#include "frame/ui/tabs/TabController.h"
#include "frame/ui/tabs/TabHeader.h"
#include "frame/views/BannerArea.h"
#include "frame/views/characters/Pickers.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using ui::RectOf;

// The column from its bottom up (canvas units): the cells panel, the info panel (name,
// description, then one slot for the guide line or the button of the item), the show window
// up to the tab strip below the header.
// The kit of the character panel and its button on mode select.
constexpr std::string_view kCharacterKit = "ui/characters";

constexpr float kWidth = 608;
constexpr float kCellsBottom = 24, kCellsHeight = 290;
// The column is stacked by sums: the info panel starts at 24 + 290 + 12 = 326, and the window
// below at 326 + 214 + 12 = 552. Changing one height moves everything above it.
constexpr float kInfoBottom = kCellsBottom + kCellsHeight + 12, kInfoHeight = 214;
constexpr float kWindowBottom = kInfoBottom + kInfoHeight + 12;
constexpr float kTabsTop = screens::kListHeaderHeight + 4, kTabsHeight = 74;
// Measured from the top, unlike the bottoms above: header height + 4 + 74 + 8, so the window
// begins 8 units below the tabs.
constexpr float kWindowTop = kTabsTop + kTabsHeight + 8;
// The slot's centre is 22 + 38 = 60 above the panel's bottom, so a button covers 22 to 98.
constexpr float kSlotHeight = 76, kSlotY = 22 + kSlotHeight / 2;
constexpr engine::Color kGuideInk{0.75f, 0.18f, 0.3f, 1};
// The mode-select header: its home button's right edge and the gap kept between buttons.
constexpr float kHeaderY = -75, kHeaderButton = 88, kHomeRight = 62 + kHeaderButton / 2, kGap = 10;
// Pages that the screen hides while the panel is open (its backdrop and its column).
constexpr const char* kScreenParts[] = {"BackgroundFill", "Background", "ArtColumn"};

// The kit is loaded when a Sheet is constructed. Get returns null for an empty kit, and callers
// take that as the signal to draw their plain fallback.
struct Sheet {
  popups::PopupKit kit = popups::PopupKit::Load(std::string(kCharacterKit));
  engine::SpritePtr Get(std::string_view name) const { return kit.empty() ? nullptr : kit.Find(name); }
};

// With a sprite the fallback colour is replaced by white, so the art is not tinted; without one
// the colour stays and the corners are rounded.
ui::Image& Framed(GameObject& parent, const std::string& name, engine::SpritePtr sprite, engine::Color fallback) {
  ui::Image& image = ui::CreatePanel(parent, name, fallback, 0);
  if (sprite) {
    image.sprite = std::move(sprite);
    image.type = ui::ImageType::Sliced;
    image.pixelsPerUnitMultiplier = 2;
    image.SetColor(engine::Color::white());
  } else {
    image.cornerRadius = ui::theme::kRadius;
  }
  return image;
}

void CellTemplate(GameObject& root) {
  const Sheet sheet;
  const screens::ScreenArt art = screens::ScreenArt::Load();
  root.AddComponent<ui::RectTransform>().SetSizeDelta({104, 120});
  auto& back = root.AddComponent<ui::Image>();
  if (engine::SpritePtr frame = sheet.Get("cell")) {
    back.sprite = std::move(frame);
    back.type = ui::ImageType::Sliced;
    back.pixelsPerUnitMultiplier = 2;
  } else {
    back.SetColor(ui::theme::kPanelLight);
    back.cornerRadius = ui::theme::kRadius;
  }
  ui::Image& selected = Framed(root, "Selected", sheet.Get("cell_selected"), ui::theme::kAccent);
  selected.raycastTarget = false;
  selected.rectTransform().Stretch();
  auto& button = root.AddComponent<ui::Button>();
  button.targetGraphic = &back;
  ui::Image& icon = ui::CreatePanel(root, "Icon", engine::Color::white(), 0);
  // An inset of 12 on each side leaves 80 x 96 of the 104 x 120 cell for the icon.
  icon.rectTransform().Stretch(12);
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  auto& cell = root.AddComponent<CharacterSelectCell>();
  cell.image = &icon;
  ui::Image& lock = screens::FramePanel(root, "Lock", art, "plate", engine::Color{0, 0, 0, 0.55f});
  lock.raycastTarget = false;
  // Centred 20 above the cell's bottom and 30 tall, the plate spans 5 to 35.
  lock.rectTransform().Place({0.5f, 0}, {48, 30}, {0, 20});
  if (engine::SpritePtr padlock = art.Icon("lock")) {
    ui::Image& mark = ui::CreatePanel(lock.gameObject(), "Icon", engine::Color::white(), 0);
    mark.sprite = std::move(padlock);
    mark.preserveAspect = true;
    mark.raycastTarget = false;
    mark.rectTransform().Stretch(3);
  }
  ui::Image& inUse = ui::CreatePanel(root, "InUse", ui::theme::kAccent, 14);
  inUse.raycastTarget = false;
  // The mark is 34 wide and centred 16 in from the corner, so it sticks out by 1 unit at the top
  // and right.
  inUse.rectTransform().Place({1, 1}, {34, 34}, {-16, -16});
  if (engine::SpritePtr check = art.Icon("check")) {
    inUse.sprite = std::move(check);
    inUse.preserveAspect = true;
    // The rounding was meant for the plain coloured mark and would also apply to the check icon.
    inUse.cornerRadius = 0;
    inUse.SetColor(engine::Color::white());
  }
  inUse.gameObject().SetActive(false);
}


ui::Button& SlotButton(GameObject& info, const std::string& name, const std::string& label, const screens::ScreenArt& art,
                       std::string_view frame, float width) {
  ui::Button& button = screens::FrameButton(info, name, label, art, frame, 32);
  // Buttons made here share one position, so only one of them should be visible at a time. They
  // start hidden for that reason.
  RectOf(button.gameObject()).Place({0.5f, 0}, {width, kSlotHeight}, {0, kSlotY});
  button.gameObject().SetActive(false);
  return button;
}

/// The world the show window looks into: the camera, the menu backdrop it covers itself
/// with, and one stand per page fitted into the window.
struct World {
  GameObject* root = nullptr;
  engine::Camera* camera = nullptr;
};

World BuildWorld(engine::Scene& scene) {
  World world;
  world.root = &scene.Create("CharacterWorld");
  world.camera = &PickerWorldCamera(scene, "Characters Camera", world.root);
  // Keeps the camera and the stands from working until CharacterPanel::Open shows the world.
  world.root->SetActive(false);
  return world;
}

/// The floor the shown model stands on: a world sprite kept at the bottom of the window.
class StandFloor final : public engine::Component {
 public:
  engine::Handle<FitPreviewInto> fit;
  // Recomputed on every late update, so the floor follows the window when its size or place in the
  // world changes.
  void LateUpdate() override {
    const FitPreviewInto* f = fit.get();
    auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!f || !sprite || !sprite->sprite) return;
    const engine::Rect window = f->WindowInWorld();
    const engine::Rect own = sprite->localBounds();
    // Guards the division below and skips frames in which the window has no width yet.
    if (window.width <= 0 || own.width <= 0) return;
    // The floor takes 70% of the window's width: a window 10 wide and a sprite 5 wide give a scale
    // of 1.4, so it is drawn 7 wide. The same scale on both axes keeps its shape.
    const float s = window.width * 0.7f / own.width;
    gameObject().transform().SetLocalScale({s, s, 1});
    // Centred across the window, a tenth of its height above the lower edge.
    gameObject().transform().SetLocalPosition({window.x + window.width / 2, window.y + window.height * 0.1f, 1});
  }
};

// Collects what the pages have in common while the panel is built. The loop over the tabs copies
// parts for each page, and the window is what each stand is fitted into.
struct Shared {
  CharacterPanelParts parts;
  ui::RectTransform* window = nullptr;
};

void BuildInfo(GameObject& column, const screens::ScreenArt& art, Shared& shared, CharacterPanel& panel) {
  ui::Image& info = PickerColumnPanel(column, "Info", art, "panel", kWidth, kInfoBottom, kInfoHeight);
  PickerRisesIn(info.gameObject(), 0.05f);
  GameObject& box = info.gameObject();
  // The ink colour is meant for the kit's panel; the plain panel uses the theme's text colour
  // instead.
  const engine::Color ink = art.Kit("panel") ? screens::kInk : ui::theme::kText;
  ui::Text& name = ui::CreateText(box, "Name", "", 36, ui::TextAnchor::MiddleCenter, ink);
  name.fontStyle = ui::FontStyle::Bold;
  name.rectTransform().Place({0.5f, 1}, {kWidth - 80, 46}, {0, -44});
  ui::Text& description = ui::CreateText(box, "Description", "", 23, ui::TextAnchor::UpperCenter, ink);
  description.rectTransform().Place({0.5f, 1}, {kWidth - 90, 64}, {0, -104});
  // Long descriptions shrink from 23 down to 16 to fit their box.
  description.resizeTextForBestFit = true;
  description.resizeTextMinSize = 16;
  description.resizeTextMaxSize = 23;
  ui::Text& guide = ui::CreateText(box, "Guide", "", 24, ui::TextAnchor::MiddleCenter, kGuideInk);
  guide.fontStyle = ui::FontStyle::Bold;
  guide.resizeTextForBestFit = true;
  guide.resizeTextMinSize = 14;
  guide.resizeTextMaxSize = 24;
  // The guide line sits at the same height as the buttons, since it takes their slot when neither
  // is on offer.
  guide.rectTransform().Place({0.5f, 0}, {kWidth - 70, 44}, {0, kSlotY});

  engine::Handle<CharacterPanel> h(&panel);
  ui::Button& use = SlotButton(box, "Use", "Use", art, "button_mint", 240);
  use.onClick.AddListener([h] {
    // The picker is looked up at the moment of the click, so this one button serves whichever tab
    // is on show.
    if (CharacterPanel* p = h.get())
      if (CharacterSelect* picker = p->shownPicker()) picker->OnPreviewUse();
  });
  ui::Button& ad = SlotButton(box, "Unlock", "FREE", art, "button_orange", 260);
  // Its child "InUse" marks an ad unlock (hidden for an event's cell).
  PickerAdMark(ad, art, "InUse");
  // Resolved through the panel like the Use button, so it unlocks the selected item of the shown
  // page.
  ad.onClick.AddListener([h] {
    if (CharacterPanel* p = h.get())
      if (CharacterSelect* picker = p->shownPicker()) picker->OnPreviewUnlockWithAds();
  });

  // Placed in the same slot as the buttons; CharacterPanel::LateUpdate switches it on and off.
  panel.inUseNote = &PickerInUsePlate(box, "InUsePlate", art, kSlotY);

  // The pickers receive these widgets by pointer and all write to the same ones, which works
  // because only one page is shown at a time.
  shared.parts.name = &name;
  shared.parts.description = &description;
  shared.parts.guide = &guide;
  shared.parts.useButton = &use.gameObject();
  shared.parts.adButton = &ad.gameObject();
}

/// The tab strip: one kit-less tab per row, its "On" frame shown while active.
GameObject& BuildTabStrip(GameObject& column) {
  ui::RectTransform& strip = ui::CreateRect(column, "Tabs");
  // Anchored to the column's top; the half height is added because the position is that of the
  // strip's centre.
  strip.Place({0.5f, 1}, {kWidth, kTabsHeight}, {0, -kTabsTop - kTabsHeight / 2});
  strip.gameObject().AddComponent<TabController>();
  return strip.gameObject();
}

TabHeader& BuildTab(GameObject& strip, const Sheet& sheet, const CharacterPanelTab& row, int index, int count,
                    CharacterPanel& panel) {
  ui::Image& off = Framed(strip, std::string("Tab ") + row.label, sheet.Get("tab_off"), ui::theme::kPanel);
  GameObject& go = off.gameObject();
  // The strip's width shared among the tabs.
  constexpr float kTabGap = 6;
  // With three tabs the width is (608 - 12) / 3, about 198.7. The centres fall at about 99.3, 304
  // and 508.7, so the last tab ends exactly at 608. The count must be at least 1, which holds
  // because the function is called once per row.
  const float width = (kWidth - kTabGap * static_cast<float>(count - 1)) / static_cast<float>(count);
  off.rectTransform().Place({0, 0.5f}, {width, kTabsHeight}, {width / 2 + (width + kTabGap) * static_cast<float>(index), 0});
  ui::Image& on = Framed(go, "On", sheet.Get("tab_on"), ui::theme::kAccent);
  // Lies over the whole tab, so it must let pointer hits through to the button's own graphic.
  on.raycastTarget = false;
  on.rectTransform().Stretch();
  auto& button = go.AddComponent<ui::Button>();
  button.targetGraphic = &off;
  ui::Text& label = ui::CreateText(go, "Label", row.label, 28, ui::TextAnchor::MiddleCenter, engine::Color::white());
  label.fontStyle = ui::FontStyle::Bold;
  label.resizeTextForBestFit = true;
  label.resizeTextMinSize = 12;
  label.resizeTextMaxSize = 28;
  label.horizontalOverflow = ui::HorizontalWrapMode::Overflow;  // shrunk to one line, never wrapped
  label.rectTransform().Stretch(10);
  auto& header = go.AddComponent<TabHeader>();
  header.listObjActive = {&on.gameObject()};
  header.text = &label;
  // Each tab starts in its off state; the picker that gets this header turns it on when its page
  // opens.
  header.setActive(false);
  engine::Handle<CharacterPanel> h(&panel);
  // The index must equal the page's position in panel.pages. DressModeSelectCharacters ensures
  // this by adding one page per row in the same order.
  button.onClick.AddListener([h, index] {
    if (CharacterPanel* p = h.get()) p->ShowPage(index);
  });
  return header;
}

/// Keeps the mode-select title clear of the character button, whatever the other header
/// buttons did to its room before the screen started.
class TitleRoom final : public engine::Component {
 public:
  engine::Handle<ui::Text> title;
  float left = 0;  // the title's left edge from the header's, at least
  void Start() override {
    ui::Text* t = title.get();
    if (!t) return;
    ui::RectTransform& rect = t->rectTransform();
    // Takes the larger inset, so room already given is never reduced: with left at 204, an offset
    // of 120 becomes 204 and one of 260 stays.
    rect.SetOffsetMin({std::max(rect.offsetMin().x, left), rect.offsetMin().y});
    // The same room kept on the right, where the settings button is.
    rect.SetOffsetMax({std::min(rect.offsetMax().x, -(kHomeRight + kGap - 10)), rect.offsetMax().y});
    OneLineText* fit = t->gameObject().GetComponent<OneLineText>();
    // An existing fitter keeps its own size limits. A new one starts from the title's present size
    // and text and may shrink it to 26.
    if (!fit) {
      fit = &t->gameObject().AddComponent<OneLineText>();
      fit->maxSize = t->fontSize;
      fit->minSize = 26;
      fit->SetText(t->text());
    }
    // Needed after the edges moved, because the earlier fit was made for a different width.
    fit->Fit();
  }
};

GameObject* AddButton(GameObject& column, const screens::ScreenArt& art, const Sheet& sheet, CharacterPanel& panel) {
  // The home button is only a sign that this header has the expected layout; the position below
  // comes from constants and not from its rectangle.
  GameObject* home = column.Find("Home");
  if (!home) {
    engine::Log().warn("mode select has no home button; no characters button");
    return nullptr;
  }
  ui::Button& button = screens::FrameButton(column, "Characters", "", art, "button_sky");
  // 106 + 10 + 44 = 160 is the centre, so the button covers 116 to 204, starting 10 to the right
  // of the home button.
  const float x = kHomeRight + kGap + kHeaderButton / 2;
  RectOf(button.gameObject()).Place({0, 1}, {kHeaderButton, kHeaderButton}, {x, kHeaderY});
  ui::Image& badge = ui::CreatePanel(button.gameObject(), "Icon", engine::Color::white(), 0);
  badge.raycastTarget = false;
  badge.rectTransform().Stretch(10);
  if (engine::SpritePtr picture = sheet.Get("badge")) {
    badge.sprite = std::move(picture);
    badge.preserveAspect = true;
  } else {
    // Without the badge picture the image would be a white square, so it is made transparent and a
    // word takes its place.
    badge.SetColor(engine::Color{0, 0, 0, 0});
    if (ui::Text* label = screens::LabelOf(button)) label->SetText("Cast");
  }
  engine::Handle<CharacterPanel> h(&panel);
  button.onClick.AddListener([h] {
    if (CharacterPanel* p = h.get()) p->Open();
  });
  if (GameObject* header = column.Find("Header"))
    if (auto* title = header->GetComponentInChildren<ui::Text>()) {
      // The header plate is inset 10 in the column.
      auto& room = button.gameObject().AddComponent<TitleRoom>();
      room.title = title;
      // 160 + 44 + 10 - 10 = 204 from the header's edge, which is 214 in the column and so 10
      // clear of the button's right side.
      room.left = x + kHeaderButton / 2 + kGap - 10;
    }
  return &button.gameObject();
}

}  // namespace

void RegisterCharacterPanelCell(engine::Templates& templates) { templates.Register(kCharacterPanelCell, CellTemplate); }

CharacterPanel* DressModeSelectCharacters(engine::Scene& scene, const ResourceManager* characters) {
  GameObject* canvas = scene.Find("Canvas");
  GameObject* column = canvas ? canvas->Find("ArtColumn") : nullptr;
  GameObject* holder = scene.Find("SceneController");
  auto* controller = holder ? holder->GetComponent<ModeSelectController>() : nullptr;
  // Checked before anything is created, so a scene that does not fit is left unchanged.
  if (!canvas || !column || !controller) {
    engine::Log().error("Characters panel: \"{}\" is not a mode-select screen; no panel", scene.name());
    return nullptr;
  }
  const screens::ScreenArt art = screens::ScreenArt::Load();
  const Sheet sheet;

  // Placed beside "ArtColumn" under the canvas and not inside it, because that column is hidden
  // while the panel is open and would take the panel with it.
  GameObject& root = ui::CreateRect(*canvas, "CharactersPanel").gameObject();
  RectOf(root).Stretch();
  auto& panel = root.AddComponent<CharacterPanel>();
  const screens::ListScreen frame = screens::MakeListScreen(root, art, "Characters", {}, false);
  engine::Handle<CharacterPanel> h(&panel);
  frame.back->onClick.AddListener([h] {
    if (CharacterPanel* p = h.get()) p->Close();
  });
  // Everything but the header sits on a layer the banner area lifts above the banner.
  ui::RectTransform& lifted = ui::CreateRect(*frame.column, "AboveBanner");
  lifted.Stretch();
  GameObject& body = lifted.gameObject();

  Shared shared;
  // May be null: the scene hook in InstallCharacterScreens passes no manager.
  shared.parts.characters = characters;
  shared.window = &PickerShowWindow(body, "ShowWindow", art, kWidth, kWindowBottom, kWindowTop);
  ui::Image& avatar = ui::CreatePanel(shared.window->gameObject(), "Avatar", engine::Color::white(), 0);
  avatar.rectTransform().Place({0.5f, 0.5f}, {190, 190});
  avatar.preserveAspect = true;
  avatar.raycastTarget = false;
  // Starts hidden; the pages get it through the shared parts.
  avatar.gameObject().SetActive(false);
  shared.parts.avatar = &avatar;
  BuildInfo(body, art, shared, panel);
  ui::Image& cells = PickerColumnPanel(body, "Cells", art, "panel_dark", kWidth, kCellsBottom, kCellsHeight);
  PickerRisesIn(cells.gameObject(), 0.12f);
  ui::RectTransform& pages = ui::CreateRect(cells.gameObject(), "Pages");
  pages.Stretch(18);
  // Parent for what the page builders create, inset 18 inside the cells panel.
  shared.parts.pages = &pages.gameObject();

  BannerArea::Create(*frame.column, {&lifted});
  const World world = BuildWorld(scene);
  panel.world = world.root;
  GameObject& strip = BuildTabStrip(body);
  std::vector<engine::Handle<GameObject>> screenParts;
  // A part that the scene lacks is skipped, so the list holds only objects that exist.
  for (const char* name : kScreenParts)
    if (GameObject* part = canvas->Find(name)) screenParts.emplace_back(part);

  const auto rows = CharacterPanelTabs();
  FitPreviewInto* floorFit = nullptr;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CharacterPanelTab& row = rows[i];
    GameObject& stand = scene.Create(std::string("Stand ") + row.label, world.root);
    stand.transform().SetLocalPosition({0, -0.6f, 0});
    auto& fit = stand.AddComponent<FitPreviewInto>();
    // All stands use the same camera and window, so their models appear in the same place and only
    // one stand may be visible at a time.
    fit.camera = world.camera;
    fit.window = shared.window;
    stand.SetActive(false);
    // A copy per page: the stand set on it belongs to this page alone, while the other members
    // still point at the shared widgets.
    CharacterPanelParts parts = shared.parts;
    parts.stand = &stand;
    CharacterSelect& picker = row.build(parts, row);
    // The tab is made after the picker because the picker stores it, and the same header then goes
    // into the page entry below.
    picker.tabCharacter = &BuildTab(strip, sheet, row, static_cast<int>(i), static_cast<int>(rows.size()), panel);
    picker.listDisable = screenParts;
    panel.pages.push_back({&picker, picker.tabCharacter, &stand});
    // One fit is enough for the floor, since they all describe the same window.
    if (!floorFit) floorFit = &fit;
  }
  // The page Open shows first: its icons' sheets decode on workers while the screen is up, so
  // the panel's first frame does not decode them itself.
  if (!panel.pages.empty())
    if (CharacterSelect* first = panel.pages.front().picker.get()) FetchPageIconsAhead(*first);
  // Beside the stands, not under them: a click clears what stands under a stand.
  if (engine::SpritePtr floor = sheet.Get("floor"); floor && floorFit) {
    GameObject& under = scene.Create("Floor", world.root);
    auto& sprite = under.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = std::move(floor);
    // Far below zero so the floor is drawn behind the models.
    sprite.sortingOrder = -500;
    under.AddComponent<StandFloor>().fit = floorFit;
  }
  // The panel stays closed until the header button calls Open, which activates this object again.
  root.SetActive(false);
  // Null when the header has no home button; the panel is still returned in that case.
  controller->gCharacterButton = AddButton(*column, art, sheet, panel);
  return &panel;
}

// Has to run before mode select is loaded, so that both the scene extension and the prefetch are
// in place. The templates are registered first because the pages find their cells by template
// name.
void InstallCharacterScreens(engine::SceneManager& scenes, engine::Templates& templates) {
  RegisterCharacterPanelCell(templates);
  RegisterStageCell(templates);
  scenes.Extend(std::string(scenes::SCENE_MODE_SELECT), [](engine::Scene& scene) { DressModeSelectCharacters(scene); });
  // Names the kit's picture, "ui/characters.png", so it can be fetched ahead of the scene that
  // uses it.
  engine::PrefetchForScene(scenes, std::string(scenes::SCENE_MODE_SELECT),
                           [] { return std::vector<std::string>{std::string(kCharacterKit) + ".png"}; });
}

}  // namespace game
