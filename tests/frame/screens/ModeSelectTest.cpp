// The mode hub through its buttons: one scene change per visit, the week list, difficulty,
// try week, food mode and the story start (the week panel itself is the menus', tested there).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "frame/loading/SceneLoading.h"
#include "frame/screens/ModeSelectScreen.h"
#include "engine/ui/DefaultControls.h"
#include "frame/screens/SelectMode.h"
#include "frame/screens/SmallWidgets.h"
#include "frame/views/AdsManager.h"
#include "ScreensFixture.h"
#include "support/LogCapture.h"
#include "frame/config/GameConfig.h"
#include "support/AdsFixture.h"

namespace {

using game::GameMode;
using game::ModeSelectController;
using platform::AdKind;
using platform::AdScript;

class RecordingModeSelect final : public ModeSelectController {
 public:
  // Reached through a static for the same reason as in the Home test: the scene's builder creates
  // the controller.
  static inline screenstest::Record* record = nullptr;

 protected:
  void PlaySfx(const std::string& name) override {
    if (record) record->sounds.push_back(name);
  }
  void ShowToast(const std::string& text) override {
    if (record) record->toasts.push_back(text);
  }
  void StopMusic() override {
    // Counted, not just flagged, so that a test can tell one stop from two.
    if (record) ++record->musicStops;
  }
};

class ModeSelectTest : public screenstest::ScreensTest {
 protected:
  // Registers the scenes before Open loads one, so each test body starts on mode select with
  // nothing recorded in built_.
  ModeSelectTest() {
    RecordingModeSelect::record = &record_;
    eng().scenes().Register("ModeSelect2", game::BuildModeSelectSceneAs<RecordingModeSelect>);
    // The screens that the tests leave to, as plain scenes: enough to see which one became active
    // without running its real content.
    for (const char* name : {"Home", "LevelSelect2", "LevelSelectTwoJamber", "LevelSelectGlimber",
                             "LevelSelectShottingGame", "CharacterSelect", "LevelSelectCharTestSimulatorV2",
                             "Challenge", "Game", "GameDownToUp", "GameFood"})
      RegisterPlain(name);
    Open();
  }
  ~ModeSelectTest() override {
    RecordingModeSelect::record = nullptr;
    // The hook is static, and the test that sets it captures a local counter by reference. Left in
    // place, it would refer to a dead variable in the next test.
    ModeSelectController::checkNetwork = nullptr;
  }

  void Open() {
    eng().scenes().LoadScene("ModeSelect2");
    Step(2);
    // Forgets mode select's own loading, so built_ then lists just what was opened from it.
    built_.clear();
  }
  // Dereferences without a check, so it is valid only while mode select is the active screen.
  // Every Open builds another controller, so call this again and do not keep the reference across
  // one.
  ModeSelectController& mode() { return *dynamic_cast<ModeSelectController*>(game::SceneController::ins.get()); }
  /// Steps until the scene changed away from mode select (at most `limit` frames).
  void Leave(int limit = 200) {
    // Also returns when the limit runs out, without a failure, so callers check active()
    // afterwards.
    for (int i = 0; i < limit && active() == "ModeSelect2"; ++i) Step();
  }
  bool overlayShowing() {
    // A missing overlay counts as not showing.
    auto* overlay = game::SceneLoading::Existing();
    return overlay && overlay->showing();
  }
  /// Loads a rewarded ad with this outcome (or none at all).
  void RewardedWill(std::optional<platform::AdShowEnd> outcome) {
    // Kept from filling, so that it cannot stand in for the rewarded ad whose outcome is being
    // tested.
    primary_.SetDefault(AdKind::RewardedInterstitial, AdScript{.fill = false});
    primary_.Release(AdKind::Rewarded);
    if (outcome) {
      primary_.Script(AdKind::Rewarded, AdScript{.outcome = *outcome});
    } else {
      // With both kinds unable to fill, there is no ad to offer at all.
      primary_.SetDefault(AdKind::Rewarded, AdScript{.fill = false});
    }
    // Comes last, so that the new ads manager meets the script set above. It gets the fixture's
    // Step to advance frames while it is being set up.
    testsupport::FreshAdsManager([this](int n) { Step(n); });
  }

  screenstest::Record record_;
};

TEST_F(ModeSelectTest, EachModeButtonLeadsToItsScreenWithItsAnalyticsText) {
  struct Case {
    const char* tile;
    const char* scene;
    const char* analytics;
  } cases[] = {{"Mode FreePlay", "LevelSelect2", "FreePlay"},
               {"Mode TwoPlayers", "LevelSelectTwoJamber", "TwoJamber"},
               {"Mode Bounce", "LevelSelectGlimber", "Glimber"},
               {"Mode Shooting", "LevelSelectShottingGame", "Shotting"},
               {"Mode CharacterTest", "CharacterSelect", "Character test"},
               {"Mode CharacterTestV2", "LevelSelectCharTestSimulatorV2", "Character test V2"},
               {"Mode Challenge", "Challenge", "Challenge"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    Open();
    analytics_.events.clear();
    // Set on the chooser and not on the level state, so the check after the loop proves that
    // leaving copies it over.
    mode().selectMode.get()->currentDifficultMode = game::DifficultMode::hard;
    Press(c.tile);
    Leave();
    EXPECT_EQ(active(), c.scene);
    EXPECT_EQ(NavigationEvents(), std::vector<std::string>{c.analytics});
  }
  EXPECT_EQ(level_->gameDifficultMode, game::DifficultMode::hard) << "the chosen difficulty goes with the mode";
}

TEST_F(ModeSelectTest, TwoModeButtonsInARowChangeSceneOnce) {
  // No frame passes between the two presses, so the second arrives while the first change is still
  // pending. It must be dropped whole, with no scene and no analytics event.
  Press("Mode FreePlay");
  Press("Mode TwoPlayers");
  Leave();
  Step(5);
  EXPECT_EQ(built_, std::vector<std::string>{"LevelSelect2"});
  EXPECT_EQ(NavigationEvents(), std::vector<std::string>{"FreePlay"});
}

TEST_F(ModeSelectTest, LeavingFromTheWeekListAndComingBackReopensItInTheSameStoryMode) {
  Press("Mode NoteUp");
  ASSERT_EQ(mode().currentSubScreen, ModeSelectController::SUBSCENE_STORY_MODE_NOTE_UP);
  EXPECT_EQ(level_->gameMode, GameMode::StoryModeNoteUp);
  EXPECT_EQ(NavigationEvents(), std::vector<std::string>{"NoteUp"});
  Press("Home");
  Leave();
  EXPECT_EQ(active(), "Home");
  // Overwritten on purpose: StoryModeNoteUp below must then come from reopening the list, not from
  // a value left behind.
  level_->gameMode = GameMode::FreePlay;
  Open();
  EXPECT_EQ(mode().currentSubScreen, ModeSelectController::SUBSCENE_STORY_MODE_NOTE_UP);
  EXPECT_EQ(level_->gameMode, GameMode::StoryModeNoteUp);
  // Closing the list clears what the next visit would reopen, so that visit starts in plain
  // StoryMode.
  mode().OnCloseSubScreen();
  Open();
  EXPECT_TRUE(mode().currentSubScreen.empty()) << "closed: forgotten";
  EXPECT_EQ(level_->gameMode, GameMode::StoryMode);
}

TEST_F(ModeSelectTest, DifficultyWrapsBothWaysAndEveryChangeAsksForAnInterstitial) {
  primary_.SetDefault(AdKind::Interstitial, AdScript{});
  testsupport::FreshAdsManager([this](int n) { Step(n); });
  // Saved and restored by hand, because the fixture does not cover this setting.
  const int savedInterval = game::GameConfig::secondaryInterstitialInterval;
  game::GameConfig::secondaryInterstitialInterval = 0;  // no pacing between the two asks
  auto* chooser = mode().selectMode.get();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->currentDifficultMode, level_->gameDifficultMode) << "starts at the level state's";
  // Starts at the last difficulty, so Next has to wrap to easy, and Previous from easy has to wrap
  // back to hard.
  chooser->currentDifficultMode = game::DifficultMode::hard;
  Press("Next");
  EXPECT_EQ(chooser->currentDifficultMode, game::DifficultMode::easy);
  // Gives the first interstitial time to come and go before the next change asks for another.
  Step(20);
  Press("Previous");
  EXPECT_EQ(chooser->currentDifficultMode, game::DifficultMode::hard);
  Step(20);
  EXPECT_EQ(primary_.shows(AdKind::Interstitial), 2);
  game::GameConfig::secondaryInterstitialInterval = savedInterval;
  for (int i = 0; i < 3; ++i) {
    const auto& label = chooser->listDifficultMode[static_cast<std::size_t>(i)];
    // The labels stand in difficulty order with hard at index 2, which is the choice after the two
    // presses.
    EXPECT_EQ(label.get()->activeSelf(), i == 2) << "only the chosen label shows";
  }
}

TEST_F(ModeSelectTest, TryWeekWatchedActivatesTheHeldGameAndSendsTheWeek) {
  struct Case {
    const char* tile;
    const char* event;
    const char* scene;
  } cases[] = {{"Mode Story", "WeekSelect:TryWeek:2", "Game"},
               {"Mode NoteUp", "WeekSelect:NoteUpTryWeek:2", "GameDownToUp"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    Open();
    Press(c.tile);
    // Week 2 lies beyond the one unlocked week, which is the situation a try is for. These values
    // are set after the tile press, since opening the list may choose a week itself.
    level_->currentWeek = 2;
    level_->unlockedWeek = 1;
    RewardedWill(platform::AdShowEnd::Completed);
    mode().OnClickTryWeekWithAds();
    // A higher limit than usual, because the ad has to run before the held scene can activate.
    Leave(400);
    EXPECT_EQ(active(), c.scene);
    EXPECT_TRUE(Sent(c.event));
    EXPECT_TRUE(level_->isTryWeek);
  }
}

TEST_F(ModeSelectTest, TryWeekWithoutAnAdOrSkippedGivesTheScreenBack) {
  struct Case {
    // nullopt means that no ad can be loaded, which calls for a different toast from an ad that
    // was skipped.
    std::optional<platform::AdShowEnd> outcome;
    const char* toast;
  } cases[] = {{std::nullopt, ModeSelectController::kNoAds},
               {platform::AdShowEnd::Skipped, ModeSelectController::kSkippedAds}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    Open();
    // The recorder lives as long as the fixture, so the first round's toast would otherwise still
    // be in the list.
    record_.toasts.clear();
    Press("Mode Story");
    level_->currentWeek = 2;
    level_->unlockedWeek = 1;
    RewardedWill(c.outcome);
    mode().OnClickTryWeekWithAds();
    Step(120);
    EXPECT_EQ(active(), "ModeSelect2");
    EXPECT_EQ(record_.toasts, std::vector<std::string>{c.toast});
    EXPECT_FALSE(mode().isLeaving);
    EXPECT_FALSE(mode().isChangingScene);
    EXPECT_EQ(mode().sceneLoadOperation, nullptr) << "the held game scene is given up";
    EXPECT_FALSE(overlayShowing());
    // Waits on to catch a scene load that was not really dropped and activates late.
    Step(30);
    EXPECT_EQ(active(), "ModeSelect2") << "nothing activates later";
    Press("Mode FreePlay");
    Leave();
    EXPECT_EQ(active(), "LevelSelect2") << "the buttons work again";
  }
}

TEST_F(ModeSelectTest, FoodModeEntersARandomSongInItsGameScene) {
  Press("Mode Food");
  Leave(400);
  EXPECT_EQ(active(), "GameFood");
  EXPECT_EQ(level_->gameMode, GameMode::Food);
  EXPECT_EQ(record_.musicStops, 1);
  // The song is random, so only the range is checked: 0 to 2 for the fixture's three songs.
  EXPECT_GE(level_->currentSongId, 0);
  EXPECT_LT(level_->currentSongId, 3);
}

TEST_F(ModeSelectTest, FoodModeWithNoSongsStaysUsable) {
  // Leaves no song to draw from, so the start must be abandoned with the buttons and the overlay
  // released.
  level_->listSong.clear();
  Press("Mode Food");
  Step(60);
  EXPECT_EQ(active(), "ModeSelect2");
  EXPECT_FALSE(mode().isLeaving);
  EXPECT_FALSE(overlayShowing());
}

TEST_F(ModeSelectTest, StoryStartTakesTheWeeksFirstSongAndAWeekWithoutSongsStays) {
  Press("Mode Story");
  level_->currentWeek = 2;
  level_->unlockedWeek = 2;
  // Drops what opening the week list sent, so that only the start's own event remains.
  analytics_.events.clear();
  mode().OnClickStartStoryMode();
  Leave(400);
  EXPECT_EQ(active(), "Game");
  // "gamma" is the first and only song of week 2 in the fixture's list.
  EXPECT_EQ(level_->GetCurrentSong()->id, "gamma");
  EXPECT_EQ(NavigationEvents(), std::vector<std::string>{"Story mode"});

  level_->listSong.push_back(screenstest::MakeSong("delta", 4));  // weeks 1..4, week 3 empty
  Open();
  Press("Mode Story");
  level_->currentWeek = 3;
  // Unlocked past week 3, so that the missing songs and not the lock are what stops the start.
  level_->unlockedWeek = 4;
  // Created before the click, so that the message logged during it is captured.
  testsupport::LogCapture log;
  mode().OnClickStartStoryMode();
  Step(60);
  EXPECT_EQ(active(), "ModeSelect2");
  EXPECT_TRUE(log.Contains("week 3 has no songs"));
  EXPECT_FALSE(mode().isLeaving);
  EXPECT_FALSE(overlayShowing());
}

TEST_F(ModeSelectTest, ALockedWeekDoesNotStart) {
  Press("Mode Story");
  level_->currentWeek = 2;
  // Week 2 has a song, so the lock (2 > 1) is the sole reason for staying.
  level_->unlockedWeek = 1;
  mode().OnClickStartStoryMode();
  Step(10);
  EXPECT_EQ(active(), "ModeSelect2");
  EXPECT_FALSE(mode().isLeaving);
}

TEST_F(ModeSelectTest, NoNetworkShowsTheToastAndChangesNothing) {
  game::GameConfig::onlineCheckMode = 1;
  int asked = 0;
  // Answers within the call itself, so the controller must cope with a reply that arrives before
  // its request returns.
  ModeSelectController::checkNetwork = [&](std::function<void(bool)> answer) {
    ++asked;
    answer(false);
  };
  Press("Mode Story");
  level_->currentWeek = 1;
  // Discards the sound of the tile press, so the later check covers the refused start alone.
  record_.sounds.clear();
  mode().OnClickStartStoryMode();
  Step(10);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(record_.toasts, std::vector<std::string>{ModeSelectController::kNoNetwork});
  EXPECT_EQ(active(), "ModeSelect2");
  EXPECT_FALSE(mode().isLeaving);
  EXPECT_FALSE(overlayShowing());
  EXPECT_TRUE(record_.sounds.empty());
  EXPECT_EQ(record_.musicStops, 0);
}

TEST_F(ModeSelectTest, EscapeOpensTheExitPopupAndAgainKeepsItOpen) {
  auto* popup = world().FindObjectOfType<game::ExitGamePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->shown());
  eng().app().backPressed.Invoke();
  EXPECT_TRUE(popup->shown());
  // A second back press must not act as a toggle: the popup stays open until it is answered.
  eng().app().backPressed.Invoke();
  EXPECT_TRUE(popup->shown());
  Press("No");
  EXPECT_FALSE(popup->shown());
  // Opened again after No, which shows that dismissing the popup does not use it up.
  eng().app().backPressed.Invoke();
  Press("Yes");
  EXPECT_TRUE(eng().quitRequested());
}

TEST_F(ModeSelectTest, HighScoreIsHiddenAtZeroAndGroupedOtherwise) {
  struct Case {
    // The rows go upwards, because both are stored for the same mode and song as a high score.
    int score;
    bool shown;
    const char* text;
  } cases[] = {{0, false, "Highscore: 0"}, {1234567, true, "Highscore: 1,234,567"}};
  for (const Case& c : cases) {
    game::ProgressPrefs::TrySetHighScore(GameMode::FreePlay, "beta", c.score);
    auto& go = scene().Create("Best");
    // The label is a child of the object that HighScore sits on, so switching that object off
    // hides the text with it.
    auto& text = engine::ui::CreateText(go, "Label", "");
    auto& score = go.AddComponent<game::HighScore>();
    score.RefreshInfo(GameMode::FreePlay, "beta");
    EXPECT_EQ(go.activeSelf(), c.shown) << c.score;
    // The text is written even when the object is hidden, so the zero row still expects
    // "Highscore: 0".
    EXPECT_EQ(text.text(), c.text);
  }
}

}  // namespace
