// The two-player battle through its controller and touch handling: which note a touch takes in
// which half, the hit windows of both halves, misses and wrong presses for the note's owner,
// the lane keys of both players, and the end of the song.
#include <gtest/gtest.h>

#include <array>

#include "battle/controller/GameScene.h"
#include "battle/input/BattleTouch.h"
#include "battle/notes/BoxBase.h"
#include "battle/music/MusicController.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "frame/config/GameConfig.h"
#include "frame/core/DataTransaction.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/Activities.h"
#include "frame/views/GameActivityCenter.h"
#include "frame/views/characters/ChartEvents.h"
#include "songdata/chart/LevelData.h"
#include "modes/variants/twoplayer/TwoJamberGameController.h"
#include "modes/variants/twoplayer/TwoJamberHealthBar.h"
#include "modes/variants/twoplayer/TwoJamberTouch.h"
#include "modes/variants/twoplayer/scoring/PlayerScoreCounter.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using engine::InputAction;
using engine::TouchPhase;
using game::BattleLayout;
using game::BonusState;
using game::BoxBase;

// The controller with its own loop and scene start left out.
class DuoController : public game::TwoJamberGameController {
 public:
  // Both hooks are empty, so a frame runs no controller logic of its own. Tests call HandleTouch,
  // OnGameReady or EndAnimationEnd themselves and decide exactly when each one happens.
  void Start() override {}
  void Update() override {}
};

// Tuning values with bounds exact in binary: note size 2 (half 1), lenient margin 1.5.
class ExactSizes {
 public:
  // The default note size is global. The object must therefore outlive the checks that rely on the
  // exact bounds, which is why tests declare it first as a local.
  ExactSizes() { game::GameConfig::defaultNoteSize = 2.0f; }
  ~ExactSizes() { game::GameConfig::defaultNoteSize = saved_; }

 private:
  // A default member initializer runs before the constructor body, so this captures the size from
  // before the 2.0 is written and the destructor can put it back.
  float saved_ = game::GameConfig::defaultNoteSize;
};

// Builds by hand the scene that the controller works on: the camera, both halves' lanes and lines,
// the health bar and a match. Tests then place notes with Note, touch with Press and read the two
// counters. Positions are world units, with the bottom half mirrored around y = 0 into the top
// one.
class TwoJamberBattleTest : public testsupport::EngineTest {
 protected:
  static constexpr float kLine = 4.0f;  // the lines at -4 and +4

  TwoJamberBattleTest() : input_(eng(), nullptr) {
    auto& cam = scene().Create("Main Camera");
    cam.transform().SetLocalPosition({0, 0, -10});
    camera = &cam.AddComponent<engine::Camera>();
    // Half the visible height, so the view covers y -6.4 to 6.4. At 540 by 960 the half width is
    // 6.4 * 540 / 960 = 3.6. Both hit lines are on screen, while the exit markers at -9 and +9 lie
    // outside it.
    camera->orthographicSize = 6.4f;
    camera->SetOutputSize(540, 960);
    gc = &scene().Create("GameController").AddComponent<DuoController>();
    gc->isTwoJamberMode_ = true;
    gc->mainCamera = camera;
    bottom = &scene().Create("boxsContainer");
    top = &scene().Create("boxsContainer2");
    gc->boxsContainer = bottom;
    gc->boxsContainer2 = top;
    for (int lane = 0; lane < BattleLayout::kLanes; ++lane) {
      auto& a = scene().Create("lane" + std::to_string(lane));
      // The bottom half's lane markers stand at y 6 and the top half's at -6, each across the
      // centre from its own line, because bottom notes fall to -4 and top notes rise to +4.
      a.transform().SetPosition({X(false, lane), 6, 0});
      gc->defaulBoxPos.emplace_back(&a);
      auto& b = scene().Create("lane2_" + std::to_string(lane));
      b.transform().SetPosition({X(true, lane), -6, 0});
      gc->defaulBoxPos2.emplace_back(&b);
    }
    auto place = [&](const char* name, float y) {
      auto& o = scene().Create(name);
      o.transform().SetPosition({0, y, 0});
      return &o;
    };
    gc->tTapArea = place("tTapArea", -kLine);
    gc->tTapArea2 = place("tTapArea2", kLine);
    gc->bottom1Transform = place("Bottom1", -9);
    gc->bottom2Transform = place("Bottom2", 9);
    bar = &scene().Create("HealthBar").AddComponent<game::TwoJamberHealthBar>();
    // The baseline for the health checks: neither a hit nor a miss may move it from 15.
    bar->currentHealth = 15;
    gc->healthBar = bar;
    gc->match = std::make_shared<game::TwoPlayerMatch>(Counter("Player 1"), Counter("Player 2"));
    for (int lane = 0; lane < 4; ++lane) {
      skin.heads.push_back(engine::Sprite::Create(nullptr, {0, 0, 50, 50}));
      skin.bodies.push_back(skin.heads.back());
      skin.ends.push_back(skin.heads.back());
    }
    gc->gameState = game::GameController::GameState::PAUSE;  // notes wait until a test plays
    Step();
  }

  static std::unique_ptr<game::PlayerScoreCounter> Counter(const char* name) {
    return std::make_unique<game::PlayerScoreCounter>(name, "P", 10, 10, nullptr, 1.0f);
  }
  /// A lane's x: the top half's lanes run the other way.
  static float X(bool topHalf, int lane) { return topHalf ? -BattleLayout::LaneX(lane) : BattleLayout::LaneX(lane); }
  static float LineY(bool topHalf) { return topHalf ? kLine : -kLine; }
  /// World height `e` past the line against the note's travel: above the top line for a
  /// rising note, below the bottom line for a falling one (the mirror image).
  static float Beyond(bool topHalf, float e) { return topHalf ? kLine + e : -kLine - e; }

  /// A note of the top half (the opponent part) or of the bottom half (the player part).
  BoxBase& Note(bool topHalf, int lane, float y, float length = 2.0f) {
    // The name uses ids_ + 1 because the counter is raised only further down, in initBox, so the
    // name and the note's id carry the same number.
    engine::GameObject& o = scene().Create("note" + std::to_string(ids_ + 1), topHalf ? top : bottom);
    const bool isLong = BoxBase::IsLongNote(length);
    BoxBase& n = isLong ? game::BuildLongNote(o, skin, skin) : game::BuildShortNote(o, skin, skin);
    // The builder and the pool must be picked by the same isLong value, or a long note would be
    // registered among the short ones.
    game::ObjectPool& pool = isLong ? gc->boxSquareLongPool : gc->boxSquarePool;
    n.setInfo(gc, &pool);
    pool.AddInUse(o);
    // Travel direction follows the half: true makes the note rise towards the top line, false
    // makes it fall towards the bottom one.
    n.isNoteDownToUp = topHalf;
    n.initBox(++ids_, 0, {X(topHalf, lane), y, 0}, lane, lane, topHalf, true, "", 0, lane, 0);
    n.setScaleBox(length);
    return n;
  }
  // Turns each point into a touch that has just begun, with its own finger index, and hands them
  // over in one call so that they count as simultaneous. The points are in world units and go
  // straight to the battle's touch handling, past the input system.
  void Press(std::initializer_list<engine::Vec2> points) {
    std::vector<game::StepTouch> touches;
    int index = 0;
    for (engine::Vec2 p : points) touches.push_back({index++, TouchPhase::Began, p});
    game::BattleTouch::For(*gc).InjectTouches(touches);
  }
  // The reference cast throws std::bad_cast if the controller has some other touch handling, so a
  // wrong setup cannot pass unnoticed.
  game::TwoJamberTouch& touch() { return dynamic_cast<game::TwoJamberTouch&>(game::BattleTouch::For(*gc)); }
  // Both accessors go through gc->match at each call, so they follow a test that replaces the
  // match. They must not be used after match.reset(), when there is nothing to dereference.
  const game::IPlayerScoreCounter& first() { return gc->match->First(); }
  const game::IPlayerScoreCounter& second() { return gc->match->Second(); }

  engine::InputSystem input_;
  engine::Camera* camera = nullptr;
  DuoController* gc = nullptr;
  engine::GameObject* bottom = nullptr;
  engine::GameObject* top = nullptr;
  game::TwoJamberHealthBar* bar = nullptr;
  game::NoteSkinSprites skin;

 private:
  // Keeps growing through a test, so notes made in later table rows never reuse an id.
  int ids_ = 0;
};

TEST_F(TwoJamberBattleTest, TheControllersTouchHandlingIsTheTwoPlayerOne) {
  EXPECT_NE(dynamic_cast<game::TwoJamberTouch*>(&game::BattleTouch::For(*gc)), nullptr);
}

// Both notes have lane number 1 but stand at mirrored x positions. Each lies exactly on its line,
// at distance 0 from its touch, so each player gets one perfect and neither touch counts as a
// wrong press.
TEST_F(TwoJamberBattleTest, TwoTouchesInOneFrameEachTakeTheirHalfsNote) {
  BoxBase& low = Note(false, 1, -kLine);
  BoxBase& high = Note(true, 1, kLine);
  Press({{X(false, 1), -kLine}, {X(true, 1), kLine}});
  EXPECT_TRUE(low.isTouched);
  EXPECT_TRUE(high.isTouched);
  EXPECT_EQ(first().Perfect(), 1);
  EXPECT_EQ(second().Perfect(), 1);
  EXPECT_EQ(first().Miss() + second().Miss(), 0);
  EXPECT_FLOAT_EQ(bar->currentHealth, 15);  // hits give no health
}

TEST_F(TwoJamberBattleTest, ATouchChoosesItsHalfByHeightAndTheMiddleIsTheTop) {
  // The bottom lane 3 and the top lane 0 share one x.
  ASSERT_FLOAT_EQ(X(false, 3), X(true, 0));
  const float x = X(false, 3);
  struct Row {
    float y;
    bool topTaken;
  };
  // Only the sign of y picks the half, and the finger need not be on the line: 3.0 still takes the
  // top note at 4, and -5.0 the bottom note at -4. The pair 0.0 and -0.01 pins the border itself.
  for (const Row& row : {Row{0.0f, true}, Row{3.0f, true}, Row{-0.01f, false}, Row{-5.0f, false}}) {
    SCOPED_TRACE(row.y);
    BoxBase& low = Note(false, 3, -kLine);
    BoxBase& high = Note(true, 0, kLine);
    Press({{x, row.y}});
    EXPECT_EQ(high.isTouched, row.topTaken);
    EXPECT_EQ(low.isTouched, !row.topTaken);
    // Each press leaves one note of the pair untaken. Both are switched off so that the next row's
    // press can find only its own two.
    low.gameObject().SetActive(false);
    high.gameObject().SetActive(false);
  }
}

// The note lies exactly under the finger, since bottom lane 3 shares its x with top lane 0.
// Position alone would accept it, so the test shows that the note's half decides.
TEST_F(TwoJamberBattleTest, ATopPressNeverTakesABottomNoteUnderTheFinger) {
  // A bottom-half note carried up to the top line (where the mask hides it).
  BoxBase& low = Note(false, 3, kLine);
  Press({{X(false, 3), kLine}});
  EXPECT_FALSE(low.isTouched);
  EXPECT_EQ(second().Miss(), 1);  // a press on nothing in the top half: its player's miss
  EXPECT_EQ(first().Miss(), 0);
}

TEST_F(TwoJamberBattleTest, HitWindowsOfBothHalvesAtAndPastEachBound) {
  ExactSizes sizes;
  struct Row {
    float length;
    float e;  // the note this far past its line, against its travel
    bool strict, lenient;
  };
  // Short notes (size 2): strict [-1, 1], lenient [-1.5, 2.5]; long notes (length 6, body 5):
  // strict [-1, 5], lenient [-1.5, 5].
  const Row rows[] = {{2, 1, true, true},      {2, 1.25f, false, true},  {2, -1, true, true},
                      {2, -1.25f, false, true}, {2, 2.5f, false, true},  {2, 2.75f, false, false},
                      {2, -1.5f, false, true},  {2, -1.75f, false, false}, {6, 5, true, true},
                      {6, 5.25f, false, false}, {6, -1.25f, false, true}, {6, -1.75f, false, false}};
  // Note size and lenient margin. The short bounds follow from them: strict is half the size, 1,
  // and the lenient upper bound is 1 + 1.5 = 2.5. For a long note the body is 6 - 1 = 5. The rows
  // sit on a bound or a quarter past it, values a float holds exactly, so the comparisons have no
  // rounding.
  const game::TouchSearchSizes windows{2.0f, 1.5f};
  for (const bool half : {false, true})
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << (half ? "top" : "bottom") << " length " << r.length << " e " << r.e);
      // The touch stays on the line and the note moves. For e = 1.25 in the bottom half the note
      // is at -4 - 1.25 = -5.25: beyond the strict bound 1, still inside the lenient 2.5. In the
      // top half the same row puts it at 5.25 and must give the same answer.
      BoxBase& n = Note(half, 0, Beyond(half, r.e), r.length);
      const bool isLong = BoxBase::IsLongNote(r.length);
      const engine::Vec2 q{X(half, 0), LineY(half)};
      EXPECT_EQ(touch().IsBoxUnderTouch(q, n.transform().position(), n, isLong, false, windows), r.strict);
      EXPECT_EQ(touch().IsBoxNearTouch(q, n.transform().position(), n, isLong, false, windows), r.lenient);
      n.gameObject().SetActive(false);
    }
}

TEST_F(TwoJamberBattleTest, LineTestsOfBothHalves) {
  ExactSizes sizes;
  struct Row {
    float e;
    bool perfect, passed;
  };
  // Size 2 (body 1), margin 1.5 at speed ratio 1: passed beyond 2.5.
  const Row rows[] = {{-0.25f, false, false}, {0, true, false}, {2.5f, true, false}, {2.75f, true, true}};
  for (const bool half : {false, true})
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << (half ? "top" : "bottom") << " e " << r.e);
      BoxBase& n = Note(half, 2, Beyond(half, r.e));
      // This test has one side only: it turns true when the note reaches the line at e = 0 and is
      // still true at 2.75, after the note has passed.
      EXPECT_EQ(gc->isTriggerPerfect(n), r.perfect);
      // Passing begins strictly beyond half the size plus the margin, 1 + 1.5 = 2.5, so a note
      // exactly at 2.5 has not passed yet and one at 2.75 has.
      EXPECT_EQ(gc->IsBoxPassTouchArea(n), r.passed);
      n.gameObject().SetActive(false);
    }
  // The exit lines at -9 and +9: the whole note past them.
  for (const bool half : {false, true}) {
    // The distance is measured from the hit line, so 9 - 4 leads to the exit line and the rest
    // goes past it. In the bottom half 1.75 more puts the note at -10.75, not yet out; a full note
    // size of 2 puts it at -11, which counts as out.
    EXPECT_FALSE(gc->isTriggerExitBottom1(Note(half, 0, Beyond(half, 9 - kLine + 1.75f))));
    EXPECT_TRUE(gc->isTriggerExitBottom1(Note(half, 0, Beyond(half, 9 - kLine + 2))));
  }
}

TEST_F(TwoJamberBattleTest, AnUntouchedNoteChargesItsOwnerAndHealthStays) {
  // The fixture leaves the game paused, which holds the notes still; misses are charged only once
  // the state is PLAYING.
  gc->gameState = game::GameController::GameState::PLAYING;
  Note(true, 0, Beyond(true, 4));   // past its window: the top player's
  Step();
  EXPECT_EQ(second().Miss(), 1);
  EXPECT_EQ(first().Miss(), 0);
  Note(false, 0, Beyond(false, 4));
  Step();
  EXPECT_EQ(first().Miss(), 1);
  // The top note has been through a second frame by now and its owner still has one miss: a note
  // is charged once, not on each frame it stays past the window.
  EXPECT_EQ(second().Miss(), 1);
  EXPECT_FLOAT_EQ(bar->currentHealth, 15);
}

TEST_F(TwoJamberBattleTest, WrongPressesCountForTheHalfsOwner) {
  struct Row {
    const char* what;
    bool missedTopNoteOnScreen;
    bool hitBottomNoteToo;
    int secondMisses;
  };
  const Row rows[] = {
      {"an empty top press", false, false, 1},
      {"forgiven while a missed note of that half is on screen", true, false, 0},
      {"a hit below in the same frame takes nothing from it", false, true, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // A new match for each row, so that both players' misses start from 0 and the expected numbers
    // are not running totals.
    gc->match = std::make_shared<game::TwoPlayerMatch>(Counter("Player 1"), Counter("Player 2"));
    testsupport::LogCapture debug(engine::Debug(), spdlog::level::debug);
    std::vector<BoxBase*> made;
    // The missed note is in lane 1 and the press lands in lane 0, so the forgiveness covers the
    // whole half and not just the note's own lane.
    if (r.missedTopNoteOnScreen) made.push_back(&Note(true, 1, Beyond(true, 3)));
    if (r.hitBottomNoteToo) made.push_back(&Note(false, 2, -kLine));
    if (r.hitBottomNoteToo) Press({{X(false, 2), -kLine}, {X(true, 0), kLine}});
    else Press({{X(true, 0), kLine}});
    EXPECT_EQ(second().Miss(), r.secondMisses);
    EXPECT_EQ(first().Miss(), 0);
    EXPECT_EQ(debug.Contains("have box miss press "), r.missedTopNoteOnScreen);
    // A missed top note left active would also forgive the next row's empty press, and that row
    // would then pass for the wrong reason.
    for (BoxBase* n : made) n->gameObject().SetActive(false);
  }
}

TEST_F(TwoJamberBattleTest, PressesBeforeTheMatchCountNothing) {
  gc->match.reset();
  BoxBase& n = Note(false, 0, -kLine);
  // The first point takes a note and the second hits an empty top lane, so both the scoring path
  // and the wrong-press path run without a match. The counters cannot be read here, as there are
  // none.
  Press({{X(false, 0), -kLine}, {X(true, 0), kLine}});
  EXPECT_TRUE(n.isTouched);  // the note is taken, nobody scores
  EXPECT_FLOAT_EQ(bar->currentHealth, 15);
}

TEST_F(TwoJamberBattleTest, ArrowsPressTheTopLineLeftToRightAsTheBottomPlayerSeesIt) {
  struct Row {
    SDL_Keycode key;
    bool topHalf;
    int lane;
  };
  // Left: the top half's lane at the left of the screen, its lane 3.
  const Row rows[] = {{SDLK_d, false, 0}, {SDLK_k, false, 3}, {SDLK_LEFT, true, 3}, {SDLK_RIGHT, true, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(SDL_GetKeyName(r.key));
    BoxBase& n = Note(r.topHalf, r.lane, LineY(r.topHalf));
    input_.Inject(InputAction::KeyDown(r.key));
    // The frame lets the input system take in the injected key. HandleTouch is then called by hand
    // because the controller's Update is empty.
    Step();
    gc->HandleTouch();
    EXPECT_TRUE(n.isTouched);
    // The key is released and handled before the next row, so no lane is still held down when the
    // next key goes down.
    input_.Inject(InputAction::KeyUp(r.key));
    Step();
    gc->HandleTouch();
    n.gameObject().SetActive(false);
  }
  // Checked once over all four rows: no key press or release was taken as a press on an empty lane
  // in either half.
  EXPECT_EQ(first().Miss() + second().Miss(), 0);
}

TEST_F(TwoJamberBattleTest, TheKeyBindingsComeBackWhenTheBattleGoes) {
  // The two-player bindings are already in place once the fixture is built, so the check after the
  // destruction shows a real change back.
  EXPECT_EQ(input_.laneKeyBindings(), game::TwoJamberTouch::TwoPlayerKeyBindings());
  // The controller goes with its object, so gc must not be used after this; the bindings are read
  // from the input system instead.
  engine::Destroy(&gc->gameObject());
  Step();
  EXPECT_EQ(input_.laneKeyBindings(), engine::DefaultLaneKeyBindings());
}

TEST_F(TwoJamberBattleTest, TheReadyBattleBuildsTheMatchFromTheChartAndChartEventsStopReacting) {
  auto& music = scene().Create("Music");
  auto& mc = music.AddComponent<game::MusicController>();
  auto& chart = music.AddComponent<game::LevelData>();
  mc.levelData = &chart;
  gc->musicController = &mc;
  // Two notes for the player part and one for the opponent part, so the two totals differ and a
  // swap of the players would show.
  for (const bool player : {true, true, false}) {
    game::BoxBaseData n;
    n.mustHitSection = player;
    chart.boxes.push_back(n);
  }
  auto& events = scene().Create("Events").AddComponent<game::Zorb::EventHandler>();
  for (const auto type : {game::NoteEventType::TOUCHED_NOTE, game::NoteEventType::MISS_NOTE,
                          game::NoteEventType::DATA_MUSIC_TRIGGER}) {
    game::Zorb::NoteEventItem item;
    item.eventType = type;
    events.noteEvents.push_back(item);
  }
  Step();
  // Drops the fixture's own match, so the one found afterwards can only come from OnGameReady.
  gc->match.reset();
  gc->OnGameReady();
  ASSERT_TRUE(gc->match);
  const auto& one = dynamic_cast<const game::PlayerScoreCounter&>(first());
  const auto& two = dynamic_cast<const game::PlayerScoreCounter&>(second());
  EXPECT_EQ(one.Name(), "Player 1");
  EXPECT_EQ(two.Name(), "Player 2");
  EXPECT_EQ(one.TotalUnits(), 2);
  EXPECT_EQ(two.TotalUnits(), 1);
  // The multipliers even out unequal parts. They fit twice the other player's share of the notes,
  // rounded to two decimals: 2 * 1/3 = 0.67 for the player with two notes and 2 * 2/3 = 1.33 for
  // the one with a single note.
  EXPECT_FLOAT_EQ(one.Multiplier(), 0.67f);
  EXPECT_FLOAT_EQ(two.Multiplier(), 1.33f);
  EXPECT_EQ(one.Icon(), nullptr);  // no map: no icons, the scoring goes on
  EXPECT_EQ(events.noteEvents[0].eventType, game::NoteEventType::NONE);
  EXPECT_EQ(events.noteEvents[1].eventType, game::NoteEventType::NONE);
  // The third event type is there to show that only the touch and miss reactions are cleared and
  // other events keep their type.
  EXPECT_EQ(events.noteEvents[2].eventType, game::NoteEventType::DATA_MUSIC_TRIGGER);
}

TEST_F(TwoJamberBattleTest, TheSongEndsOnTheResultWithOneTwoPlayerRecord) {
  // The result scene gets an empty builder: the change needs a registered name to load, and this
  // test looks at none of the scene's content.
  eng().scenes().Register(std::string(game::scenes::SCENE_TWO_JAMBER_GAME_RESULT), [](engine::Scene&) {});
  // The record the song loading makes for the song.
  gc->setPlaySession(gc->CreatePlaySession("neon-handshake", 1, "week1", game::DifficultMode::normal));
  gc->match->AddJudgementSecond(1, BonusState::PERFECT);
  // A shared copy keeps the match alive through the scene change. The controller belongs to the
  // scene being left, so the later checks use this copy and not gc or first().
  const auto match = gc->match;
  gc->EndAnimationEnd();  // at once: no interstitial after a two-player song
  // The limit of 600 frames turns a scene change that never comes into a failed check instead of
  // an endless loop.
  for (int i = 0; i < 600 && eng().scenes().activeSceneName() != game::scenes::SCENE_TWO_JAMBER_GAME_RESULT; ++i) Step();
  EXPECT_EQ(eng().scenes().activeSceneName(), game::scenes::SCENE_TWO_JAMBER_GAME_RESULT);
  EXPECT_EQ(match->Result(), game::MatchResult::SecondPlayerWin);
  EXPECT_EQ(game::DataTransaction::Instance()->twoJamberGamePlay, match);
  const auto& pending = game::GameActivityCenter::Instance()->pending();
  ASSERT_EQ(pending.size(), 1u);
  const auto* cleared = dynamic_cast<const game::SongClearedActivity*>(pending[0].get());
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->session->GetGameMode(), game::GameMode::TwoJamber);
}

}  // namespace
