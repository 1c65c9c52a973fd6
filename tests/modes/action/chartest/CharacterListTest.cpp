// The character-test menu's list and detail panel: the starter unlocks of "UNLOCKCID", the grid
// built once with each entry's lock state, the ad unlock (watched, failed, skipped, late), the
// detail panel's cells (set-up arguments, order, kept for the same character, skipped songs)
// and the scene itself in place of the placeholder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ScreenArt.h"
#include "frame/state/GameStatic.h"
#include "frame/ui/popups/PopupFixture.h"
#include "frame/views/GameClock.h"
#include "frame/views/LevelController.h"
#include "menus/freeplay/SongCells.h"
#include "modes/action/chartest/CharacterDetailUI.h"
#include "modes/action/chartest/CharacterList.h"
#include "modes/action/chartest/CharacterSelectScreen.h"
#include "modes/action/chartest/CharacterTestSongUI.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/AdsFixture.h"
#include "support/LogCapture.h"

namespace {

using game::CharacterData;
using game::CharacterItemUI;
using game::CharacterSongCell;
using game::ProgressPrefs;
using platform::AdKind;
using platform::AdScript;
using platform::AdShowEnd;

// Builds the list, its entries and the detail panel from bare objects, then drives them over
// in-memory preferences and a scripted ad network. A test sets the character list, the static game
// settings or an ad script, has the fixture start the list, and reads back preference keys, active
// flags, toasts or song cells. Starting the list runs the starter unlocks but leaves the grid
// empty until LoadListCharacter, so settings must be in place first and entries can be fetched
// only afterwards. Tests of the id splitting and of the shipped list need no fixture.
class Level final : public game::LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 1; }
};

// The order of `songs` matters: the first one is unlocked together with the character, and the
// detail panel lists them in this order.
CharacterData Character(const std::string& id, std::vector<std::string> songs) {
  CharacterData c;
  c.characterID = id;
  c.songIds = std::move(songs);
  return c;
}

// With the defaults the song is offline, has no ad cost of its own and no catalogue unlock, so its
// price comes from GameConfig::adsToUnlockSong.
game::SongPtr Song(const std::string& id, bool online = false, int costAds = 0, bool unlock = false) {
  auto s = std::make_shared<game::Song>();
  s->id = id;
  s->songName = "Song " + id;
  s->IsOnline = online;
  s->costAds = costAds;
  s->unlock = unlock;
  return s;
}

class CharacterListTest : public testsupport::PopupTest {
 protected:
  CharacterListTest() : primary_(eng(), "primary"), nets_{&primary_, nullptr}, installNets_(nets_), installAnalytics_(recorder_) {
    game::GameClock::ResetDebugTime();
    // The other two ad kinds get no fill, which leaves the rewarded ad as the one a test scripts.
    for (AdKind k : {AdKind::RewardedInterstitial, AdKind::Interstitial}) primary_.SetDefault(k, AdScript{.fill = false});
    // The member initialisers below have already saved the old value when this body runs, so the
    // destructor can put it back.
    game::GameConfig::adsToUnlockSong = 2;
    level = &scene().Create("Level").AddComponent<Level>();
    game::LevelController::ins = level;
    for (const char* id : {"s1", "s2", "s3"}) level->songDataCharacterTest.listSong.push_back(Song(id));
    // "b" starts with s2 while the catalogue starts with s1, so a test can tell a character's
    // first song from the catalogue's first. "lonely" covers a character without songs.
    config.characterData = {Character("a", {"s1", "s2"}), Character("b", {"s2", "s3", "s1"}), Character("c", {"s3"}),
                            Character("lonely", {})};
  }
  // These settings are static and outlive the fixture; without the restore a later test would
  // start with this one's values.
  ~CharacterListTest() override {
    game::GameConfig::defaultUnlockedCharacters = savedIds_;
    game::GameConfig::adsToUnlockSong = savedAds_;
  }

  // Starter unlocks are done only when a GameStatic exists, so call this before MakeList in a test
  // that expects them.
  void WithGlobalState() { scene().Create("GameStatic").AddComponent<game::GameStatic>(); }

  /// The list over `config`, started (its starter unlocks done), its entries bare objects with
  /// a lock and a detail button; the detail panel with real song cells.
  game::ListCharacterController& MakeList() {
    // Relies on the base fixture having made "Canvas"; the result of Find is dereferenced at once.
    engine::GameObject& canvas = *scene().Find("Canvas");
    engine::GameObject& root = scene().Create("List", &canvas);
    auto& list = root.AddComponent<game::ListCharacterController>();
    list.characterConfig = config;
    list.container = &scene().Create("Grid", &root);
    // An entry has just the two objects whose visibility the tests read. The lambda captures the
    // fixture to reach its scene, so the list must not outlive the test.
    list.itemTemplate = [this](engine::GameObject& parent) -> CharacterItemUI& {
      engine::GameObject& o = scene().Create("Entry", &parent);
      auto& item = o.AddComponent<CharacterItemUI>();
      item.iconLock = &scene().Create("Lock", &o);
      item.btnDetail = &scene().Create("Detail", &o);
      return item;
    };
    auto& detail = root.AddComponent<game::CharacterDetailUI>();
    detail.container = &scene().Create("Panel", &canvas);
    detail.listSongContainer = &scene().Create("Songs", detail.container.get());
    // The cast relies on MakeSongCell handing back the component that the inner factory adds,
    // which is a CharacterTestSongUI.
    detail.songUITemplate = [](engine::GameObject& parent) -> game::CharacterTestSongUI& {
      return static_cast<game::CharacterTestSongUI&>(
          game::freeplay::MakeSongCell(parent, game::screens::ScreenArt::Load(), [](engine::GameObject& slot) -> game::freeplay::SongUI& {
            return slot.AddComponent<game::CharacterTestSongUI>();
          }));
    };
    // Hidden from the start, so a panel found active later was shown by ShowCharacterDetail.
    detail.container->SetActive(false);
    // This step starts the list and with it the starter unlocks. Changes to `config` or to the
    // default ids after this point come too late for them.
    Step(1);
    return list;
  }

  // Needs LoadListCharacter to have run: at() throws for an index past the built entries.
  CharacterItemUI& Item(game::ListCharacterController& list, size_t i) { return *list.items().at(i).get(); }
  // Reads the object's own flag, whatever the state of its parents.
  static bool Shown(const engine::Handle<engine::GameObject>& o) { return o.get()->activeSelf(); }
  // Tells whether the key exists, not what it holds, so a stored 0 would count as written.
  bool Wrote(const std::string& key) const { return prefs.HasKey(key); }

  // Members are built in this order and destroyed in reverse: the store before its installation,
  // the network before the set that points to it, the set before its installation. Reordering them
  // would leave an installation referring to an object that is already gone.
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  platform::ScriptedAdNetwork primary_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
  platform::AnalyticsRecorder recorder_;
  platform::AnalyticsInstallation installAnalytics_;
  Level* level = nullptr;
  game::CharacterConfig config;

 private:
  // Initialised before the constructor body changes the settings, so these hold the values from
  // before the test.
  std::string savedIds_ = game::GameConfig::defaultUnlockedCharacters;
  int savedAds_ = game::GameConfig::adsToUnlockSong;
};

// Trimming comes before the empty check: in ",, ," the third piece is a single space, which trims
// to nothing and is dropped like the others. Tabs and line ends count as blanks too.
TEST(CharacterListIds, UnlockTextIsSplitTrimmedAndEmptyEntriesDropped) {
  struct Case {
    const char* text;
    std::vector<std::string> ids;
  } cases[] = {
      {"a,b,c", {"a", "b", "c"}}, {" a , b", {"a", "b"}}, {"", {}}, {",, ,", {}}, {"a,,b,", {"a", "b"}}, {"\ta\n", {"a"}},
  };
  for (const Case& c : cases) EXPECT_EQ(game::SplitCharacterIds(c.text), c.ids) << '"' << c.text << '"';
}

// The code's starters are characters of the shipped list, each with a starter song.
TEST(CharacterListIds, TheDefaultStartersAreInTheShippedList) {
  const char* env = std::getenv("TEMPO_CLASH_ASSETS");
  // A variable that is set but empty counts as unset and falls back to the generated assets
  // folder.
  const std::filesystem::path assets = env && *env ? env : engine::GeneratedAssetsDir();
  // A build without generated content skips the test instead of failing it.
  if (!std::filesystem::exists(assets / "Data" / "CharacterConfig.json")) GTEST_SKIP() << "generated content not built";
  const game::CharacterConfig shipped = game::CharacterConfig::Load(assets);
  const std::vector<std::string> starters = game::SplitCharacterIds(game::GameConfig::defaultUnlockedCharacters);
  EXPECT_EQ(starters.size(), 3u);
  for (const std::string& id : starters) {
    const auto found = std::find_if(shipped.characterData.begin(), shipped.characterData.end(),
                                    [&id](const CharacterData& c) { return c.characterID == id; });
    // Has to be an ASSERT, since the next check dereferences `found`.
    ASSERT_NE(found, shipped.characterData.end()) << id;
    EXPECT_FALSE(found->songIds.empty()) << id;
  }
}

// Each row makes its own list and takes it down again. The preferences are then checked for every
// character in the config, so an unwanted unlock shows up as well as a missing one.
TEST_F(CharacterListTest, StarterUnlocksFollowTheRemoteTextAndNeedTheGlobalState) {
  struct Case {
    const char* name;
    const char* text;
    bool globalState;
    std::vector<std::string> unlocked;
  } cases[] = {
      {"all in the config", "a,b,c", true, {"a", "b", "c"}},
      {"unknown id ignored", "a,zz", true, {"a"}},
      {"empty", "", true, {}},
      {"trimmed", " a , b", true, {"a", "b"}},
      {"no global state", "a,b,c", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Unlocks written by the row before would otherwise pass for this row's.
    prefs.DeleteAll();
    game::GameConfig::defaultUnlockedCharacters = c.text;
    if (c.globalState) WithGlobalState();
    game::ListCharacterController& list = MakeList();
    for (const CharacterData& character : config.characterData) {
      const bool expected = std::count(c.unlocked.begin(), c.unlocked.end(), character.characterID) > 0;
      EXPECT_EQ(ProgressPrefs::IsCharacterUnlocked(character.characterID), expected) << character.characterID;
      // A character without songs has no songIds[0] to look at.
      if (character.songIds.empty()) continue;
      EXPECT_EQ(Wrote("unlock_song_CharacterTest_" + character.characterID + "_" + character.songIds[0]), expected)
          << character.characterID;
      // Only the first song of a character.
      for (size_t s = 1; s < character.songIds.size(); ++s)
        EXPECT_FALSE(Wrote("unlock_song_CharacterTest_" + character.characterID + "_" + character.songIds[s]));
    }
    world().Destroy(&list.gameObject());
    // The last row expects no global state, so the GameStatic of the row before must be gone by
    // then.
    if (game::GameStatic* global = game::GameStatic::ins.get()) world().Destroy(&global->gameObject());
    Step(1);
  }
}

TEST_F(CharacterListTest, AStarterWithoutSongsIsUnlockedAlone) {
  WithGlobalState();
  game::GameConfig::defaultUnlockedCharacters = "lonely";
  // Set up before MakeList because the message is logged during the step inside it.
  testsupport::LogCapture log;
  MakeList();
  EXPECT_TRUE(ProgressPrefs::IsCharacterUnlocked("lonely"));
  EXPECT_TRUE(log.Contains("'lonely' has no songs"));
}

// The two loads in a row check that the second adds nothing. The container's children are counted,
// not the list's own entries, so duplicate objects would be noticed.
TEST_F(CharacterListTest, GridIsBuiltOnceWithLocksForLockedCharacters) {
  WithGlobalState();
  game::GameConfig::defaultUnlockedCharacters = "b";
  game::ListCharacterController& list = MakeList();
  list.LoadListCharacter();
  list.LoadListCharacter();
  ASSERT_EQ(list.container->children().size(), config.characterData.size());
  for (size_t i = 0; i < config.characterData.size(); ++i) {
    CharacterItemUI& item = Item(list, i);
    const bool unlocked = item.data.characterID == "b";
    EXPECT_EQ(item.id, static_cast<int>(i));
    EXPECT_EQ(Shown(item.iconLock), !unlocked) << item.data.characterID;
    EXPECT_EQ(Shown(item.btnDetail), unlocked) << item.data.characterID;
  }
}

// MakeList has already started the list here, yet IsBuilt is still false at the end: the grid is
// made by LoadListCharacter, not by the start.
TEST_F(CharacterListTest, AMissingContainerBuildsNothingAndSaysSo) {
  game::ListCharacterController& list = MakeList();
  list.container = nullptr;
  testsupport::LogCapture log;
  list.LoadListCharacter();
  EXPECT_FALSE(list.IsBuilt());
  EXPECT_TRUE(log.Contains("no container"));
}

TEST_F(CharacterListTest, RewardedAdUnlocksTheCharacterWithItsFirstSong) {
  struct Case {
    const char* name;
    AdScript script;
    bool unlocked;
  } cases[] = {
      {"watched", AdScript{.outcome = AdShowEnd::Completed}, true},
      {"no ad", AdScript{.fill = false}, false},
      {"show fails", AdScript{.showFails = true}, false},
      {"skipped", AdScript{.outcome = AdShowEnd::Skipped}, false},
  };
  // No GameStatic is made, so no starter is unlocked and "b" begins locked.
  game::ListCharacterController& list = MakeList();
  list.LoadListCharacter();
  CharacterItemUI& item = Item(list, 1);  // "b": s2 first
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs.DeleteAll();
    // The entry is reused for all rows. SetInfo makes it read its lock state again from the
    // cleared preferences; after the "watched" row the lock would otherwise still be hidden.
    item.SetInfo(item.id, item.data);
    ASSERT_TRUE(Shown(item.iconLock));
    // The helper gets a way to advance frames because the network works over several steps.
    testsupport::ScriptNextRewarded(primary_, c.script, [this](int n) { Step(n); });
    item.UnlockCharacter();
    // Gives the ad time to run and its outcome time to reach the entry.
    Step(12);
    EXPECT_EQ(Wrote("unlock_char_b"), c.unlocked);
    EXPECT_EQ(Wrote("unlock_song_CharacterTest_b_s2"), c.unlocked);
    EXPECT_FALSE(Wrote("unlock_song_CharacterTest_b_s3"));
    EXPECT_EQ(Shown(item.iconLock), !c.unlocked);
    EXPECT_EQ(Shown(item.btnDetail), c.unlocked);
    const auto toasts = ToastTexts();
    // Each way of failing shows the toast exactly once, and a completed ad shows none.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), CharacterItemUI::kUnlockFailedToast), c.unlocked ? 0 : 1);
    Step(200);  // the toasts rise away
  }
}

TEST_F(CharacterListTest, AnAdOutcomeAfterTheEntryIsGoneDoesNothing) {
  // Both outcomes are needed: a late completion could write the unlock, a late skip could raise
  // the failure toast.
  for (AdShowEnd end : {AdShowEnd::Completed, AdShowEnd::Skipped}) {
    prefs.DeleteAll();
    game::ListCharacterController& list = MakeList();
    list.LoadListCharacter();
    // Eight frames keep the ad open while the list is destroyed below; the 20 steps after that
    // outlast it, so the outcome arrives with the entry gone.
    testsupport::ScriptNextRewarded(primary_, AdScript{.outcome = end, .showFrames = 8}, [this](int n) { Step(n); });
    Item(list, 0).UnlockCharacter();
    world().Destroy(&list.gameObject());
    Step(20);
    EXPECT_FALSE(Wrote("unlock_char_a"));
    EXPECT_TRUE(ToastTexts().empty());
  }
}

TEST_F(CharacterListTest, DetailStoresTheCurrentCharacterAndListsItsSongsInOrder) {
  game::ListCharacterController& list = MakeList();
  list.LoadListCharacter();
  Item(list, 1).ShowCharacterDetail();
  EXPECT_EQ(level->currentCharacterIndex, 1);
  game::CharacterDetailUI& detail = *game::CharacterDetailUI::ins.get();
  EXPECT_TRUE(detail.container->activeSelf());
  EXPECT_EQ(detail.charId, 1);
  ASSERT_EQ(detail.cells().size(), 3u);
  // The order of "b" itself, which differs from the catalogue's s1, s2, s3.
  const char* order[] = {"s2", "s3", "s1"};
  for (size_t i = 0; i < 3; ++i) {
    const game::CharacterTestSongUI& cell = *detail.cells()[i].get();
    EXPECT_EQ(cell.songID, order[i]);
    EXPECT_EQ(cell.character.characterID, "b");
    // The label counts from 1 while the cells count from 0.
    EXPECT_EQ(cell.indexTxt->text(), std::to_string(i + 1));
  }
}

TEST_F(CharacterListTest, SameCharacterKeepsItsCellsAnotherRebuildsThem) {
  game::ListCharacterController& list = MakeList();
  list.LoadListCharacter();
  game::CharacterDetailUI& detail = *game::CharacterDetailUI::ins.get();
  Item(list, 0).ShowCharacterDetail();
  // A copy of the handles, not a reference, so the old cells can still be asked whether they are
  // alive after the panel has replaced its own list.
  const auto first = detail.cells();
  detail.Hide();
  EXPECT_FALSE(detail.container->activeSelf());
  Item(list, 0).ShowCharacterDetail();
  Step(1);
  EXPECT_TRUE(detail.container->activeSelf());
  ASSERT_EQ(detail.cells().size(), first.size());
  // Compares the objects themselves; an equal number of rebuilt cells would not pass.
  for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(first[i].alive() && first[i].get() == detail.cells()[i].get());
  Item(list, 2).ShowCharacterDetail();
  Step(1);
  for (const auto& old : first) EXPECT_FALSE(old.alive());
  // "c" has one song, so a second child would be a cell left over from "a".
  EXPECT_EQ(detail.listSongContainer->children().size(), 1u);
}

TEST_F(CharacterListTest, UnknownSongsAreSkippedAndNoSongsGiveAnEmptyPanel) {
  // Replaced before MakeList, which hands `config` to the list.
  config.characterData = {Character("a", {"s1", "gone", "s3"}), Character("lonely", {})};
  game::ListCharacterController& list = MakeList();
  list.LoadListCharacter();
  game::CharacterDetailUI& detail = *game::CharacterDetailUI::ins.get();
  {
    testsupport::LogCapture log;
    Item(list, 0).ShowCharacterDetail();
    EXPECT_TRUE(log.Contains("'gone'"));
  }
  ASSERT_EQ(detail.cells().size(), 2u);
  // Labels number the cells that are shown: "s3" is third in the character's list but gets "2"
  // because "gone" has no cell.
  EXPECT_EQ(detail.cells()[1]->indexTxt->text(), "2");
  Item(list, 1).ShowCharacterDetail();
  EXPECT_TRUE(detail.cells().empty());
  EXPECT_TRUE(detail.container->activeSelf());
}

// An online song costs its own costAds: 3 less 1 watched leaves 2. An offline one costs
// adsToUnlockSong: 2 less 3 watched is clamped to 0, and the song still stays locked, because only
// the unlock key or a cost of 0 opens it. A catalogue unlock reports 0 remaining with nothing
// watched and also waits for the key.
TEST_F(CharacterListTest, CellArgumentsFollowTheSongAndTheCharactersUnlocks) {
  struct Case {
    const char* name;
    game::SongPtr song;
    int natuSong, watched;
    bool unlockedByKey;
    CharacterSongCell expected;
  } cases[] = {
      {"online, free", Song("x", true, 0), 2, 0, false, {.unlocked = true, .cost = 0, .remaining = 0}},
      {"online, 3 ads, 1 watched", Song("x", true, 3), 2, 1, false, {.unlocked = false, .cost = 3, .remaining = 2}},
      {"online, 3 ads, unlocked by key", Song("x", true, 3), 2, 1, true, {.unlocked = true, .cost = 3, .remaining = 2}},
      {"offline, locking off", Song("x"), 0, 0, false, {.unlocked = true, .cost = 0, .remaining = 0}},
      {"offline, 3 watched (clamped)", Song("x"), 2, 3, false, {.unlocked = false, .cost = 2, .remaining = 0}},
      {"offline, 1 watched", Song("x"), 2, 1, false, {.unlocked = false, .cost = 2, .remaining = 1}},
      {"catalogue unlock", Song("x", false, 0, true), 2, 0, false, {.unlocked = false, .cost = 2, .remaining = 0}},
      {"catalogue unlock, by key", Song("x", false, 0, true), 2, 0, true, {.unlocked = true, .cost = 2, .remaining = 0}},
  };
  for (const Case& c : cases) {
    prefs.DeleteAll();
    game::GameConfig::adsToUnlockSong = c.natuSong;
    ProgressPrefs::SetCharacterTestAdsWatched("x", "hero", c.watched);
    ProgressPrefs::SetCharacterTestAdsWatched("x", "other", 9);  // another character's ads do not count
    if (c.unlockedByKey) ProgressPrefs::SetCharacterTestSongUnlocked("x", "hero", 1);
    // Another character's unlock of the same song must not open it for "hero".
    ProgressPrefs::SetCharacterTestSongUnlocked("x", "other", 1);
    EXPECT_EQ(game::CharacterSongCellFor(*c.song, "hero"), c.expected) << c.name;
  }
  prefs.DeleteAll();
  // The star key holds the song id alone, so the stars are not kept per character.
  prefs.SetInt("high_score_star_x", 3);
  EXPECT_EQ(game::CharacterSongCellFor(*Song("x"), "hero").stars, 3);
}

TEST_F(CharacterListTest, TheSceneReplacesThePlaceholderAndShowsTheGrid) {
  WithGlobalState();
  engine::SceneManager& scenes = eng().scenes();
  // Registered ahead of the placeholders; the check for zero PlaceholderScreen objects shows that
  // their registration leaves this scene in place.
  game::scenes::RegisterScene(scenes, std::string(game::scenes::SCENE_LEVEL_SELECT_CHARACTER_TEST),
                              game::BuildCharacterSelectScene);
  game::scenes::RegisterPlaceholderScenes(scenes);
  scenes.LoadScene(std::string(game::scenes::SCENE_LEVEL_SELECT_CHARACTER_TEST));
  Step(3);
  EXPECT_EQ(world().FindObjectsOfType<game::scenes::PlaceholderScreen>().size(), 0u);
  game::ListCharacterController* list = game::ListCharacterController::ins.get();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->IsBuilt());
  // The scene loads its own character list, so the count is taken from the controller and not from
  // the fixture's `config`.
  EXPECT_EQ(list->items().size(), list->characterConfig.characterData.size());
  ASSERT_NE(game::CharacterDetailUI::ins.get(), nullptr);
  EXPECT_FALSE(game::CharacterDetailUI::ins->container->activeSelf());
}

}  // namespace
