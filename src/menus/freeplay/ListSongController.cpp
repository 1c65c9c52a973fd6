/*
 * Chooses the songs of the free-play list and feeds them to the recycling view. Begin runs once:
 * it hooks the scroll events, filters the level's songs into listedSongs and loads the current
 * tab. From then on loadListSong rebuilds listSongs for a tab, reload passes it to the view, and
 * JumpTo sets the row it opens at. The view asks back through GetNumberOfCells, GetCellViewSize
 * and GetCellView with indexes into listSongs, so any change to that list must be followed by a
 * reload, and noticeIndex must match it.
 */
#include "menus/freeplay/ListSongController.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/state/GameStatic.h"
#include "frame/ui/popups/ToastManager.h"
#include "frame/util/TextUtils.h"
#include "frame/views/LevelController.h"
#include "menus/freeplay/SongUI.h"
#include "menus/freeplay/SongUnlockPolicy.h"
#include "platform/prefs/Prefs.h"

namespace game::freeplay {
namespace {

const std::vector<SongPtr>& LevelList() {
  // Gives callers something to refer to when there is no level; otherwise they get the level's own
  // list, not a copy.
  static const std::vector<SongPtr> none;
  const LevelController* level = LevelController::ins.get();
  return level ? level->listSong : none;
}

/// Whether `haystack` holds `lowerNeedle` (already lower case), ignoring ASCII case.
bool ContainsFolded(std::string_view haystack, std::string_view lowerNeedle) {
  if (lowerNeedle.empty()) return true;
  // Only the haystack is lowered while comparing. The cast matters because tolower is undefined
  // for negative char values, which bytes above 127 can be.
  const auto it = std::search(haystack.begin(), haystack.end(), lowerNeedle.begin(), lowerNeedle.end(),
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  return it != haystack.end();
}

int Stars(std::string_view id) { return GameStatic::getHighScoreStar(id); }

void Toast(const char* text) {
  if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

}  // namespace

std::string ListSongController::Fold(std::string_view text) {
  // Accents go first: the loop below lowers one byte at a time and can't handle letters made of
  // several bytes.
  std::string folded = TextUtils::RemoveVietnameseAccents(text);
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

bool ListSongController::IsSongListed(const Song& song, GameMode mode) {
  // The limit is inclusive, so a song of week maxWeekShown itself is still listed.
  if (song.week > GameConfig::maxWeekShown) return false;
  return mode != GameMode::CharacterTestV2 || song.hasVocal;
}

SongPtr ListSongController::MakeNoticeSong() {
  return std::make_shared<Song>(kNoticeId, "", "", "", false, false, true, true);
}

const SongData* ListSongController::catalogue() const {
  // The list's own data wins, then the global state's, then the level's. The result points into
  // whichever holds it and is null when none does.
  if (songData) return songData;
  if (const GameStatic* global = GameStatic::ins.get(); global && global->songData) return global->songData.get();
  if (const LevelController* level = LevelController::ins.get()) return &level->songData;
  return nullptr;
}

void ListSongController::Start() { Begin(); }

void ListSongController::Begin() {
  // A second run would add the scroll and slider listeners again.
  if (begun_) return;
  begun_ = true;
  if (!songData) songData = catalogue();
  if (GameStatic* global = GameStatic::ins.get()) global->listSongController = engine::Handle<game::ListSongController>(this);
  if (engine::ui::RecyclingListView* view = scroller.get()) {
    engine::Handle<ListSongController> self(this);
    view->scroller().onValueChanged.AddListener([self](engine::Vec2 p) {
      if (ListSongController* list = self.get()) list->OnScrollRect(p);
    });
    if (engine::ui::Slider* slider = verticalSlider.get())
      slider->onValueChanged.AddListener([self](float v) {
        if (ListSongController* list = self.get()) list->OnVerticalSlide(v);
      });
  }
  // listedSongs is static and outlives a single list, so songs from an earlier one have to be
  // dropped first.
  listedSongs.clear();
  for (const SongPtr& song : LevelList()) {
    if (!song) continue;
    // Searches compare against the Unicode names, so they are refreshed before any search can run.
    song->RefreshUnicodeNames();
    if (IsSongListed(*song, gameMode)) listedSongs.push_back(song);
  }
  newSongs.clear();
  if (songData)
    for (const std::string& id : songData->listNewSongsID) {
      const auto it = std::find_if(songData->listSong.begin(), songData->listSong.end(),
                                   [&](const SongPtr& s) { return s && s->id == id; });
      if (it != songData->listSong.end()) newSongs.push_back(*it);
    }
  reloadData();
}

void ListSongController::OnDisable() {
  // Remembers the first row in view for reloadData; a negative index from the view counts as 0.
  if (const engine::ui::RecyclingListView* view = scroller.get()) lastStartIndex = std::max(0, view->StartDataIndex());
}

std::string ListSongController::searchText() const {
  const engine::ui::InputField* field = searchInputField.get();
  return field ? field->text() : std::string();
}

void ListSongController::FillAllSongs() {
  const int starsNeeded = GameConfig::starsToUnlockSong;
  for (std::size_t i = 0; i < listedSongs.size(); ++i) {
    const SongPtr& song = listedSongs[i];
    // At most one notice goes in, and not before the first song, because the test looks at the
    // song above. Take starsNeeded 2 and songs with 3, 1 and 0 stars, the last one locked with ads
    // left to watch: at the third song both it and the one above are short of stars, so the notice
    // lands at index 2 and the song moves to 3.
    if (i > 0 && noticeIndex == kNoNotice && GameConfig::unlockSongByStars > 0) {
      const bool candidate = !ProgressPrefs::IsSongUnlocked(gameMode, song->id) &&
                             GameConfig::adsToUnlockSong - ProgressPrefs::GetAdsWatchedForSong(gameMode, song->id) >= 1 &&
                             Stars(song->id) < starsNeeded;
      if (candidate && Stars(listedSongs[i - 1]->id) < starsNeeded) {
        // Taken before the push, so the size is exactly the index the notice gets.
        noticeIndex = static_cast<int>(listSongs.size());
        listSongs.push_back(MakeNoticeSong());
      }
    }
    listSongs.push_back(song);
  }
}

void ListSongController::loadListSong(int tab, bool jump) {
  // The search case doesn't change currentTab, so clearing the text leads back to the tab that was
  // open before.
  if (tab == SEARCH_SONGS && searchText().empty()) tab = currentTab;
  if (engine::GameObject* inform = informText.get()) inform->SetActive(false);
  listSongs.clear();
  // An index left over from another tab would give one of the new song rows the notice's height.
  noticeIndex = kNoNotice;
  int jumpIndex = 0;
  switch (tab) {
    case ALL_SONGS:
      currentTab = ALL_SONGS;
      FillAllSongs();
      jumpIndex = getFirstSongLock();
      break;
    case FAVOURITE_SONGS:
      currentTab = FAVOURITE_SONGS;
      for (const SongPtr& song : listedSongs)
        if (ProgressPrefs::IsFavoriteSong(gameMode, song->id) &&
            std::find(listSongs.begin(), listSongs.end(), song) == listSongs.end())
          listSongs.push_back(song);
      break;
    case SEARCH_SONGS:
      listSongs = SearchSongs(searchText());
      if (listSongs.empty())
        if (engine::GameObject* inform = informText.get()) inform->SetActive(true);
      break;
    case YOUTUBE_SONGS:
      Toast(kOnlineToast);
      currentTab = YOUTUBE_SONGS;
      listSongs = onlineSongs;
      break;
    case NEWS_SONGS:
      currentTab = NEWS_SONGS;
      listSongs = newSongs;
      break;
    case WEEK_SONGS:
      currentTab = WEEK_SONGS;
      if (const LevelController* level = LevelController::ins.get()) listSongs = level->GetWeekSong(selectedWeek, gameMode);
      break;
    default:
      break;
  }
  reload();
  platform::IPreferences& prefs = platform::Prefs();
  // A one-time flag, deleted as soon as it is read. On the ALL tab it replaces the usual jump with
  // the top of the list and a toast.
  if (prefs.GetInt(kRecentAddNewSongsKey, 0) == 1) {
    prefs.DeleteKey(kRecentAddNewSongsKey);
    if (currentTab == ALL_SONGS) {
      JumpTo(0);
      Toast(kNewSongsToast);
      return;
    }
  }
  // Opens two rows above the first locked song to show what comes before it: index 7 opens at 5,
  // while 1 is held at 0. Without `jump` the list opens at the top.
  JumpTo(jumpIndex > 0 && jump ? std::max(jumpIndex - 2, 0) : 0);
}

void ListSongController::reloadData() {
  // Read before loadListSong, which deletes the key.
  const bool newSongsAdded = platform::Prefs().GetInt(kRecentAddNewSongsKey, 0) == 1;
  loadListSong(currentTab, false);
  // Returns to the row after the remembered one if it exists: a lastStartIndex of 4 needs at least
  // 6 rows and jumps to 5. After new songs were added, the position chosen by loadListSong stays.
  if (!newSongsAdded && static_cast<int>(listSongs.size()) - 1 >= lastStartIndex + 1) JumpTo(lastStartIndex + 1);
}

void ListSongController::LoadListSongWeek(int week) {
  // Kept in a member so that a later reloadData can rebuild the same week.
  selectedWeek = week;
  loadListSong(WEEK_SONGS, true);
}

void ListSongController::reload() {
  if (engine::ui::RecyclingListView* view = scroller.get()) {
    view->SetDataSource(this);
    view->ReloadData();
  }
}

void ListSongController::JumpTo(int index) {
  // Recorded even when there is no view to move.
  jumpedTo_ = index;
  if (engine::ui::RecyclingListView* view = scroller.get()) view->JumpToDataIndex(index);
}

void ListSongController::unlockAllSong() {
  if (!songData) {
    engine::Log().error("Song Data is null");
    return;
  }
  for (const SongPtr& song : LevelList())
    if (song) ProgressPrefs::SetSongUnlocked(GameMode::FreePlay, song->id, 1);
  loadListSong(ALL_SONGS, true);
}

SongPtr ListSongController::getSongByID(std::string_view id) const {
  // The level's songs are searched before the online ones, so the level's song wins if both have
  // the id.
  for (const std::vector<SongPtr>* list : {&LevelList(), static_cast<const std::vector<SongPtr>*>(&onlineSongs)})
    for (const SongPtr& song : *list)
      if (song && song->id == id) return song;
  return nullptr;
}

SongPtr ListSongController::getNextSong(std::string_view id) const {
  const int i = GetSongIndex(id);
  const auto& list = LevelList();
  // Neighbours follow the level's order, not the tab on screen. An unknown id gives -1 and ends in
  // null, as does the last song.
  return i >= 0 && i + 1 < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i) + 1] : nullptr;
}

SongPtr ListSongController::getPreviousSong(std::string_view id) const {
  const int i = GetSongIndex(id);
  // The test i > 0 rules out both the first song (0) and an unknown id (-1).
  return i > 0 ? LevelList()[static_cast<std::size_t>(i) - 1] : nullptr;
}

int ListSongController::getStarOfNextSong(std::string_view id) const {
  const SongPtr song = getSongByID(id);
  // Counts the stars of the song with the given id itself, or 0 if there is none.
  return song ? Stars(song->id) : 0;
}

int ListSongController::getStarOfLastSong(std::string_view id) const { return getStarOfNextSong(id); }

int ListSongController::GetSongIndex(std::string_view id) const {
  const auto& list = LevelList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] && list[i]->id == id) return static_cast<int>(i);
  return -1;
}

std::string ListSongController::CellNumber(std::string_view id) const {
  const auto same = [id](const SongPtr& s) { return s && s->id == id; };
  // The list on screen comes first, numbered through EntryNumber just as GetCellView does, so the
  // result agrees with the cell. A song missing there takes its place in listedSongs, where index
  // 4 gives "5"; an unknown id gives an empty string.
  if (const auto it = std::find_if(listSongs.begin(), listSongs.end(), same); it != listSongs.end()) {
    return std::to_string(EntryNumber(static_cast<int>(it - listSongs.begin())));
  }
  if (const auto it = std::find_if(listedSongs.begin(), listedSongs.end(), same); it != listedSongs.end())
    return std::to_string(it - listedSongs.begin() + 1);
  return {};
}

int ListSongController::getFirstSongLock() const { return GameStatic::getFirstSongLock(gameMode); }

void ListSongController::OnScrollRect(engine::Vec2 position) {
  // Setting the value silently keeps the slider from calling OnVerticalSlide and scrolling the
  // view again.
  if (engine::ui::Slider* slider = verticalSlider.get()) slider->SetValueWithoutNotify(position.y);
}

void ListSongController::OnVerticalSlide(float value) {
  if (engine::ui::RecyclingListView* view = scroller.get())
    view->SetScrollPosition((1 - std::clamp(value, 0.f, 1.f)) * view->scrollSize());
}

std::vector<SongPtr> ListSongController::SearchSongs(std::string_view text) {
  const std::string q = Fold(text);
  // If the new text contains the last one, its matches must be among the last results: going from
  // "lov" to "love" searches just those, while "love" to "lo" starts again from listedSongs. An
  // empty last text is excluded because find would match it in anything.
  const bool narrowing = !lastSearchText.empty() && q.find(lastSearchText) != std::string::npos;
  const std::vector<SongPtr> source = narrowing ? listSongsSearched : listedSongs;
  std::vector<SongPtr> result;
  for (const SongPtr& song : source)
    if (ContainsFolded(song->songNameUnicode, q)) result.push_back(song);
  // Marks where the name matches end. Singer matches follow them, and a song is skipped if it
  // already matched by name: three name and two singer matches with one in common give four rows.
  const std::size_t byName = result.size();
  for (const SongPtr& song : source)
    if (ContainsFolded(song->singerUnicode, q) &&
        std::find(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(byName), song) ==
            result.begin() + static_cast<std::ptrdiff_t>(byName))
      result.push_back(song);
  listSongsSearched = result;
  lastSearchText = q;
  return result;
}

int ListSongController::GetNumberOfCells(engine::ui::RecyclingListView&) { return static_cast<int>(listSongs.size()); }

float ListSongController::GetCellViewSize(engine::ui::RecyclingListView&, int dataIndex) {
  // GetCellView tells the notice by its id, so noticeIndex has to point at that same row or the
  // height won't fit the cell.
  return dataIndex == noticeIndex ? kNoticeCellSize : kSongCellSize;
}

engine::ui::CellView& ListSongController::GetCellView(engine::ui::RecyclingListView& list, int dataIndex, int) {
  const SongPtr& song = listSongs.at(static_cast<std::size_t>(dataIndex));
  // Handled first, since the notice has no lock or stars to look up. Its separate reuse name keeps
  // notice cells out of the "song" pool, which the static_cast to SongUI below relies on.
  if (song->id == kNoticeId) return list.DequeueCell("notice", textNoticeSongPrefab);
  const SongLock lock = LockOf(*song, SongKey::Mode(gameMode));
  const bool liked = ProgressPrefs::IsFavoriteSong(gameMode, song->id);
  auto& cell = static_cast<SongUI&>(list.DequeueCell("song", songPrefab));
  // Everything is set on each call because a recycled cell still carries the song it showed
  // before.
  cell.SetInfo(std::to_string(EntryNumber(dataIndex)), song, Stars(song->id), lock.remaining, liked, lock.unlocked,
               lock.totalAds);
  return cell;
}

}  // namespace game::freeplay
