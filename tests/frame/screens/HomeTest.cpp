// The home screen's preload: launch count, first-launch song, app-open wait, held scene and
// the player's tap.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Text.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/HomeScreen.h"
#include "frame/views/AppOpenAdsManager.h"
#include "ScreensFixture.h"

namespace {

using game::GameConfig;
using game::ProgressPrefs;
using platform::AdKind;
using platform::AdScript;

class RecordingHome final : public game::HomeController {
 public:
  // Static because the scene system builds the controller, so a test has no instance to hand a
  // recorder to beforehand. The fixture sets it and clears it again.
  static inline screenstest::Record* record = nullptr;

 protected:
  // Does not call the base method, so a sound is noted by name and not played.
  void PlaySfx(const std::string& name) override {
    if (record) record->sounds.push_back(name);
  }
};

class HomeTest : public screenstest::ScreensTest {
 protected:
  HomeTest() {
    // Set before any Home scene can be loaded, so that sounds from the first frame on are
    // recorded.
    RecordingHome::record = &record_;
    eng().scenes().Register("Home", game::BuildHomeSceneAs<RecordingHome>);
    RegisterPlain("ModeSelect2");
    RegisterPlain("Game");
  }
  // The static pointer would outlive record_, a member that is destroyed right after this body.
  ~HomeTest() override { RecordingHome::record = nullptr; }

  /// Opens Home and steps until its preload is over (at most `limit` frames).
  game::HomeController& OpenHome(int limit = 60 * 12) {
    eng().scenes().LoadScene("Home");
    // One step is needed before home() is used, because the loop dereferences it without a null
    // check.
    Step();
    // The limit counts frames after that first step: the default is 60 * 12 = 720. Running out
    // does not stop the test, it records a failure.
    for (int i = 0; i < limit && !home()->isPreloadDone; ++i) Step();
    EXPECT_TRUE(home()->isPreloadDone);
    return *home();
  }
  // Null while the current controller is of another type, for example after leaving Home. The
  // pointer is looked up anew on each call because every load of Home builds another controller.
  game::HomeController* home() { return dynamic_cast<game::HomeController*>(game::SceneController::ins.get()); }

  screenstest::Record record_;
};

TEST_F(HomeTest, FirstLaunchWithATutorialSongPreloadsItsGameInFreePlay) {
  GameConfig::tutorialOnFirstPlay = 1;
  GameConfig::tutorialSongId = "beta";
  // Starts from another mode, so that FreePlay below must have been set by the preload.
  level_->gameMode = game::GameMode::StoryMode;
  auto& h = OpenHome();
  EXPECT_EQ(ProgressPrefs::GetGamePlayCount(), 1);
  EXPECT_EQ(level_->gameMode, game::GameMode::FreePlay);
  // The index of "beta" in the fixture's list: alpha 0, beta 1, gamma 2.
  EXPECT_EQ(level_->currentSongId, 1);
  EXPECT_TRUE(ProgressPrefs::isTutorialSong);
  EXPECT_EQ(h.nextScene(), "Game");
  ASSERT_NE(h.sceneLoadOperation, nullptr);
  EXPECT_EQ(h.sceneLoadOperation->sceneName(), "Game");
  // The preload is already over here, so these 30 frames would reveal a held scene that activates
  // by itself.
  Step(30);
  EXPECT_EQ(active(), "Home") << "never activated without the tap";
}

TEST_F(HomeTest, FirstLaunchWithoutATutorialSongStillGoesToTheGameUnlessTheGiftIsOff) {
  struct Case {
    int gift;
    // "unknown" matches none of the fixture's songs, so the song index stays 0 while the game is
    // still preloaded. The last row names a real song, which shows that gift 0 alone sends the
    // player to mode select.
    const char* song;
    const char* next;
  } cases[] = {{1, "", "Game"}, {1, "unknown", "Game"}, {0, "beta", "ModeSelect2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gift << " '" << c.song << "'");
    // Each round has to look like a first launch. The launch count lives in the preferences, while
    // the two flags are static and survive DeleteAll, so both kinds are reset.
    prefs_.DeleteAll();
    ProgressPrefs::isFirstHomeVisit = true;
    ProgressPrefs::isTutorialSong = false;
    level_->currentSongId = 0;
    GameConfig::tutorialOnFirstPlay = c.gift;
    GameConfig::tutorialSongId = c.song;
    auto& h = OpenHome();
    EXPECT_EQ(h.nextScene(), c.next);
    EXPECT_FALSE(ProgressPrefs::isTutorialSong);
    EXPECT_EQ(level_->currentSongId, 0);
    // Leaves Home so that the next OpenHome waits on a new controller and not on one whose preload
    // is already done. The reference h must not be used after this.
    eng().scenes().LoadScene("ModeSelect2");
    Step(2);
  }
}

TEST_F(HomeTest, LaterLaunchesPreloadModeSelectAndASecondVisitNeitherCountsNorWaits) {
  // With 4 launches stored this one becomes the fifth, so the first-launch path is not taken.
  ProgressPrefs::SetGamePlayCount(4);
  auto& first = OpenHome();
  EXPECT_EQ(first.nextScene(), "ModeSelect2");
  EXPECT_EQ(ProgressPrefs::GetGamePlayCount(), 5);
  EXPECT_EQ(first.waitedSteps(), 0) << "the app-open ad did not fill: no wait for it";
  eng().scenes().LoadScene("ModeSelect2");
  Step(2);
  // The short limit is part of the check: a second visit has to finish its preload within 1 + 3
  // frames, which leaves no room for a wait.
  auto& second = OpenHome(3);
  EXPECT_EQ(ProgressPrefs::GetGamePlayCount(), 5);
  EXPECT_EQ(second.waitedSteps(), 0);
}

// The wait lasts while the ad is still loading and ends on the frame its load ends, well or
// not; only an ad slower than the whole wait runs it out.
TEST_F(HomeTest, TheAppOpenWaitEndsOnTheFrameTheAdLoadsOrFailsElseAfterItsSteps) {
  struct Case {
    bool fills;
    double loadSeconds;
    bool waitDone;
    double doneBy;  // seconds after Home opened that the preload is over by
    // Counts wait steps, and five of them take about five seconds. A step that has begun counts in
    // full, so an ad whose load ends after 1.5 s gives 2.
    int waited;
  } cases[] = {
      {true, 1.5, true, 1.6, 2},
      {false, 1.5, true, 1.6, 2},  // no fill: ends at once, not after the whole wait
      {false, 0, true, 0.2, 0},    // failed before the held scene had loaded: no wait at all
      {true, 9, false, 5.1, 5},    // still loading: the whole wait
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fills << " " << c.loadSeconds);
    prefs_.DeleteAll();
    ProgressPrefs::SetGamePlayCount(3);
    // Needed in each round, as a later visit within one launch does not wait at all.
    ProgressPrefs::isFirstHomeVisit = true;
    GameConfig::appOpenWaitTime = 5;
    primary_.Release(AdKind::AppOpen);
    primary_.Script(AdKind::AppOpen, AdScript{.fill = c.fills, .loadSeconds = c.loadSeconds});
    // Taken before OpenHome, which itself steps through the whole preload.
    const double opened = eng().time().time;
    auto& h = OpenHome();
    const double took = eng().time().time - opened;
    EXPECT_LE(took, c.doneBy);
    // The lower bound proves that the preload did not end ahead of the ad's result: 1.5 s gives
    // 1.5, and 9 s is capped at the 5 s wait. For 0 it demands nothing.
    EXPECT_GE(took, std::min(c.loadSeconds, 5.0));
    EXPECT_EQ(h.waitedSteps(), c.waited);
    EXPECT_EQ(h.waitDone, c.waitDone);
    eng().scenes().LoadScene("ModeSelect2");
    Step(2);
  }
}

TEST_F(HomeTest, AppOpenAdsShowFromTheTenthLaunchAndOncePerLaunch) {
  auto* ads = game::AppOpenAdsManager::Instance();
  ASSERT_NE(ads, nullptr);
  // Replaces the fixture's default, under which app-open ads do not fill.
  primary_.SetDefault(AdKind::AppOpen, AdScript{});
  // The order of the rows matters. The third repeats launch 10 without resetting anything, so the
  // ad shown in the second row is what blocks it.
  struct Case {
    int launch;
    bool shown;
  } cases[] = {{9, false}, {10, true}, {10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.launch);
    ProgressPrefs::SetGamePlayCount(c.launch);
    ads->AppOpen_LoadAds({});
    Step(2);
    // The network's show count runs on across rounds, so each round compares against its own
    // starting value.
    const int before = primary_.shows(AdKind::AppOpen);
    ads->AppOpen_ShowAdIfAvailable(false);
    Step(5);
    EXPECT_EQ(primary_.shows(AdKind::AppOpen) - before, c.shown ? 1 : 0);
  }
}

TEST_F(HomeTest, EnterGameActivatesTheHeldSceneWithTheClickSoundOnce) {
  ProgressPrefs::SetGamePlayCount(4);
  auto& h = OpenHome();
  // Cleared after the preload, so the list below proves that the held scene is built when it is
  // activated, not while it is held.
  built_.clear();
  h.EnterGame();
  // The second call comes in the same frame and must add neither a sound nor another scene.
  h.EnterGame();
  Step(3);
  EXPECT_EQ(active(), "ModeSelect2");
  EXPECT_EQ(built_, std::vector<std::string>{"ModeSelect2"});
  EXPECT_EQ(record_.sounds, std::vector<std::string>{"clickText"});
}

TEST_F(HomeTest, EnterGameWithNothingHeldChangesSceneToModeSelect) {
  eng().scenes().Register("Home", game::BuildHomeSceneAs<RecordingHome>);
  GameConfig::tutorialOnFirstPlay = 1;
  level_->gameMode = game::GameMode::Food;  // its game scene is not registered here
  auto& h = OpenHome();
  // The preload still reports that it is done when there is no scene it could hold, so the player
  // is not locked out.
  EXPECT_EQ(h.sceneLoadOperation, nullptr);
  h.EnterGame();
  // Without a held scene the change takes a number of frames, so this steps until it happens, 200
  // at most.
  for (int i = 0; i < 200 && active() != "ModeSelect2"; ++i) Step();
  EXPECT_EQ(active(), "ModeSelect2");
  EXPECT_EQ(record_.sounds, std::vector<std::string>{"confirmMenu"});
}

TEST_F(HomeTest, TapsBeforeThePreloadEndsAreIgnoredAndTheVersionIsLoggedOnce) {
  ProgressPrefs::SetGamePlayCount(4);
  eng().scenes().LoadScene("Home");
  Step(2);
  // Two frames after loading the preload is still running, so this tap must neither act now nor be
  // remembered.
  home()->EnterGame();
  Step(2);
  EXPECT_EQ(active(), "Home");
  OpenHome();
  eng().scenes().LoadScene("Home");
  Step(2);
  OpenHome();
  const auto ids = analytics_.designIds();
  // Home has been loaded four times by now, twice directly and twice through OpenHome, yet the
  // version event was sent once.
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "Application:Version:3.7.2"), 1);
}

TEST_F(HomeTest, TheScreenShowsTheVersionThePromptAndTheHiddenExitPopup) {
  ProgressPrefs::SetGamePlayCount(4);
  OpenHome();
  auto* version = world().Find("Version");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->GetComponent<engine::ui::Text>()->text(), "version 3.7.2");
  EXPECT_NE(world().Find("Prompt"), nullptr);
  EXPECT_EQ(world().Find("PrivacyPolicy"), nullptr) << "no policy link: hidden";
  ASSERT_NE(world().Find("ExitGamePopup"), nullptr);
  // The popup's root object is present and its child "Show" is what gets switched off, so the
  // check looks at the child.
  EXPECT_EQ(world().Find("ExitGamePopup")->Find("Show")->activeSelf(), false);
  built_.clear();
  Press("TapToStart");
  Step(3);
  EXPECT_EQ(active(), "ModeSelect2") << "a tap anywhere enters";
}

}  // namespace
