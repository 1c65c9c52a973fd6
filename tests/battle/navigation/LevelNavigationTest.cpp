// From a battle to the next, previous or same song, or home: where each way leads in each
// mode, the revive count, the held load of the game scene (started once, activated once,
// after the interstitial's report), and the failures that must not leave the player stuck.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NavigationFixture.h"
#include "frame/loading/SceneLoading.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/progress/ProgressPrefs.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "support/AdsFixture.h"

namespace {

using game::GameMode;
using State = game::GameController::GameState;
namespace names = game::scenes;

// Records the completions with key and score and ignores the other reports, so a test can compare
// the exact list and notice a report made twice.
class CompleteTracker : public game::IGameplayTracker {
 public:
  std::vector<std::pair<std::string, int>> completes;
  void Start(std::string_view) override {}
  void Complete(std::string_view key, int score) override { completes.emplace_back(std::string(key), score); }
  void Fail(std::string_view, int) override {}
  void OnCollectedAchievement(std::string_view) override {}
};

class LevelNavigationTest : public navtest::NavigationTest {
 protected:
  LevelNavigationTest() { game::AnalyticsTrackers::SetGameplay(tracker); }
  // The tracker is set for the whole process, not for this test, so it is taken out again to keep
  // later tests from reporting to it.
  ~LevelNavigationTest() override { game::AnalyticsTrackers::SetGameplay(nullptr); }
  // Declared below the constructor, yet initialised before its body runs, so SetGameplay()
  // receives a finished tracker.
  std::shared_ptr<CompleteTracker> tracker = std::make_shared<CompleteTracker>();
};

TEST_F(LevelNavigationTest, NextLevelLeadsWhereTheModeAndTheListSay) {
  struct Row {
    const char* what;
    GameMode mode;
    int current;
    std::string eventId;
    bool noteUpUnlocked;
    std::string scene;  // reached
    int songAfter;      // level state's index afterwards
    GameMode modeAfter;
  };
  // The list has the indexes 0 to 2. From 0 the next song is 1; from 2 there is none, so the index
  // stays 2 and the mode decides which home is reached. Locked note-up also changes the mode to
  // free play, while an unlocked one keeps it.
  const Row rows[] = {
      {"free play: next song", GameMode::FreePlay, 0, "", false, std::string(names::SCENE_GAME), 1, GameMode::FreePlay},
      {"story: next song", GameMode::StoryMode, 0, "", false, std::string(names::SCENE_GAME), 1, GameMode::StoryMode},
      {"free play: last song goes home", GameMode::FreePlay, 2, "", false, std::string(names::SCENE_LEVEL_SELECT), 2,
       GameMode::FreePlay},
      {"story: last song goes home", GameMode::StoryMode, 2, "", false, std::string(names::SCENE_MODE_SELECT), 2,
       GameMode::StoryMode},
      {"event song goes to its scene", GameMode::FreePlay, 2, navtest::NavigationTest::kEventScene, false,
       navtest::NavigationTest::kEventScene, 2, GameMode::FreePlay},
      {"note-up locked: free play", GameMode::FreePlayNoteUp, 0, "", false, std::string(names::SCENE_GAME), 1,
       GameMode::FreePlay},
      {"note-up unlocked: stays", GameMode::FreePlayNoteUp, 0, "", true, std::string(names::SCENE_GAME_NOTE_UP), 1,
       GameMode::FreePlayNoteUp},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Every row starts from a fresh battle scene.
    builds.clear();
    // A scene with an empty builder: loading it replaces what the previous row reached, so the
    // row's controller starts in a scene of its own.
    eng().scenes().Register("Battle", [](engine::Scene&) {});
    eng().scenes().LoadScene("Battle");
    Step();
    auto& c = scene().Create("GameController").AddComponent<looptest::LoopController>();
    level->SetGameMode(r.mode);
    level->currentSongId = r.current;
    level->currentWeek = 1;
    level->eventId = r.eventId;
    // Starts at 2 so that the reset to 0 checked below is seen to happen.
    level->numRevival = 2;
    // Index 1 is the song that comes next. Its lock decides the mode, not that of the song just
    // played.
    if (r.noteUpUnlocked) level->listSong[1]->UnlockNoteUp();
    c.gameState = State::PLAYING;
    // The score depends on the row's index, so the report can be matched to the song: index 2 must
    // give "song_index_2" with 72, the song finished and not the one that follows.
    c.score = 70 + r.current;
    tracker->completes.clear();
    c.NextLevel();
    // Checked before a step is made: the state changes inside NextLevel(), while the scene change
    // takes further frames.
    EXPECT_EQ(c.gameState, State::PRE_GAME_OVER);
    const std::pair<std::string, int> completed{"song_index_" + std::to_string(r.current), 70 + r.current};
    EXPECT_EQ(tracker->completes, (std::vector<std::pair<std::string, int>>{completed}));
    EXPECT_EQ(Reached(), r.scene);
    EXPECT_EQ(builds[r.scene], 1);
    EXPECT_EQ(level->currentSongId, r.songAfter);
    EXPECT_EQ(level->gameMode, r.modeAfter);
    EXPECT_EQ(level->numRevival, 0) << "the next song starts with no revive used";
    level->eventId.clear();
  }
}

TEST_F(LevelNavigationTest, HeldLoadStartsOnceAndActivatesOnceAfterTheInterstitialReportsNotShown) {
  gc->StartLoadNextLevel();
  // Kept so that the later calls can be compared with it, and so that its end can still be checked
  // after the scene has changed.
  const auto first = gc->nextLevelLoad;
  ASSERT_TRUE(first);
  gc->StartLoadNextLevel();
  gc->StartLoadNextLevel();
  EXPECT_EQ(gc->nextLevelLoad, first) << "asked three times, started once";
  // 120 frames are two seconds at 60 a second, ample time for a load that was not held back to
  // build its scene.
  Step(120);
  EXPECT_EQ(BuildsOf(names::SCENE_GAME), 0) << "held until allowed";
  EXPECT_FALSE(first->isDone());

  gc->ReplayLevel();
  // 30 frames are 0.5 s, just short of the 0.6 s wait, which takes 36.
  Step(30);
  EXPECT_EQ(BuildsOf(names::SCENE_GAME), 0) << "the reload's 0.6 s behind the overlay";
  EXPECT_EQ(Reached(), names::SCENE_GAME);
  // Two more seconds after the scene is reached, in which a second activation would raise the
  // count to 2.
  Step(120);
  EXPECT_EQ(BuildsOf(names::SCENE_GAME), 1);
  // The load started at the beginning is the one that was activated; ReplayLevel() used it and did
  // not start another.
  EXPECT_TRUE(first->isDone());
}

TEST_F(LevelNavigationTest, ReplayWithoutAnEarlierLoadStillReloadsAfterTheOverlay) {
  level->currentSongId = 1;
  // A replay clears the running score but keeps the song, so 500 must become 0 while the index
  // stays 1.
  level->currentScore = 500;
  gc->ReplayLevel();
  EXPECT_TRUE(gc->nextLevelLoad) << "the reload starts the load itself";
  // 20 frames are a third of a second: the overlay is up and the 0.6 s wait is still running.
  Step(20);
  game::SceneLoading* overlay = game::SceneLoading::Existing();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->showing());
  EXPECT_EQ(BuildsOf(names::SCENE_GAME), 0) << "0.6 s behind the overlay first";
  EXPECT_EQ(Reached(), names::SCENE_GAME);
  EXPECT_EQ(level->currentSongId, 1);
  EXPECT_EQ(level->currentScore, 0);
}

TEST_F(LevelNavigationTest, HeldLoadWaitsForAShownInterstitialToClose) {
  platform::ScriptedAdNetwork network(eng(), "primary");
  // An ad of 90 frames stays up for 1.5 s, much longer than the reload's own wait.
  network.SetDefault(platform::AdKind::Interstitial, platform::AdScript{.showFrames = 90});
  platform::AdNetworkSet set{&network, nullptr};
  platform::AdNetworksInstallation install(set);
  // Renewed after the scripted network is installed, so that the manager works with it and carries
  // over nothing from an earlier test.
  testsupport::FreshAdsManager([this](int n) { Step(n); });
  // Past the plays without scene interstitials: the scene controller's own gate would ask
  // for a second ad; the reload has asked already.
  game::ProgressPrefs::SetGamePlayCount(10);

  gc->StartLoadNextLevel();
  gc->ReplayLevel();
  // The ad opens after about 36 frames and would close at about 126. At frame 96 it is still up,
  // so the load must still be held.
  Step(36 + 60);  // the 0.6 s wait and most of the ad
  EXPECT_EQ(network.shows(platform::AdKind::Interstitial), 1);
  EXPECT_EQ(BuildsOf(names::SCENE_GAME), 0) << "not while the ad is on screen";
  EXPECT_EQ(Reached(), names::SCENE_GAME);
  EXPECT_EQ(BuildsOf(names::SCENE_GAME), 1);
  EXPECT_EQ(network.shows(platform::AdKind::Interstitial), 1) << "one interstitial per reload";
}

TEST_F(LevelNavigationTest, FailedReplayOrPreviousGoesHomeAndDropsTheHeldLoad) {
  struct Row {
    const char* what;
    GameMode mode;
    int current;
    int week;
    bool previous;
    std::string_view home;
  };
  // Two ways to have no song to load: week 7 has none, and there is nothing before index 0. Both
  // must end at the mode's own home instead of a reload.
  const Row rows[] = {
      {"story replay of a week without songs", GameMode::StoryMode, 0, 7, false, names::SCENE_MODE_SELECT},
      {"previous of the first song", GameMode::FreePlay, 0, 1, true, names::SCENE_LEVEL_SELECT},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    builds.clear();
    eng().scenes().Register("Battle", [](engine::Scene&) {});
    eng().scenes().LoadScene("Battle");
    Step();
    auto& c = scene().Create("GameController").AddComponent<looptest::LoopController>();
    level->SetGameMode(r.mode);
    level->currentSongId = r.current;
    level->currentWeek = r.week;
    // The load is already held when the replay or the step back fails, so there is something to
    // drop.
    c.StartLoadNextLevel();
    r.previous ? c.PreviousLevel() : c.ReplayLevel();
    // Dropped inside the call, before home is reached; a load still held could later bring up the
    // game scene over the menu.
    EXPECT_FALSE(c.nextLevelLoad);
    EXPECT_EQ(Reached(), r.home);
    Step(120);
    EXPECT_EQ(BuildsOf(names::SCENE_GAME), 0) << "the dropped load never activates";
  }
}

TEST_F(LevelNavigationTest, GoingHomeAfterTheHeldLoadStartedDropsIt) {
  gc->StartLoadNextLevel();  // e.g. the game-over panel's Replay began, then Home was chosen
  gc->GoToHome();
  EXPECT_EQ(Reached(), names::SCENE_LEVEL_SELECT);
  // Two seconds at home, long enough for a load that had been forgotten but not dropped to appear.
  Step(120);
  EXPECT_EQ(BuildsOf(names::SCENE_GAME), 0);
  EXPECT_EQ(eng().scenes().activeSceneName(), names::SCENE_LEVEL_SELECT);
}

// Unlike a replay, which sets the running score to 0, going back adds the song's score to it: 100
// + 40 = 140.
TEST_F(LevelNavigationTest, PreviousLevelCountsTheScoreAndReloadsTheSongBefore) {
  level->currentSongId = 2;
  level->currentScore = 100;
  gc->score = 40;
  gc->PreviousLevel();
  EXPECT_EQ(gc->gameState, State::PRE_GAME_OVER);
  EXPECT_EQ(level->currentSongId, 1);
  EXPECT_EQ(level->currentScore, 140);
  EXPECT_EQ(Reached(), names::SCENE_GAME);
}

TEST_F(LevelNavigationTest, ALoadThatCannotStartLeavesThePlayerOnTheScreen) {
  level->SetGameMode(GameMode::TwoJamber);  // its game scene is not registered here
  // Set beforehand because the reload must not leave its own state behind when the load cannot
  // start.
  gc->gameState = State::GAME_OVER;
  gc->ReplayLevel();
  Step(120);
  // With no load kept, the next press starts a new one instead of waiting for one that never
  // existed.
  EXPECT_FALSE(gc->nextLevelLoad);
  EXPECT_EQ(gc->gameState, State::GAME_OVER) << "the game-over panel's buttons still work";
  const game::SceneLoading* overlay = game::SceneLoading::Existing();
  EXPECT_TRUE(!overlay || !overlay->showing()) << "no overlay left up";

  level->SetGameMode(GameMode::FreePlay);  // the same button again now works
  gc->ReplayLevel();
  EXPECT_EQ(Reached(), names::SCENE_GAME);
}

TEST_F(LevelNavigationTest, NextButtonShowsTheWeekClearAfterTheWeeksLastSong) {
  level->SetGameMode(GameMode::StoryMode);
  level->currentSongId = 1;  // "two", the last of week 1
  ASSERT_TRUE(level->IsClearWeek());
  // At the end of a week the button opens the week-clear panel instead of calling for the next
  // song; OnBtnClearWeekClick() then does the rest of the way.
  gc->OnBtnNextClick();
  EXPECT_EQ(hud->weekClears, 1);
  EXPECT_NE(gc->gameState, State::PRE_GAME_OVER) << "the panel waits for its own button";
  // Any value other than 0 will do: leaving the panel must clear the week's score before the next
  // week begins at index 2.
  level->weekScore = 300;
  gc->OnBtnClearWeekClick();
  EXPECT_EQ(level->weekScore, 0);
  EXPECT_EQ(Reached(), names::SCENE_GAME);
  EXPECT_EQ(level->currentSongId, 2);
}

TEST_F(LevelNavigationTest, NextButtonWithoutAWeekClearPanelGoesOn) {
  // Without a panel there would be no second button to press, so the first one has to go on to the
  // next song by itself.
  hud->hasWeekClear = false;
  level->SetGameMode(GameMode::StoryMode);
  level->currentSongId = 1;
  gc->OnBtnNextClick();
  EXPECT_EQ(Reached(), names::SCENE_GAME);
  EXPECT_EQ(level->currentSongId, 2);
}

}  // namespace

namespace {

TEST_F(LevelNavigationTest, ReloadSceneLoadsTheModesGameSceneAtOnce) {
  level->SetGameMode(GameMode::FreePlayNoteUp);
  // The direct way: a single step is enough, with no overlay, wait or held load as in
  // ReplayLevel().
  gc->ReloadScene();
  Step();
  EXPECT_EQ(eng().scenes().activeSceneName(), names::SCENE_GAME_NOTE_UP);
  EXPECT_EQ(BuildsOf(names::SCENE_GAME_NOTE_UP), 1);
}

TEST_F(LevelNavigationTest, ReplayResetsThePlayAndLetsTheMusicStartTheGameAgain) {
  // Playing on first moves the song's time away from 0, so the zero expected below is the work of
  // replay().
  PlayTo(4);
  gc->score = 900;
  gc->missCount = 3;
  // Withdrawn before the replay, so that the permission found afterwards must have been given by
  // replay() itself.
  mc->SetCanStartGame(false);
  gc->replay();
  EXPECT_EQ(gc->score, 0);
  EXPECT_EQ(gc->missCount, 0);
  EXPECT_EQ(gc->timeBoxMoving, 0);
  EXPECT_TRUE(mc->CanStartGame());
}

}  // namespace
