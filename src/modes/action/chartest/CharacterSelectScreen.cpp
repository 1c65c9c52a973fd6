/*
 * Builds the character-test scene in code and starts it. BuildCharacterSelectScene makes the list
 * frame, the scrolling grid with its controller and the closed detail panel, but only hands the
 * list a factory for entries. The entries themselves appear when Start calls LoadListCharacter,
 * which needs the config, container and factory to be set by then. Both factories share ownership
 * of the loaded art, and the button listeners hold handles, so a tap does nothing once its
 * component is gone.
 */
#include "modes/action/chartest/CharacterSelectScreen.h"

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ListScreen.h"
#include "frame/screens/ScreenArt.h"
#include "frame/views/LevelController.h"
#include "menus/freeplay/SongCells.h"
#include "menus/freeplay/SongDiscAvatar.h"
#include "modes/action/chartest/CharacterDetailUI.h"
#include "modes/action/chartest/CharacterList.h"
#include "modes/action/chartest/CharacterTestSongUI.h"

namespace game {
namespace {

namespace ui = engine::ui;
using screens::ScreenArt;

constexpr engine::Vec2 kEntrySize{176, 250};
constexpr float kEntryIcon = 130;
constexpr float kPanelIcon = 180;
// Shows in place of a character picture that could not be found; SetInfo turns the tint white when
// there is one.
constexpr engine::Color kNoIconTint{0.32f, 0.28f, 0.44f, 1};
constexpr engine::Color kLockShade{0.05f, 0.03f, 0.12f, 0.62f};
constexpr engine::Color kDim{0, 0, 0, 0.6f};

ui::Image& Picture(engine::GameObject& parent, const std::string& name, engine::SpritePtr sprite, engine::Color tint) {
  // `sprite` is tested here and moved on the next line; in the other order the placeholder tint
  // would be chosen even for a real picture.
  ui::Image& image = ui::CreatePanel(parent, name, sprite ? engine::Color::white() : tint, sprite ? 0 : 12);
  image.sprite = std::move(sprite);
  image.preserveAspect = true;
  // Pictures take no taps, so they do not block the button they lie on.
  image.raycastTarget = false;
  return image;
}

/// The icon of each character: its picker icon "chars/icons/<id>.png", when there is one.
void FillIcons(CharacterConfig& config) {
  for (CharacterData& c : config.characterData)
    if (!c.characterIcon) c.characterIcon = ScreenArt::Picture("chars/icons/" + c.characterID + ".png");
}

/// One grid entry: the kit cell with the icon and the name; over a locked one a shade with the
/// padlock and "Unlock" (an ad), under an unlocked one the "Songs" button.
CharacterItemUI& MakeEntry(engine::GameObject& grid, const ScreenArt& art) {
  ui::RectTransform& root = ui::CreateRect(grid, "Character");
  engine::GameObject& go = root.gameObject();
  ui::Button& body = screens::PickerCellBody(go, art, kEntrySize);
  auto& item = go.AddComponent<CharacterItemUI>();
  ui::Image& icon = Picture(go, "Icon", nullptr, kNoIconTint);
  // Offsets run from the anchor with y upwards: the centre is 12 + 65 = 77 below the entry's top,
  // which leaves a margin of 12.
  icon.rectTransform().Place({0.5f, 1}, {kEntryIcon, kEntryIcon}, {0, -12 - kEntryIcon / 2});
  item.icon = &icon;

  ui::Button& detail = screens::FrameButton(go, "Detail", "Songs", art, "button_mint", 26);
  // 176 - 36 = 140 wide and 56 high, with its centre 12 + 28 = 40 above the bottom edge.
  ui::RectOf(detail.gameObject()).Place({0.5f, 0}, {kEntrySize.x - 36, 56}, {0, 12 + 28});
  item.btnDetail = &detail.gameObject();

  ui::Image& lock = ui::CreatePanel(go, "Lock", kLockShade, 16);
  lock.rectTransform().Stretch(6);
  // The shade itself is the button, so a tap anywhere on it asks for the ad, not just one on the
  // caption.
  ui::Button& unlock = lock.gameObject().AddComponent<ui::Button>();
  if (engine::SpritePtr padlock = art.Icon("lock")) {
    Picture(lock.gameObject(), "Padlock", std::move(padlock), engine::Color::white())
        .rectTransform()
        .Place({0.5f, 1}, {72, 72}, {0, -6 - kEntryIcon / 2});
  }
  // The ad it costs, where an unlocked entry has its button.
  ui::Text& watch = freeplay::Caption(lock.gameObject(), "Text", "Unlock", 26);
  // Moved 20 to the right to make room for the ad picture at -52; together they reach from about
  // -72 to 75, close to centred.
  watch.rectTransform().Place({0.5f, 0}, {110, 40}, {20, 34});
  if (engine::SpritePtr ad = art.Icon("ad"))
    Picture(lock.gameObject(), "Ad", std::move(ad), engine::Color::white()).rectTransform().Place({0.5f, 0}, {40, 40}, {-52, 34});
  item.iconLock = &lock.gameObject();
  ui::Text& name = freeplay::Caption(go, "Name", "", 26);
  name.rectTransform().Place({0.5f, 1}, {kEntrySize.x - 16, 34}, {0, -12 - kEntryIcon - 20});
  item.nameText = &name;

  const engine::Handle<CharacterItemUI> handle(&item);
  auto open = [handle] {
    if (CharacterItemUI* i = handle.get()) i->ShowCharacterDetail();
  };
  detail.onClick.AddListener(open);
  unlock.onClick.AddListener([handle] {
    if (CharacterItemUI* i = handle.get()) i->UnlockCharacter();
  });
  // The shade is inset by 6, so the body's rim can still be tapped on a locked entry; the check on
  // the detail button keeps such a tap from opening the panel.
  body.onClick.AddListener([handle, open] {
    if (CharacterItemUI* i = handle.get(); i && i->btnDetail && i->btnDetail->activeSelf()) open();
  });
  // The entry has no character yet. LoadListCharacter calls SetInfo right after this, which fills
  // in picture and name and picks the lock or the button.
  return item;
}

/// The grid of entries in a scroll view below the header; returns the grid object.
engine::GameObject& MakeGrid(engine::GameObject& column, const ScreenArt& art) {
  ui::ScrollRect& scroll = screens::MakeListRows(column, art, "Characters", screens::kListHeaderHeight + 8, 0);
  ui::RectTransform& grid = ui::CreateRect(scroll.content->gameObject(), "Grid");
  auto& layout = grid.gameObject().AddComponent<ui::GridLayoutGroup>();
  layout.cellSize = kEntrySize;
  layout.spacing = {10, 14};
  layout.constraint = ui::GridConstraint::FixedColumnCount;
  // Three cells and two gaps take 3 * 176 + 2 * 10 = 548 across, padding not included; a wider
  // entry or a fourth column has to fit the list column.
  layout.constraintCount = 3;
  layout.padding = {8, 8, 10, 10};
  return grid.gameObject();
}

/// The detail panel over the whole screen, closed: a dim backdrop, the panel with the big
/// icon, the name and a close button, and the song cells in a scroll view.
CharacterDetailUI& MakeDetailPanel(engine::GameObject& canvas, engine::GameObject& host, std::shared_ptr<const ScreenArt> art) {
  // The component goes on the host and not on the panel, so it does not become inactive with the
  // panel that it opens and closes.
  auto& detail = host.AddComponent<CharacterDetailUI>();
  ui::Image& dim = ui::CreatePanel(canvas, "CharacterDetail", kDim, 0);
  dim.rectTransform().Stretch();
  dim.gameObject().AddComponent<ui::Button>();  // swallows the taps meant for the grid
  detail.container = &dim.gameObject();

  ui::RectTransform& column = ui::CreateRect(dim.gameObject(), "Column");
  // Both anchors share x = 0.5 and span the full height, so the offsets fix the width at
  // kListColumnWidth while the height follows the canvas.
  column.SetAnchors({0.5f, 0}, {0.5f, 1});
  column.SetOffsetMin({-screens::kListColumnWidth / 2, 0});
  column.SetOffsetMax({screens::kListColumnWidth / 2, 0});
  ui::Image& panel = screens::FramePanel(column.gameObject(), "Panel", *art, "panel", ui::theme::kPanel);
  panel.rectTransform().SetAnchors({0, 0}, {1, 1});
  panel.rectTransform().SetOffsetMin({12, 20});
  panel.rectTransform().SetOffsetMax({-12, -40});

  ui::Image& icon = Picture(panel.gameObject(), "Icon", nullptr, kNoIconTint);
  icon.rectTransform().Place({0.5f, 1}, {kPanelIcon, kPanelIcon}, {0, -24 - kPanelIcon / 2});
  detail.icon = &icon;
  ui::Text& name = freeplay::Caption(panel.gameObject(), "Name", "", 34);
  // The centre is 24 + 180 + 22 = 226 below the panel's top, so the 40-high name ends at 246.
  name.rectTransform().Place({0.5f, 1}, {360, 40}, {0, -24 - kPanelIcon - 22});
  detail.nameText = &name;
  ui::Button& close = screens::RoundButton(panel.gameObject(), "Close", *art, "round_close", "X");
  ui::RectOf(close.gameObject()).Place({1, 1}, {84, 84}, {-20 - 42, -20 - 42});
  const engine::Handle<CharacterDetailUI> handle(&detail);
  close.onClick.AddListener([handle] {
    if (CharacterDetailUI* d = handle.get()) d->Hide();
  });

  // The list starts at 180 + 84 = 264, which clears the name above it by 18.
  ui::ScrollRect& songs = screens::MakeListRows(panel.gameObject(), *art, "Songs", kPanelIcon + 84, 10);
  detail.listSongContainer = &songs.content->gameObject();
  // Runs whenever another character is shown, long after this function has returned, so it holds
  // the art by shared pointer; a reference to the local parameter would dangle.
  detail.songUITemplate = [art](engine::GameObject& list) -> CharacterTestSongUI& {
    freeplay::SongUI& cell = freeplay::MakeSongCell(list, *art, [](engine::GameObject& slot) -> freeplay::SongUI& {
      return slot.AddComponent<CharacterTestSongUI>();
    });
    cell.gameObject().AddComponent<ui::LayoutElement>().preferredHeight = freeplay::kSongCellHeight;
    // Valid only because the lambda above adds a CharacterTestSongUI; the two types have to change
    // together.
    return static_cast<CharacterTestSongUI&>(cell);
  };
  // Closed once all its parts are in place; Show makes it active again.
  dim.gameObject().SetActive(false);
  return detail;
}

}  // namespace

void CharacterSelectScreen::Start() {
  SceneController::Start();
  if (LevelController* level = LevelController::ins.get()) level->SetGameMode(GameMode::CharacterTest);
  EndSceneLoading();
  // The order in which this and the list's own Start run does not matter, since LoadListCharacter
  // does the starter unlocks if they are still due.
  if (ListCharacterController* list = ListCharacterController::ins.get()) list->LoadListCharacter();
}

void BuildCharacterSelectScene(engine::Scene& scene) {
  scenes::SceneBase base = scenes::BuildSceneBase<CharacterSelectScreen>(scene);
  auto art = std::make_shared<const ScreenArt>(ScreenArt::Load());
  const screens::ListScreen frame = screens::MakeListScreen(base.canvas, *art, "Character Test");
  const engine::Handle<SceneController> controller(&base.controller);
  frame.back->onClick.AddListener([controller] {
    if (SceneController* c = controller.get()) c->LoadScene(std::string(scenes::SCENE_MODE_SELECT));
  });

  engine::GameObject& grid = MakeGrid(*frame.column, *art);
  auto& list = base.controller.gameObject().AddComponent<ListCharacterController>();
  list.characterConfig = CharacterConfig::Load();
  // Has to happen before the entries are made: SetInfo copies the character's data, icon included,
  // so a picture filled in later would not reach them.
  FillIcons(list.characterConfig);
  list.container = &grid;
  // Kept by the list and called from Start, after this function's own `art` is gone; the captured
  // copy keeps the pictures loaded.
  list.itemTemplate = [art](engine::GameObject& parent) -> CharacterItemUI& { return MakeEntry(parent, *art); };
  MakeDetailPanel(base.canvas, base.controller.gameObject(), art);
  freeplay::AddSongDiscs(scene);  // the song cells' disc pictures
}

}  // namespace game
