/*
 * Checks how a platform shows its state: the arrow for its note, the frame clips its triggers play
 * on the top, and the fail flash of a back plane. The fixture owns a tween manager and builds a
 * platform from the real ball template, then gives it four pictures that the tests recognise by
 * pointer. Step() moves clips and tweens along, so the picture or alpha is read between steps.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "modes/action/ball/road/Platform.h"
#include "modes/action/ball/world/BallWorld.h"
#include "modes/action/ball/world/PlatformFrames.h"
#include "support/EngineFixture.h"

namespace {

class PlatformLookTest : public testsupport::EngineTest {
 protected:
  PlatformLookTest() : tweens_(eng()) {
    game::ball::RegisterBallTemplates(eng());
    object_ = eng().templates().Instantiate(game::ball::kPlatformTemplate);
    platform_ = object_->GetComponent<game::Platform>();
    // The pictures have no texture and differ only in width, which is enough because the tests
    // compare the sprite pointers.
    for (int i = 0; i < 4; ++i) pictures_[i] = engine::Sprite::Create(nullptr, {0, 0, 10.f + i, 10});
    platform_->noteSprites.assign(pictures_, pictures_ + 4);
  }

  engine::TweenManager tweens_;
  engine::GameObject* object_ = nullptr;
  game::Platform* platform_ = nullptr;
  engine::SpritePtr pictures_[4];
};

TEST_F(PlatformLookTest, ArrowShowsTheNoteAndTakesTheColourButNotTheAlpha) {
  engine::QuadRenderer& arrow = *platform_->sprite.get();
  EXPECT_FALSE(arrow.gameObject().activeSelf()) << "no arrow before a note";
  // The id wraps round the four pictures and also works below zero: 6 becomes 2, 4 becomes 0 and
  // -1 becomes 3, where a plain % would give -1.
  for (auto [id, shown] : {std::pair{1, 1}, {6, 2}, {-1, 3}, {4, 0}}) {
    platform_->SetSprite(id);
    EXPECT_EQ(platform_->spriteNoteId, shown) << id;
    EXPECT_EQ(arrow.sprite, pictures_[shown]) << id;
    EXPECT_TRUE(arrow.gameObject().activeSelf());
  }
  // The alpha of 0.5 must survive although the colour set next has an alpha of 1.
  arrow.color = {1, 1, 1, 0.5f};
  platform_->SetSpriteColor({0.2f, 0.4f, 0.6f, 1});
  EXPECT_EQ(arrow.color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  platform_->Reset();
  EXPECT_FALSE(arrow.gameObject().activeSelf());
  EXPECT_EQ(platform_->spriteNoteId, -1);
}

TEST_F(PlatformLookTest, TriggersPlayTheirFramesOnTheTop) {
  auto& frames = *object_->GetComponent<game::PlatformFrames>();
  engine::QuadRenderer& top = *frames.target.get();
  const engine::SpritePtr lit = pictures_[0], rest = pictures_[1];
  frames.rest = rest;
  // A clip is a list of pictures with their seconds. The last one has 0 seconds and simply stays,
  // so a clip must end on the rest picture to leave the platform unlit.
  frames.clips["Hit"] = {{lit, 0.1f}, {rest, 0}};
  frames.clips["Perfect"] = {{lit, 0.05f}, {rest, 0.05f}, {lit, 0.05f}, {rest, 0}};
  top.sprite = rest;

  platform_->Hit(false);
  EXPECT_EQ(platform_->lastTrigger, "Hit");
  EXPECT_EQ(frames.playing(), "Hit");
  EXPECT_EQ(top.sprite, lit);
  Step(7);  // past 0.1 s
  EXPECT_EQ(top.sprite, rest);
  EXPECT_EQ(frames.playing(), "");

  platform_->Hit(true);
  EXPECT_EQ(platform_->lastTrigger, "Perfect");
  EXPECT_EQ(frames.playing(), "Perfect");
  // The first picture is on the top as soon as the trigger is set, so it is recorded before
  // stepping; after that only changes are added.
  std::vector<engine::SpritePtr> seen{top.sprite};
  for (int i = 0; i < 12; ++i) {
    Step(1);
    if (top.sprite != seen.back()) seen.push_back(top.sprite);
  }
  EXPECT_EQ(seen, (std::vector<engine::SpritePtr>{lit, rest, lit, rest})) << "two flashes";

  // An unknown name is harmless for the picture: the top keeps the one it rests on.
  platform_->SetTrigger("Unknown");  // no clip: nothing plays
  EXPECT_EQ(frames.playing(), "");
  EXPECT_EQ(top.sprite, rest);
}

TEST_F(PlatformLookTest, TheFailFlashNeedsAFadingQuad) {
  // A platform has no fading quad: nothing runs. A back plane fades and Reset stops it.
  platform_->PlayFailEff();
  EXPECT_FALSE(engine::tween::IsTweening(*object_));
  engine::GameObject* back = eng().templates().Instantiate(game::ball::kPlatformBackTemplate);
  auto& plane = *back->GetComponent<game::Platform>();
  ASSERT_TRUE(plane.meshRenderer.get());
  plane.PlayFailEff();
  Step(1);
  const std::size_t one = engine::tween::Count();
  plane.PlayFailEff();  // again: the running flash is killed and starts over
  Step(1);
  // The same count as after the first call shows that the second flash replaced the first. Two
  // tweens on one alpha would fight over it.
  EXPECT_EQ(engine::tween::Count(), one);
  Step(5);
  // Measured from the restart, the flash is now near the top of its first rise.
  EXPECT_GT(plane.meshRenderer->color.a, 0.8f);
  engine::Destroy(back);
  Step(2);
  EXPECT_EQ(engine::tween::Count(), 0u) << "tied to the plane: gone with it";
}

}  // namespace
