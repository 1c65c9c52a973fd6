// The week map preload on a virtual clock: timing, the outcomes, a newer request, the menu
// music rule and the end of the host.
#include "LevelFixture.h"

#include <chrono>
#include <thread>

#include "frame/audio/AudioFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Templates.h"
#include "frame/audio/AudioManager2.h"
#include "frame/views/Story.h"
#include "songdata/level/MapPreload.h"
#include "support/LogCapture.h"

namespace {

// A bare week panel: only its being the active instance matters here.
class WeekScreen final : public game::WeekSelectView {
 public:
  // Show and Hide do nothing because the tests switch the game object with SetActive, and that
  // active state is what the music rule looks at.
  void Show() override {}
  void Hide() override {}
};

using game::GameMode;
using leveltest::Catalogue;

// Turns the preload's one-second wait into frames of the virtual clock.
constexpr int kFramesPerSecond = 60;

// Records every callback.
struct Answers {
  std::vector<bool> values;
  // The callback keeps a pointer to this object, so an Answers must stay in place until its
  // preload has answered or been stopped. Each call appends a value, which makes a double answer
  // visible as well as a missing one.
  std::function<void(bool)> Callback() {
    return [this](bool ok) { values.push_back(ok); };
  }
};

class LevelPreloadTest : public leveltest::LevelTest {
 protected:
  // Templates exist for a1 and a2 alone. A preload of "nomap" therefore gets as far as the map
  // lookup and fails there.
  void SetUp() override {
    eng().scenes().Register("Week", [](engine::Scene&) {});
    eng().scenes().LoadScene("Week");
    Step();
    eng().templates().Register("maps/a1", [](engine::GameObject&) {});
    eng().templates().Register("maps/a2", [](engine::GameObject&) {});
  }
  // The loader installed by CountLoads holds a pointer to this fixture, so it has to be removed
  // before the fixture is gone.
  void TearDown() override { game::MapPreload::Install(nullptr); }

  // Week 0 is the built-in a1 (and a1b); week 1 the built-in a2; week 2 a pack song; week 3 a
  // built-in song whose map was never registered.
  game::LevelController& MakeWeeks() {
    // A preload takes the first song of currentWeek from the story list, so week 0 asks for a1 and
    // never for a1b.
    game::LevelController& level = Make(Catalogue({{"a1", 0},
                                                   {"a1b", 0},
                                                   {"a2", 1},
                                                   {"packed", 2, {{"isIncludeInBuild", false}, {"weekId", "week9"}}},
                                                   {"nomap", 3}}));
    level.SetGameMode(GameMode::StoryMode);
    return level;
  }
  // Counts the loads of the default source and gives the maps an instrumental.
  void CountLoads(const std::string& musicInst = {}) {
    // The count goes up before the lookup, so a failed load is counted too. The music name is
    // captured by value because the loader runs long after CountLoads has returned.
    game::MapPreload::Install([this, musicInst](const std::string& resource) -> std::optional<game::PreloadedMap> {
      ++loads_;
      const auto* builder = eng().templates().Find(resource);
      if (!builder) return std::nullopt;
      return game::PreloadedMap{*builder, musicInst};
    });
  }
  game::WeekSelectView& OpenWeekScreen() {
    auto& screen = engine::CreateObject("WeekSelect").AddComponent<WeekScreen>();
    // The bare screen does not make itself the current week panel, so the instance is set by hand.
    game::WeekSelectView::ins = engine::Handle<game::WeekSelectView>(&screen);
    return screen;
  }
  int loads_ = 0;
};

// Having nothing to load counts as success. The callback runs inside LoadMapData, before any
// frame, so callers must be ready for it there.
TEST_F(LevelPreloadTest, AWeekWithoutSongsAnswersAtOnce) {
  game::LevelController& level = MakeWeeks();
  level.currentWeek = 8;
  Answers answers;
  level.LoadMapData(false, answers.Callback());
  EXPECT_EQ(answers.values, std::vector<bool>{true});
  EXPECT_FALSE(level.preloadRoutine.running());
}

TEST_F(LevelPreloadTest, ANewMapLoadsAfterOneSecondAndOnlyOnce) {
  game::LevelController& level = MakeWeeks();
  CountLoads();
  Answers answers;
  level.LoadMapData(false, answers.Callback());
  // 55 frames stay short of the one-second wait; ten more make 65 and pass it.
  Step(kFramesPerSecond - 5);
  EXPECT_TRUE(answers.values.empty()) << "still waiting";
  EXPECT_EQ(loads_, 0);
  Step(10);
  EXPECT_EQ(answers.values, std::vector<bool>{true});
  EXPECT_EQ(loads_, 1);
  EXPECT_EQ(level.mapPreloadId, "a1");
  EXPECT_TRUE(level.mapPreload);
  EXPECT_TRUE(level.IsMapPreloadedFor("a1"));
  EXPECT_FALSE(level.IsMapPreloadedFor("1")) << "an id's tail is not the id";

  // No Step comes before the next check: a map that is already loaded answers inside the call.
  level.LoadMapData(false, answers.Callback());
  EXPECT_EQ(answers.values, (std::vector<bool>{true, true})) << "already loaded: at once";
  Step(2 * kFramesPerSecond);
  EXPECT_EQ(loads_, 1) << "the same week does not load again";
}

// Both songs fail, one for not being in the build and one for its missing template. The preload
// and its id must stay empty, or a later request for that song would take the map as loaded.
TEST_F(LevelPreloadTest, FailuresAnswerFalse) {
  struct Case {
    const char* what;
    int week;
  };
  for (const Case& c : {Case{"not in the build", 2}, Case{"no such map resource", 3}}) {
    game::LevelController& level = MakeWeeks();
    level.currentWeek = c.week;
    Answers answers;
    level.LoadMapData(false, answers.Callback());
    Step(kFramesPerSecond + 5);
    EXPECT_EQ(answers.values, std::vector<bool>{false}) << c.what;
    EXPECT_FALSE(level.mapPreload) << c.what;
    EXPECT_TRUE(level.mapPreloadId.empty()) << c.what;
  }
}

// The first request is stopped after 30 of its 60 frames. Its callback is dropped and not called
// with false, so a caller cannot count on one answer per request. The second goes through its own
// wait and loads a2.
TEST_F(LevelPreloadTest, ANewRequestStopsTheRunningOne) {
  game::LevelController& level = MakeWeeks();
  Answers first, second;
  level.LoadMapData(false, first.Callback());
  Step(kFramesPerSecond / 2);
  level.currentWeek = 1;
  level.LoadMapData(false, second.Callback());
  Step(2 * kFramesPerSecond);
  EXPECT_TRUE(first.values.empty()) << "the stopped preload never answers";
  EXPECT_EQ(second.values, std::vector<bool>{true});
  EXPECT_EQ(level.mapPreloadId, "a2");
}

// Music needs the request flag and an active week screen. Once a1 is loaded, each further
// LoadMapData decides about the music at once, so no Step is needed. The log keeps every line of
// the test, hence the one case that plays has to come last.
TEST_F(LevelPreloadTest, MenuMusicOnlyWhileTheWeekScreenIsActive) {
  game::LevelController& level = MakeWeeks();
  CountLoads("preload-inst");
  testsupport::LogCapture log;
  level.LoadMapData(true, {});
  Step(kFramesPerSecond + 5);
  ASSERT_TRUE(level.IsMapPreloadedFor("a1"));
  EXPECT_FALSE(log.Contains("BGMusic: preload-inst")) << "no week screen";

  game::WeekSelectView& screen = OpenWeekScreen();
  level.LoadMapData(false, {});
  EXPECT_FALSE(log.Contains("BGMusic: preload-inst")) << "music not asked for";
  screen.gameObject().SetActive(false);
  level.LoadMapData(true, {});
  EXPECT_FALSE(log.Contains("BGMusic: preload-inst")) << "the week screen is hidden";
  screen.gameObject().SetActive(true);
  level.LoadMapData(true, {});
  EXPECT_TRUE(log.Contains("BGMusic: preload-inst")) << "the music is asked for";
}

// PreloadWeekMap takes no arguments: it uses currentWeek, here 1, and asks for the music itself.
TEST_F(LevelPreloadTest, TheWeekScreensRequestPreloadsTheWeekWithItsMusic) {
  game::LevelController& level = MakeWeeks();
  CountLoads("preload-inst");
  OpenWeekScreen();
  testsupport::LogCapture log;
  level.currentWeek = 1;
  level.PreloadWeekMap();
  Step(kFramesPerSecond + 5);
  EXPECT_TRUE(level.IsMapPreloadedFor("a2"));
  EXPECT_TRUE(log.Contains("BGMusic: preload-inst")) << "the week's instrumental is asked for";
}

// CountLoads is not used here, so the map comes from the default source and carries no music name.
// The flag and the open screen alone must not start or look for a track.
TEST_F(LevelPreloadTest, AMapWithoutAnInstrumentalPlaysNothing) {
  game::LevelController& level = MakeWeeks();
  OpenWeekScreen();
  testsupport::LogCapture log;
  level.LoadMapData(true, {});
  Step(kFramesPerSecond + 5);
  ASSERT_TRUE(level.IsMapPreloadedFor("a1"));
  EXPECT_FALSE(log.Contains("BGMusic"));
}

// The host is destroyed after 10 frames, inside the wait. The callback must never run afterwards,
// since it could touch objects that went away with the host.
TEST_F(LevelPreloadTest, ThePreloadEndsWithItsHost) {
  game::LevelController& level = MakeWeeks();
  Answers answers;
  level.LoadMapData(false, answers.Callback());
  Step(10);
  engine::Destroy(&level.gameObject());
  Step(2 * kFramesPerSecond);
  EXPECT_TRUE(answers.values.empty());
  EXPECT_FALSE(game::LevelController::ins);
}

// The instrumental against a real (offline) audio system: decoded on a worker, so the frame
// whose preload finished neither decodes it nor waits for it.
class LevelPreloadMusicTest : public LevelPreloadTest {
 protected:
  // The members are built before this body, so the folder exists by now. The clip is far longer
  // than the one second stepped for the fade, so it cannot run out before isPlaying is checked.
  LevelPreloadMusicTest() {
    std::filesystem::create_directories(dir_.path() / "MusicData");
    audiomgrtest::WriteDcWav(dir_.path() / "MusicData" / "a1_Inst.wav", 20 * audiomgrtest::kRate, 0.5f);
  }
  game::AudioManager2& music() { return *game::AudioManager2::Instance(); }
  /// Frames until the decode has had time to end (the workers run in real time).
  void StepUntilDecoded() {
    // The limit ends the wait when no clip will come, as with the missing file: 200 rounds of 5
    // ms, about a second of real time. Sleeping is needed because frames advance virtual time
    // while the worker runs in real time.
    for (int i = 0; i < 200 && !music().music().clip(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  // Declared before audio_, which is built from its path and must be destroyed before the folder.
  testsupport::TempFolder dir_;
  engine::AudioSystem audio_{audiomgrtest::OfflineAudio(dir_.path())};
};

// The screen's state counts twice: when the music is asked for and again when the decoded clip
// arrives. Closing it in between must leave the player silent, and without a warning, which is
// kept for a file that is not found.
TEST_F(LevelPreloadMusicTest, TheInstrumentalDecodesOnAWorkerAndPlaysOnlyIfTheScreenIsStillOpen) {
  struct Case {
    const char* what;
    const char* musicInst;
    bool closeWhileDecoding;
    bool plays;
    bool warns;
  };
  for (const Case& c : {Case{"the screen stays open", "MusicData/a1_Inst", false, true, false},
                        Case{"the screen closes while it decodes", "MusicData/a1_Inst", true, false, false},
                        Case{"no such file", "MusicData/none_Inst", false, false, true}}) {
    SCOPED_TRACE(c.what);
    game::LevelController& level = MakeWeeks();
    CountLoads(c.musicInst);
    game::WeekSelectView& screen = OpenWeekScreen();
    testsupport::LogCapture log;
    Answers answers;
    level.LoadMapData(true, answers.Callback());
    // Stops in the very frame that answers. Stepping a fixed number of frames could let the clip
    // arrive before the check that it is not there yet.
    for (int i = 0; i < 2 * kFramesPerSecond && answers.values.empty(); ++i) Step();
    // The map is ready and answered in this frame; the music is not in yet.
    ASSERT_EQ(answers.values, std::vector<bool>{true});
    EXPECT_FALSE(music().music().clip());
    if (c.closeWhileDecoding) screen.gameObject().SetActive(false);
    StepUntilDecoded();
    Step(kFramesPerSecond);  // the fade in
    EXPECT_EQ(music().music().isPlaying(), c.plays);
    EXPECT_EQ(log.Contains("Not found BGMusic: MusicData/none_Inst"), c.warns);
    // The player is emptied so that the next case again starts without a clip. The controller is
    // destroyed as well, because a reused one would still hold a1 and answer at once, skipping the
    // path under test.
    music().StopBGM();
    music().music().SetClip(nullptr);
    engine::Destroy(&screen.gameObject());
    engine::Destroy(&level.gameObject());
    Step();
  }
}

}  // namespace
