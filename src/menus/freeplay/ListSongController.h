// ListSongController: the free-play song list. It decides which songs a tab shows (every
// listed song with an optional notice entry, favourites, a search, the online songs, the new
// songs, one week), is the data source of the recycling list view that shows them (a SongUI
// cell per song, a short notice strip), and keeps the scroll place across reloads.
//
// The songs come from the level state's list for the list's mode (`gameMode`); `listedSongs`
// is that list without the songs above the week cap, rebuilt when a list starts and shared by
// every list. A cell's values (locked, ads still needed, favourite, stars) are read from the
// progress keys of `gameMode` each time the list view asks for the cell. Search compares the
// lower-case, accent-folded forms of the query and of the songs' names and singers; a query
// that only grew narrows the last result instead of searching everything again.
//
// The cells are made by the two factories the screen sets (`songPrefab`, whose cell must hold
// a SongUI, and `textNoticeSongPrefab`). Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RecyclingListView.h"
#include "frame/views/GameModes.h"
#include "frame/views/Song.h"
#include "frame/views/Story.h"

namespace engine {
class GameObject;
namespace ui {
class InputField;
class Slider;
}  // namespace ui
}  // namespace engine

namespace game::freeplay {

class ListSongController final : public game::ListSongController, public engine::ui::IListDataSource {
 public:
  // Tabs.
  static constexpr int ALL_SONGS = 1;
  static constexpr int FAVOURITE_SONGS = 2;
  static constexpr int SEARCH_SONGS = 3;
  static constexpr int YOUTUBE_SONGS = 4;
  static constexpr int NEWS_SONGS = 5;
  static constexpr int WEEK_SONGS = 6;

  static constexpr int kNoNotice = 9999;
  static constexpr const char* kNoticeId = "text_notice";
  static constexpr float kSongCellSize = 300;
  static constexpr float kNoticeCellSize = 120;
  static constexpr const char* kOnlineToast = "Cần mạng để chơi bài hát trong khu vực này !!!";
  static constexpr const char* kNewSongsToast = "New songs update!!!";
  static constexpr const char* kRecentAddNewSongsKey = "recent_add_new_songs";

  using CellFactory = std::function<engine::ui::CellView&(engine::GameObject& content)>;

  // Scene parts.
  engine::Handle<engine::ui::RecyclingListView> scroller;
  CellFactory songPrefab;
  CellFactory textNoticeSongPrefab;
  /// Optional: mirrors the scroll position and scrolls the list when dragged.
  engine::Handle<engine::ui::Slider> verticalSlider;
  engine::Handle<engine::ui::InputField> searchInputField;
  /// Shown only while a search finds nothing.
  engine::Handle<engine::GameObject> informText;

  /// The catalogue; when unset, the global state's, else the level state's.
  const SongData* songData = nullptr;
  GameMode gameMode = GameMode::FreePlay;

  std::vector<SongPtr> listSongs;
  std::vector<SongPtr> listSongsSearched;
  int noticeIndex = kNoNotice;
  int selectedWeek = -1;
  int lastStartIndex = 0;
  std::string lastSearchText;
  std::vector<SongPtr> newSongs;

  /// The level state's list without the songs that are not listed (rebuilt at each start).
  static inline std::vector<SongPtr> listedSongs{};
  /// Songs played online; nothing fills it in this game, so its tab stays empty.
  static inline std::vector<SongPtr> onlineSongs{};

  /// Runs Begin unless it ran already.
  void Start() override;
  /// Remembers the first entry in view for the next reloadData.
  void OnDisable() override;
  /// The list's start, once: the catalogue, the scroll hooks, the folded names, listedSongs,
  /// newSongs, then reloadData. The screen calls it before it opens its first tab.
  void Begin();

  void loadListSong(int tab, bool jump) override;
  void reloadData();
  void LoadListSongWeek(int week);
  void searchSong() { loadListSong(SEARCH_SONGS, false); }
  void searchSongValueChange() { loadListSong(SEARCH_SONGS, false); }
  void onToggleSearchBySinger() { lastSearchText.clear(); }
  void onToggleSearchBySongName() { lastSearchText.clear(); }
  /// Shows listSongs again without rebuilding it.
  void reload();
  /// Sets every song of the level state's list unlocked in FreePlay, then opens ALL_SONGS.
  void unlockAllSong();

  SongPtr getSongByID(std::string_view id) const;
  SongPtr getNextSong(std::string_view id) const;
  SongPtr getPreviousSong(std::string_view id) const;
  int getStarOfNextSong(std::string_view id) const;
  int getStarOfLastSong(std::string_view id) const;
  int GetSongIndex(std::string_view id) const;
  /// The number the cell of `id` shows: its place in the shown entries (the notice not
  /// counted), else its place among the listed songs; "" for a song the list does not hold.
  std::string CellNumber(std::string_view id) const;
  int getFirstSongLock() const;

  void OnScrollRect(engine::Vec2 position);
  void OnVerticalSlide(float value);

  /// The search of `text` (see the top); updates listSongsSearched and lastSearchText.
  std::vector<SongPtr> SearchSongs(std::string_view text);
  /// The text the search box holds ("" without one).
  std::string searchText() const;
  /// The entry the last load scrolled to.
  int jumpedTo() const { return jumpedTo_; }

  /// Week at most the cap, and with vocals when the mode is CharacterTestV2.
  static bool IsSongListed(const Song& song, GameMode mode);
  /// `text` with its accents folded, in lower case.
  static std::string Fold(std::string_view text);
  /// The notice entry's record.
  static SongPtr MakeNoticeSong();

  int GetNumberOfCells(engine::ui::RecyclingListView& list) override;
  float GetCellViewSize(engine::ui::RecyclingListView& list, int dataIndex) override;
  engine::ui::CellView& GetCellView(engine::ui::RecyclingListView& list, int dataIndex, int cellIndex) override;

 private:
  const SongData* catalogue() const;
  /// listedSongs in order, with the notice placed before the first candidate.
  void FillAllSongs();
  void JumpTo(int index);
  /// The number shown by entry `entry` of listSongs (the entries after the notice keep counting
  /// the songs only).
  int EntryNumber(int entry) const { return entry < noticeIndex ? entry + 1 : entry; }

  bool begun_ = false;
  int jumpedTo_ = 0;
};

}  // namespace game::freeplay
