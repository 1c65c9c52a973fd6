/*
 * Fills the header row once from the state of the list and the level, then keeps the lit header in
 * step with taps and searches. LoadListTabHeader decides which headers exist and gives MakeHeader
 * the action that a tap runs; ShowSearching darkens the row and later restores it. The two meet in
 * searching_: a tap clears it, so a following ShowSearching(false) returns early and leaves the
 * tapped header lit. The factories, the list and the search box must be set before Start, as the
 * row isn't built again.
 */
#include "menus/freeplay/FreePlayTabHeaderController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/ui/layout/OneLineText.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Pickers.h"
#include "menus/freeplay/FreePlayTabHeader.h"
#include "menus/freeplay/ListSongController.h"

namespace game::freeplay {

void FreePlayTabHeaderController::Start() { LoadListTabHeader(); }

std::vector<WeekInfo> FreePlayTabHeaderController::BuildWeekInfos(const LevelController& level, GameMode mode) {
  std::vector<WeekInfo> infos;
  const int last = level.GetMaxWeekLocal();
  for (int week = 0; week <= last; ++week) {
    const std::vector<SongPtr> songs = level.GetWeekSong(week, mode);
    // Positions in the result aren't week numbers: if week 1 has no songs, week 2's entry sits at
    // index 1. Use info.week to tell which week an entry means.
    if (songs.empty()) continue;
    const Song& first = *songs.front();
    WeekInfo info;
    info.week = first.week;
    info.weekId = first.weekId;
    info.weekName = first.singer;
    info.iconMyPlayer = SongIconSprite(first.myCharacterIcon);
    info.iconOP = SongIconSprite(first.opCharacterIcon);
    infos.push_back(std::move(info));
  }
  return infos;
}

FreePlayTabHeader* FreePlayTabHeaderController::MakeHeader(
    const HeaderFactory& factory, const std::string& label, engine::SpritePtr icon,
    std::function<void(ListSongController&, FreePlayTabHeader&)> open) {
  if (!factory) return nullptr;
  FreePlayTabHeader& header = factory(gameObject());
  engine::GameObject& go = header.gameObject();
  go.SetParent(&gameObject(), false);
  go.transform().SetLocalScale({1, 1, 1});
  if (engine::ui::Text* text = header.text.get()) {
    // Where the label has a OneLineText, the text goes through it so that the size can be fitted
    // to the new words.
    if (auto* oneLine = text->gameObject().GetComponent<OneLineText>()) oneLine->SetText(label);
    else text->SetText(label);
  }
  if (auto* button = go.GetComponent<engine::ui::Button>()) {
    engine::Handle<FreePlayTabHeader> self(&header);
    engine::Handle<FreePlayTabHeaderController> row(this);
    engine::Handle<ListSongController> list = listSongController;
    button->onClick.AddListener([self, row, list, open = std::move(open)] {
      FreePlayTabHeader* h = self.get();
      if (!h) return;
      // Cleared before `open` runs, so a ShowSearching(false) during the load finds nothing to do
      // and can't relight the earlier header.
      if (FreePlayTabHeaderController* r = row.get()) r->searching_ = false;  // the list shows this tab now
      h->setActive(true);
      if (ListSongController* l = list.get()) open(*l, *h);
    });
  }
  header.SetIcon(std::move(icon));
  // Being in `tabs` is what lets ShowSearching find this header when it looks for the lit one.
  tabs.emplace_back(&header);
  header.tabController = this;
  return &header;
}

void FreePlayTabHeaderController::ShowSearching(bool searching) {
  // Repeated calls must stop here: a second scan during a search would find every header dark and
  // forget the one to restore.
  if (searching == searching_) return;
  searching_ = searching;
  if (!searching) {
    if (FreePlayTabHeader* lit = litBeforeSearch_.get()) lit->setActive(true);
    litBeforeSearch_ = nullptr;
    return;
  }
  litBeforeSearch_ = nullptr;
  for (const auto& tab : tabs)
    if (TabHeader* header = tab.get(); header && header->active) {
      litBeforeSearch_ = dynamic_cast<FreePlayTabHeader*>(header);
      break;
    }
  // Comes after the scan, which needs the active flags still set.
  DisableAllTab();
}

void FreePlayTabHeaderController::LoadListTabHeader() {
  if (loaded_) return;
  loaded_ = true;
  const ListSongController* list = listSongController.get();
  const GameMode mode = list ? list->gameMode : GameMode::FreePlay;

  tabAll = MakeHeader(tabAllPrefab, kAllLabel, nullptr, [](ListSongController& l, FreePlayTabHeader&) {
    l.loadListSong(ListSongController::ALL_SONGS, true);
  });

  // newSongs is filled by the list's Begin, so this header depends on the list having begun before
  // the row loads.
  if (list && !list->newSongs.empty()) {
    tabNew = MakeHeader(tabNewPrefab, kNewLabel, nullptr, [](ListSongController& l, FreePlayTabHeader&) {
      l.loadListSong(ListSongController::NEWS_SONGS, true);
    });
  }

  const auto& listed = ListSongController::listedSongs;
  // Decided once: a first favourite marked later gets no header until the row is created anew.
  const bool hasFavorite = list && std::any_of(listed.begin(), listed.end(), [mode](const SongPtr& s) {
                             return s && ProgressPrefs::IsFavoriteSong(mode, s->id);
                           });
  if (hasFavorite) {
    tabFavorite = MakeHeader(tabFavoritePrefab, kFavoriteLabel, nullptr, [](ListSongController& l, FreePlayTabHeader&) {
      l.loadListSong(ListSongController::FAVOURITE_SONGS, true);
    });
  }

  weekInfos.clear();
  if (const LevelController* level = LevelController::ins.get()) weekInfos = BuildWeekInfos(*level, mode);
  for (const WeekInfo& info : weekInfos) {
    FreePlayTabHeader* header =
        MakeHeader(tabHeaderPrefab, info.weekName, info.iconOP, [](ListSongController& l, FreePlayTabHeader& h) {
          l.LoadListSongWeek(h.week);
        });
    // Setting the week after the header is made is early enough, because the click action reads
    // h.week at the time of the tap.
    if (header) header->week = info.week;
  }

  if (engine::GameObject* search = gSearchBox.get()) {
    search->SetParent(&gameObject(), false);
    search->transform().SetLocalScale({1, 1, 1});
    search->SetAsLastSibling();
  }

  DisableAllTab();
  // This only lights the header; the list loads its first songs itself in Begin.
  if (FreePlayTabHeader* all = tabAll.get()) all->setActive(true);
}

}  // namespace game::freeplay
