/*
 * Checks how a list of sprites is played on a renderer: looping, stopping at the end, holding, and
 * swapping the list midway. Make fills the list with sprites that have no texture and are named by
 * their index, so the name shown tells the position reached.
 */
#include <gtest/gtest.h>

#include "engine/anim/FrameAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

class FrameAnimationTest : public testsupport::EngineTest {
 protected:
  engine::FrameAnimation& Make(int frames, bool loop) {
    auto& o = scene().Create("Anim");
    renderer_ = &o.AddComponent<engine::SpriteRenderer>();
    auto& f = o.AddComponent<engine::FrameAnimation>();
    for (int i = 0; i < frames; ++i) f.frames.push_back(engine::Sprite::Create(nullptr, {}, {}, 100, std::to_string(i)));
    f.frameRate = 10;  // a frame every 6 engine frames
    f.loop = loop;
    return f;
  }
  std::string Shown() const { return renderer_->sprite ? renderer_->sprite->name : "(none)"; }
  engine::SpriteRenderer* renderer_ = nullptr;
};

TEST_F(FrameAnimationTest, LoopsThroughItsFrames) {
  auto& f = Make(3, true);
  Step();
  EXPECT_TRUE(f.isPlaying());
  EXPECT_EQ(Shown(), "0");
  Step(6);
  EXPECT_EQ(Shown(), "1");
  // 19 frames in all are about 0.32 s, past the 0.3 s that three frames last, so the index wraps
  // to 0.
  Step(12);
  EXPECT_EQ(Shown(), "0");  // wrapped
}

TEST_F(FrameAnimationTest, OnceStopsOnTheLastFrameAndSaysSo) {
  auto& f = Make(3, false);
  int done = 0;
  auto sub = f.completed.Subscribe([&] { ++done; });
  // 13 frames pass 0.2 s, where the last frame begins. Completion is reported on reaching that
  // frame, not after its own 0.1 s has run out.
  Step(1 + 12);
  EXPECT_EQ(Shown(), "2");
  EXPECT_FALSE(f.isPlaying());
  EXPECT_EQ(done, 1);
  Step(30);
  EXPECT_EQ(Shown(), "2");
  EXPECT_EQ(done, 1);
  f.Play();
  EXPECT_EQ(Shown(), "0");
}

TEST_F(FrameAnimationTest, StopHoldsAndSwappedFramesKeepThePosition) {
  auto& f = Make(4, true);
  Step(1 + 6);
  f.Stop();
  Step(20);
  EXPECT_EQ(Shown(), "1");
  std::vector<engine::SpritePtr> other;
  for (int i = 0; i < 4; ++i) other.push_back(engine::Sprite::Create(nullptr, {}, {}, 100, "b" + std::to_string(i)));
  f.SetFrames(other, false);
  EXPECT_EQ(Shown(), "b1");
  // Position 1 does not exist in a list of one, so index 0 is shown, which holds "b3".
  f.SetFrames({other[3]}, false);  // shorter list: clamped
  EXPECT_EQ(Shown(), "b3");
}

}  // namespace
