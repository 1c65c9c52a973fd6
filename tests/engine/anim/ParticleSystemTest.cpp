/*
 * Checks emission, lifetime, motion and colour blending of particles by advancing a ParticleSystem
 * by hand with Simulate and reading its count and bounds. Make turns continuous emission off, so
 * particles come only from what a test asks for.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::ParticleSystem;

class ParticleTest : public testsupport::EngineTest {
 protected:
  ParticleSystem& Make() {
    auto& p = scene().Create("Emitter").AddComponent<ParticleSystem>();
    p.rateOverTime = 0;
    p.startLifetime = 1;
    return p;
  }
};

TEST_F(ParticleTest, BurstsAndRateEmitTheirCounts) {
  auto& p = Make();
  p.bursts = {{0.0f, 25}, {0.5f, 5}};
  p.rateOverTime = 20;
  p.startLifetime = 10;
  p.duration = 1;
  p.loop = false;
  p.Simulate(0.25f);
  // The burst at time 0 gives 25, and 20 per second over 0.25 s gives 5.
  EXPECT_EQ(p.particleCount(), 25 + 5);
  p.Simulate(0.5f);  // crosses the 0.5 s burst
  EXPECT_EQ(p.particleCount(), 25 + 15 + 5);
  p.Simulate(1.0f);  // the cycle ends: no more emission
  EXPECT_FALSE(p.isPlaying());
  const int n = p.particleCount();
  p.Simulate(1.0f);
  EXPECT_EQ(p.particleCount(), n);
  EXPECT_TRUE(p.isAlive());
}

TEST_F(ParticleTest, LoopingBurstsRepeatEachCycle) {
  auto& p = Make();
  p.bursts = {{0.1f, 3}};
  p.duration = 0.5f;
  // A lifetime far beyond the simulated second keeps every particle, so the count equals the
  // number emitted: bursts at 0.1 and 0.6 s, three each.
  p.startLifetime = 100;
  for (int i = 0; i < 60; ++i) p.Simulate(1.0f / 60);  // one second: two cycles
  EXPECT_EQ(p.particleCount(), 6);
}

TEST_F(ParticleTest, ParticlesDieAtTheirLifetimeAndThePoolCaps) {
  auto& p = Make();
  p.maxParticles = 10;
  p.Restart();
  p.Emit(50);
  EXPECT_EQ(p.particleCount(), 10);
  p.Stop();
  p.Simulate(0.9f);
  EXPECT_EQ(p.particleCount(), 10);
  // The total is now 1.1 s, past the lifetime of 1 s that Make sets.
  p.Simulate(0.2f);
  EXPECT_EQ(p.particleCount(), 0);
  EXPECT_FALSE(p.isAlive());
}

TEST_F(ParticleTest, GravityAndDirectionMoveParticles) {
  auto& p = Make();
  p.startSpeed = 1;
  p.direction = 0;  // +x
  p.spread = 0;
  p.gravity = {0, -10};
  p.Emit(1);
  p.Simulate(0.5f);
  // With a single particle the centre of the bounds is its position. Exact motion gives y = -10 *
  // 0.5 * 0.5 / 2 = -1.25; the loose check below leaves room for the step size of the integration.
  const engine::Rect b = p.bounds();
  const float cx = b.x + b.width / 2, cy = b.y + b.height / 2;
  EXPECT_NEAR(cx, 0.5f, 1e-3f);
  EXPECT_LT(cy, -1.0f);  // fell
}

TEST_F(ParticleTest, ARotatedEmitterTurnsItsDirectionOnceInEitherSpace) {
  for (bool world : {true, false}) {
    engine::Engine::Get().world().ReplaceActiveScene("case");
    auto& p = Make();
    p.worldSpace = world;
    // A quarter turn sends +x to +y, so the particle must end at (0, 0.5). Turned twice it would
    // be at (-0.5, 0), and not turned at all at (0.5, 0).
    p.transform().SetLocalEulerAngles({0, 0, 90});
    p.startSpeed = 1;
    p.direction = 0;
    p.spread = 0;
    p.Emit(1);
    p.Simulate(0.5f);
    const engine::Rect b = p.bounds();
    EXPECT_NEAR(b.x + b.width / 2, 0, 1e-3f) << (world ? "world" : "local");
    EXPECT_NEAR(b.y + b.height / 2, 0.5f, 1e-3f) << (world ? "world" : "local");
  }
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
  auto run = [&] {
    // Seeding inside the lambda starts both runs from the same random state; the speed range and
    // the spread then draw from it.
    eng().random().Seed(99);
    engine::Engine::Get().world().ReplaceActiveScene("run");
    auto& p = Make();
    p.startSpeed = {1, 5};
    p.spread = 90;
    p.Emit(20);
    p.Simulate(0.3f);
    return p.bounds();
  };
  EXPECT_EQ(run(), run());
}

TEST_F(ParticleTest, GradientBlendsBetweenKeys) {
  engine::ColorGradient g;
  EXPECT_EQ(g.Evaluate(0.3f), engine::Color::white());
  g.keys = {{0.0f, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 1}}, {1.0f, {0, 0, 1, 0}}};
  EXPECT_EQ(g.Evaluate(-1), (engine::Color{1, 0, 0, 1}));
  // 0.25 is halfway between the keys at 0 and 0.5, so red and green are both 0.5. Times outside
  // the keys take the nearest end key.
  const engine::Color mid = g.Evaluate(0.25f);
  EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
  EXPECT_NEAR(mid.g, 0.5f, 1e-5f);
  EXPECT_EQ(g.Evaluate(2), (engine::Color{0, 0, 1, 0}));
}

}  // namespace
