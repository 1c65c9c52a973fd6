// A song cell's buttons on the real free-play screen: the play gate (network check, the
// chosen difficulty, side and mode, the song event, one entry for two taps, a failing pack), the
// ad unlock (the three-ad sequence, test mode, no ad, a pack that fails first), a cell with no
// song, and the disc pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/skins/SelectGameNoteDirection.h"
#include "frame/loading/SceneLoading.h"
#include "frame/net/NetworkConnectionStatus.h"
#include "frame/screens/SelectMode.h"
#include "frame/state/GameStatic.h"
#include "frame/ui/tabs/TabHeader.h"
#include "frame/views/characters/Pickers.h"
#include "menus/freeplay/SongDiscAvatar.h"
#include "support/AdsFixture.h"
#include "support/LogCapture.h"
#include "FreePlayFixture.h"

namespace {

using freeplaytest::FreePlayTest;
using game::DifficultMode;
using game::GameMode;
using game::ProgressPrefs;
using game::freeplay::ListSongController;
using game::freeplay::SongUI;
using platform::AdKind;

// The ad test waits for this scene after each counted ad; the play test works its target out from
// the mode instead.
const std::string kGame = "Game";

class SongCellTest : public FreePlayTest {
 protected:
  /// Steps until the active scene is `scene` (at most `seconds`).
  bool Reach(const std::string& scene, double seconds = 4) {
    // The limit is counted at 60 steps a second, so the default 4 s allows 240 steps. The scene is
    // compared before each step, so one that is already active costs no step.
    for (int i = 0; i < static_cast<int>(seconds * 60) && Active() != scene; ++i) Step();
    return Active() == scene;
  }
  /// Rewarded ads are there and complete.
  void AdsFill() {
    // The rewarded script is in place before the fresh ads manager is set up and stepped. A test
    // that leaves this helper out runs with no ad to show.
    primary_.SetDefault(AdKind::Rewarded, platform::AdScript{});
    testsupport::FreshAdsManager([this](int n) { Step(n); });
  }
  // Reads the saved count and not the cell's label, so a change here shows that the watched ad was
  // recorded.
  int Watched(const std::string& id) const { return ProgressPrefs::GetAdsWatchedForSong(GameMode::FreePlay, id); }
  // Asks for an existing loading screen and does not create one; when there is none, it counts as
  // not showing.
  bool Overlay() const {
    const game::SceneLoading* overlay = game::SceneLoading::Existing();
    return overlay && overlay->showing();
  }
};

TEST_F(SongCellTest, PlayStartsTheSongWithTheCellsChoicesOnce) {
  struct Row {
    const char* name;
    int onlineCheck;
    bool up;
    bool opponentSide;
    bool starts;
    GameMode mode;
    const char* toast;
  };
  const Row rows[] = {
      {"down", 0, false, false, true, GameMode::FreePlay, ""},
      {"down, the opponent's side", 0, false, true, true, GameMode::FreePlay, ""},
      {"up", 0, true, false, true, GameMode::FreePlayNoteUp, ""},
      {"up, the opponent's side", 0, true, true, true, GameMode::FreePlayNoteUp, ""},
      {"network check without network", 1, false, false, false, GameMode::FreePlay, SongUI::kNoNetworkToast},
  };
  // Both choices are unlocked once, before the first list is opened, and stay so for the rows
  // below, each of which opens the list anew.
  level_->GetSong("night-rail")->UnlockNoteUp();
  level_->GetSong("night-rail")->UnlockSwapCharacter();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A row that starts the song leaves the game scene active, so each row goes back to the list
    // and looks its cell up again.
    OpenList();
    // The unreachable network object is there in each row, but it blocks the play only when the
    // check mode is 1. The four rows with mode 0 start in spite of it.
    game::GameConfig::onlineCheckMode = r.onlineCheck;
    scene().Create("Network").AddComponent<game::NetworkConnectionStatus>();  // no address: never reachable
    Step();
    SongUI& cell = CellOf("night-rail");
    ASSERT_NE(cell.selectGameNoteDirection.get(), nullptr);
    ASSERT_NE(cell.selectMode.get(), nullptr);
    if (r.up)
      cell.selectGameNoteDirection->SelectGameNoteUp();
    else
      cell.selectGameNoteDirection->SelectGameNoteDown();
    cell.selectMode->currentDifficultMode = DifficultMode::hard;
    ASSERT_NE(cell.swapCharacterSelect.get(), nullptr);
    if (r.opponentSide)
      cell.swapCharacterSelect->SelectChar2();
    else
      cell.swapCharacterSelect->SelectChar1();
    // The level is first given the opposite of what the cell holds: easy against hard, and the
    // other side. The checks at the end can then pass only if Play() carried the cell's choices
    // over.
    level_->gameDifficultMode = DifficultMode::easy;
    level_->isSwapCharacter = !r.opponentSide;
    // Events add up from row to row, so the count is taken before the taps and only the difference
    // is compared: two calls of Play() must add one event, or none when the gate refuses.
    const long before = DesignEvents("FreePlay:PlaySong:night-rail");
    cell.Play();
    cell.Play();  // a second tap while the song starts
    EXPECT_EQ(DesignEvents("FreePlay:PlaySong:night-rail") - before, r.starts ? 1 : 0);
    EXPECT_EQ(Toasted(r.toast), *r.toast != '\0');
    if (!r.starts) {
      // Two seconds' worth of steps give a delayed scene change time to show itself before the
      // list is declared still active.
      Step(120);
      EXPECT_EQ(Active(), game::scenes::SCENE_LEVEL_SELECT);
      continue;
    }
    const std::string target = game::scenes::GetSceneGameName(r.mode, GameMode::FreePlay);
    ASSERT_TRUE(Reach(target)) << "stuck on " << Active();
    EXPECT_EQ(level_->gameMode, r.mode);
    EXPECT_EQ(level_->gameDifficultMode, DifficultMode::hard);
    EXPECT_EQ(level_->isSwapCharacter, r.opponentSide);
    ASSERT_NE(level_->GetCurrentSong(), nullptr);
    EXPECT_EQ(level_->GetCurrentSong()->id, "night-rail");
  }
}

TEST_F(SongCellTest, ASongWhosePackFailsStaysOnTheListWithTheToast) {
  SongUI& cell = CellOf("pack-song");
  cell.Play();
  // The pack fails some steps after the tap, so the toast is polled for up to 240 steps. The 30
  // steps after it give the loading screen time to go before the list is checked.
  for (int i = 0; i < 240 && !Toasted(game::SceneController::kLoadAssetFail); ++i) Step();
  EXPECT_TRUE(Toasted(game::SceneController::kLoadAssetFail));
  Step(30);
  EXPECT_EQ(Active(), game::scenes::SCENE_LEVEL_SELECT) << "the list is back, nothing started";
  EXPECT_FALSE(Overlay());
}

// With a cost of 3, the saved count runs 1, 2, 3 while the label shows x2, then x1, and the third
// ad hides the button. Each pass reopens the list, because the ad before it ended in the game
// scene.
TEST_F(SongCellTest, EveryWatchedAdStartsTheSongAndTheLastUnlocksIt) {
  game::GameConfig::adsToUnlockSong = 3;
  AdsFill();
  const int unlockedBefore = game::GameStatic::getTotalNumberSongUnlock();
  const char* const remaining[] = {"x2", "x1", ""};
  for (int ad = 0; ad < 3; ++ad) {
    SCOPED_TRACE("ad " + std::to_string(ad + 1));
    OpenList();
    SongUI& cell = CellOf("night-rail");
    ASSERT_TRUE(Shown(cell.unlockButton));
    cell.viewAdsToUnlock();
    // Stops as soon as the saved count leaves its old value, so the button, label and toast are
    // checked right after the ad is counted and before the play it starts reaches its scene.
    for (int i = 0; i < 300 && Watched("night-rail") == ad; ++i) Step();
    ASSERT_EQ(Watched("night-rail"), ad + 1);
    const bool last = ad == 2;
    EXPECT_EQ(Shown(cell.unlockButton), !last);
    if (!last) {
      EXPECT_EQ(TextOf(cell.numAdsRemainText), remaining[ad]);
    }
    EXPECT_EQ(Toasted(SongUI::kUnlockedToast), last);
    EXPECT_EQ(ProgressPrefs::IsSongUnlocked(GameMode::FreePlay, "night-rail"), last);
    EXPECT_EQ(DesignEvents("FreePlay:WatchAds:night-rail"), ad + 1);
    ASSERT_TRUE(Reach(kGame)) << "every watched ad starts one play";
    EXPECT_EQ(level_->GetCurrentSong()->id, "night-rail");
  }
  // Three ads were watched but one song was opened, so the total may rise by one only.
  EXPECT_EQ(game::GameStatic::getTotalNumberSongUnlock(), unlockedBefore + 1);
  const auto lastUnlocked = game::GameStatic::getListLastSongsUnlock();
  EXPECT_NE(std::find(lastUnlocked.begin(), lastUnlocked.end(), "night-rail"), lastUnlocked.end());
}

// The saved count of 3 is already above the cost of 2. The label must stop at x0 where 2 - 3 would
// give -1, and the next ad must unlock although the count no longer meets the cost exactly.
TEST_F(SongCellTest, AnAdWatchedPastALoweredCostUnlocks) {
  game::GameConfig::adsToUnlockSong = 2;
  ProgressPrefs::SetAdsWatchedForSong(GameMode::FreePlay, "night-rail", 3);
  AdsFill();
  OpenList();
  SongUI& cell = CellOf("night-rail");
  EXPECT_EQ(TextOf(cell.numAdsRemainText), "x0");
  cell.viewAdsToUnlock();
  for (int i = 0; i < 300 && Watched("night-rail") == 3; ++i) Step();
  EXPECT_TRUE(ProgressPrefs::IsSongUnlocked(GameMode::FreePlay, "night-rail"));
  EXPECT_TRUE(Toasted(SongUI::kUnlockedToast));
}

TEST_F(SongCellTest, TestModeCountsWithoutAnAdToastOrEvent) {
  game::GameConfig::adsToUnlockSong = 2;
  game::GameConfig::testMode = true;
  OpenList();
  SongUI& cell = CellOf("night-rail");
  // No step follows the call, so in test mode the count and the label must change within it: one
  // of two ads counted leaves x1.
  cell._viewAdsToUnlock();
  EXPECT_EQ(Watched("night-rail"), 1);
  EXPECT_EQ(TextOf(cell.numAdsRemainText), "x1");
  ASSERT_NE(game::SceneController::ins.get(), nullptr);
  EXPECT_TRUE(game::SceneController::ins->isChangingScene) << "the counted ad starts a play";
  // This call comes while the first one's scene change is still under way. The ad is counted and
  // unlocks the song, yet no second play begins, which is why a single PlaySong event is expected
  // at the end.
  cell._viewAdsToUnlock();
  EXPECT_EQ(Watched("night-rail"), 2);
  EXPECT_TRUE(ProgressPrefs::IsSongUnlocked(GameMode::FreePlay, "night-rail"));
  // The cell is looked up again and the earlier reference is not reused, because unlocking shows
  // the list anew.
  EXPECT_FALSE(Shown(CellOf("night-rail").unlockButton)) << "the list is shown again, the song open";
  EXPECT_EQ(primary_.shows(AdKind::Rewarded), 0);
  EXPECT_FALSE(Toasted(SongUI::kUnlockedToast));
  EXPECT_EQ(DesignEvents("FreePlay:WatchAds:night-rail"), 0);
  EXPECT_EQ(DesignEvents("FreePlay:PlaySong:night-rail"), 1);
}

TEST_F(SongCellTest, NoAdCountsNothing) {
  game::GameConfig::adsToUnlockSong = 2;
  testsupport::FreshAdsManager([this](int n) { Step(n); });  // every kind is scripted empty
  OpenList();
  SongUI& cell = CellOf("night-rail");
  // Capturing starts after the list is open, so the message found must come from the tap.
  testsupport::LogCapture logs;
  cell.viewAdsToUnlock();
  Step(30);
  EXPECT_TRUE(logs.Contains(SongUI::kNoAdsLog));
  EXPECT_TRUE(Toasted(SongUI::kNoAdsToast));
  EXPECT_EQ(Watched("night-rail"), 0);
  EXPECT_FALSE(Overlay());
  EXPECT_EQ(Active(), game::scenes::SCENE_LEVEL_SELECT);
}

TEST_F(SongCellTest, TheUnlockButtonFetchesThePackBeforeAnyAd) {
  game::GameConfig::adsToUnlockSong = 2;
  // A rewarded ad is ready and would complete, so the zero shows checked below come from the
  // failing pack and not from a lack of ads.
  AdsFill();
  OpenList();
  SongUI& cell = CellOf("pack-song");
  cell.viewAdsToUnlock();
  for (int i = 0; i < 120 && !Toasted(game::SceneController::kLoadAssetFail); ++i) Step();
  EXPECT_TRUE(Toasted(game::SceneController::kLoadAssetFail));
  Step(30);
  EXPECT_EQ(primary_.shows(AdKind::Rewarded), 0);
  EXPECT_EQ(Watched("pack-song"), 0);
  EXPECT_FALSE(Overlay());
}

TEST_F(SongCellTest, ACellWithoutASongStartsNothing) {
  // This cell is made outside the list and names a song the catalogue does not have. Play() has to
  // log that and return without any analytics event, not just without the play event.
  auto& cell = scene().Create("Loose").AddComponent<SongUI>();
  cell.songID = "ghost";
  testsupport::LogCapture logs;
  cell.Play();
  Step(90);
  EXPECT_TRUE(logs.Contains("Song :: ghost undefined!!!"));
  EXPECT_EQ(Active(), game::scenes::SCENE_LEVEL_SELECT);
  EXPECT_TRUE(analytics_.designIds().empty());
}

TEST_F(SongCellTest, DiscsPickTheFirstFragmentTheIdHoldsElseTheFirstPicture) {
  auto& discs = scene().Create("Discs").AddComponent<game::freeplay::SongDiscAvatar>();
  EXPECT_EQ(discs.getAvatar("anything"), nullptr) << "no pictures";
  const auto any = std::make_shared<engine::Sprite>(), neon = std::make_shared<engine::Sprite>(),
             rail = std::make_shared<engine::Sprite>();
  // The two lists are matched by index, and the lower index wins. "neon-rail" holds both fragments
  // and takes neon, "night-rail" holds only the last one, and "brass-step" holds neither, so it
  // falls back to the picture at index 0.
  discs.listId = {"", "neon", "rail"};
  discs.listAvatar = {any, neon, rail};
  struct Row {
    const char* id;
    engine::SpritePtr picture;
  };
  for (const Row& r : {Row{"neon-rail", neon}, Row{"night-rail", rail}, Row{"brass-step", any}, Row{"", any}})
    EXPECT_EQ(discs.getAvatar(r.id), r.picture) << r.id;
}

}  // namespace
