// The intro on the real home screen (the frame's home with the intro extension): in front of
// the first launch's choices, once per run, the "Skip" button, and the game's own streaming
// player on a good, a missing and a damaged clip, none of which may hold the home screen up.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

#include "../../engine/video/TestClip.h"
#include "../../frame/screens/ScreensFixture.h"
#include "../../platform/files/TempFolder.h"
#include "ScriptedIntroPlayer.h"
#include "engine/core/WorkerResults.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/video/VideoPlayerComponent.h"
#include "frame/audio/AudioManager2.h"
#include "frame/screens/HomeScreen.h"
#include "frame/storage/GameIntroStorage.h"
#include "menus/intro/GameIntroController.h"
#include "menus/intro/HomeIntro.h"
#include "support/LogCapture.h"

namespace {

using game::GameConfig;
using game::GameIntroController;
using game::ProgressPrefs;
using introtest::ScriptedIntroPlayer;

class HomeIntroTest : public screenstest::ScreensTest {
 protected:
  HomeIntroTest() {
    eng().scenes().Register("Home", game::BuildHomeSceneAs<game::HomeController>);
    eng().scenes().Extend("Home", [this](engine::Scene& scene) {
      game::HomeIntroDef def;
      def.configPath = folder_ / "intros.json";
      if (scripted_)
        def.makePlayer = [](engine::GameObject& view) -> game::YoutubeVideoPlayer& {
          return view.AddComponent<ScriptedIntroPlayer>();
        };
      game::BuildHomeIntro(scene, def);
    });
    RegisterPlain("ModeSelect2");
    RegisterPlain("Game");
    GameConfig::appOpenWaitTime = 1;
    engine::SetWaitForWorkerResults(true);  // the streaming player opens its clip frame-exact
  }
  ~HomeIntroTest() override { engine::SetWaitForWorkerResults(false); }

  void WriteIntros(const std::vector<std::string>& urls) {
    std::string text = R"({"listGameIntroData": [)";
    for (std::size_t i = 0; i < urls.size(); ++i) text += (i ? "," : "") + std::string(R"({"url": ")") + urls[i] + "\"}";
    std::ofstream(folder_ / "intros.json") << text << "]}";
  }
  /// Opens Home; `script` runs on the scripted player the frame after (when there is one);
  /// then steps until the preload is over, at most `limit` frames.
  game::HomeController& OpenHome(const std::function<void(ScriptedIntroPlayer&)>& script = {}, int limit = 60 * 15) {
    eng().scenes().LoadScene("Home");
    Step();
    if (script && intro()) script(*dynamic_cast<ScriptedIntroPlayer*>(intro()->youtubeVideoPlayer.get()));
    int frames = 0;
    for (; frames < limit && !home()->isPreloadDone; ++frames) Step();
    framesToPreload_ = frames;
    EXPECT_TRUE(home()->isPreloadDone);
    return *home();
  }
  game::HomeController* home() { return dynamic_cast<game::HomeController*>(game::SceneController::ins.get()); }
  GameIntroController* intro() { return GameIntroController::Instance(); }
  ScriptedIntroPlayer& scripted() { return *dynamic_cast<ScriptedIntroPlayer*>(intro()->youtubeVideoPlayer.get()); }
  bool ContainerShown() { return intro()->gameIntroContainer->activeSelf(); }
  bool TapShown() { return world().Find("TapToStart") != nullptr; }
  bool Seen(const std::string& url) const { return prefs_.GetInt(game::GameIntroStorage::ShownKey(url), 0) == 1; }

  testsupport::TempFolder folder_;
  bool scripted_ = true;
  int framesToPreload_ = 0;
};

TEST_F(HomeIntroTest, TheFirstLaunchPlaysTheIntroInFrontOfItsTutorialChoice) {
  WriteIntros({"Video/one.mp4", "Video/two.mp4"});
  GameConfig::tutorialOnFirstPlay = 1;
  GameConfig::tutorialSongId = "beta";
  auto& h = OpenHome([](ScriptedIntroPlayer& p) { p.Ready(); });
  EXPECT_EQ(h.nextScene(), "Game");
  EXPECT_TRUE(ProgressPrefs::isTutorialSong);
  EXPECT_EQ(ProgressPrefs::GetGamePlayCount(), 1);
  EXPECT_TRUE(intro()->isPlaying) << "played once loading ended";
  EXPECT_EQ(scripted().plays, 1);
  EXPECT_TRUE(Seen("Video/one.mp4"));
  EXPECT_TRUE(ContainerShown());
  EXPECT_FALSE(TapShown()) << "no tap reaches the screen under the intro";
  Step(60 * 4 + 5);
  EXPECT_FALSE(intro()->isPlaying);
  EXPECT_FALSE(ContainerShown());
  ASSERT_TRUE(TapShown());
  Press("TapToStart");
  Step(3);
  EXPECT_EQ(active(), "Game");
}

TEST_F(HomeIntroTest, SkipEndsTheIntroAndALaterVisitPlaysNone) {
  WriteIntros({"Video/one.mp4", "Video/two.mp4"});
  ProgressPrefs::SetGamePlayCount(4);
  OpenHome([](ScriptedIntroPlayer& p) { p.Ready(); });
  ASSERT_TRUE(intro()->isPlaying);
  Step(30);
  Press("Skip");
  EXPECT_FALSE(intro()->isPlaying);
  EXPECT_FALSE(ContainerShown());
  EXPECT_TRUE(TapShown());
  EXPECT_NE(world().Find("Prompt"), nullptr);
  eng().scenes().LoadScene("ModeSelect2");
  Step(2);
  OpenHome([](ScriptedIntroPlayer& p) { p.Ready(); });
  EXPECT_FALSE(intro()->chosen()) << "a later visit asks for no intro";
  EXPECT_EQ(scripted().plays, 0);
  EXPECT_FALSE(ContainerShown());
  EXPECT_TRUE(TapShown());
  EXPECT_FALSE(Seen("Video/two.mp4"));
}

// The intro's sound follows the player's music volume, as the menu music it stands in for.
TEST_F(HomeIntroTest, TheIntroPlaysAtThePlayersMusicVolume) {
  const struct {
    const char* name;
    float stored;  // negative: never set
    float level;
  } rows[] = {{"the default music volume", -1, game::AudioManager2::DEFAULT_MUSIC_VALUE},
              {"turned up", 0.75f, 0.75f},
              {"turned off", 0, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    prefs_.DeleteAll();
    if (r.stored >= 0) game::AudioManager2::setMusicVolume(r.stored);
    WriteIntros({"Video/one.mp4"});
    ProgressPrefs::SetGamePlayCount(4);
    ProgressPrefs::isFirstHomeVisit = true;
    OpenHome([](ScriptedIntroPlayer& p) { p.Ready(); });
    ASSERT_TRUE(intro()->isPlaying);
    EXPECT_FLOAT_EQ(scripted().videoPlayer->player.volume(), r.level);
    eng().scenes().LoadScene("ModeSelect2");
    Step(2);
  }
}

// Enter over the intro does what a tap there can: skip it. Only once the home screen shows
// again does Enter go on into the game.
TEST_F(HomeIntroTest, EnterOverTheIntroSkipsItAndOnlyThenEntersTheGame) {
  WriteIntros({"Video/one.mp4"});
  ProgressPrefs::SetGamePlayCount(4);
  engine::InputSystem input(eng(), nullptr);
  auto enter = [&] {
    input.Inject(engine::InputAction::KeyDown(SDLK_RETURN));
    Step();
    input.Inject(engine::InputAction::KeyUp(SDLK_RETURN));
    Step(3);
  };
  OpenHome([](ScriptedIntroPlayer& p) { p.Ready(); });
  ASSERT_TRUE(intro()->isPlaying);
  enter();
  EXPECT_EQ(active(), "Home");
  EXPECT_FALSE(intro()->isPlaying);
  EXPECT_FALSE(ContainerShown());
  EXPECT_TRUE(TapShown());
  enter();
  EXPECT_EQ(active(), "ModeSelect2");
}

TEST_F(HomeIntroTest, AMissingListMeansNoIntroWithOneLine) {
  testsupport::LogCapture log;
  ProgressPrefs::SetGamePlayCount(4);
  OpenHome();
  EXPECT_FALSE(intro()->chosen());
  EXPECT_EQ(scripted().preloads.size(), 0u);
  EXPECT_FALSE(ContainerShown());
  EXPECT_TRUE(TapShown());
  EXPECT_EQ(log.Count("game intro:"), 1);
}

// The game's streaming player: a clip that plays, then one that is missing and one that is
// not a video. A broken one is never marked, lets the home screen go on at once with its
// buttons, and is offered again at the next start.
TEST_F(HomeIntroTest, TheStreamingPlayerPlaysAGoodClipAndNeverWaitsOnABrokenOne) {
  scripted_ = false;
  const auto good = (folder_ / "good.mp4").string();
  const auto missing = (folder_ / "missing.mp4").string();
  const auto damaged = (folder_ / "damaged.mp4").string();
  videotest::WriteClip(good);
  std::ofstream(damaged) << "this is not a video file at all, only a few words";
  const struct {
    std::string url;
    bool plays;
  } rows[] = {{good, true}, {missing, false}, {damaged, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.url);
    testsupport::LogCapture log;
    prefs_.DeleteAll();
    WriteIntros({r.url});
    for (int start = 0; start < 2; ++start) {
      ProgressPrefs::isFirstHomeVisit = true;
      OpenHome();
      EXPECT_LT(framesToPreload_, 60 * 3) << "well before the preload's time-out";
      ASSERT_TRUE(intro()->chosen());
      EXPECT_EQ(intro()->chosen()->url, r.url) << "start " << start;
      EXPECT_EQ(intro()->isPlaying, r.plays);
      EXPECT_EQ(Seen(r.url), r.plays);
      EXPECT_EQ(ContainerShown(), r.plays);
      EXPECT_EQ(TapShown(), !r.plays);
      if (r.plays) break;
      eng().scenes().LoadScene("ModeSelect2");
      Step(2);
    }
    if (r.plays) {
      Step(static_cast<int>(videotest::kSeconds * 60) + 10);
      EXPECT_FALSE(intro()->isPlaying) << "ended after the clip's length";
      EXPECT_TRUE(TapShown());
    } else {
      EXPECT_EQ(log.Count("not played, offered again"), 2);
    }
    eng().scenes().LoadScene("ModeSelect2");
    Step(2);
  }
}

// The streaming player opens its clip on a worker while the home screen's first frame is made;
// in a run that waits for workers the clip is taken at the next frame, so the preload ends, and
// the intro starts, on the same frame at every start, whatever the clip and however long the
// worker takes.
TEST_F(HomeIntroTest, TheStreamingPlayerOpensItsClipOnAWorkerAndIsReadyOnTheSameFrameEveryRun) {
  scripted_ = false;
  const auto good = (folder_ / "good.mp4").string();
  const auto damaged = (folder_ / "damaged.mp4").string();
  videotest::WriteClip(good);
  std::ofstream(damaged) << "this is not a video file at all, only a few words";
  const struct {
    std::string url;
    engine::VideoState ready;
  } rows[] = {{good, engine::VideoState::Ready}, {damaged, engine::VideoState::Error}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.url);
    std::vector<int> preloadFrames;
    for (int start = 0; start < 3; ++start) {
      prefs_.DeleteAll();
      WriteIntros({r.url});
      ProgressPrefs::isFirstHomeVisit = true;
      eng().scenes().LoadScene("Home");
      Step();  // the home screen starts and asks for its intro
      ASSERT_NE(intro(), nullptr);
      engine::VideoPlayerComponent* video = intro()->youtubeVideoPlayer->videoPlayer.get();
      ASSERT_NE(video, nullptr);
      EXPECT_EQ(video->player.state(), engine::VideoState::Preparing) << "the frame went on while the clip opens";
      EXPECT_FALSE(intro()->IsPreloaded());
      Step();
      EXPECT_EQ(video->player.state(), r.ready) << "taken on the next frame";
      EXPECT_TRUE(intro()->IsPreloaded());
      int frames = 2;
      for (; frames < 60 * 15 && !home()->isPreloadDone; ++frames) Step();
      preloadFrames.push_back(frames);
      EXPECT_EQ(intro()->isPlaying, r.ready == engine::VideoState::Ready);
      eng().scenes().LoadScene("ModeSelect2");
      Step(2);
    }
    EXPECT_EQ(preloadFrames, std::vector<int>(3, preloadFrames.front())) << "the same frame at every start";
  }
}

}  // namespace
