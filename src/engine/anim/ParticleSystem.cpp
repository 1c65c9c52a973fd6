/*
 * Simulates a fixed pool of particles and draws each one as a textured quad. The first `count_`
 * pool entries are the live ones: spawning appends to that range, and death fills the gap with its
 * last entry. Update feeds the frame delta to Simulate, which moves the existing particles before
 * emitting new ones, so a newcomer first moves on the next step. Stopping ends only emission, and
 * particles already alive run out their lifetimes.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"

namespace engine {

// A range with no width returns `min` without drawing a random number, so widening a constant
// shifts the later draws of a seeded run.
float MinMax::Pick(Random& random) const { return max > min ? random.Range(min, max) : min; }

// Expects keys in ascending order and holds the end colours outside them. With keys at 0.2 and
// 0.6, t = 0.3 blends a quarter of the way.
Color ColorGradient::Evaluate(float t) const {
  if (keys.empty()) return Color::white();
  if (t <= keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].first) {
      const float span = keys[i].first - keys[i - 1].first;
      return Lerp(keys[i - 1].second, keys[i].second, span > 0 ? (t - keys[i - 1].first) / span : 1.0f);
    }
  }
  return keys.back().second;
}

void ParticleSystem::Awake() {
  pool_.resize(static_cast<std::size_t>(std::max(0, maxParticles)));
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  // Picks up a changed `maxParticles`; shrinking the pool drops the live particles beyond its new
  // end.
  if (static_cast<int>(pool_.size()) != maxParticles) {
    pool_.resize(static_cast<std::size_t>(std::max(0, maxParticles)));
    count_ = std::min(count_, maxParticles);
  }
  if (!playing_) {
    time_ = 0;
    emitDebt_ = 0;
  }
  playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleSystem::Restart() {
  Clear();
  // Play resets the cycle time and the emission debt only when not playing, so the flag must be
  // cleared first.
  playing_ = false;
  Play();
}

void ParticleSystem::Update() {
  const Time& t = GameTime();
  Simulate(unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void ParticleSystem::Spawn() {
  if (count_ >= static_cast<int>(pool_.size())) return;
  Random& rng = Engine::Get().random();
  // Local-space particles are turned with the emitter when drawn; world-space ones now.
  const float baseAngle = direction + (worldSpace ? transform().eulerAngles().z : 0.0f);
  const float angle = (baseAngle + rng.Range(-spread, spread)) * kDeg2Rad;
  const Vec2 dir{std::cos(angle), std::sin(angle)};
  Vec2 origin{0, 0};
  if (shapeRadius > 0) {
    // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
    // which encloses a quarter of the area. Without it they would crowd the centre.
    const float a = rng.Range(0.0f, 2 * kPi), r = shapeRadius * std::sqrt(rng.Value());
    origin = {std::cos(a) * r, std::sin(a) * r};
  }
  Particle& p = pool_[static_cast<std::size_t>(count_++)];
  const Vec3 emitter = transform().position();
  p.position = worldSpace ? emitter.xy() + origin : origin;
  p.velocity = dir * startSpeed.Pick(rng);
  p.age = 0;
  // The lower bound keeps Draw's division of age by lifetime away from zero.
  p.lifetime = std::max(0.01f, startLifetime.Pick(rng));
  p.size = startSize.Pick(rng);
  p.rotation = startRotation.Pick(rng);
  p.spin = angularVelocity.Pick(rng);
  p.color = startGradient.keys.empty() ? Lerp(startColorA, startColorB, rng.Value())
                                       : startGradient.Evaluate(rng.Value());
}

void ParticleSystem::Emit(int n) {
  for (int i = 0; i < n; ++i) Spawn();
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Age and move the live ones; the dead are swapped out of the pool's live range.
  for (int i = 0; i < count_;) {
    Particle& p = pool_[static_cast<std::size_t>(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The index isn't advanced, because the particle just moved into this slot still has to be
      // stepped.
      p = pool_[static_cast<std::size_t>(--count_)];
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    ++i;
  }
  if (!playing_) return;
  const float cycle = std::max(1e-3f, duration);
  const float before = time_;
  time_ += dt;
  for (const ParticleBurst& b : bursts) {
    // A burst fires when its time is crossed in this cycle or, looping, in the next ones.
    for (float at = b.time; at < time_; at += cycle) {
      // Fires for times from `before` up to but not including the new time. With a cycle of 1, a
      // step from 0.9 to 1.3 skips a burst at 0.2 and fires its repeat at 1.2.
      if (at >= before) Emit(b.count);
      if (!loop) break;
    }
  }
  // Carries fractions of a particle between steps: at 10 a second and 0.016 s steps, the seventh
  // step reaches 1.12, emits one and keeps 0.12.
  emitDebt_ += rateOverTime * dt;
  const int n = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(n);
  Emit(n);
  if (time_ >= cycle) {
    // Keeps the overshoot, so 1.3 in a cycle of 1 continues at 0.3.
    if (loop) time_ = std::fmod(time_, cycle);
    else playing_ = false;
  }
}

void ParticleSystem::Draw(RenderContext& ctx) {
  if (count_ == 0) return;
  const Texture* tex = sprite ? sprite->texture.get() : ctx.device().softDot().get();
  if (!tex) return;
  const SDL_FRect src =
      sprite ? sprite->sourceRect() : SDL_FRect{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
  const Affine m = transform().localToWorld();
  const float z = transform().position().z;
  const DrawKey k = key();
  for (int i = 0; i < count_; ++i) {
    const Particle& p = pool_[static_cast<std::size_t>(i)];
    const float t = p.age / p.lifetime;
    const float half = 0.5f * p.size * Lerp(sizeOverLifetime.min, sizeOverLifetime.max, t);
    const Color gc = colorOverLifetime.Evaluate(t);
    const Color c{p.color.r * gc.r, p.color.g * gc.g, p.color.b * gc.b, p.color.a * gc.a};
    if (c.a <= 0 || half <= 0) continue;
    const Vec3 centre = worldSpace ? Vec3{p.position.x, p.position.y, z} : m.apply({p.position.x, p.position.y, 0});
    const float rad = p.rotation * kDeg2Rad;
    // `ay` is `ax` turned by 90 degrees, so the corners form a rotated square with sides of twice
    // `half`.
    const Vec3 ax{std::cos(rad) * half, std::sin(rad) * half, 0}, ay{-ax.y, ax.x, 0};
    const Vec3 corners[4] = {centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay};
    ctx.AddQuad(k, tex, corners, src, c, maskInteraction);
  }
}

Rect ParticleSystem::bounds() const {
  if (count_ == 0) return {};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  const Affine m = transform().localToWorld();
  for (int i = 0; i < count_; ++i) {
    const Particle& p = pool_[static_cast<std::size_t>(i)];
    const Vec3 c = worldSpace ? Vec3{p.position.x, p.position.y, 0} : m.apply({p.position.x, p.position.y, 0});
    // A rotated square reaches about 0.71 of its side from the centre, so a margin of the full
    // start size covers any rotation while the scale over life is at most 1.
    x0 = std::min(x0, c.x - p.size), x1 = std::max(x1, c.x + p.size);
    y0 = std::min(y0, c.y - p.size), y1 = std::max(y1, c.y + p.size);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
