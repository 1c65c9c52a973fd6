// The pre-game-over replay: for each cause of the last health loss, the note it replays, the
// pulse at the line in slow motion, and the one call of the controller's next step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "LoseFixture.h"
#include "battle/lose/PreGameOverController.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/views/characters/Triggers.h"

namespace {

using game::GameOverReason;

class PreGameOverTest : public losetest::LoseTest {
 protected:
  PreGameOverTest() {
    engine::Templates& templates = eng().templates();
    // The templates belong to the engine and may already hold the notes, so they are registered
    // only when absent.
    if (!templates.Has("Notes/Short")) game::RegisterNoteTemplates(templates, "default-note", "default-note");
    gc->boxSquarePrefab = "Notes/Short";
    gc->boxSquareLongPrefab = "Notes/Long";
    // The loop starts at 1 and appends, so an anchor's index equals its lane only while the list
    // already holds exactly one entry, for lane 0. Lanes stand 0.8 apart, which puts lane 2 at x =
    // 1.6.
    for (int lane = 1; lane < 4; ++lane) {
      auto& anchor = scene().Create("lane" + std::to_string(lane));
      anchor.transform().SetLocalPosition({0.8f * lane, game::GameConfig::bottomLineY + 6.25f, 0});
      gc->defaulBoxPos.emplace_back(&anchor);
    }
    // One picture per lane, named after it, so a test can tell from the sprite's name which lane's
    // effect the replayed note took.
    for (int lane = 0; lane < 4; ++lane) {
      auto& effect = scene().Create("effect" + std::to_string(lane)).AddComponent<game::ImageAnimate>();
      auto frame = std::make_shared<engine::Sprite>();
      frame->name = "flash" + std::to_string(lane);
      effect.spriteList = {frame};
      gc->listTouchEffect.emplace_back(&effect);
    }
    screen = &scene().Create("PreGameOver").AddComponent<game::PreGameOverController>();
    Step();
  }

  /// A live player note in `lane` on the container, `above` units over the line.
  game::BoxBase& MakeNote(int lane, float above) {
    engine::GameObject* object = eng().templates().Instantiate("Notes/Short", container);
    auto* note = object->GetComponent<game::BoxBase>();
    note->setInfo(gc, nullptr);
    note->initBox(7, 0, {}, lane, 3, false, true, "", 12, 40 + lane, 0);
    note->setScaleBox(1);
    note->isBoxTouchFail = true;  // kept still for the test
    // Placed last, once the note is set up and scaled. Lane 1 with `above` at -0.4 stands at x =
    // 0.8, 0.4 under the line.
    object->transform().SetPosition({0.8f * lane, game::GameConfig::bottomLineY + above, 0});
    return *note;
  }

  /// Steps until the game-over panel opens; records what the replay showed meanwhile.
  struct Seen {
    // Stays -1 when the panel never opens, which the tests read as a replay that did not end.
    int frames = -1;
    bool slowMotion = false;
    float maxScaleRatio = 0;
    int pulses = 0;  // scale peaks near kPulseScale
    bool noteSeen = false;
    int sorting = 0;
    engine::SpritePtr head;
    engine::Vec3 start{};
  };
  /// `base`: the replayed note's own scale (0: the scale it shows first).
  Seen RunReplay(float base = 0) {
    Seen seen;
    float lastRatio = 0, prevRatio = 0;
    // Gives up after 12 seconds of frames. The loop also ends at once if gameOverPanels is not 0,
    // so a test that runs several replays must clear the counter before each.
    for (int i = 0; i < 60 * 12 && hud->gameOverPanels == 0; ++i) {
      Step();
      // Sampled once after each frame, so slow motion that starts and ends within one step is not
      // seen.
      if (engine::GameTime().timeScale == 0.5f) seen.slowMotion = true;
      if (engine::GameObject* note = screen->replayNote.get()) {
        const float sx = note->transform().localScale().x;
        // Place, picture and sorting are taken from the first frame the note is visible, before
        // the pulse and the growth change how it looks.
        if (!seen.noteSeen) {
          seen.noteSeen = true;
          if (base <= 0) base = sx;
          seen.start = note->transform().position();
          auto* box = note->GetComponent<game::BoxBase>();
          if (box && box->icon.get()) {
            seen.sorting = box->icon->sortingOrder;
            seen.head = box->icon->sprite;
          }
        }
        if (base > 0) {
          const float ratio = sx / base;
          // A peak is a sample higher than the one before it and the one after it: ratios 1.1,
          // 1.2, 1.1 make 1.2 a peak. It counts only within 0.05 of kPulseScale, so the last
          // growth, which passes that scale without turning back, adds no pulse.
          if (lastRatio > prevRatio && ratio < lastRatio && std::abs(lastRatio - game::PreGameOverController::kPulseScale) < 0.05f)
            ++seen.pulses;
          prevRatio = lastRatio;
          lastRatio = ratio;
          seen.maxScaleRatio = std::max(seen.maxScaleRatio, ratio);
        }
      }
      if (hud->gameOverPanels > 0) seen.frames = i + 1;
    }
    return seen;
  }

  void LoseBy(GameOverReason reason) {
    // The cause is set before the call, as PreGameOver starts the replay from it. The state goes
    // back to PLAYING because a controller already in GAME_OVER ignores the call.
    gc->preGameOverReason = reason;
    gc->gameState = State::PLAYING;
    gc->PreGameOver();
  }

  game::PreGameOverController* screen;
};

TEST_F(PreGameOverTest, EachCauseReplaysItsNoteAndEndsOnce) {
  struct Row {
    GameOverReason reason;
    bool withTarget;
    bool expectNote;
    bool slowMotion;  // seen at a frame's end (without a note it is on and off at once)
    const char* what;
  };
  const Row rows[] = {
      {GameOverReason::MISS_NOTE, true, true, true, "missed note"},
      {GameOverReason::MISS_NOTE, false, false, false, "miss without a target"},
      {GameOverReason::WRONG_NOTE, false, true, true, "wrong press"},
      {GameOverReason::HURT_NOTE, true, true, true, "hurt note"},
      {GameOverReason::NONE, false, false, true, "no cause"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    hud->gameOverPanels = 0;
    // Both targets are dropped so that a row without a target cannot replay the note of the row
    // before.
    gc->missNoteTarget.reset();
    gc->touchNoteTarget.reset();
    gc->lostResultShown = false;
    game::BoxBase* target = nullptr;
    if (r.withTarget) {
      // The target is in lane 1 while the wrong press is in lane 2, so lastMissLane shows which of
      // the two the replay used.
      target = &MakeNote(1, -0.4f);
      if (r.reason == GameOverReason::MISS_NOTE) gc->SetMissNoteTarget(*target);
      else gc->SetHurtNoteTarget(*target);
    }
    gc->wrongTouchedLane = 2;
    // Read before the loss, as the base for the raised sorting order expected later.
    const int originalSorting = target && target->icon.get() ? target->icon->sortingOrder : 0;
    LoseBy(r.reason);
    EXPECT_EQ(hud->gameOverPanels, 0) << "the replay comes first";
    // A wrong press has no target note to measure, so its pulse is judged against the default note
    // size.
    const float base = target ? target->transform().localScale().x : game::GameConfig::defaultNoteSize;
    const Seen seen = RunReplay(base);
    ASSERT_GT(seen.frames, 0) << "the replay ends";
    // Two more seconds after the panel opened, in which a second call of the end step would raise
    // the count to 2.
    Step(120);
    EXPECT_EQ(hud->gameOverPanels, 1) << "its end step runs once";
    EXPECT_EQ(seen.slowMotion, r.slowMotion);
    EXPECT_FLOAT_EQ(engine::GameTime().timeScale, 1.0f) << "slow motion is over";
    EXPECT_EQ(seen.noteSeen, r.expectNote);
    EXPECT_FALSE(screen->replayNote.get()) << "the replayed note is gone";
    if (r.expectNote) {
      EXPECT_EQ(seen.pulses, game::PreGameOverController::kPulseRepeats);
      EXPECT_GT(seen.maxScaleRatio, 2.5f) << "then grows towards three times its size";
      if (target) {
        EXPECT_EQ(seen.sorting, originalSorting + game::PreGameOverController::kRaiseSorting);
      }
      EXPECT_EQ(screen->lastMissLane, target ? target->lane : 2);
    }
    if (r.reason == GameOverReason::WRONG_NOTE) {
      ASSERT_TRUE(seen.head);
      EXPECT_EQ(seen.head->name, "flash2") << "the lane's touch-effect picture";
      EXPECT_NEAR(seen.start.x, 1.6f, 1e-4);
      EXPECT_NEAR(seen.start.y, game::GameConfig::bottomLineY, 1e-4) << "on the line";
    }
    if (target) engine::Destroy(&target->gameObject());
  }
}

TEST_F(PreGameOverTest, MissedNoteCopyGoesBackToTheLineFirst) {
  game::BoxBase& target = MakeNote(0, -3);
  gc->SetMissNoteTarget(target);
  LoseBy(GameOverReason::MISS_NOTE);
  // Two frames are enough for the copy to exist but too few for it to travel far, hence the wide
  // tolerance of 0.5 around its start.
  Step(2);
  engine::GameObject* copy = screen->replayNote.get();
  ASSERT_TRUE(copy);
  EXPECT_NEAR(copy->transform().position().y, game::GameConfig::bottomLineY - 3, 0.5f) << "starts where the note was";
  EXPECT_NE(copy, &target.gameObject());
  // At half speed 0.2 s lasts 24 frames, so 40 leave a margin for the copy to have arrived.
  Step(40);  // 0.2 s of slowed time
  EXPECT_NEAR(copy->transform().position().y,
              game::GameConfig::bottomLineY - game::PreGameOverController::kDownwardBelowLine, 1e-3);
  EXPECT_TRUE(target.gameObject().activeSelf()) << "the note itself is left alone";
}

TEST_F(PreGameOverTest, RecycledMissTargetReadsAsGone) {
  game::BoxBase& target = MakeNote(1, -1);
  gc->SetMissNoteTarget(target);
  // The object stays alive and active, so a plain null check would still find it. Only the new
  // initBox call tells that the remembered note no longer exists.
  target.initBox(8, 0, {}, 3, 0, false, true, "", 20, 41, 0);  // the pool handed it out again
  LoseBy(GameOverReason::MISS_NOTE);
  // Called without a base scale, since no note is expected to appear.
  const Seen seen = RunReplay();
  EXPECT_GT(seen.frames, 0);
  EXPECT_FALSE(seen.noteSeen);
  EXPECT_EQ(screen->lastMissLane, -1) << "no cue for a note that is gone";
}

TEST_F(PreGameOverTest, NoCauseShowsTheMissPoseOnASeededRandomLane) {
  for (const uint64_t seed : {3u, 11u, 12345u}) {
    SCOPED_TRACE(seed);
    hud->gameOverPanels = 0;
    // A second generator with the same seed predicts the lane. This works only while the lane is
    // the first number the replay draws; another draw before it would shift the result.
    engine::Random expected(seed);
    const int lane = expected.Range(0, 4);
    // Seeded again right before each loss, so that draws made in earlier replays have no
    // influence.
    eng().random().Seed(seed);
    LoseBy(GameOverReason::NONE);
    RunReplay();
    EXPECT_EQ(screen->lastMissLane, lane);
  }
}

TEST_F(PreGameOverTest, NothingToReplayWithoutAController) {
  // Both ways to a controller are cut, the screen's own pointer and the global one.
  screen->controller = nullptr;
  game::GameController::THIS = nullptr;
  int finished = 0;
  // The cause and lane are written to the screen directly, since there is no controller to pass
  // them on.
  screen->gameOverReason = GameOverReason::WRONG_NOTE;
  screen->wrongTouchedLane = 1;
  screen->PreGameOver([&] { ++finished; });
  Step(60 * 5);
  // The callback must still run, or the flow would wait for ever, and it must run only once in the
  // five seconds.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(screen->replayNote.get());
}

}  // namespace
