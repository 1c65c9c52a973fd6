/*
 * Checks what a single landing of the ball does: which trigger the platform gets, which calls
 * reach the host and in what order, and which platforms become current and target. The fixture
 * builds a road, lets the player pick its platforms and swaps the overlap test for a flag, so a
 * test decides hit or miss itself. A landing moves the target on, so the tests read the old
 * target, its lane, index or back plane first and compare afterwards. The last test puts the
 * physics' sphere check in place of the flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BallWorldSupport.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/tween/Tweens.h"

namespace {

using balltest::BallWorldTest;
using Calls = std::vector<std::string>;

class LandingTest : public BallWorldTest {
 protected:
  void SetUp() override {
    Build(Spaced(12, 0.5f));
    PickPlatforms();
    // The flag is read at the moment of landing, not here, so LandBeside can change the outcome
    // for each call.
    player().platformOverlap = [this](engine::Vec3, float) { return overlap_; };
  }

  /// Puts the ball at the target's z, `dx` beside its middle, and lands.
  void LandBeside(float dx, bool overlap) {
    overlap_ = overlap;
    engine::GameObject& target = *player().targetPlatform.get();
    engine::Vec3 root = player().transform().position();
    root.z = target.transform().position().z;
    player().transform().SetPosition(root);
    // The sideways position goes on the jumping part while the root is only moved in z, so the
    // distance to the target comes out as dx.
    player().jumpingPart->transform().SetLocalPosition({target.transform().position().x + dx, 0, 0});
    player().Land();
  }

  /// The target moved to the road's middle (x 0), so that distances are exact.
  game::Platform& CentredTarget() {
    engine::GameObject& target = *player().targetPlatform.get();
    engine::Vec3 p = target.transform().position();
    p.x = 0;
    target.transform().SetPosition(p);
    return Target();
  }

  bool overlap_ = true;
};

// The Perfect bound is exclusive: 0.59 earns it and 0.6 is already a Hit. Each row lands on a
// fresh target, since the landing before it has moved the player on.
TEST_F(LandingTest, PerfectIsBelowTheDistanceAndAHitCallsTheHostInOrder) {
  struct Row {
    float dx;
    const char* lastTrigger;
    const char* score;
  } rows[] = {{0.6f, "Hit", "score 0.60"}, {0.59f, "Perfect", "score 0.59"}};
  for (const Row& r : rows) {
    host().Clear();
    // With the target at x 0 the ball's x is dx itself; adding a lane's x could round 0.6 to the
    // wrong side of the bound.
    game::Platform& target = CentredTarget();
    const int lane = target.NoteId();
    const int index = target.noteData->index;
    engine::GameObject* old = player().targetPlatform.get();
    LandBeside(r.dx, true);
    EXPECT_EQ(target.lastTrigger, r.lastTrigger) << r.dx;
    EXPECT_EQ(host().calls, (Calls{"sing " + std::to_string(lane) + " player", r.score, "health +1", "true-press",
                                   "passed", "focus " + std::to_string(index)}))
        << r.dx;
    EXPECT_EQ(player().currentPlatform.get(), old);
    EXPECT_NE(player().targetPlatform.get(), old);
    const engine::ParticleSystem& effect = *player().hitEffect.get();
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_EQ(effect.transform().position(), old->transform().position());
  }
}

TEST_F(LandingTest, AMissFlashesTheBackPlaneAndUsesTheMissedPlatformsLane) {
  game::Platform& missed = Target();
  // Gives the missed platform a lane that the next target does not share, so a lane read after the
  // advance would show up in the calls.
  missed.noteData->noteId = 3;
  const int index = missed.noteData->index;
  engine::GameObject* back = player().targetBackPlane.get();
  ASSERT_NE(back, nullptr);
  engine::QuadRenderer& flash = *PlatformOf(back).meshRenderer.get();
  EXPECT_FLOAT_EQ(flash.color.a, 0);
  engine::GameObject* old = player().targetPlatform.get();
  LandBeside(2.5f, false);
  // The new target carries another note: the damage lane and the miss pose are the missed one's.
  ASSERT_NE(Target().NoteId(), 3);
  EXPECT_EQ(host().calls, (Calls{"focus " + std::to_string(index), "miss 3", "miss-anim 3 player", "passed"}));
  EXPECT_EQ(player().currentPlatform.get(), old);
  EXPECT_NE(player().targetBackPlane.get(), back);

  // Up in 0.1 s, down in 0.1 s, three times, then out.
  int flashes = 0;
  // Two thresholds keep one flash from counting twice: it counts on passing 0.9 and can count
  // again only after falling below 0.1.
  bool up = false;
  for (int frame = 0; frame < 50; ++frame) {
    Step(1);
    if (!up && flash.color.a > 0.9f) up = true, ++flashes;
    if (up && flash.color.a < 0.1f) up = false;
  }
  EXPECT_EQ(flashes, 3);
  EXPECT_FLOAT_EQ(flash.color.a, 0);
  EXPECT_FALSE(engine::tween::IsTweening(*back));
}

TEST_F(LandingTest, ResetStopsAFlash) {
  engine::GameObject* back = player().targetBackPlane.get();
  LandBeside(2.5f, false);
  // Stops part way through the first rise, so the flash is still running when Reset comes.
  Step(4);
  game::Platform& plane = PlatformOf(back);
  ASSERT_GT(plane.meshRenderer->color.a, 0.2f);
  plane.Reset();
  EXPECT_FLOAT_EQ(plane.meshRenderer->color.a, 0);
  // A tween left alive would raise the alpha again during these frames.
  Step(10);
  EXPECT_FLOAT_EQ(plane.meshRenderer->color.a, 0);
}

TEST_F(LandingTest, SingRuleForShortAndLongNotes) {
  struct Row {
    float length;
    bool continuation, end;
    const char* sing;  // "" for none
  } rows[] = {
      {0.4f, false, false, "sing"},  // 0.4 s still sings as a short note
      {0.2f, false, false, "sing"},
      {1.0f, false, false, "sing-long-start"},
      {1.0f, true, false, ""},
      {1.0f, true, true, "sing-long-end"},
  };
  for (const Row& r : rows) {
    host().Clear();
    game::Platform& target = Target();
    target.noteData->length = r.length;
    target.noteData->isContinuation = r.continuation;
    target.noteData->isEnd = r.end;
    // Taken before the landing, because Target() is another platform afterwards.
    const std::string lane = std::to_string(target.NoteId());
    LandBeside(0, true);
    ASSERT_FALSE(host().calls.empty());
    if (*r.sing) {
      EXPECT_EQ(host().calls.front(), std::string(r.sing) + " " + lane + " player") << r.length;
      // Sing, score, health, true-press, passed and focus make six; a middle piece of a long note
      // loses only the sing.
      EXPECT_EQ(host().calls.size(), 6u);
    } else {
      EXPECT_EQ(host().calls.front(), "score 0.00") << "a middle piece sings nothing";
      EXPECT_EQ(host().calls.size(), 5u);
    }
  }
}

TEST_F(LandingTest, APlatformWithoutANoteOnlyShowsTheLandingAndAdvances) {
  for (bool overlap : {true, false}) {
    host().Clear();
    game::Platform& target = Target();
    target.noteData.reset();
    engine::GameObject* old = player().targetPlatform.get();
    engine::GameObject* back = player().targetBackPlane.get();
    // 0.7 lies beyond the Perfect bound, so the overlapping case must show Hit; 2.5 goes with the
    // miss.
    LandBeside(overlap ? 0.7f : 2.5f, overlap);
    EXPECT_TRUE(host().calls.empty()) << "no sing, score, health or pass; overlap " << overlap;
    EXPECT_EQ(player().currentPlatform.get(), old);
    if (overlap) EXPECT_EQ(target.lastTrigger, "Hit");
    else EXPECT_TRUE(engine::tween::IsTweening(*back));
  }
}

TEST_F(LandingTest, TheRealSphereTestFindsThePlatformBelowTheBall) {
  // The physics' own overlap: on the platform, at its edge and beside it.
  player().platformOverlap = [this](engine::Vec3 c, float r) {
    return physics_.CheckSphere(c, r, player().platformLayer);
  };
  // The reach of the sphere check ends somewhere between 1.3 and 1.45 from the platform's middle.
  struct Row {
    float dx;
    bool hit;
  } rows[] = {{0, true}, {1.3f, true}, {1.45f, false}, {-2, false}};
  for (const Row& r : rows) {
    host().Clear();
    engine::GameObject& target = *player().targetPlatform.get();
    engine::Vec3 root = player().transform().position();
    root.z = target.transform().position().z;
    player().transform().SetPosition(root);
    player().jumpingPart->transform().SetLocalPosition({target.transform().position().x + r.dx, 0, 0});
    player().Land();
    EXPECT_EQ(host().hits, r.hit ? 1 : 0) << r.dx;
    EXPECT_EQ(host().misses, r.hit ? 0 : 1) << r.dx;
  }
}

}  // namespace
