// The free-play screen's objects: the list frame and its header, the row of tab headers with
// the search box at its end, the boost offers, the recycling song list with its two cell
// kinds, the label of an empty search, the unlock popup and the scene's disc pictures
// (AddSongDiscs).
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/ScenePictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/BoostItemRow.h"
#include "frame/screens/ListScreen.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/layout/OneLineText.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "frame/ui/tabs/TabHeader.h"
#include "menus/freeplay/FreePlayController.h"
#include "menus/freeplay/FreePlayScreenParts.h"
#include "menus/freeplay/FreePlayTabHeaderController.h"
#include "menus/freeplay/ListSongController.h"
#include "menus/freeplay/SongCells.h"
#include "menus/freeplay/SongDiscAvatar.h"
#include "menus/freeplay/SongUI.h"

namespace game::freeplay {
namespace {

namespace ui = engine::ui;

// The tops are distances down from the column's top edge, each built on the one above it. With h
// for kListHeaderHeight, the header row starts at h + 4, the boosts at h + 78 (4 + 68 + 6) and the
// list at h + 218 (78 + 132 + 8), so changing one height moves everything below it.
constexpr float kRowTop = screens::kListHeaderHeight + 4;
constexpr float kSearchWidth = 340, kSearchHeight = 60;
constexpr float kBoostsTop = kRowTop + kHeaderRowHeight + 6, kBoostsWidth = 420, kBoostsHeight = 132;
constexpr float kListTop = kBoostsTop + kBoostsHeight + 8;
/// The search box; the header row takes it in after its headers.
ui::InputField& BuildSearch(engine::GameObject& parent, const screens::ScreenArt& art, ListSongController& list,
                            FreePlayController& controller) {
  ui::InputField& field = ui::CreateInputField(parent, "Search", "Search a song or a singer");
  ui::RectOf(field.gameObject()).SetSizeDelta({kSearchWidth, kSearchHeight});
  // The layout element repeats the rect's size, because the box ends up inside the row's
  // horizontal group, where a preferred size is what asks for room.
  auto& element = field.gameObject().AddComponent<ui::LayoutElement>();
  element.preferredWidth = kSearchWidth;
  element.preferredHeight = kSearchHeight;
  if (auto* hint = dynamic_cast<ui::Text*>(field.placeholder.get())) {  // one line, shrunk to fit
    auto& oneLine = hint->gameObject().AddComponent<OneLineText>();
    // The hint's own font size is the upper limit, so the text can shrink to 16 but doesn't grow.
    oneLine.maxSize = hint->fontSize;
    oneLine.minSize = 16;
  }
  if (engine::SpritePtr plate = art.Kit("plate")) {
    auto* image = field.gameObject().GetComponent<ui::Image>();
    image->sprite = std::move(plate);
    image->type = ui::ImageType::Sliced;
    // White leaves the plate's own colours unchanged; without a plate the control keeps its
    // default look.
    image->SetColor(engine::Color::white());
  }
  // The listener holds a handle instead of a reference, so a change that arrives after the
  // controller is gone does nothing.
  engine::Handle<FreePlayController> handle(&controller);
  field.onValueChanged.AddListener([handle](const std::string&) {
    if (handle) handle->OnSearchChanged();
  });
  // The change listener drops the typed text; the list reads it back from this field in
  // searchText().
  list.searchInputField = &field;
  return field;
}

ui::RecyclingListView& BuildList(engine::GameObject& column, const screens::ScreenArt& art, ListSongController& list,
                                 const FreePlayScreenSetup::CellMaker& makeCell) {
  ui::ScrollRect& scroll = ui::CreateScrollView(column, "Songs");
  ui::RectTransform& box = ui::RectOf(scroll.gameObject());
  // Anchored to all four corners, the list takes whatever height the column leaves: 16 free at the
  // sides, 24 at the bottom and kListTop at the top.
  box.SetAnchors({0, 0}, {1, 1});
  box.SetOffsetMin({16, 24});
  box.SetOffsetMax({-16, -kListTop});
  if (engine::SpritePtr panel = art.Kit("panel_dark")) {
    auto* image = scroll.gameObject().GetComponent<ui::Image>();
    image->sprite = std::move(panel);
    image->type = ui::ImageType::Sliced;
    image->pixelsPerUnitMultiplier = 2;
    image->SetColor(engine::Color{1, 1, 1, 0.92f});
  }
  scroll.viewport->Stretch(12);
  auto& view = scroll.gameObject().AddComponent<ui::RecyclingListView>();
  view.paddingStart = view.paddingEnd = 4;
  // The cell factories stay in the list after the scene is built, while `art` is a local of the
  // builder, so they share a copy of it.
  auto shared = std::make_shared<screens::ScreenArt>(art);
  list.songPrefab = [shared, makeCell](engine::GameObject& content) -> ui::CellView& { return makeCell(content, *shared); };
  list.textNoticeSongPrefab = [shared](engine::GameObject& content) -> ui::CellView& {
    return MakeNoticeCell(content, *shared);
  };
  // Begin hooks the scroll events only if the view is already set here.
  list.scroller = &view;

  // Shown over the empty list while a search finds nothing.
  ui::Text& inform = ui::CreateText(scroll.gameObject(), "Inform", "No song or singer matches your search", 28,
                                    ui::TextAnchor::MiddleCenter, screens::kCream);
  inform.raycastTarget = false;
  inform.rectTransform().Place({0.5f, 1}, {520, 120}, {0, -120});
  // Hidden again at the start of every loadListSong, and shown by it when a search has no result.
  inform.gameObject().SetActive(false);
  list.informText = &inform.gameObject();
  return view;
}

}  // namespace

void BuildFreePlayScene(engine::Scene& scene, const FreePlayScreenSetup& setup) {
  scenes::SceneBase base = scenes::BuildSceneBase<FreePlayController>(scene);
  auto& controller = static_cast<FreePlayController&>(base.controller);
  // The mode must be set before the list copies it further down.
  controller.gameMode = setup.mode;
  const screens::ScreenArt art = screens::ScreenArt::Load();
  layout::FitScreenCanvas(base.canvas);
  const screens::ListScreen frame = screens::MakeListScreen(base.canvas, art, setup.title, "Notes");
  engine::Handle<FreePlayController> handle(&controller);
  frame.back->onClick.AddListener([handle] { if (handle) handle->OnBackButtonClick(); });
  frame.action->onClick.AddListener([handle] { if (handle) handle->OnNotesButtonClick(); });
  // The list and the unlock popup use this same maker, so a setup with its own cell changes both.
  const FreePlayScreenSetup::CellMaker makeCell =
      setup.songCell ? setup.songCell
                     : [](engine::GameObject& content, const screens::ScreenArt& a) -> SongUI& { return MakeSongCell(content, a); };

  AddSongDiscs(scene);
  auto& list = scene.Create("ListSongController").AddComponent<ListSongController>();
  // Begin filters the songs by this mode, and the header row reads it for its favourites and
  // weeks, so it has to be in place before either starts.
  list.gameMode = controller.gameMode;
  controller.listSongController = &list;

  FreePlayTabHeaderController& row = BuildHeaderRow(*frame.column, art, kRowTop);
  // The row is built once, and its headers keep the list handle they find at that moment; a list
  // set after that would not be reached by their taps.
  row.listSongController = &list;
  // The box is created under the column for now; LoadListTabHeader moves it into the row behind
  // the headers.
  row.gSearchBox = &BuildSearch(*frame.column, art, list, controller).gameObject();
  controller.headerRow = &row;
  // The online songs have no source in this game: their fixed header exists for
  // selectListSong to switch, outside the row's group, and never shows.
  engine::GameObject& online = scene.Create("TabYoutubeSongs");
  controller.tabYoutubeSongs = &online.AddComponent<TabHeader>();
  online.SetActive(false);

  // The offset points at the middle of the boosts' band, 66 (half of 132) below kBoostsTop.
  screens::BuildBoostItemRow(*frame.column, {0.5f, 1}, {0, -(kBoostsTop + kBoostsHeight / 2)}, kBoostsWidth);
  BuildList(*frame.column, art, list, makeCell);
  if (setup.addParts) setup.addParts(*frame.column, controller);
  // Capturing these locals by reference works because BuildUnlockPopup calls the maker during this
  // call and doesn't keep it, unlike the list's factories.
  BuildUnlockPopup(base.canvas, art, controller,
                   [&art, &makeCell](engine::GameObject& content) -> SongUI& { return makeCell(content, art); });
}

// The first path has to match the one FreePlayPiece loads, otherwise the prefetch prepares a
// picture the headers don't use.
std::vector<std::string> FreePlayPictures() {
  // The header's and cells' pieces, the song discs and the boost row's cards.
  return {"freeplay/pieces.png", "freeplay/discs.png", "modes/lucky.png"};
}

void RegisterFreePlayScene(engine::SceneManager& scenes) {
  // The builder runs here with its default setup, and the prefetch below is tied to the same scene
  // name.
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_LEVEL_SELECT),
                        [](engine::Scene& scene) { BuildFreePlayScene(scene); });
  engine::PrefetchForScene(scenes, std::string(scenes::SCENE_LEVEL_SELECT), FreePlayPictures);
}

}  // namespace game::freeplay
