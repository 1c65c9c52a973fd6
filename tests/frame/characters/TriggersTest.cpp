#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/views/characters/Triggers.h"
#include "support/EngineFixture.h"

namespace {

class CountingTrigger final : public game::DoTrigger {
 public:
  int count = 0;
  void Trigger() override { ++count; }
};

class TriggersTest : public testsupport::EngineTest {};

TEST_F(TriggersTest, TimeMusicTriggerFiresOnceAfterItsTime) {
  auto& o = scene().Create("Trigger");
  auto& a = o.AddComponent<CountingTrigger>();
  auto& b = o.AddComponent<CountingTrigger>();
  auto& t = o.AddComponent<game::TimeMusicTrigger>();
  t.timeTrigger = 2;
  t.listTrigger = {&a, nullptr, &b};  // an empty slot is skipped
  t.CheckAndTrigger(1);
  t.CheckAndTrigger(2);  // not greater
  EXPECT_EQ(a.count, 0);
  t.CheckAndTrigger(2.01f);
  t.CheckAndTrigger(5);
  t.CheckAndTrigger(1);
  EXPECT_EQ(a.count, 1);
  EXPECT_EQ(b.count, 1);
}

TEST_F(TriggersTest, BaseTriggerDoesNothing) {
  auto& o = scene().Create("Base");
  auto& base = o.AddComponent<game::DoTrigger>();
  base.Trigger();
  auto& t = o.AddComponent<game::TimeMusicTrigger>();
  t.listTrigger = {&base};
  t.CheckAndTrigger(1);
  EXPECT_TRUE(t.triggered());
}

TEST_F(TriggersTest, ImageAnimateFramesWrapAndStopShowsTheLast) {
  auto& o = scene().Create("Anim");
  auto& r = o.AddComponent<engine::SpriteRenderer>();
  auto& anim = o.AddComponent<game::ImageAnimate>();
  std::vector<engine::SpritePtr> frames;
  for (int i = 0; i < 3; ++i) frames.push_back(engine::Sprite::Create(nullptr, {0, 0, 10, 10}));
  anim.spriteList = frames;
  struct Row {
    int frame, shown;
  };
  for (const Row row : {Row{0, 0}, Row{2, 2}, Row{3, 0}, Row{7, 1}, Row{-1, 2}}) {
    anim.UpdateSprite(row.frame);
    EXPECT_EQ(r.sprite, frames[row.shown]) << "frame " << row.frame;
  }
  anim.Play();
  EXPECT_EQ(r.sprite, frames[0]);
  anim.Stop();
  EXPECT_EQ(r.sprite, frames[2]);
  EXPECT_FALSE(anim.playing());

  game::ImageAnimate empty;
  empty.UpdateSprite(4);  // no frames: nothing to show
}

TEST_F(TriggersTest, ImageAnimateOnceEndsOnTheLastFrame) {
  auto& o = scene().Create("Once");
  auto& r = o.AddComponent<engine::SpriteRenderer>();
  auto& anim = o.AddComponent<game::ImageAnimate>();
  for (int i = 0; i < 3; ++i) anim.spriteList.push_back(engine::Sprite::Create(nullptr, {0, 0, 10, 10}));
  anim.isLoop = false;
  anim.frameRate = 12;
  anim.Play();
  Step(60);
  EXPECT_FALSE(anim.playing());
  EXPECT_EQ(r.sprite, anim.spriteList[2]);
  anim.isLoop = true;
  anim.Play();
  Step(60);
  EXPECT_TRUE(anim.playing());
}

}  // namespace
