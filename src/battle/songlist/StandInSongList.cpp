/*
 * Builds the song list scene in code and turns a pressed row into a game. BuildStandInSongList
 * first copies the level state's songs and difficulty into the controller, then builds the header
 * and the rows, and colours the difficulty buttons last; the later steps read what the earlier
 * ones stored. The songs, rows and directions lists run in parallel, so one index finds a song,
 * its button and its direction selector. A press goes through OnClickSong, which takes the mode
 * from ModeForRow before entering the game.
 */
#include "battle/songlist/StandInSongList.h"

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
#include "frame/views/LevelController.h"
#include "battle/skins/NoteSkinPickerScene.h"
#include "battle/skins/SelectGameNoteDirection.h"

namespace game {
namespace {

namespace ui = engine::ui;

constexpr float kRowHeight = 92;
constexpr engine::Color kChosen = ui::theme::kAccent;
constexpr engine::Color kOther = ui::theme::kPanelLight;

// The id takes the place of a missing song name. A song "Tune" by "Band" reads "Tune  -  Band";
// without a singer the dash is dropped too.
std::string RowLabel(const Song& song) {
  const std::string& name = song.songName.empty() ? song.id : song.songName;
  return song.singer.empty() ? name : name + "  -  " + song.singer;
}

void BuildHeader(engine::GameObject& canvas, StandInSongList& list) {
  ui::Text& title = ui::CreateText(canvas, "Title", "Free Play", 44, ui::TextAnchor::MiddleCenter);
  title.rectTransform().Place({0.5f, 1}, {600, 70}, {0, -70});
  ui::Button& back = ui::CreateButton(canvas, "Back", "Back", ui::theme::kPanelLight);
  back.gameObject().GetComponent<ui::RectTransform>()->Place({0, 1}, {140, 64}, {90, -70});
  // The header's and rows' listeners hold the controller by reference, so it must live as long as
  // the buttons do.
  back.onClick.AddListener([&list] { list.OnClickBack(); });
  ui::Button& notes = ui::CreateButton(canvas, "Notes", "Notes", ui::theme::kPanelLight);
  notes.gameObject().GetComponent<ui::RectTransform>()->Place({1, 1}, {140, 64}, {-90, -70});
  notes.onClick.AddListener([&list] { list.OnClickNotes(); });

  ui::RectTransform& row = ui::CreateRect(canvas, "Difficulty");
  row.Place({0.5f, 1}, {560, 70}, {0, -160});
  auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout.spacing = 16;
  layout.childControlWidth = layout.childControlHeight = true;
  const char* names[] = {"Easy", "Normal", "Hard"};
  for (int i = 0; i < 3; ++i) {
    ui::Button& b = ui::CreateButton(row.gameObject(), names[i], names[i], kOther);
    // The button's position is cast to DifficultMode, and SelectDifficulty compares the same
    // numbers to find the chosen button. The names above must therefore stay in the enum's order.
    b.onClick.AddListener([&list, i] { list.SelectDifficulty(static_cast<DifficultMode>(i)); });
    list.difficultyButtons.push_back(&b);
  }
}

constexpr float kTabWidth = 90;

ui::Button& DirectionTab(engine::GameObject& parent, const char* name, float x) {
  ui::Button& tab = ui::CreateButton(parent, name, name, ui::theme::kPanel);
  tab.gameObject().GetComponent<ui::RectTransform>()->Place({0, 0.5f}, {kTabWidth, 60}, {x, 0});
  if (engine::GameObject* label = tab.gameObject().Find("Text"))
    if (auto* text = label->GetComponent<ui::Text>()) text->fontSize = 22;
  return tab;
}

/// The row's direction selector at its right end: "Down", "Up" and the up tab's lock.
void AddDirectionSelector(ui::Button& row, const SongPtr& song, StandInSongList& list) {
  // The label gives up 210 at the right. The selector box below is 190 wide and centred 105 in
  // from the row's right edge, so it spans 200 to 10 from that edge and leaves a gap of 10 after
  // the text.
  if (auto* label = row.gameObject().Find("Text"))
    if (auto* rect = label->GetComponent<ui::RectTransform>()) rect->SetOffsetMax({-2 * kTabWidth - 30, 0});
  ui::RectTransform& box = ui::CreateRect(row.gameObject(), "Direction");
  box.Place({1, 0.5f}, {2 * kTabWidth + 10, 60}, {-kTabWidth - 15, 0});
  auto& selector = box.gameObject().AddComponent<SelectGameNoteDirection>();
  // Tab positions are centres measured from the box's left edge: Down at 45 covers 0 to 90, Up at
  // 145 covers 100 to 190, which fills the box with a gap of 10 between them.
  ui::Button& down = DirectionTab(box.gameObject(), "Down", kTabWidth * 0.5f);
  ui::Button& up = DirectionTab(box.gameObject(), "Up", kTabWidth * 1.5f + 10);
  ui::Image& lock = ui::CreatePanel(up.gameObject(), "Lock", ui::theme::kAccentDark, 8);
  lock.rectTransform().Place({1, 1}, {44, 26}, {-6, -4});
  ui::CreateText(lock.gameObject(), "Text", "AD", 18, ui::TextAnchor::MiddleCenter).rectTransform().Stretch();
  selector.tabNoteDown = &down.gameObject();
  selector.tabNoteUp = &up.gameObject();
  selector.iconNoteUpLock = &lock.gameObject();
  // The listeners go through a handle, so a press after the selector is gone does nothing.
  engine::Handle<SelectGameNoteDirection> handle(&selector);
  down.onClick.AddListener([handle] { if (handle) handle->SelectGameNoteDown(); });
  up.onClick.AddListener([handle] { if (handle) handle->SelectGameNoteUp(); });
  // Init sets the tabs and the lock through the handles assigned above, so it has to come after
  // them. It also hides the box when the song has no up mode.
  selector.Init(song);
  list.directions.emplace_back(&selector);
}

void BuildRows(engine::GameObject& canvas, StandInSongList& list) {
  ui::ScrollRect& scroll = ui::CreateScrollView(canvas, "Songs");
  auto* box = scroll.gameObject().GetComponent<ui::RectTransform>();
  box->SetAnchors({0, 0}, {1, 1});
  box->SetOffsetMin({30, 40});
  // The top 210 are kept for the header: the difficulty row is 70 high and centred 160 down, so it
  // ends at 195, 15 above the list.
  box->SetOffsetMax({-30, -210});
  ui::RectTransform* content = scroll.content.get();
  auto& layout = content->gameObject().AddComponent<ui::VerticalLayoutGroup>();
  layout.spacing = 12;
  layout.padding = {12, 12, 12, 12};
  layout.childControlWidth = layout.childControlHeight = true;
  layout.childForceExpandHeight = false;
  // The content takes the height its rows ask for, which is what the scroll view scrolls over.
  // Three rows need 3 * 92 for themselves, 2 * 12 between them and 24 of padding, 324 in all. With
  // forced expansion off, a short list keeps its row height.
  auto& fit = content->gameObject().AddComponent<ui::ContentSizeFitter>();
  fit.verticalFit = ui::FitMode::PreferredSize;
  for (std::size_t i = 0; i < list.songs.size(); ++i) {
    ui::Button& b = ui::CreateButton(content->gameObject(), "Song" + std::to_string(i), RowLabel(*list.songs[i]),
                                     ui::theme::kPanelLight);
    b.gameObject().AddComponent<ui::LayoutElement>().preferredHeight = kRowHeight;
    const int index = static_cast<int>(i);
    b.onClick.AddListener([&list, index] { list.OnClickSong(index); });
    list.rows.push_back(&b);
    // Both branches add exactly one entry to directions. The empty handle of a song without the up
    // mode keeps the later rows' indices aligned with their songs.
    if (list.songs[i]->hasNoteUpMode)
      AddDirectionSelector(b, list.songs[i], list);
    else
      list.directions.emplace_back();
  }
}

}  // namespace

void StandInSongList::Start() {
  SceneController::Start();
  // The rows are built by BuildStandInSongList, so nothing is left to wait for here and the
  // loading can end at once.
  EndSceneLoading();
}

// Recolours every button that still exists, not just the pressed one, so the earlier choice loses
// its highlight.
void StandInSongList::SelectDifficulty(DifficultMode mode) {
  difficulty = mode;
  for (std::size_t i = 0; i < difficultyButtons.size(); ++i)
    if (ui::Button* b = difficultyButtons[i].get())
      if (auto* image = b->gameObject().GetComponent<ui::Image>())
        image->SetColor(static_cast<int>(i) == static_cast<int>(mode) ? kChosen : kOther);
}

void StandInSongList::OnClickSong(int index) {
  // The range is tested before ModeForRow is called, because that method may read songs at this
  // index for its log message.
  if (index < 0 || index >= static_cast<int>(songs.size())) return;
  const GameMode mode = ModeForRow(index);
  engine::Debug().debug("Song list: entering '{}' on {}", songs[index]->id, ToString(difficulty));
  EnterGame(songs[index], mode, difficulty, false, true);
}

GameMode StandInSongList::ModeForRow(int index) const {
  const LevelController* level = LevelController::ins.get();
  // The level state's mode applies to rows without a selector and to rows set to down; with no
  // level state it is FreePlay.
  const GameMode mode = level ? level->gameMode : GameMode::FreePlay;
  if (index < 0 || static_cast<std::size_t>(index) >= directions.size()) return mode;
  const SelectGameNoteDirection* selector = directions[static_cast<std::size_t>(index)].get();
  if (!selector || selector->noteDirection != GameNoteDirection::DOWN_TO_UP) return mode;
  // A row set to up ignores the level state's mode: it gives FreePlayNoteUp when that scene is
  // built, and otherwise falls back to FreePlay with a log line.
  if (noteUpSceneBuilt) return GameMode::FreePlayNoteUp;
  engine::Log().info("Song list: the note-up battle is not built yet; '{}' starts in FreePlay",
                     songs[static_cast<std::size_t>(index)]->id);
  return GameMode::FreePlay;
}

void StandInSongList::OnClickBack() { LoadScene(std::string(scenes::SCENE_MODE_SELECT)); }

void StandInSongList::OnClickNotes() { LoadScene(std::string(kNoteSkinPickerScene)); }

void BuildStandInSongList(engine::Scene& scene) {
  scenes::SceneBase base = scenes::BuildSceneBase<StandInSongList>(scene);
  auto& list = static_cast<StandInSongList&>(base.controller);
  ui::CreatePanel(base.canvas, "Backdrop", ui::theme::kBackground, 0).rectTransform().Stretch();
  if (LevelController* level = LevelController::ins.get()) {
    // A list that is already filled is used as it stands; only an empty one is refreshed.
    if (level->listSong.empty()) level->UpdateListSong();
    // Null songs are dropped here, which is why BuildRows can dereference each entry without a
    // test. Row indices therefore count the kept songs and can differ from positions in
    // level->listSong.
    for (const SongPtr& s : level->listSong)
      if (s) list.songs.push_back(s);
    list.difficulty = level->gameDifficultMode;
  } else {
    engine::Log().warn("Song list: no level state; the list is empty");
  }
  BuildHeader(base.canvas, list);
  BuildRows(base.canvas, list);
  // The difficulty is already stored; this call is for the colours. The buttons are created in the
  // unchosen colour and exist only after BuildHeader, so it cannot run earlier.
  list.SelectDifficulty(list.difficulty);
}

void RegisterStandInSongList(engine::SceneManager& scenes) {
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_LEVEL_SELECT), BuildStandInSongList);
}

}  // namespace game
