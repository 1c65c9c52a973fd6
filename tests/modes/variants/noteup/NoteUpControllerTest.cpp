// The note-up controller's own steps: the line tests at the top line, the tap areas drawn
// over the rising notes, upright splashes, the autoplayer's line, the analytics keys and the
// way home.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NoteUpFixture.h"
#include "battle/autoplay/AutoPlayer.h"
#include "battle/effects/HitEffectTemplates.h"
#include "battle/taparea/TapAreaController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/SceneManager.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/scenes/SceneNames.h"
#include "frame/settings/SettingOptions.h"
#include "frame/state/GameStatic.h"
#include "frame/ui/effects/TouchEffect.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"

namespace {

using game::BoxBase;
using noteuptest::NoteUpTest;

// The tests call single controller steps on notes the fixture's Note places by hand, so a position
// holds until a test runs frames. Heights are given from the fixture's lines: kTop is the top line
// and kExit the exit line, and a note's y is its head, with the body hanging below. Tests that
// need a second controller add their own: a plain lane battle for comparison, or a fresh note-up
// battle per row once scenes are loaded. Settings and the tracker are static, so the tests set
// them before the controller acts.
TEST_F(NoteUpTest, LineTestsAtTheTopLine) {
  struct Row {
    const char* what;
    float length;
    float e;  // head this far above the top line
    bool perfect, passed;
  };
  // Short note (body 1): passed once p < head - 1 - 1.5; long, length 6 (body 5): head - 5 - 1.5.
  const Row rows[] = {
      {"just below the line", 2, -0.01f, false, false},
      {"exactly at the line", 2, 0, true, false},
      {"short, at the passing bound", 2, 2.5f, true, false},
      {"short, just past it", 2, 2.75f, true, true},
      {"long, at the passing bound", 6, 6.5f, true, false},
      {"long, just past it", 6, 6.75f, true, true},
  };
  // With the line at 4 and a margin of 1.5, a short note whose head is at 6.5 gives 6.5 - 1 - 1.5
  // = 4, which is not above the line, so it has not passed. At 6.75 the bound is 4.25 and it has.
  // The long note reaches the same two bounds with its head at 10.5 and 10.75.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    BoxBase& n = Note(0, kTop + r.e, r.length);
    EXPECT_EQ(gc->isTriggerPerfect(n), r.perfect);
    // Read after the call above, because the call has to leave its answer on the note as well as
    // return it.
    EXPECT_EQ(n.isTriggerPerfect, r.perfect) << "the perfect-line step ran";
    EXPECT_EQ(gc->IsBoxPassTouchArea(n), r.passed);
    // Puts the note out of play before the next row adds another on the same lane.
    n.gameObject().SetActive(false);
  }
}

TEST_F(NoteUpTest, ANoteExitsOnlyOnceItsTailHasRisenPastTheExitLine) {
  struct Row {
    float length;
    float head;
    bool exits;
  };
  // Short notes are 2 long, the long one 6.
  const Row rows[] = {{2, kExit, false}, {2, kExit + 1.75f, false}, {2, kExit + 2, true},
                      {6, kExit + 5.75f, false}, {6, kExit + 6, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "length " << r.length << " head " << r.head);
    BoxBase& n = Note(1, r.head, r.length);
    EXPECT_EQ(gc->isTriggerExitBottom1(n), r.exits);
    n.gameObject().SetActive(false);
  }
}

TEST_F(NoteUpTest, TheTopLineIsThePerfectAreaForBothDirections) {
  // Compares addresses, so both directions must give the transform of the top tap area itself, not
  // another one at the same height.
  EXPECT_EQ(gc->GetPerfectArea(true), &gc->tTapArea2->transform());
  EXPECT_EQ(gc->GetPerfectArea(false), &gc->tTapArea2->transform());
}

TEST_F(NoteUpTest, TapAreasWithAControllerAreDrawnOverTheRisingNotes) {
  // Gives a tap area a controller with one sprite in each layer. The order starts at 7, a value
  // the controller does not assign, so a sprite that was left alone can be told from one that was
  // set.
  auto layered = [&](engine::GameObject& tap) {
    auto& controller = tap.AddComponent<game::TapAreaController>();
    for (auto* layer : {&controller.sNotesLayer1, &controller.sNotesLayer2}) {
      auto& sprite = scene().Create("sprite", &tap).AddComponent<engine::SpriteRenderer>();
      sprite.sortingOrder = 7;
      layer->emplace_back(&sprite);
    }
    return &controller;
  };
  game::TapAreaController* lower = layered(*gc->tTapArea);
  // A tap area without a controller (here: the top line for now) is passed over.
  gc->OnTapAreaChanged();
  // The first layer is drawn one step above the second, and both leave their starting value of 7.
  EXPECT_EQ(lower->sNotesLayer1[0]->sortingOrder, 106);
  EXPECT_EQ(lower->sNotesLayer2[0]->sortingOrder, 105);
  game::TapAreaController* top = layered(*gc->tTapArea2);
  // Adding the controller changes nothing by itself. The order is set only when OnTapAreaChanged
  // runs, so it must be called again after a tap area gains its controller.
  EXPECT_EQ(top->sNotesLayer1[0]->sortingOrder, 7);
  gc->OnTapAreaChanged();
  EXPECT_EQ(top->sNotesLayer1[0]->sortingOrder, 106);
  EXPECT_EQ(top->sNotesLayer2[0]->sortingOrder, 105);
}

// A plain GameController with an empty Start and Update, so it can stand in the scene without
// running a battle. Its addTouchEffect is the inherited one, which the note-up controller's result
// is compared with.
class SplashController : public game::GameController {
 public:
  void Start() override {}
  void Update() override {}
};

TEST_F(NoteUpTest, TheSplashOfARisingNoteIsUpright) {
  game::SettingOptions::setIsShowNoteSplash(true);
  // The template must carry a particle child and set effect.particle, since the test reads the
  // splash's orientation from that child's scale. The name is the one later passed to
  // addTouchEffect.
  eng().templates().Register("Test/Splash", [](engine::GameObject& o) {
    auto& effect = o.AddComponent<game::TouchEffect>();
    effect.particle = &o.scene().Create("Particle", &o).AddComponent<engine::ParticleSystem>();
  });
  auto& battle = scene().Create("Battle").AddComponent<SplashController>();
  struct Row {
    const char* what;
    game::GameController* controller;
    float scaleY;
  };
  // The lane battle turns a rising note's splash over; the note-up battle does not.
  for (const Row& r : {Row{"lane battle", &battle, -1}, Row{"note-up battle", gc, 1}}) {
    SCOPED_TRACE(r.what);
    BoxBase& n = Note(2, kTop);
    // The note belongs to the fixture's gc in both rows; only the controller asked for the splash
    // differs, so a difference in scale comes from the controller.
    r.controller->addTouchEffect(n, {X(2), kTop, 0}, 2, "Test/Splash");
    EXPECT_TRUE(n.isNoteDownToUp) << "the note keeps its direction";
    // Asserted before the lookup below, as at() throws on a missing key.
    ASSERT_EQ(r.controller->touchEffectPoolHash.count("default"), 1u);
    engine::GameObject* splash = nullptr;
    // Each controller was asked for one splash, so the last object visited in its pool is that
    // splash.
    r.controller->touchEffectPoolHash.at("default").ForEachInUse([&](engine::GameObject& o) { splash = &o; });
    ASSERT_NE(splash, nullptr);
    const auto* effect = splash->GetComponent<game::TouchEffect>();
    EXPECT_FLOAT_EQ(effect->particle->transform().localScale().y, r.scaleY);
  }
}

TEST_F(NoteUpTest, TheAutoplayerPressesThePlayersRisingNotesAtTheTopLine) {
  auto& player = scene().Create("AutoPlayer").AddComponent<game::AutoPlayer>();
  player.battle = gc;
  // The fixture leaves the battle on PAUSE, so it has to be set to PLAYING before the frame in
  // which the autoplayer should press.
  gc->gameState = game::GameController::GameState::PLAYING;
  BoxBase& reached = Note(0, kTop);
  BoxBase& rising = Note(1, kTop - 0.5f);
  Note(2, kTop, 2, true);  // the opponent's, which presses itself
  Step();
  EXPECT_TRUE(reached.isTouched);
  EXPECT_FALSE(rising.isTouched);
  EXPECT_EQ(player.pressed(), 1) << "the opponent's note is not the autoplayer's";
}

// Writes each call down as one line of text, so a single comparison checks the kind of event, the
// key, the score and the order of the calls.
class KeyTracker : public game::IGameplayTracker {
 public:
  std::vector<std::string> keys;
  // The key arrives as a view, so it is copied into a string that stays valid after the call.
  void Start(std::string_view key) override { keys.push_back("start " + std::string(key)); }
  void Complete(std::string_view key, int score) override {
    keys.push_back("complete " + std::string(key) + " " + std::to_string(score));
  }
  void Fail(std::string_view key, int score) override {
    keys.push_back("fail " + std::string(key) + " " + std::to_string(score));
  }
  void OnCollectedAchievement(std::string_view) override {}
};

TEST_F(NoteUpTest, AnalyticsUseTheNoteUpKeys) {
  // The test keeps its own share of the tracker, so the keys can still be read after the static
  // slot is cleared.
  auto tracker = std::make_shared<KeyTracker>();
  game::AnalyticsTrackers::SetGameplay(tracker);
  auto& level = scene().Create("Level").AddComponent<game::InTreeLevelController>();
  // The song id goes into the key unchanged: 3 gives "noteup_song_index_3".
  level.currentSongId = 3;
  gc->score = 120;
  gc->TrackSongStart();
  gc->TrackSongComplete();
  gc->TrackSongFail();
  // The slot is static and would otherwise carry this tracker into later tests.
  game::AnalyticsTrackers::SetGameplay(nullptr);
  EXPECT_EQ(tracker->keys, (std::vector<std::string>{"start noteup_song_index_3", "complete noteup_song_index_3 120",
                                                      "fail noteup_song_index_3 120"}));
}

TEST_F(NoteUpTest, HomeIsModeSelectInBothNoteUpModes) {
  game::RegisterLoadingTemplates(eng().templates());
  std::map<std::string, int> builds;
  for (std::string_view name : {game::scenes::SCENE_MODE_SELECT, game::scenes::SCENE_LEVEL_SELECT, std::string_view("SomeEvent")}) {
    const std::string scene(name);
    // The name is captured by copy because the loop's string ends with each pass, while the
    // counter is shared by reference across the three scenes.
    eng().scenes().Register(scene, [&builds, scene](engine::Scene&) { ++builds[scene]; });
  }
  struct Row {
    game::GameMode mode;
    const char* eventId;
  };
  // The battle's own way home would give free play's list, or the event's scene.
  auto& level = scene().Create("Level").AddComponent<game::InTreeLevelController>();  // kept across loads
  int row = 0;
  for (const Row& r : {Row{game::GameMode::FreePlayNoteUp, ""}, Row{game::GameMode::StoryModeNoteUp, ""},
                       Row{game::GameMode::FreePlayNoteUp, "SomeEvent"}}) {
    SCOPED_TRACE(testing::Message() << game::ToString(r.mode) << " event '" << r.eventId << "'");
    // Each row starts on the scene the last one reached.
    scene().Create("GameStatic").AddComponent<game::GameStatic>().currentScreen = game::ScreenKind::GAME_SCREEN;
    // Every row builds a new battle, since going home leaves the scene the last one stood in. The
    // level controller made above is reused.
    auto& battle = scene().Create("Battle").AddComponent<noteuptest::FieldController>();
    // One frame lets the new components start before the mode is set and the battle is sent home.
    Step();
    level.SetGameMode(r.mode);
    level.eventId = r.eventId;
    battle.GoToHome();
    ++row;
    // Loading takes several frames, so the loop steps until mode select has been built once more.
    // The limit of 600 turns a load that never comes into a failed check instead of an endless
    // test. The count runs on across rows, so the third row waits for 3.
    for (int i = 0; i < 600 && builds[std::string(game::scenes::SCENE_MODE_SELECT)] < row; ++i) Step();
    EXPECT_EQ(builds[std::string(game::scenes::SCENE_MODE_SELECT)], row);
    // These counts are also cumulative, so one wrong load in an earlier row still shows here.
    EXPECT_EQ(builds[std::string(game::scenes::SCENE_LEVEL_SELECT)] + builds["SomeEvent"], 0);
    Step(5);  // the scene reached is active before the next row builds on it
  }
}

}  // namespace
