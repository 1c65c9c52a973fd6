/*
 * Checks a rig of separate sprite parts that are coloured, sorted, measured and posed as one
 * figure. MakeRig stacks three parts and gives the object an Animator whose clip has timing but no
 * pictures; stepping the engine advances that clip, and its frame number selects the pose the rig
 * applies to its parts. The closing test loads such a picture-less clip from JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::SkeletonRig;

// A part picture of w x h units with its joint at the bottom centre.
engine::SpritePtr Part(float w, float h) { return engine::Sprite::Create(nullptr, {0, 0, w * 100, h * 100}, {0.5f, 0}, 100); }

class SkeletonRigTest : public testsupport::EngineTest {
 protected:
  // Legs (1 x 1) at the feet, a torso (2 x 1) on them, a head (1 x 1) above; the torso is
  // drawn over the legs, the head over both.
  SkeletonRig& MakeRig() {
    auto& o = scene().Create("rig");
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip idle;
    idle.name = "idle";
    // Null sprites: the clip only counts frames, and the pictures come from the parts.
    idle.frames.assign(2, nullptr);
    idle.frameRate = 2;  // 0.5 s a frame
    controller->AddState("Idle", controller->AddClip(idle));
    o.AddComponent<engine::Animator>(controller);
    auto& rig = o.AddComponent<SkeletonRig>();
    // The position is the part's resting place, to which poses are added, and the last number is
    // its offset in the drawing order.
    rig.AddPart("legs", Part(1, 1), {0, 0}, 0);
    rig.AddPart("torso", Part(2, 1), {0, 1}, 1);
    rig.AddPart("head", Part(1, 1), {0, 2}, 2);
    return rig;
  }
  static engine::SpriteRenderer& Renderer(SkeletonRig& rig, int i) { return *rig.parts[static_cast<std::size_t>(i)].renderer; }
};

TEST_F(SkeletonRigTest, OneColourOrderAndFlagForEveryPart) {
  SkeletonRig& rig = MakeRig();
  rig.SetColor({0.2f, 0.4f, 0.6f, 1});
  // Replaces only the alpha and keeps the colour set before, so the parts end with 0.2, 0.4, 0.6
  // and 0.5.
  rig.SetAlpha(0.5f);
  rig.SetSortingOrder(10);
  rig.SetVisible(false);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Renderer(rig, i).color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f})) << i;
    EXPECT_EQ(Renderer(rig, i).sortingOrder, 10 + i) << "parts keep their offsets";
    EXPECT_FALSE(Renderer(rig, i).enabled()) << i;
  }
  EXPECT_FLOAT_EQ(rig.alpha(), 0.5f);
  EXPECT_EQ(rig.sortingOrder(), 10);
}

TEST_F(SkeletonRigTest, BoundsAreThePartsUnion) {
  SkeletonRig& rig = MakeRig();
  // The torso is the widest part, 2 units centred on x = 5, so the bounds start at 4. Three parts
  // one unit high, stacked from y = 1, give the height of 3.
  rig.transform().SetLocalPosition({5, 1, 0});
  const engine::Rect b = rig.bounds();
  EXPECT_FLOAT_EQ(b.x, 4);
  EXPECT_FLOAT_EQ(b.y, 1);
  EXPECT_FLOAT_EQ(b.width, 2);
  EXPECT_FLOAT_EQ(b.height, 3);

  auto& bare = scene().Create("bare").AddComponent<SkeletonRig>();
  bare.transform().SetLocalPosition({2, 3, 0});
  // With no parts there is nothing to join, so the bounds are an empty rectangle at the rig's own
  // position.
  EXPECT_EQ(bare.bounds(), (engine::Rect{2, 3, 0, 0}));
}

// The animator's frame picks the pose; a part the pose leaves out rests, and a clip without
// poses leaves the parts as they are.
TEST_F(SkeletonRigTest, PartsFollowTheAnimatorsFrame) {
  SkeletonRig& rig = MakeRig();
  // One row per frame, and in it one offset and angle per part, in the order the parts were added.
  // The head rests at (0, 2), so an offset of (0.1, -0.25) puts it at (0.1, 1.75).
  rig.poses["idle"] = {{{{0, 0}, 0}, {{0, -0.25f}, 0}, {{0.1f, -0.25f}, 10}},
                       {{{0, 0}, 0}, {{0, -0.5f}, 5}}};
  Step();
  const auto& head = rig.parts[2].object->transform();
  EXPECT_FLOAT_EQ(head.localPosition().x, 0.1f);
  EXPECT_FLOAT_EQ(head.localPosition().y, 1.75f);
  EXPECT_FLOAT_EQ(head.localEulerAngles().z, 10);
  // Half a second moves the clip on to its second frame. The torso goes to 1 - 0.5 = 0.5, and the
  // head, which has no entry in that row, returns to its rest height of 2.
  Step(30);  // frame 1
  EXPECT_FLOAT_EQ(rig.parts[1].object->transform().localPosition().y, 0.5f);
  EXPECT_FLOAT_EQ(rig.parts[1].object->transform().localEulerAngles().z, 5);
  EXPECT_FLOAT_EQ(head.localPosition().y, 2) << "left out: at rest";

  rig.poses.clear();
  // A position that is neither rest nor pose, so the check below would notice if the rig still
  // moved the part.
  rig.parts[1].object->transform().SetLocalPosition({3, 3, 0});
  Step(30);
  EXPECT_FLOAT_EQ(rig.parts[1].object->transform().localPosition().x, 3);
}

TEST(RigClipTest, FrameCountMakesAClipWithoutPictures) {
  // The sheet is empty, so a clip that loads here cannot have taken its frames from it.
  const engine::SpriteSheet sheet;
  const struct {
    const char* clip;
    bool ok;
    std::size_t frames;
  } rows[] = {
      {R"({"name": "idle", "frameCount": 4})", true, 4},
      {R"({"name": "idle", "frameCount": 0})", false, 0},
      {R"({"name": "idle", "frameCount": 1.5})", false, 0},
  };
  for (const auto& r : rows) {
    const std::string text = std::string(R"({"clips": [)") + r.clip + R"(], "states": [{"name": "Idle", "clip": "idle"}]})";
    auto c = engine::AnimatorController::FromJsonText(text, sheet);
    // An assertion that stops the test, since c is dereferenced below. Counts of 0 and 1.5 are
    // refused.
    ASSERT_EQ(static_cast<bool>(c), r.ok) << r.clip << " " << c.error;
    if (r.ok) {
      EXPECT_EQ(c->clips[0]->frames.size(), r.frames);
    }
  }
}

}  // namespace
