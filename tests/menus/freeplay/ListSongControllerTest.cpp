// The free-play list: what each tab lists and where it scrolls, the notice entry and the
// numbering around it, the values each cell is given, the search and its cache, the flag of
// newly added songs, and the failures.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "frame/ui/tabs/TabHeader.h"
#include "frame/state/GameStatic.h"
#include "support/LogCapture.h"
#include "FreePlayFixture.h"

namespace {

using freeplaytest::FreePlayTest;
using game::GameMode;
using game::ProgressPrefs;
using game::freeplay::ListSongController;
using game::freeplay::SongUI;
using Ids = std::vector<std::string>;

// Checks the list behind the free-play screen without going through its headers. loadListSong
// fills listSongs for a tab, the recycling view asks the list for the number, size and content of
// its cells, and a search swaps listSongs while the tab stays the same. Tests change tuning
// values, stored progress or the shared song objects and then load the list again, because locks,
// stars and the notice are worked out for the loaded list. The expected ids here are the whole
// all-songs tab in catalogue order.
const Ids kListed = {"first-light", "duong-xa", "brass-step", "duong-ve", "night-rail", "free-roam", "pack-song"};

TEST_F(FreePlayTest, TheScreenOpensOnEveryListedSong) {
  EXPECT_EQ(list_->currentTab, ListSongController::ALL_SONGS);
  EXPECT_EQ(ShownIds(), kListed) << "the song above the week cap is left out";
  // Seven songs and no notice entry, since the fixture asks for no ads to unlock a song.
  EXPECT_EQ(list_->GetNumberOfCells(View()), 7);
  const game::GameStatic* global = game::GameStatic::ins.get();
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->listSongController.get(), list_) << "the global state reaches the list";
}

// All rows load into the same list, so their order matters: the unknown tabs 0 and 9 expect
// currentTab 6 because the week tab ran just before them.
TEST_F(FreePlayTest, EachTabListsItsSongsAndScrollsToItsPlace) {
  struct Row {
    int tab;
    Ids ids;
    // Expected scroll position, as an index into the tab's entries.
    int jump;
    int currentTab;
    // The toast the tab raises, "" for none.
    const char* toast;
  };
  const Row rows[] = {
      // Songs 0 to 4 unlocked (see below): the first locked is 5, the entry before it 4, the jump 4 - 2.
      {ListSongController::ALL_SONGS, kListed, 2, 1, ""},
      {ListSongController::FAVOURITE_SONGS, {"duong-xa"}, 0, 2, ""},
      {ListSongController::YOUTUBE_SONGS, {}, 0, 4, ListSongController::kOnlineToast},
      {ListSongController::NEWS_SONGS, {"night-rail", "free-roam"}, 0, 5, ""},
      {ListSongController::WEEK_SONGS, {"duong-ve", "night-rail", "free-roam"}, 0, 6, ""},
      {0, {}, 0, 6, ""},  // an unknown tab shows nothing and keeps the tab
      {9, {}, 0, 6, ""},
  };
  // Songs can only be locked when unlocking costs ads; with the fixture's 0 there would be no
  // first locked song to jump to.
  game::GameConfig::adsToUnlockSong = 2;
  for (const char* id : {"first-light", "duong-xa", "brass-step", "duong-ve", "night-rail"})
    ProgressPrefs::SetSongUnlocked(GameMode::FreePlay, id, 1);
  ProgressPrefs::SetFavoriteSong(GameMode::TwoJamber, "first-light", 1);  // another mode's favourite
  // The week tab takes its week from this field, which a header click would otherwise set.
  list_->selectedWeek = 2;
  for (const Row& r : rows) {
    SCOPED_TRACE("tab " + std::to_string(r.tab));
    list_->loadListSong(r.tab, true);
    Step();
    EXPECT_EQ(ShownIds(), r.ids);
    EXPECT_EQ(list_->jumpedTo(), r.jump);
    EXPECT_EQ(list_->currentTab, r.currentTab);
    // Checks both ways: the online tab must raise its toast, and the others must not raise one.
    EXPECT_EQ(Toasted(r.toast), *r.toast != '\0');
    EXPECT_EQ(View().numberOfCells(), static_cast<int>(r.ids.size()));
    if (*r.toast) Step(200);  // the toast rises away before the next row looks
  }
  list_->loadListSong(ListSongController::ALL_SONGS, false);
  EXPECT_EQ(list_->jumpedTo(), 0) << "without the jump flag the list starts at the top";
}

// An entry takes the notice in front of it when it is locked, lacks its 3 stars and follows a song
// that lacks them too. With 3 stars on "brass-step", "duong-ve" (3) fails the last condition and
// "night-rail" (4) meets it. With 3 stars on "duong-ve", 3 is no candidate, 4 follows a song with
// its stars, and so the notice lands at 5.
TEST_F(FreePlayTest, TheNoticeGoesBeforeTheFirstLockedSongAfterOneWithoutStars) {
  struct Row {
    const char* name;
    int adsToUnlock;
    // Stars by song id for this row; songs not named here have none.
    std::map<std::string, int> stars;
    int notice;
  };
  // Songs 0 to 2 are unlocked; 3 onwards are locked candidates while they lack stars.
  const Row rows[] = {
      {"the song before the first candidate lacks stars", 2, {{"brass-step", 1}}, 3},
      {"it has its stars: the next candidate", 2, {{"brass-step", 3}}, 4},
      {"the candidate itself has its stars", 2, {{"duong-ve", 3}}, 5},
      {"no ads to unlock: every song is open", 0, {}, ListSongController::kNoNotice},
  };
  game::GameConfig::unlockSongByStars = 1;
  for (const char* id : {"first-light", "duong-xa", "brass-step"}) ProgressPrefs::SetSongUnlocked(GameMode::FreePlay, id, 1);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    game::GameConfig::adsToUnlockSong = r.adsToUnlock;
    // Both songs go back to no stars first, so a row does not inherit the stars of the one before.
    for (const char* id : {"brass-step", "duong-ve"}) prefs_.SetInt(std::string("high_score_star_") + id, 0);
    for (const auto& [id, stars] : r.stars) prefs_.SetInt("high_score_star_" + id, stars);
    list_->loadListSong(ListSongController::ALL_SONGS, false);
    EXPECT_EQ(list_->noticeIndex, r.notice);
    // The notice is an ordinary entry of listSongs with a reserved id, so it is counted by that
    // id.
    const long notices = std::count_if(list_->listSongs.begin(), list_->listSongs.end(), [](const game::SongPtr& s) {
      return s->id == ListSongController::kNoticeId;
    });
    EXPECT_EQ(notices, r.notice == ListSongController::kNoNotice ? 0 : 1) << "at most one notice";
    // The view counts the notice as a cell of its own: 7 songs make 8 cells.
    EXPECT_EQ(list_->GetNumberOfCells(View()), static_cast<int>(kListed.size()) + notices);
  }

  // The numbering skips the notice, and the notice strip is the short one.
  game::GameConfig::adsToUnlockSong = 2;
  // Back to the first row's state, which puts the notice at entry 3.
  prefs_.SetInt("high_score_star_brass-step", 1);
  prefs_.SetInt("high_score_star_duong-ve", 0);
  list_->loadListSong(ListSongController::ALL_SONGS, false);
  ASSERT_EQ(list_->noticeIndex, 3);
  // Entry 4 shows "4" and not "5", because the notice at 3 takes a place but no number.
  const Ids numbers = {"1", "2", "3", "", "4", "5"};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    SongUI* cell = Cell(i);
    if (i == 3) {
      // Cell casts to SongUI and so gives null for the notice; the next line makes sure that a
      // cell is there all the same.
      EXPECT_EQ(cell, nullptr) << "the notice has its own cell";
      EXPECT_NE(View().GetCellViewAtDataIndex(i), nullptr);
      EXPECT_EQ(list_->GetCellViewSize(View(), i), ListSongController::kNoticeCellSize);
      continue;
    }
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(TextOf(cell->indexTxt), numbers[static_cast<std::size_t>(i)]);
    EXPECT_EQ(list_->GetCellViewSize(View(), i), ListSongController::kSongCellSize);
  }
}

// The remaining count is the cost less the ads watched, and does not go below zero: 3 - 1 gives
// "x2", an online song's own cost gives 5 - 1 = "x4", and 3 watched of 2 gives "x0".
TEST_F(FreePlayTest, CellsShowTheLockAndTheAdsStillNeeded) {
  struct Row {
    const char* name;
    const char* id;
    int adsToUnlock;
    bool online;
    int costAds;
    // The catalogue's own mark brings the remaining count to "x0", but the lock stays until an
    // unlock is stored.
    bool catalogueUnlock;
    int watched;
    bool locked;
    // Text expected on a locked cell; it is not compared for an open one.
    const char* remaining;
  };
  const Row rows[] = {
      {"a locked song, one ad watched", "night-rail", 3, false, 0, false, 1, true, "x2"},
      {"an online song costing nothing", "free-roam", 3, true, 0, false, 0, false, ""},
      {"an online song counts its own cost", "free-roam", 3, true, 5, false, 1, true, "x4"},
      {"the catalogue's unlock mark without a stored unlock", "duong-ve", 3, false, 0, true, 0, true, "x0"},
      {"more watched than the cost asks for now", "brass-step", 2, false, 0, false, 3, true, "x0"},
      {"nothing to watch: everything open", "brass-step", 0, false, 0, false, 0, false, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    game::GameConfig::adsToUnlockSong = r.adsToUnlock;
    // GetSong returns the shared song object that the list shows as well, so the changes below
    // reach the cell after the reload.
    game::SongPtr song = level_->GetSong(r.id);
    ASSERT_NE(song, nullptr);
    song->IsOnline = r.online;
    song->costAds = r.costAds;
    song->unlock = r.catalogueUnlock;
    ProgressPrefs::SetAdsWatchedForSong(GameMode::FreePlay, r.id, r.watched);
    list_->loadListSong(ListSongController::ALL_SONGS, false);
    SongUI& cell = CellOf(r.id);
    EXPECT_EQ(cell.songID, r.id);
    EXPECT_EQ(Shown(cell.unlockButton), r.locked);
    EXPECT_EQ(Shown(cell.iconLock), r.locked);
    EXPECT_EQ(Shown(cell.unlockGroup), !r.locked);
    // An online song ignores the general setting: with a cost of 0 it is open even though other
    // songs need 3 ads.
    EXPECT_EQ(cell.totalNumAdsToUnlock, r.online ? r.costAds : r.adsToUnlock);
    if (r.locked) {
      EXPECT_EQ(TextOf(cell.numAdsRemainText), r.remaining);
    }
    // The song outlives the row and "free-roam" appears in two of them, so its marks are put back.
    song->IsOnline = false;
    song->costAds = 0;
    song->unlock = false;
  }
}

TEST_F(FreePlayTest, CellsShowTheStarsAndTheFavouriteOfTheListsMode) {
  // Stars are read from the preferences when the cells are filled, hence the reload after this.
  prefs_.SetInt("high_score_star_first-light", 2);
  list_->loadListSong(ListSongController::ALL_SONGS, false);
  struct Row {
    const char* id;
    int stars;
    bool liked;
  };
  for (const Row& r : {Row{"first-light", 2, false}, Row{"duong-xa", 0, true}}) {
    SCOPED_TRACE(r.id);
    SongUI& cell = CellOf(r.id);
    // ASSERT guards the loop below, which reads exactly three stars.
    ASSERT_EQ(cell.Stars.size(), 3u);
    // Stars fill from the left: with 2 earned, stars 0 and 1 show and star 2 does not.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(cell.Stars[static_cast<std::size_t>(i)]), i < r.stars) << "star " << i;
    ASSERT_NE(cell.favoriteStar.get(), nullptr);
    EXPECT_EQ(cell.favoriteStar->active, r.liked);
  }
}

// A query that extends the last one filters the last result, and a shorter one goes through all
// songs again. Renaming a song between two searches shows which way was taken.
TEST_F(FreePlayTest, SearchFoldsAccentsAndNarrowsOnlyWhileTheQueryGrows) {
  engine::ui::InputField& field = *list_->searchInputField.get();
  // Names first, then singers, each song once, whatever the case and the accents.
  for (const char* query : {"duong", "DUONG", "Đường"}) {
    SCOPED_TRACE(query);
    list_->onToggleSearchBySongName();
    field.SetText(query);
    EXPECT_EQ(ShownIds(), (Ids{"duong-xa", "duong-ve", "brass-step"}));
    // The query is remembered in its folded form, so the three spellings count as the same search.
    EXPECT_EQ(list_->lastSearchText, "duong");
  }

  // The cache: "ab" searches what "a" found; a shorter query searches everything again. A
  // song renamed after the first search shows that (it is not in the cached result).
  field.SetText("");
  // Emptied by hand so that "n" starts from no earlier query.
  list_->lastSearchText.clear();
  field.SetText("n");
  const Ids withN = ShownIds();
  EXPECT_EQ(std::find(withN.begin(), withN.end(), "first-light"), withN.end()) << "\"First Light\" by Vela has no n";
  game::SongPtr light = level_->GetSong("first-light");
  // The new name matches both "n" and "ne", so only the cached result can keep the song out of the
  // next search. The id and songName stay as they were.
  light->songNameUnicode = "Neon Light";
  field.SetText("ne");
  Ids narrowed = ShownIds();
  EXPECT_EQ(std::find(narrowed.begin(), narrowed.end(), "first-light"), narrowed.end()) << "narrowed from the cache";
  field.SetText("n");
  const Ids again = ShownIds();
  // Found by songNameUnicode, since songName is still "First Light".
  EXPECT_NE(std::find(again.begin(), again.end(), "first-light"), again.end()) << "a shorter query searches all";
  EXPECT_EQ(list_->currentTab, ListSongController::ALL_SONGS) << "a search keeps the tab";

  // Nothing found: the label shows; an empty text reloads the tab.
  field.SetText("zzz");
  EXPECT_TRUE(ShownIds().empty());
  EXPECT_TRUE(Shown(list_->informText));
  field.SetText("");
  // Comparing ids works despite the rename, which changed only the shown name.
  EXPECT_EQ(ShownIds(), kListed);
  EXPECT_FALSE(Shown(list_->informText));
}

// reloadData normally returns to the remembered place: 2 + 1 = 3. The stored flag overrides that
// once, sends the list to 0 and is then removed.
TEST_F(FreePlayTest, NewlyAddedSongsSendTheListToTheTopOnce) {
  list_->lastStartIndex = 2;
  list_->reloadData();
  EXPECT_EQ(list_->jumpedTo(), 3) << "a reload comes back one entry past the remembered one";

  prefs_.SetInt(ListSongController::kRecentAddNewSongsKey, 1);
  list_->reloadData();
  EXPECT_EQ(list_->jumpedTo(), 0);
  EXPECT_TRUE(Toasted(ListSongController::kNewSongsToast));
  EXPECT_FALSE(prefs_.HasKey(ListSongController::kRecentAddNewSongsKey)) << "the flag is used up";

  // On another tab the flag is dropped without the toast.
  Step(200);
  // The reload above used up the flag, so it is set again. The 200 frames before this let the
  // first toast go; otherwise Toasted would still find it.
  prefs_.SetInt(ListSongController::kRecentAddNewSongsKey, 1);
  list_->loadListSong(ListSongController::NEWS_SONGS, true);
  EXPECT_FALSE(Toasted(ListSongController::kNewSongsToast));
  EXPECT_FALSE(prefs_.HasKey(ListSongController::kRecentAddNewSongsKey));
}

TEST_F(FreePlayTest, FavouritesSurviveARestartOfTheScreen) {
  list_->loadListSong(ListSongController::ALL_SONGS, false);
  // CellOf scrolls the song's cell into view first, as the view only has cells for the entries
  // near it.
  CellOf("night-rail").toggleLikeSong();
  CellOf("duong-xa").toggleLikeSong();  // no longer a favourite
  // From here list_ is the new screen's list, so the favourites can only have come from the
  // preferences.
  OpenList();
  list_->loadListSong(ListSongController::FAVOURITE_SONGS, true);
  EXPECT_EQ(ShownIds(), (Ids{"night-rail"}));
  EXPECT_TRUE(CellOf("night-rail").favoriteStar->active);
}

// A second, bare list runs without a level, so the code has to cope with both the missing
// catalogue and its own unset scroller and search box.
TEST_F(FreePlayTest, ListWithoutCatalogueOrSongsStaysEmpty) {
  // Kept so that the level can be put back at the end for the screen that is still open.
  const engine::Handle<game::LevelController> level = game::LevelController::ins;
  game::LevelController::ins = nullptr;
  auto& bare = scene().Create("Bare").AddComponent<ListSongController>();
  // Created before Begin so that messages logged from there on are caught.
  testsupport::LogCapture logs;
  bare.Begin();
  bare.unlockAllSong();
  EXPECT_TRUE(logs.Contains("Song Data is null"));
  // Covers the known tabs as well as the numbers 0, 3 and 7, which stand for no tab.
  for (int tab = 0; tab <= 7; ++tab) {
    bare.loadListSong(tab, true);
    EXPECT_EQ(bare.GetNumberOfCells(View()), 0) << "tab " << tab;
  }
  EXPECT_EQ(bare.getSongByID("first-light"), nullptr);
  EXPECT_EQ(bare.GetSongIndex("first-light"), -1);
  game::LevelController::ins = level;
}

// The lookups use the level's full list and not the entries shown: "far-shore" is found at 7
// although the week cap hides it. Both ends stop without wrapping round, so the first song has no
// previous one and the last no next one. An unknown id gives null twice and -1.
TEST_F(FreePlayTest, LookupsWalkTheLevelList) {
  struct Row {
    const char* id;
    const char* next;
    const char* previous;
    int index;
  };
  const Row rows[] = {{"first-light", "duong-xa", "", 0}, {"far-shore", "", "pack-song", 7}, {"nope", "", "", -1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    const game::SongPtr next = list_->getNextSong(r.id), previous = list_->getPreviousSong(r.id);
    // A missing neighbour is null and is compared as "".
    EXPECT_EQ(next ? next->id : "", r.next);
    EXPECT_EQ(previous ? previous->id : "", r.previous);
    EXPECT_EQ(list_->GetSongIndex(r.id), r.index);
  }
  // With no ads to pay every song would be open in the list anyway, so a cost is set first.
  game::GameConfig::adsToUnlockSong = 1;
  list_->unlockAllSong();
  // The fixture's full list is checked, so songs hidden by the week cap must be unlocked too.
  for (const game::SongPtr& s : songs_) EXPECT_TRUE(ProgressPrefs::IsSongUnlocked(GameMode::FreePlay, s->id)) << s->id;
  EXPECT_EQ(list_->currentTab, ListSongController::ALL_SONGS);
}

}  // namespace
