// A tween whose target is destroyed stops silently: it never writes to the target again and
// never calls back. Run under the sanitizers, a write to a freed object would fail here.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/TransformTweens.h"

namespace tweentest {
namespace {

namespace tween = engine::tween;

struct Picture final : engine::Component {
  engine::Color c{1, 1, 1, 1};
  std::string text;
  engine::Color color() const { return c; }
  void SetColor(engine::Color v) { c = v; }
  void SetText(std::string t) { text = std::move(t); }
};

struct Counter {
  int updates = 0, completes = 0, steps = 0;
  engine::TweenHandle Watch(engine::TweenHandle h) {
    return h.OnUpdate([this] { ++updates; }).OnComplete([this] { ++completes; }).OnStepComplete([this] { ++steps; });
  }
};

TEST_F(TweenTest, TweensOnADestroyedObjectStopWithoutTouchingItOrCallingBack) {
  auto& go = scene().Create("hero");
  auto& pic = go.AddComponent<Picture>();
  Counter counter;
  std::vector<engine::TweenHandle> handles = {
      counter.Watch(tween::Move(go.transform(), {5, 0, 0}, 1)),
      counter.Watch(tween::LocalRotate(go.transform(), {0, 0, 90}, 1)),
      counter.Watch(tween::ShakePosition(go.transform(), 1, 0.5f)),
      counter.Watch(tween::PunchScale(go.transform(), {1, 1, 0}, 1)),
      counter.Watch(tween::Fade(pic, 0, 1)),
      counter.Watch(tween::TypeText(pic, "hello there", 1)),
      counter.Watch(tween::Move(go.transform(), {5, 0, 0}, 1).SetLoops(-1)),
  };
  Step();
  const int updatesBefore = counter.updates;
  EXPECT_EQ(updatesBefore, static_cast<int>(handles.size()));
  engine::Destroy(&go);  // freed at the end of this frame
  Step(8);
  EXPECT_EQ(counter.updates, updatesBefore + static_cast<int>(handles.size()))
      << "the destroy is deferred: the tweens move once more in the frame of the call";
  EXPECT_EQ(counter.completes, 0);
  EXPECT_EQ(counter.steps, 0);
  for (auto& h : handles) EXPECT_FALSE(h.isActive());
  EXPECT_EQ(tween::Count(), 0u);
}

TEST_F(TweenTest, KillCompleteOfADeadTargetsTweenDoesNothing) {
  auto& go = scene().Create("hero");
  int completes = 0;
  tween::Move(go.transform(), {5, 0, 0}, 1).OnComplete([&] { ++completes; });
  Step();
  engine::Destroy(&go);
  Step();  // the object is freed at the end of this frame; the tween is still listed
  EXPECT_EQ(tween::KillAll(true), 1);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, CompletingThroughAHandleAfterTheTargetIsGoneOnlyStops) {
  auto& go = scene().Create("hero");
  int completes = 0;
  auto h = tween::LocalMove(go.transform(), {5, 0, 0}, 1).OnComplete([&] { ++completes; });
  Step();
  engine::Destroy(&go);
  Step();  // freed at the end of this frame, before the manager looks again
  h.Complete();
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(h.isActive());
}

TEST_F(TweenTest, AValueTweenLinkedToAnObjectStopsWithIt) {
  auto& go = scene().Create("owner");
  auto owned = std::make_unique<float>(0);  // the value dies with its owner, as a member would
  float* value = owned.get();
  auto& holder = go.AddComponent<Picture>();
  int completes = 0;
  tween::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0f)
      .SetTarget(holder)
      .OnComplete([&] { ++completes; });
  Step();
  engine::Destroy(&holder);
  Step();
  owned.reset();  // from here a write would be a use after free
  Step(6);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, DestroyingTheTargetFromItsOwnCallback) {
  auto& go = scene().Create("hero");
  int updates = 0;
  tween::LocalMoveX(go.transform(), 4, 1).OnUpdate([&] {
    ++updates;
    engine::Destroy(&go);
  });
  Step(5);
  EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace tweentest
