/*
 * Runs the song-list screen by passing requests on to the list, the header row and the popup, each
 * reached through a handle that may be empty. Awake hooks the back key; Start prepares the level
 * state, begins the list, fills the header handles, opens the default tab and then starts the
 * popup queue. From there the queue drives itself: closing one popup asks for the next, until no
 * known song is left.
 */
#include "menus/freeplay/FreePlayController.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/skins/NoteSkinPickerScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneNames.h"
#include "frame/state/GameStatic.h"
#include "frame/ui/tabs/TabHeader.h"
#include "frame/views/LevelController.h"
#include "menus/freeplay/FreePlayTabHeader.h"
#include "menus/freeplay/FreePlayTabHeaderController.h"
#include "menus/freeplay/ListSongController.h"
#include "menus/freeplay/SongUI.h"
#include "menus/freeplay/UnlockSongAnnouncements.h"

namespace game::freeplay {
namespace {

void Switch(const engine::Handle<TabHeader>& header, bool on) {
  if (TabHeader* h = header.get()) h->setActive(on);
}

}  // namespace

void FreePlayController::Awake() {
  SceneController::Awake();
  // The callback holds a handle, not this, so a back press that arrives after the controller is
  // gone does nothing.
  engine::Handle<FreePlayController> self(this);
  back_ = engine::Engine::Get().app().backPressed.Subscribe([self] {
    FreePlayController* c = self.get();
    if (!c) return;
    // One press closes one layer: the popup first, then the mode's overlay, and only then the
    // screen itself.
    if (c->unlockSongShown()) {
      c->hideUnlockSongScreen();
      return;
    }
    if (c->closeOverlay && c->closeOverlay()) return;
    c->OnBackButtonClick();
  });
}

void FreePlayController::Start() {
  SceneController::Start();
  if (LevelController* level = LevelController::ins.get()) {
    level->eventId.clear();
    level->SetGameMode(gameMode);
    // Fallback for when setting the mode left the list empty.
    if (level->listSong.empty()) level->UpdateListSong();
  }
  if (ListSongController* list = listSongController.get()) list->Begin();
  if (FreePlayTabHeaderController* row = headerRow.get()) {
    row->LoadListTabHeader();
    // Only empty handles are filled, so headers assigned beforehand are kept. This must come
    // before selectListSong, which switches these handles.
    if (!tabAllSongs) tabAllSongs = engine::Handle<TabHeader>(row->tabAll.get());
    if (!tabNewsSongs) tabNewsSongs = engine::Handle<TabHeader>(row->tabNew.get());
    if (!tabFavoriteSongs) tabFavoriteSongs = engine::Handle<TabHeader>(row->tabFavorite.get());
  }
  // selectedListTab starts at -1, so the default tab passes the already-selected check and loads.
  selectListSong(headerTabDefault);
  for (std::string& id : UnlockSongAnnouncements::Take()) unlockSongList.push_back(std::move(id));
  checkAndShowUnlockSong();
  // Comes last, so the tab and any popup are set up before the loading overlay is told to end.
  EndSceneLoading();
}

void FreePlayController::OnDestroy() {
  // Holds only the ids still waiting; the song in the popup has already left the queue and is not
  // announced again.
  std::vector<std::string> unseen(unlockSongList.begin(), unlockSongList.end());
  unlockSongList.clear();
  UnlockSongAnnouncements::GiveBack(unseen);
  SceneController::OnDestroy();
}

void FreePlayController::selectListSong(int tab) {
  // Compares with the last tab chosen through this call, so a repeated request does not reload the
  // list.
  if (tab == selectedListTab) return;
  selectedListTab = tab;
  ListSongController* list = listSongController.get();
  auto load = [list](int which) {
    if (list) list->loadListSong(which, true);
  };
  switch (tab) {
    case ListSongController::ALL_SONGS:
      load(ListSongController::ALL_SONGS);
      break;
    case ListSongController::FAVOURITE_SONGS:
      Switch(tabAllSongs, false);
      Switch(tabFavoriteSongs, true);
      Switch(tabYoutubeSongs, false);
      load(ListSongController::FAVOURITE_SONGS);
      Switch(tabNewsSongs, false);
      break;
    case ListSongController::YOUTUBE_SONGS:
      Switch(tabAllSongs, false);
      Switch(tabFavoriteSongs, false);
      Switch(tabYoutubeSongs, true);
      Switch(tabNewsSongs, false);
      load(ListSongController::YOUTUBE_SONGS);
      break;
    case ListSongController::NEWS_SONGS:
      Switch(tabAllSongs, false);
      Switch(tabFavoriteSongs, false);
      Switch(tabYoutubeSongs, false);
      Switch(tabNewsSongs, true);
      load(ListSongController::NEWS_SONGS);
      break;
    default:
      break;
  }
}

void FreePlayController::OnBackButtonClick() { LoadScene(std::string(scenes::SCENE_MODE_SELECT)); }

void FreePlayController::OnNotesButtonClick() { LoadScene(std::string(kNoteSkinPickerScene)); }

bool FreePlayController::unlockSongShown() const {
  const engine::GameObject* screen = unlockSongScreen.get();
  return screen && screen->activeSelf();
}

namespace {

// Asks the screen's own list when there is one, and the game-wide catalogue otherwise.
SongPtr FindSong(const ListSongController* list, const std::string& id) {
  return list ? list->getSongByID(id) : GameStatic::getSongByID(id);
}

}  // namespace

void FreePlayController::checkAndShowUnlockSong() {
  const ListSongController* list = listSongController.get();
  // An id set directly goes ahead of the queue. If its song is unknown it is cleared, and the
  // queue gets its turn.
  if (!unlockSongID.empty()) {
    if (unlockSongShown()) return;  // one popup at a time; the queue waits
    if (FindSong(list, unlockSongID)) {
      ShowUnlockSong();
      return;
    }
    unlockSongID.clear();
  }
  // With a queue of A and B where only B is known, A is dropped, B moves to unlockSongID and
  // shows, and the queue is empty when that popup closes.
  while (!unlockSongList.empty()) {
    std::string id = std::move(unlockSongList.front());
    unlockSongList.pop_front();
    if (!FindSong(list, id)) continue;  // not in this catalogue: nothing to announce
    unlockSongID = std::move(id);
    ShowUnlockSong();
    return;
  }
}

void FreePlayController::ShowUnlockSong() {
  if (SongUI* cell = unlockSongUI.get()) {
    const ListSongController* list = listSongController.get();
    const SongPtr song = FindSong(list, unlockSongID);
    // The cell is filled before the popup is activated, so the previous song does not flash up.
    cell->updateInfo(song);
    // The cell's own look (length, stars) with the number the song's cell in the list shows.
    const std::string number = list ? list->CellNumber(unlockSongID) : std::string();
    if (song && cell->dressSong) cell->dressSong(*song, number);
    if (engine::ui::Text* index = cell->indexTxt.get()) index->SetText(number);
  }
  engine::GameObject* screen = unlockSongScreen.get();
  if (!screen) return;
  screen->SetActive(true);
  engine::Transform& t = screen->transform();
  // A player who closes a popup 0.2 seconds into its 0.5 second growth can bring up the next while
  // the old tween still runs; ending it keeps two tweens from setting the same scale.
  engine::tween::Kill(*screen);
  t.SetLocalScale({0, 0, 0});
  engine::tween::Scale(t, 1.0f, kPopupSeconds);
}

void FreePlayController::hideUnlockSongScreen() {
  // Both the hiding and the clearing must come before the check: a visible popup with an id makes
  // it return early, and a leftover id would show the same song again.
  if (engine::GameObject* screen = unlockSongScreen.get()) screen->SetActive(false);
  unlockSongID.clear();
  checkAndShowUnlockSong();
}

void FreePlayController::OnSearchChanged() {
  ListSongController* list = listSongController.get();
  if (!list) return;
  list->searchSongValueChange();
  // Runs after the list has taken the new text, since the row's state is read back from the list.
  if (FreePlayTabHeaderController* row = headerRow.get()) row->ShowSearching(!list->searchText().empty());
}

void FreePlayController::OpenSubScreen(const std::string& subScreen) {
  SceneController::OpenSubScreen(subScreen);
  const std::string prefix = kSearchPrefix;
  // Matches only at the start of the name: "search_abc" searches for "abc", while "my_search_abc"
  // is left as an ordinary sub-screen.
  if (currentSubScreen.rfind(prefix, 0) != 0) return;
  // The routine receives its own copy of the text, so forgetting the sub-screen on the next line
  // cannot change the query.
  StartRoutine(SearchRoutine(currentSubScreen.substr(prefix.size())));
  OnCloseSubScreen();
}

engine::Routine FreePlayController::SearchRoutine(std::string text) {
  co_await engine::FixedStep{};
  // Looked up after the wait, because the list may have gone in the meantime.
  ListSongController* list = listSongController.get();
  if (!list) co_return;
  // Set without notifying, so the search runs once, through the explicit call below.
  if (engine::ui::InputField* field = list->searchInputField.get()) field->SetTextWithoutNotify(text);
  OnSearchChanged();
  // The search box ends the header row: bring it into view, so the player sees the query.
  if (FreePlayTabHeaderController* row = headerRow.get())
    if (auto* scroll = row->gameObject().GetComponentInParent<engine::ui::ScrollRect>())
      scroll->SetHorizontalNormalizedPosition(1);
}

}  // namespace game::freeplay
