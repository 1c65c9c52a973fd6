// The second character test: which note a press takes, the jump only beyond the lead, the hold
// below the line and the pause menu over it, the vocal gate, the character shown alone, and
// the song window the clock chooses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CharacterTestFixture.h"
#include "battle/effects/HitEffectTemplates.h"
#include "battle/effects/TextScoreBonusEffect.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/config/GameConfig.h"
#include "frame/views/characters/Character.h"
#include "modes/action/chartest/CharacterTestSimulatorGameControllerV2.h"
#include "modes/action/chartest/CharacterTestSimulatorMusicControllerV2.h"
#include "frame/views/LevelController.h"
#include "songdata/maps/MapData.h"

namespace {

using game::BoxBase;
using game::BoxBaseData;
using State = game::GameController::GameState;
using Window = game::CharacterTestSimulatorMusicControllerV2::Window;

// Start and Update do nothing, so Step runs the engine while the controller acts just when a case
// calls one of its methods. A case can therefore set the clock, the state and the notes without
// the controller's own loop changing them in between.
class TestControllerV2 : public game::CharacterTestSimulatorGameControllerV2 {
 public:
  void Start() override {}
  void Update() override {}
  // Keeps the reason as text instead of acting on it, so a case can tell from a non-empty string
  // that the failure path ran.
  void OnSongAudioLoadFailed(const std::string& why) override { audioFailure = why; }
  std::string audioFailure;
};

class CharacterTestV2Test : public chartest::CharacterTestFixture<TestControllerV2> {
 protected:
  CharacterTestV2Test() : CharacterTestFixture(game::CharacterTestTouch::Order::ByCreation) {}

  // The sign of scale.x carries the mirroring: {-1, 1, 1} is a character drawn facing the other
  // way. `order` goes in as the sprite's own sorting order, the value a later raise is measured
  // against.
  game::Character& MakeCharacter(engine::GameObject& parent, const char* name, int order, engine::Vec3 scale) {
    engine::GameObject& o = scene().Create(name, &parent);
    o.transform().SetLocalScale(scale);
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.sortingOrder = order;
    auto& c = o.AddComponent<game::Character>();
    c.spriteRenderer = &sprite;
    return c;
  }
  /// The bare stage and a map of two characters, the rival drawn with `rivalScale`.
  struct Stage {
    engine::GameObject* stage;
    game::MapData* map;
    game::Character* hero;
    game::Character* rival;
  };
  // The stage and the map are separate root objects. That matters to the cases that show one
  // character: the map can be hidden as a whole while a character moved under the stage stays
  // visible.
  Stage MakeStage(engine::Vec3 rivalScale) {
    engine::GameObject& stage = scene().Create("DefaultMapObject");
    gc->defaultMapObject = &stage;
    engine::GameObject& mapObject = scene().Create("Map");
    auto& map = mapObject.AddComponent<game::MapData>();
    // Swapping is disallowed on the map, yet the cases below expect the rival in myPlayer after
    // ShowTestedCharacterAlone, so this flag must not stop the tested character from taking the
    // player's side.
    map.isAllowSwapPosition = false;
    game::Character& hero = MakeCharacter(mapObject, "Hero", 5, {1, 1, 1});
    game::Character& rival = MakeCharacter(mapObject, "Rival", 4, rivalScale);
    map.myPlayer = &hero;
    map.opPlayer = &rival;
    gc->mapData = &map;
    return {&stage, &map, &hero, &rival};
  }
};

// Three notes wait at once, and each is wrong for a different reason or right for one: the
// opponent's is made first and lies nearest to the line, `older` is the first of the player's,
// `lower` is nearer to the line than `older`.
TEST_F(CharacterTestV2Test, APressTakesTheEarliestMadePlayerNoteAndKeepsItsPitch) {
  BoxBase& opponent = Note(2, kLine + 0.5f, true, 60, 0, 1);
  BoxBase& older = Note(1, kLine + 3.0f, false, 60, 0, 2);  // made first, higher on screen
  BoxBase& lower = Note(2, kLine + 1.0f, false, 64, 0, 7);
  Step(2);
  // The press falls in another lane than `older`, which is also the higher of the two player
  // notes, and still takes it. Neither the lane nor the height decides, just the order of creation
  // among the player's notes.
  PressLane2();
  EXPECT_FALSE(opponent.isTouched);
  EXPECT_TRUE(older.isTouched);
  EXPECT_FALSE(lower.isTouched);
  EXPECT_EQ(older.midi, 60) << "another lane does not move the pitch";
  // A touched note is out of the running, so the same press now reaches the next player note in
  // order of creation.
  PressLane2();
  EXPECT_TRUE(lower.isTouched);
}

// The rows fix the lead between 0.3 s and 0.5 s. At 4.7 the note at 5.0 is 0.3 s away and the
// clock stays; at 4.5 it is 0.5 s away and the clock jumps to 5.0; at 5.2 the note is already late
// and the clock must not go back.
TEST_F(CharacterTestV2Test, OnlyAPressMoreThanTheLeadEarlyMovesTheSongOn) {
  gc->musicStarted = true;
  // The factor 2 comes back in expectedY below: the container stands at minus the speed times
  // timeBoxMoving.
  gc->boxSpeed = 2.0f;
  struct Row {
    double clock, noteStart, expectedClock;
  } rows[] = {{4.7, 5.0, 4.7}, {4.5, 5.0, 5.0}, {5.2, 5.0, 5.2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.clock);
    music->playTime = r.clock;
    music->isPlaying = false;
    // Set again for each row, because a jump changes both the travel time and the container's
    // place, and the expected values are counted from 10 and 0.
    gc->timeBoxMoving = 10;
    container->transform().SetLocalPosition({0, 0, 0});
    BoxBase& note = Note(1, kLine + 2.0f, false, 60, static_cast<float>(r.noteStart));
    Step(2);
    PressLane2();
    ASSERT_TRUE(note.isTouched) << "judged where it is";
    EXPECT_NEAR(music->playTime, r.expectedClock, 1e-6);
    // The notes' travel time must grow by the same amount as the song's clock, or notes and music
    // drift apart. In the jumping row both gain 0.5: the clock goes from 4.5 to 5.0 and
    // timeBoxMoving from 10 to 10.5.
    EXPECT_NEAR(gc->timeBoxMoving, 10 + (r.expectedClock - r.clock), 1e-6);
    // With a jump the container is placed anew, at -2.0 × 10.5 = -21. Without one it must stay at
    // the 0 set above; placing it again from timeBoxMoving would give -20, so a needless move
    // shows up here.
    const float expectedY = r.expectedClock != r.clock ? static_cast<float>(-2.0 * gc->timeBoxMoving) : 0.f;
    EXPECT_FLOAT_EQ(container->transform().localPosition().y, expectedY);
    Drop(note);
  }
}

// The hold has a small tolerance under the line: 0.05 below still plays, 0.15 below waits for the
// player. A note above the line does not hold anything.
TEST_F(CharacterTestV2Test, AnUntouchedNoteHoldsTheSongJustBelowTheLine) {
  struct Row {
    float aboveLine;
    State expected;
  } rows[] = {{0.5f, State::PLAYING}, {-0.05f, State::PLAYING}, {-0.15f, State::PAUSE_TUTORIAL}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.aboveLine);
    gc->gameState = State::PLAYING;
    BoxBase& note = Note(0, kLine + r.aboveLine);
    Step(2);
    // Called by hand, since the controller's Update is empty here. This pass has no press yet, so
    // any change of state comes from the note's height alone.
    gc->HandleTouch();
    EXPECT_EQ(gc->gameState, r.expected);
    // The press takes the note in every row. In the last one it must also end the hold; in the
    // others the state simply remains PLAYING.
    PressLane2();
    EXPECT_TRUE(note.isTouched);
    EXPECT_EQ(gc->gameState, State::PLAYING);
    Drop(note);
  }
}

// Follows the state through two kinds of pause that overlap: the hold waiting for a note
// (PAUSE_TUTORIAL) and the menu opened over it (PAUSE). Leaving the menu must lead back to the
// hold, and just the press may lead from there to PLAYING.
TEST_F(CharacterTestV2Test, ThePauseMenuOverAHoldResumesIntoTheHold) {
  gc->musicStarted = true;
  music->isPlaying = true;
  // 0.3 below the line is well past the tolerance, so the next HandleTouch starts the hold.
  BoxBase& note = Note(0, kLine - 0.3f);
  Step(2);
  gc->HandleTouch();
  ASSERT_EQ(gc->gameState, State::PAUSE_TUTORIAL);
  gc->PauseGame();
  EXPECT_EQ(gc->gameState, State::PAUSE);
  // The second pause arrives when the state is already PAUSE. If it were remembered as the state
  // to return to, the resume below would end in PAUSE and the hold would be lost.
  gc->PauseGame();  // the app went to the background over the menu
  gc->ResumeGame();
  EXPECT_EQ(gc->gameState, State::PAUSE_TUTORIAL) << "still waiting for the note";
  // Music started by the resume would run on while the notes still wait, so it has to stay stopped
  // until the press.
  EXPECT_FALSE(music->isPlaying);
  gc->ResumeGame();
  EXPECT_EQ(gc->gameState, State::PAUSE_TUTORIAL) << "a resume during the hold changes nothing";
  PressLane2();
  EXPECT_TRUE(note.isTouched);
  EXPECT_EQ(gc->gameState, State::PLAYING);
  EXPECT_TRUE(music->isPlaying);
}

// The rows build on one another and their order matters: each opponent note is compared with the
// end of the player note handled before it. The first player note covers 2.0 to 2.5 and the second
// 3.0 to 3.5.
TEST_F(CharacterTestV2Test, TheVocalFollowsThePlayersHitsAndTheInstrumentalStaysSilent) {
  gc->OnGameReady();
  EXPECT_EQ(volumes->voice, 0.f);
  EXPECT_EQ(volumes->inst, 0.f);
  // Each row's note is handled in turn; the player's note sounds from 2.0 s for 0.5 s.
  struct Row {
    const char* what;
    bool opponent;
    float start;
    float voice;
  } rows[] = {
      {"a player hit", false, 2.0f, 1},
      {"the other side right at the player's end", true, 2.5f, 1},
      {"the other side just after it", true, 2.51f, 0},
      {"the next player hit", false, 3.0f, 1},
      {"the other side during the player's note", true, 3.2f, 1},
  };
  for (const Row& r : rows) {
    BoxBase& note = Note(1, kLine + 5.0f, r.opponent, 60, r.start);
    // Reports the hit directly, without a press, so the rows test the volume rule apart from the
    // choice of note. The start times alone decide: 2.5 is not past the player's end and keeps the
    // voice, 2.51 is past it and mutes, 3.2 lies inside the second note and keeps it.
    gc->HandleTouchSuccessNote(note);
    EXPECT_EQ(volumes->voice, r.voice) << r.what;
    EXPECT_EQ(volumes->inst, 0.f) << r.what;
    Drop(note);
  }
  // The gap is a static setting shared by the whole test program, so its value is kept here and
  // put back at the end. The checks in between are EXPECTs, which do not leave the test early and
  // skip that.
  const float gap = game::GameConfig::characterTestMuteGap;
  game::GameConfig::characterTestMuteGap = 0.1f;
  // The last player note ends at 3.5, so this one is 0.05 s late: inside the gap of 0.1, although
  // with the configured gap 0.01 s was enough to mute.
  BoxBase& close = Note(1, kLine + 5.0f, true, 60, 3.55f);  // 0.05 s after the player's end
  gc->HandleTouchSuccessNote(close);
  EXPECT_EQ(volumes->voice, 1.f) << "within a wider gap";
  game::GameConfig::characterTestMuteGap = gap;
}

TEST_F(CharacterTestV2Test, TheTestedCharacterStandsAloneOnTheBareStage) {
  const Stage made = MakeStage({-1, 1, 1});  // the rival drawn mirrored
  engine::GameObject& stage = *made.stage;
  game::MapData& map = *made.map;
  engine::GameObject& mapObject = map.gameObject();
  game::Character& rival = *made.rival;
  // Chosen so that the final scale is easy to tell: 0.5 × 2 = 1.0. The positive result also shows
  // that the mirrored -1 is not kept.
  rival.characterSelectionScale = 2.0f;
  // The video starts as a child of the map, which is about to be hidden. An object under an
  // inactive parent is not active in the hierarchy, so the check at the end can hold only if the
  // video no longer hangs there.
  engine::GameObject& video = scene().Create("StageVideo", &mapObject);  // the song's clock
  video.AddComponent<engine::SpriteRenderer>();
  map.videoPlayer = &video;
  gc->ShowTestedCharacterAlone();
  // The second call must change nothing. Otherwise the sides would be swapped back, the sorting
  // order raised twice and the saved order 4 overwritten with the raised one.
  gc->ShowTestedCharacterAlone();  // every jump runs it again
  EXPECT_EQ(map.myPlayer.get(), &rival) << "the sides are swapped once";
  EXPECT_EQ(rival.GetSortingOrder(), 4 + game::CharacterTestSimulatorGameControllerV2::kSortingRaise);
  EXPECT_EQ(gc->savedSortingOrders.at("Rival"), 4);
  EXPECT_EQ(rival.gameObject().parent(), &stage);
  const engine::Vec3 at = rival.gameObject().transform().position();
  EXPECT_FLOAT_EQ(at.x, 0);
  EXPECT_FLOAT_EQ(at.y, -0.5f);
  EXPECT_FLOAT_EQ(rival.gameObject().transform().localScale().x, 1.0f) << "0.5 × its selection scale";
  EXPECT_FALSE(mapObject.activeSelf()) << "the map and its other characters hidden";
  EXPECT_TRUE(rival.gameObject().activeInHierarchy());
  EXPECT_TRUE(gc->isFocusLocked);
  EXPECT_TRUE(video.activeInHierarchy()) << "a stage video playing the song goes on";
  // Hidden through its alpha and not by switching it off, since the song's clock depends on the
  // video staying active.
  EXPECT_EQ(video.GetComponent<engine::SpriteRenderer>()->alpha(), 0.f) << "unseen";
}

TEST_F(CharacterTestV2Test, RatingTextsShowAboveTheShownCharactersHead) {
  game::RegisterHitEffectTemplates(eng().templates(), "default-note");
  const Stage made = MakeStage({1, 1, 1});
  game::Character& rival = *made.rival;
  // Gives the character a body with a size. The text's place is worked out from the sprite's
  // bounds, and the assertion on the height below guards against a case that would pass on an
  // empty rectangle.
  rival.spriteRenderer->sprite = engine::Sprite::Create(nullptr, {0, 0, 200, 300});
  gc->ShowTestedCharacterAlone();
  ASSERT_EQ(made.map->myPlayer.get(), &rival);
  const engine::Rect body = rival.spriteRenderer->bounds();
  ASSERT_GT(body.height, 0);
  // A new text, then one taken back from the pool.
  for (int take = 0; take < 2; ++take) {
    SCOPED_TRACE(take == 0 ? "made" : "from the pool");
    game::TextScoreBonusEffect* text = gc->TakeRatingTextEffect();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->gameObject().parent(), made.stage);
    const engine::Vec3 at = text->transform().position();
    EXPECT_FLOAT_EQ(at.x, body.x + body.width / 2) << "centred on the character";
    // body.y + body.height is the top edge of the character, so the text has to keep at least half
    // a unit of distance from it.
    EXPECT_GE(at.y, body.y + body.height + 0.5f) << "above its head, not over it";
    // Hands the text back, which lets the second round get a used one and shows that its parent
    // and place are set on each take, not just when it is made.
    gc->textTouchEffPool.Release(text->gameObject(), false);
  }
}

TEST_F(CharacterTestV2Test, AudioWithoutLengthTakesTheLoadFailurePath) {
  engine::GameObject& object = scene().Create("WindowClock");
  auto& clock = object.AddComponent<game::CharacterTestSimulatorMusicControllerV2>();
  clock.gameController = gc;
  clock.musicPlayer = volumes;  // holds no clip: length 0
  clock.OnSongAudioLoaded();
  EXPECT_FALSE(gc->audioFailure.empty());
  EXPECT_FALSE(clock.canStartGame) << "no window, no start";
  EXPECT_EQ(clock.currentSong.endTime, 0.f);
}

// The song window ---------------------------------------------------------------------------------

BoxBaseData Chart(float start, bool playerSide, int id = 0) {
  BoxBaseData n;
  n.note_id = id;
  n.start_time = start;
  // mustHitSection alone tells the two sides apart here: true puts the note on the chart's player
  // side, false on the other one.
  n.mustHitSection = playerSide;
  return n;
}

/// A note every second on the chart's player side and half a second later on the other side,
/// up to `seconds`.
std::vector<BoxBaseData> Alternating(int seconds) {
  std::vector<BoxBaseData> notes;
  for (int t = 0; t < seconds; ++t) {
    // Alternating(2) gives player notes at 0 and 1 and opponent notes at 0.5 and 1.5, already
    // sorted by time.
    notes.push_back(Chart(static_cast<float>(t), true));
    notes.push_back(Chart(t + 0.5f, false));
  }
  return notes;
}

TEST(CharacterTestWindow, StartsAtTheNextOpponentSideNoteAndEndsAtTheNextNote) {
  constexpr std::uint64_t kSeed = 42;
  // Seeded like the generator each case gets below, so its first draw equals the one ChooseWindow
  // makes, and the expected window can be worked out from it.
  engine::Random probe(kSeed);
  // The upper limit is the length minus the window: 120 - 45 = 75.
  const double drawn = probe.Range(0.0f, 75.0f);  // what the window draws for 120 s
  // Opponent notes stand at every half second. A draw of 10.3 moves on to 10.5, while 10.7 has
  // passed that one and moves on to 11.5. The end works alike: 10.5 + 45 = 55.5, and the next note
  // after it is at 56, hence the 45.5 in the first case, cut off at the song's length.
  const double opening = std::floor(drawn) + (drawn - std::floor(drawn) < 0.5 ? 0.5 : 1.5);
  struct Case {
    const char* name;
    double length;
    std::vector<BoxBaseData> notes;
    std::optional<Window> expected;
  } cases[] = {
      {"120 s", 120, Alternating(120), Window{opening, std::min(opening + 45.5, 120.0)}},
      {"30 s: from 0, up to the length", 30, Alternating(30), Window{0.5, 30}},
      {"45 s exactly", 45, Alternating(45), Window{0.5, 45}},
      {"no notes: the drawn start, the plain end", 30, {}, Window{0, 30}},
      {"an event is no note", 30, {Chart(0.2f, false, -1), Chart(3.0f, false)}, Window{3.0, 30}},
      {"length 0", 0, Alternating(10), std::nullopt},
      {"length not a number", std::nan(""), Alternating(10), std::nullopt},
  };
  for (const Case& c : cases) {
    // A fresh generator for each case keeps the draws independent of how many cases ran before.
    engine::Random random(kSeed);
    const auto w = game::CharacterTestSimulatorMusicControllerV2::ChooseWindow(c.length, 45, c.notes, random);
    // An ASSERT, because the lines after the `continue` read both optionals; past this point they
    // are either both filled or both empty.
    ASSERT_EQ(w.has_value(), c.expected.has_value()) << c.name;
    if (!w) continue;
    EXPECT_NEAR(w->start, c.expected->start, 1e-4) << c.name;
    EXPECT_NEAR(w->end, c.expected->end, 1e-4) << c.name;
  }
}

}  // namespace
