// The song cells of the mode lists around the one unlock policy, on the lists as the game
// builds them (the two-player, bouncing-ball and second character-test lists, the free-play
// list for comparison) and on the first character test's cell made from its template: the
// lock data each cell shows from its own keys, the three-ad unlock, the test-mode shortcut of
// the cells that have it, a failed ad, favourites and best scores per mode, the per-character
// unlocks, and the character menu's scene controller.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "frame/loading/SceneLoading.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/SmallWidgets.h"
#include "frame/state/GameStatic.h"
#include "frame/ui/tabs/TabHeader.h"
#include "frame/views/characters/CharacterConfig.h"
#include "menus/freeplay/FreePlayFixture.h"
#include "modes/action/ball/songs/GlimberSongUI.h"
#include "modes/action/chartest/CharacterTestSongUI.h"
#include "modes/action/shooting/songs/ShottingGameSongUI.h"
#include "modes/action/chartest/SelectCharacterController.h"
#include "modes/variants/twoplayer/TwoJamberSongList.h"
#include "modes/variants/twoplayer/screens/TwoJamberSongUIDetail.h"
#include "support/AdsFixture.h"
#include "support/LogCapture.h"

namespace {

using game::GameMode;
using game::ProgressPrefs;
using game::freeplay::SongKey;
using game::freeplay::SongUI;
using platform::AdKind;
namespace scenes = game::scenes;

// The tests edit songs_[0] and then look the cell up by this id, so the first song of the fixture
// has to be the one that carries it.
const std::string kSong = "first-light";
const std::string kTester = "tester";

/// One kind of cell: where it lives and the keys it must use.
struct CellKind {
  const char* name;
  std::string list;  // empty: the first character test's cell, made from its template
  SongKey key;       // its unlock and ad keys
  SongKey decoy;     // keys of another mode (or character) it must not read
  GameMode favorite;
  bool showsBestScore;
  GameMode scoreMode;
  // Not always the bare song id: shooting stores under shotting-first-light, and the first
  // character test under tester_first-light, so that a score belongs to one character.
  std::string scoreId;
  // True where test mode counts the ad inside the call to _viewAdsToUnlock, with no ad shown.
  bool testModeAtOnce;
  std::string adEvent;
  std::string playEvent;  // empty: playing opens the two-player panel
};

// Built once on first use and kept for the whole run, so references into the table stay valid.
// Each decoy is chosen so that a mix-up shows: the other mode lists use free play's keys, free
// play uses the two-player keys, and the first character test uses another character.
const std::vector<CellKind>& Kinds() {
  static const std::vector<CellKind> kinds = {
      {"free play", std::string(scenes::SCENE_LEVEL_SELECT), SongKey::Mode(GameMode::FreePlay),
       SongKey::Mode(GameMode::TwoJamber), GameMode::FreePlay, true, GameMode::FreePlay, kSong, true,
       "FreePlay:WatchAds:" + kSong, "FreePlay:PlaySong:" + kSong},
      {"two players", std::string(scenes::SCENE_LEVEL_SELECT_TWO_JAMBER), SongKey::Mode(GameMode::TwoJamber),
       SongKey::Mode(GameMode::FreePlay), GameMode::TwoJamber, false, GameMode::TwoJamber, kSong, true,
       "TwoJamberFreePlay:WatchAds:" + kSong, ""},
      {"bouncing ball", std::string(scenes::SCENE_LEVEL_SELECT_GLIMBER), SongKey::Mode(GameMode::GlimberFreePlay),
       SongKey::Mode(GameMode::FreePlay), GameMode::GlimberFreePlay, true, GameMode::GlimberFreePlay, kSong, true,
       "GlimberFreePlay:WatchAds:" + kSong, "GlimberFreePlay:PlaySong:" + kSong},
      {"shooting", std::string(scenes::SCENE_LEVEL_SELECT_SHOTTING_GAME), SongKey::Mode(GameMode::FreePlayShottingGame),
       SongKey::Mode(GameMode::FreePlay), GameMode::FreePlayShottingGame, true, GameMode::FreePlayShottingGame,
       "shotting-" + kSong, false, "ShottingGameFreePlay:WatchAds:" + kSong, "ShootingGameFreePlay:PlaySong:" + kSong},
      {"character test", "", SongKey::CharacterTest(kTester), SongKey::CharacterTest("other"), GameMode::FreePlay,
       true, GameMode::CharacterTest, kTester + "_" + kSong, false, "CharacterTest:WatchAds:" + kTester + ":" + kSong,
       "CharacterTestFreePlay:PlaySong:" + kSong},
      {"character test 2", std::string(scenes::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2),
       SongKey::Mode(GameMode::CharacterTestV2), SongKey::Mode(GameMode::FreePlay), GameMode::CharacterTestV2, true,
       GameMode::CharacterTestV2, kSong, false, "CharacterTestV2FreePlay:WatchAds:" + kSong,
       "CharacterTestV2FreePlay:PlaySong:" + kSong},
  };
  return kinds;
}

// An unknown name throws, so a misspelt kind fails its test rather than running with the wrong
// keys.
const CellKind& KindNamed(std::string_view name) {
  for (const CellKind& kind : Kinds())
    if (name == kind.name) return kind;
  throw std::invalid_argument(std::string(name));
}

// Adds the other modes' lists to the free-play fixture, so that one test body can run over each
// CellKind: write the keys, call Open, act on the cell, compare the store.
class ModeSongCellsTest : public freeplaytest::FreePlayTest {
 protected:
  ModeSongCellsTest() {
    engine::SceneManager& manager = eng().scenes();
    scenes::RegisterScene(manager, std::string(scenes::SCENE_LEVEL_SELECT_TWO_JAMBER), game::BuildTwoJamberSongList);
    scenes::RegisterScene(manager, std::string(scenes::SCENE_LEVEL_SELECT_GLIMBER), game::BuildGlimberSongList);
    scenes::RegisterScene(manager, std::string(scenes::SCENE_LEVEL_SELECT_SHOTTING_GAME), game::BuildShottingSongList);
    scenes::RegisterScene(manager, std::string(scenes::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2),
                          game::BuildCharacterTestSongListV2);
    game::RegisterCharacterTestSongCell(eng().templates());
    for (const game::SongPtr& s : songs_) s->hasVocal = true;  // the second character test lists vocal songs
  }

  /// The cell of kSong for `kind`, on its list opened afresh (or made from the template on
  /// the free-play list, handed `character` through the base cell).
  SongUI& Open(const CellKind& kind, const std::string& character = kTester) {
    // The scene is loaded again on each call, so a cell must find its state in the stored keys.
    // References from an earlier Open should not be used after this.
    eng().scenes().LoadScene(kind.list.empty() ? std::string(scenes::SCENE_LEVEL_SELECT) : kind.list);
    Step(3);
    list_ = world().FindObjectOfType<game::freeplay::ListSongController>();
    if (!kind.list.empty()) return CellOf(kSong);
    engine::GameObject* slot = eng().templates().Instantiate(game::CharacterTestSongUI::kCellTemplate);
    EXPECT_NE(slot, nullptr);
    SongUI* cell = slot ? slot->GetComponentInChildren<SongUI>() : nullptr;
    EXPECT_NE(cell, nullptr);
    game::CharacterData tested;
    tested.characterID = character;
    // The character is set before SetInfo, because the cell's keys are made from the character id
    // and the fill reads them.
    cell->SetCurrentCharacter(tested);
    cell->SetInfo("1", songs_[0], 0, 0, false, true, 0);
    return *cell;
  }

  /// Fills `cell` again with lock values a list of another mode could pass; a mode's cell
  /// shows its own.
  static void FillWithForeignLock(const CellKind& kind, SongUI& cell, const game::SongPtr& song) {
    // No case expects a total or a remainder of 7 or 9, so a cell that showed these arguments
    // would fail. A free-play cell is left as the list filled it.
    if (kind.key.mode != GameMode::FreePlay) cell.SetInfo("1", song, 0, 7, false, false, 9);
  }

  // The event count must have grown by exactly one, so playing twice fails as well as not playing.
  // For the two-player cell, which has no play event listed, timesBefore is ignored and the
  // visible panel is the proof.
  bool Played(const CellKind& kind, long timesBefore) {
    if (!kind.playEvent.empty()) return DesignEvents(kind.playEvent) == timesBefore + 1;
    const game::TwoJamberSongUIDetail* panel = game::TwoJamberSongUIDetail::ins.get();
    return panel && Shown(panel->container);
  }

  /// Nothing stored (but the rating asked, so no rating popup).
  void Fresh() {
    prefs_.DeleteAll();
    prefs_.SetInt("Rated", 1);
  }

  void AdsFill() {
    primary_.SetDefault(AdKind::Rewarded, platform::AdScript{});
    testsupport::FreshAdsManager([this](int n) { Step(n); });
  }
  bool Overlay() const {
    const game::SceneLoading* overlay = game::SceneLoading::Existing();
    return overlay && overlay->showing();
  }
};

// One state of the store and the song record, followed by what the cell must show for it. The
// remainder is the total less the watched ads and never below zero: 3 with 2 watched leaves 1, 3
// with 5 watched leaves 0.
struct LockCase {
  const char* name;
  int natusong;
  bool online;
  // The price of an online song, in place of the shared one: with 3 shared and 2 here the cell
  // asks for 2, and with 0 here the song is open.
  int costAds;
  // Does not open the song by itself: the cell stays locked but shows x0.
  bool catalogueUnlock;
  bool stored;
  int watched;
  bool unlocked;
  int total;
  // Compared only while the cell is locked, so the 3 beside a stored unlock is not checked.
  int remaining;
};

TEST_F(ModeSongCellsTest, EachCellShowsTheLockOfItsOwnKeys) {
  const LockCase cases[] = {
      {"nothing to watch", 0, false, 0, false, false, 0, true, 0, 0},
      {"three to watch", 3, false, 0, false, false, 0, false, 3, 3},
      {"two watched", 3, false, 0, false, false, 2, false, 3, 1},
      {"more watched than it costs", 3, false, 0, false, false, 5, false, 3, 0},
      {"stored unlocked", 3, false, 0, false, true, 0, true, 3, 3},
      {"online for free", 3, true, 0, false, false, 0, true, 0, 0},
      {"online at its own cost", 3, true, 2, false, false, 0, false, 2, 2},
      {"opened by the catalogue", 3, false, 0, true, false, 0, false, 3, 0},
  };
  for (const CellKind& kind : Kinds()) {
    for (const LockCase& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
      Fresh();
      game::GameConfig::adsToUnlockSong = c.natusong;
      const game::SongPtr& song = songs_[0];
      song->IsOnline = c.online;
      song->costAds = c.costAds;
      song->unlock = c.catalogueUnlock;
      // Another mode's keys say the opposite, so reading them shows.
      kind.decoy.SetAdsWatched(kSong, 1);
      // The decoy is unlocked exactly when the real key is not, so reading the wrong flag would
      // change the button wherever there is still something to pay.
      if (!c.stored) kind.decoy.SetUnlocked(kSong);
      if (c.stored) kind.key.SetUnlocked(kSong);
      if (c.watched) kind.key.SetAdsWatched(kSong, c.watched);

      SongUI& cell = Open(kind);
      FillWithForeignLock(kind, cell, song);
      EXPECT_EQ(Shown(cell.unlockButton), !c.unlocked);
      EXPECT_EQ(cell.totalNumAdsToUnlock, c.total);
      if (!c.unlocked) {
        EXPECT_EQ(TextOf(cell.numAdsRemainText), "x" + std::to_string(c.remaining));
      }
    }
  }
  songs_[0]->IsOnline = false;
  songs_[0]->costAds = 0;
  songs_[0]->unlock = false;
}

TEST_F(ModeSongCellsTest, ThreeAdsCountDownPlayEachTimeAndTheLastUnlocks) {
  game::GameConfig::adsToUnlockSong = 3;
  AdsFill();
  for (const CellKind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    Fresh();
    // Read after Fresh for each kind; the three ads together must raise it by one only, as a song
    // counts once.
    const int unlockedBefore = game::GameStatic::getTotalNumberSongUnlock();
    for (int ad = 0; ad < 3; ++ad) {
      SCOPED_TRACE("ad " + std::to_string(ad + 1));
      // A new cell for each ad: the count has to come back from the store, not from the cell that
      // asked for the last one.
      SongUI& cell = Open(kind);
      ASSERT_TRUE(Shown(cell.unlockButton));
      // Sampled right before the ad, since the events of earlier rounds stay in the count.
      const long plays = kind.playEvent.empty() ? 0 : DesignEvents(kind.playEvent);
      cell.viewAdsToUnlock();
      // Waits up to 300 frames and stops on the one where the count moves, so the checks below
      // look at the cell before any further frame runs.
      for (int i = 0; i < 300 && kind.key.AdsWatched(kSong) == ad; ++i) Step();
      ASSERT_EQ(kind.key.AdsWatched(kSong), ad + 1);
      // Of the three ads, the first leaves x2, the second x1, and the third stores the unlock and
      // shows the toast.
      const bool last = ad == 2;
      EXPECT_EQ(Shown(cell.unlockButton), !last);
      if (!last) {
        EXPECT_EQ(TextOf(cell.numAdsRemainText), "x" + std::to_string(2 - ad));
      }
      EXPECT_EQ(kind.key.IsUnlocked(kSong), last);
      EXPECT_EQ(Toasted(SongUI::kUnlockedToast), last);
      EXPECT_EQ(DesignEvents(kind.adEvent), ad + 1);
      EXPECT_TRUE(Played(kind, plays)) << "every watched ad plays once";
    }
    EXPECT_EQ(kind.decoy.AdsWatched(kSong), 0) << "no other mode's count is written";
    EXPECT_FALSE(kind.decoy.IsUnlocked(kSong));
    EXPECT_EQ(game::GameStatic::getTotalNumberSongUnlock(), unlockedBefore + 1);
    const auto lastUnlocked = game::GameStatic::getListLastSongsUnlock();
    EXPECT_NE(std::find(lastUnlocked.begin(), lastUnlocked.end(), kSong), lastUnlocked.end());
  }
}

TEST_F(ModeSongCellsTest, ASongShownWithNoAdsRemainingUnlocksAtTheNextAd) {
  struct Case {
    const char* name;
    bool catalogueUnlock;
    int watched;
  };
  // Both show x0 while still locked. In the first, the one ad makes a single view against a cost
  // of 3, so the unlock has to go by what remained, not by the views reaching the cost.
  const Case cases[] = {{"opened by the catalogue", true, 0}, {"a cost lowered below what was watched", false, 5}};
  game::GameConfig::adsToUnlockSong = 3;
  AdsFill();
  for (const CellKind& kind : Kinds()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
      Fresh();
      songs_[0]->unlock = c.catalogueUnlock;
      if (c.watched) kind.key.SetAdsWatched(kSong, c.watched);
      SongUI& cell = Open(kind);
      EXPECT_EQ(TextOf(cell.numAdsRemainText), "x0");
      cell.viewAdsToUnlock();
      for (int i = 0; i < 300 && kind.key.AdsWatched(kSong) == c.watched; ++i) Step();
      EXPECT_TRUE(kind.key.IsUnlocked(kSong));
      EXPECT_TRUE(Toasted(SongUI::kUnlockedToast));
    }
  }
  songs_[0]->unlock = false;
}

TEST_F(ModeSongCellsTest, TestModeCountsAtOnceOnlyWhereTheCellHasTheShortcut) {
  // At a cost of one the first ad is also the last, so a single call covers the whole unlock.
  game::GameConfig::adsToUnlockSong = 1;
  game::GameConfig::testMode = true;
  AdsFill();
  for (const CellKind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    Fresh();
    SongUI& cell = Open(kind);
    const int adsBefore = primary_.shows(AdKind::Rewarded);
    const long plays = kind.playEvent.empty() ? 0 : DesignEvents(kind.playEvent);
    cell._viewAdsToUnlock();
    if (kind.testModeAtOnce) {
      // No Step lies between the call and these checks: the shortcut must store the unlock before
      // it returns.
      EXPECT_TRUE(kind.key.IsUnlocked(kSong));
      EXPECT_EQ(primary_.shows(AdKind::Rewarded), adsBefore);
      EXPECT_FALSE(Played(kind, plays)) << "the last ad reloads the list instead";
      EXPECT_FALSE(Toasted(SongUI::kUnlockedToast));
      EXPECT_FALSE(Shown(CellOf(kSong).unlockButton)) << "the list is shown again, the song open";
    } else {
      for (int i = 0; i < 300 && kind.key.AdsWatched(kSong) == 0; ++i) Step();
      EXPECT_EQ(primary_.shows(AdKind::Rewarded), adsBefore + 1) << "an ad is asked for all the same";
      EXPECT_TRUE(kind.key.IsUnlocked(kSong));
      EXPECT_TRUE(Played(kind, plays));
    }
  }
}

TEST_F(ModeSongCellsTest, NoAdCountsNothingAndGivesTheListBack) {
  game::GameConfig::adsToUnlockSong = 2;
  testsupport::FreshAdsManager([this](int n) { Step(n); });  // every kind is scripted empty
  for (const CellKind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    Fresh();
    SongUI& cell = Open(kind);
    testsupport::LogCapture logs;
    cell.viewAdsToUnlock();
    Step(30);
    EXPECT_TRUE(logs.Contains(SongUI::kNoAdsLog));
    EXPECT_TRUE(Toasted(SongUI::kNoAdsToast));
    // A failed request must leave no trace: no counted view, no overlay over the list, no ad
    // event.
    EXPECT_EQ(kind.key.AdsWatched(kSong), 0);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(DesignEvents(kind.adEvent), 0);
  }
}

TEST_F(ModeSongCellsTest, FavouritesAndBestScoresAreKeptPerMode) {
  game::GameConfig::adsToUnlockSong = 0;
  for (const CellKind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    Fresh();
    ProgressPrefs::TrySetHighScore(kind.scoreMode, kind.scoreId, 4321);
    SongUI& cell = Open(kind);
    const game::HighScore* best = cell.highScore.get();
    ASSERT_NE(best, nullptr);
    // The HighScore object is expected in every cell; the two-player one keeps it inactive, and
    // its mode and id are then not compared.
    EXPECT_EQ(best->gameObject().activeSelf(), kind.showsBestScore);
    if (kind.showsBestScore) {
      EXPECT_EQ(best->gameMode, kind.scoreMode);
      EXPECT_EQ(best->id, kind.scoreId);
    }
    cell.toggleLikeSong();
    EXPECT_TRUE(ProgressPrefs::IsFavoriteSong(kind.favorite, kSong));
    // The kind's own favourites mode is skipped. Shooting's is not in this list, so for it all
    // four are checked.
    for (GameMode other : {GameMode::FreePlay, GameMode::TwoJamber, GameMode::GlimberFreePlay, GameMode::CharacterTestV2})
      if (other != kind.favorite) {
        EXPECT_FALSE(ProgressPrefs::IsFavoriteSong(other, kSong)) << static_cast<int>(other);
      }
  }
}

TEST_F(ModeSongCellsTest, ACharacterTestSongIsUnlockedPerCharacter) {
  game::GameConfig::adsToUnlockSong = 1;
  AdsFill();
  const CellKind& kind = KindNamed("character test");
  SongUI& cell = Open(kind);
  const game::TabHeader* star = cell.favoriteStar.get();
  ASSERT_NE(star, nullptr);
  EXPECT_FALSE(star->gameObject().activeSelf()) << "the star is hidden";
  cell.viewAdsToUnlock();
  for (int i = 0; i < 300 && !ProgressPrefs::IsCharacterTestSongUnlocked(kSong, kTester); ++i) Step();
  // Spells the stored key out in full, unlock_song_CharacterTest_tester_first-light, so that a
  // change of its format is caught; unlocks saved under the old name would no longer be found.
  EXPECT_EQ(prefs_.GetInt("unlock_song_CharacterTest_" + kTester + "_" + kSong, 0), 1);
  EXPECT_FALSE(Shown(Open(kind, kTester).unlockButton));
  EXPECT_TRUE(Shown(Open(kind, "other").unlockButton)) << "another character's song stays locked";
}

TEST_F(ModeSongCellsTest, ACellWithoutASongRecordStartsNothing) {
  for (const CellKind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    SongUI& cell = Open(kind);
    cell.song = nullptr;
    testsupport::LogCapture logs;
    cell.Play();
    EXPECT_TRUE(logs.Contains("undefined"));
    ASSERT_NE(game::SceneController::ins.get(), nullptr);
    EXPECT_FALSE(game::SceneController::ins->isChangingScene);
  }
}

TEST_F(ModeSongCellsTest, TheCharacterMenuSetsItsModeAndGoesBackToTheModeSelect) {
  const std::string menu = "CharacterMenuUnderTest";
  scenes::RegisterScene(eng().scenes(), menu, [](engine::Scene& scene) {
    scenes::BuildSceneBase<game::SelectCharacterController>(scene);
  });
  // Starts from event mode, so that the CharacterTest mode seen below has to come from the menu's
  // controller.
  level_->EnterEventMode();
  // The overlay is switched on beforehand, so that finding it gone after the 60 steps shows it was
  // taken down once the menu had loaded.
  if (game::SceneLoading* overlay = game::SceneLoading::Instance()) overlay->StartLoading();
  eng().scenes().LoadScene(menu);
  Step(3);
  EXPECT_EQ(level_->gameMode, GameMode::CharacterTest);
  Step(60);
  EXPECT_FALSE(Overlay());
  auto* controller = world().FindObjectOfType<game::SelectCharacterController>();
  ASSERT_NE(controller, nullptr);
  controller->OnBackButtonClick();
  // The mode and event id change within the click itself; the scene needs frames to follow, so it
  // is waited for, up to 240 of them.
  EXPECT_EQ(level_->gameMode, GameMode::StoryMode);
  EXPECT_TRUE(level_->eventId.empty());
  for (int i = 0; i < 240 && Active() != scenes::SCENE_MODE_SELECT; ++i) Step();
  EXPECT_EQ(Active(), scenes::SCENE_MODE_SELECT);
}

}  // namespace
