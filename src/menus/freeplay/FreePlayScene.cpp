// The free-play screen's objects: the list frame and its header, the search box, the boost
// offers, the recycling song list with its two cell kinds, the label of an empty search and
// the scene's disc pictures ("freeplay/discs": "disc_any" first, then one per id fragment).
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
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
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "menus/freeplay/FreePlayController.h"
#include "menus/freeplay/ListSongController.h"
#include "menus/freeplay/SongCells.h"
#include "menus/freeplay/SongDiscAvatar.h"
#include "menus/freeplay/SongUI.h"

namespace game::freeplay {
namespace {

namespace ui = engine::ui;

constexpr float kSearchTop = screens::kListHeaderHeight + 6, kSearchHeight = 60;
constexpr float kBoostsTop = kSearchTop + kSearchHeight + 6, kBoostsWidth = 420, kBoostsHeight = 132;
constexpr float kListTop = kBoostsTop + kBoostsHeight + 8;
constexpr const char* kDiscSheet = "freeplay/discs";
constexpr const char* kDefaultDisc = "disc_any";

void LoadDiscs(SongDiscAvatar& discs) {
  if (!engine::RenderSystem::Exists()) return;
  auto sheet = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), std::string(kDiscSheet) + ".png",
                                         std::string(kDiscSheet) + ".xml");
  if (!sheet) return;  // the loader logged why; the cells show their plain disc plate
  if (engine::SpritePtr any = sheet->Find(kDefaultDisc)) {
    discs.listId.emplace_back();
    discs.listAvatar.push_back(std::move(any));
  }
  const std::string prefix = "disc_";
  for (const std::string& name : sheet->frameNames()) {
    if (name == kDefaultDisc || name.rfind(prefix, 0) != 0) continue;
    discs.listId.push_back(name.substr(prefix.size()));
    discs.listAvatar.push_back(sheet->Find(name));
  }
}

ui::InputField& BuildSearch(engine::GameObject& column, const screens::ScreenArt& art, ListSongController& list) {
  ui::InputField& field = ui::CreateInputField(column, "Search", "Search a song or a singer");
  ui::RectTransform& rect = ui::RectOf(field.gameObject());
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetOffsetMin({24, -kSearchTop - kSearchHeight});
  rect.SetOffsetMax({-24, -kSearchTop});
  if (engine::SpritePtr plate = art.Kit("plate")) {
    auto* image = field.gameObject().GetComponent<ui::Image>();
    image->sprite = std::move(plate);
    image->type = ui::ImageType::Sliced;
    image->SetColor(engine::Color::white());
  }
  engine::Handle<ListSongController> handle(&list);
  field.onValueChanged.AddListener([handle](const std::string&) {
    if (handle) handle->searchSongValueChange();
  });
  list.searchInputField = &field;
  return field;
}

ui::RecyclingListView& BuildList(engine::GameObject& column, const screens::ScreenArt& art, ListSongController& list,
                                 const std::function<SongUI&(engine::GameObject&)>& addCell) {
  ui::ScrollRect& scroll = ui::CreateScrollView(column, "Songs");
  ui::RectTransform& box = ui::RectOf(scroll.gameObject());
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
  auto shared = std::make_shared<screens::ScreenArt>(art);
  list.songPrefab = [shared, addCell](engine::GameObject& content) -> ui::CellView& {
    return MakeSongCell(content, *shared, addCell);
  };
  list.textNoticeSongPrefab = [shared](engine::GameObject& content) -> ui::CellView& {
    return MakeNoticeCell(content, *shared);
  };
  list.scroller = &view;

  // Shown over the empty list while a search finds nothing.
  ui::Text& inform = ui::CreateText(scroll.gameObject(), "Inform", "No song or singer matches your search", 28,
                                    ui::TextAnchor::MiddleCenter, screens::kCream);
  inform.raycastTarget = false;
  inform.rectTransform().Place({0.5f, 1}, {520, 120}, {0, -120});
  inform.gameObject().SetActive(false);
  list.informText = &inform.gameObject();
  return view;
}

}  // namespace

void BuildFreePlayScene(engine::Scene& scene) { BuildFreePlayScene(scene, FreePlayScreenLook{}); }

void BuildFreePlayScene(engine::Scene& scene, const FreePlayScreenLook& look) {
  scenes::SceneBase base = scenes::BuildSceneBase<FreePlayController>(scene);
  auto& controller = static_cast<FreePlayController&>(base.controller);
  controller.gameMode = look.mode;
  const screens::ScreenArt art = screens::ScreenArt::Load();
  layout::FitScreenCanvas(base.canvas);
  const screens::ListScreen frame = screens::MakeListScreen(base.canvas, art, look.title, "Notes");
  engine::Handle<FreePlayController> handle(&controller);
  frame.back->onClick.AddListener([handle] { if (handle) handle->OnBackButtonClick(); });
  frame.action->onClick.AddListener([handle] { if (handle) handle->OnNotesButtonClick(); });

  LoadDiscs(scene.Create("SongDiscAvatar").AddComponent<SongDiscAvatar>());
  auto& list = scene.Create("ListSongController").AddComponent<ListSongController>();
  list.gameMode = controller.gameMode;
  controller.listSongController = &list;
  BuildSearch(*frame.column, art, list);
  screens::BuildBoostItemRow(*frame.column, {0.5f, 1}, {0, -(kBoostsTop + kBoostsHeight / 2)}, kBoostsWidth);
  BuildList(*frame.column, art, list, look.addCell);
}

void RegisterFreePlayScene(engine::SceneManager& scenes) {
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_LEVEL_SELECT),
                        [](engine::Scene& scene) { BuildFreePlayScene(scene); });
}

}  // namespace game::freeplay
