#include "modes/variants/twoplayer/TwoJamberSongList.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
#include "frame/screens/BoostItemRow.h"
#include "frame/screens/ListScreen.h"
#include "frame/screens/ScreenArt.h"
#include "frame/screens/SelectMode.h"
#include "frame/screens/SongRow.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "frame/ui/tabs/TabController.h"
#include "frame/ui/tabs/TabHeader.h"
#include "frame/widgets/TabLook.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Pickers.h"
#include "frame/views/characters/ShowAnimation.h"
#include "battle/skins/NoteSkinPickerScene.h"
#include "modes/variants/twoplayer/screens/TwoJamberSongUI.h"
#include "modes/variants/twoplayer/screens/TwoJamberSongUIDetail.h"

namespace game {
namespace {

namespace ui = engine::ui;

// The row's controls band.
constexpr float kControlsWidth = 128;
constexpr float kDifficultyTop = screens::kListHeaderHeight + 6, kDifficultyHeight = 84;
constexpr float kRowHeight = screens::kSongRowHeight + 8;
// The boost offers under the difficulty buttons.
constexpr float kBoostsWidth = 420, kBoostsHeight = 132;

void BuildHeader(const screens::ListScreen& frame, const screens::ScreenArt& art, TwoJamberSongList& list) {
  frame.back->onClick.AddListener([&list] { list.OnClickBack(); });
  frame.action->onClick.AddListener([&list] { list.OnClickNotes(); });

  ui::Image& bar = screens::FramePanel(*frame.column, "Difficulty", art, "plate", ui::theme::kPanel);
  bar.rectTransform().Place({0.5f, 1}, {520, kDifficultyHeight}, {0, -kDifficultyTop - kDifficultyHeight / 2});
  // The bar settles in from a little larger as the list opens.
  auto& settle = bar.gameObject().AddComponent<ShowAnimation>(ShowAnimType::ZOOM_IN);
  settle.maxZoom = 1.25f;
  settle.timeAnim = 0.3f;
  constexpr float kInset = 12, kGap = 10;
  const float width = (520 - 2 * kInset - 2 * kGap) / 3;
  for (int i = 0; i < 3; ++i) {
    const std::string name = DifficultyLabel(static_cast<DifficultMode>(i));
    ui::Button& b = screens::TabButton(bar.gameObject(), name, name, art, 28);
    ui::RectOf(b.gameObject()).Place({0, 0.5f}, {width, kDifficultyHeight - 22},
                                     {kInset + width / 2 + static_cast<float>(i) * (width + kGap), 0});
    b.onClick.AddListener([&list, i] { list.SelectDifficulty(static_cast<DifficultMode>(i)); });
    list.difficultyButtons.push_back(&b);
  }
  screens::BuildBoostItemRow(*frame.column, {0.5f, 1}, {0, -(kDifficultyTop + kDifficultyHeight + 8 + kBoostsHeight / 2)},
                             kBoostsWidth);
}

void BuildRows(const screens::ListScreen& frame, const screens::ScreenArt& art, TwoJamberSongList& list) {
  ui::ScrollRect& scroll = screens::MakeListRows(*frame.column, art, "Songs",
                                                 kDifficultyTop + kDifficultyHeight + 8 + kBoostsHeight + 10, 10);
  ui::RectTransform* content = scroll.content.get();
  const GameMode scoreMode = GameMode::FreePlay;
  for (std::size_t i = 0; i < list.songs.size(); ++i) {
    const SongPtr& song = list.songs[i];
    screens::SongRow& row = screens::MakeSongRow(content->gameObject(), "Song" + std::to_string(i), art, kControlsWidth);
    row.gameObject().AddComponent<ui::LayoutElement>().preferredHeight = kRowHeight;
    row.Show(screens::SongRowInfo::For(*song, std::to_string(i + 1), scoreMode), song->id, scoreMode);
    auto& button = row.gameObject().AddComponent<ui::Button>();
    button.targetGraphic = row.background.get();
    const int index = static_cast<int>(i);
    button.onClick.AddListener([&list, index] { list.OnClickSong(index); });
    list.rows.push_back(&button);
    auto& cell = row.gameObject().AddComponent<TwoJamberSongUI>();
    cell.updateInfo(song);
    list.cells.emplace_back(&cell);
  }
}

}  // namespace

void TwoJamberSongList::Start() {
  SceneController::Start();
  EndSceneLoading();
}

void TwoJamberSongList::SelectDifficulty(DifficultMode mode) {
  difficulty = mode;
  if (LevelController* level = LevelController::ins.get()) level->gameDifficultMode = mode;
  if (TwoJamberSongUIDetail* open = panel.get(); open && open->IsShown()) open->RefreshNoteCounts();
  for (std::size_t i = 0; i < difficultyButtons.size(); ++i)
    if (ui::Button* b = difficultyButtons[i].get())
      if (auto* look = b->gameObject().GetComponent<TabLook>()) look->Show(static_cast<int>(i) == static_cast<int>(mode));
}

void TwoJamberSongList::OnClickSong(int index) {
  if (index < 0 || index >= static_cast<int>(cells.size())) return;
  if (TwoJamberSongUI* cell = cells[static_cast<std::size_t>(index)].get()) cell->Play();
}

void TwoJamberSongList::OnClickBack() { LoadScene(std::string(scenes::SCENE_MODE_SELECT)); }

void TwoJamberSongList::OnClickNotes() { LoadScene(std::string(kNoteSkinPickerScene)); }

void BuildTwoJamberSongList(engine::Scene& scene) {
  scenes::SceneBase base = scenes::BuildSceneBase<TwoJamberSongList>(scene);
  auto& list = static_cast<TwoJamberSongList&>(base.controller);
  const screens::ScreenArt art = screens::ScreenArt::Load();
  layout::FitScreenCanvas(base.canvas);
  const screens::ListScreen frame = screens::MakeListScreen(base.canvas, art, "Two Players", "Notes");
  if (LevelController* level = LevelController::ins.get()) {
    if (level->listSong.empty()) level->UpdateListSong();
    for (const SongPtr& s : level->listSong)
      if (s) list.songs.push_back(s);
    list.difficulty = level->gameDifficultMode;
  } else {
    engine::Log().warn("Song list: no level state; the list is empty");
  }
  BuildHeader(frame, art, list);
  BuildRows(frame, art, list);
  list.panel = &BuildTwoJamberSongPanel(*frame.column);
  list.SelectDifficulty(list.difficulty);
}

}  // namespace game
