// ParticleSystem: an emitter of short-lived sprites, simulated in Update and drawn like any
// renderer (sorting layer and order, masks, cameras).
//
// Emission: `rateOverTime` particles a second while playing, plus `bursts` at given seconds
// of each cycle of `duration` (a non-looping system stops emitting after one cycle and is
// done once its last particle dies). Each particle starts at the emitter (within
// `shapeRadius`), moving at a `startSpeed` in a direction within `spread` degrees either
// side of `direction` (0 = +x, 90 = up, in the emitter's rotated frame), with a start size,
// rotation, lifetime and a start colour picked between `startColorA` and `startColorB` (or
// at a random point of `startGradient`).
// Over its life it accelerates by `gravity` (world units/s²), its size scales from
// `sizeOverLifetime.min` to `.max` and its colour is multiplied by `colorOverLifetime`.
// Random numbers come from the engine's random source, so a seeded run repeats exactly.
// Particles live in a pool of `maxParticles`; nothing is allocated while playing.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class Random;

struct MinMax {
  float min = 0, max = 0;
  constexpr MinMax() = default;
  constexpr MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant is a range of one
  constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
  float Pick(Random& random) const;
};

/// Colour keys over 0..1, linearly blended; empty: white.
struct ColorGradient {
  std::vector<std::pair<float, Color>> keys;
  Color Evaluate(float t) const;
};

struct ParticleBurst {
  float time = 0;
  int count = 10;
};

class ParticleSystem : public Renderer {
 public:
  // Main ---------------------------------------------------------------------------------
  float duration = 1;
  bool loop = true;
  bool playOnAwake = true;
  int maxParticles = 500;
  /// true: particles stay where they were emitted when the emitter moves.
  bool worldSpace = true;
  bool unscaledTime = false;
  MinMax startLifetime{1.0f};
  MinMax startSpeed{2.0f};
  MinMax startSize{0.2f};
  MinMax startRotation{0.0f};  // degrees
  MinMax angularVelocity{0.0f};  // degrees a second
  Color startColorA = Color::white();
  Color startColorB = Color::white();
  /// When it has keys, the start colour is picked along this gradient instead of between A and B.
  ColorGradient startGradient;
  Vec2 gravity{0, 0};
  // Emission and shape -------------------------------------------------------------------
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  float direction = 90;
  float spread = 25;
  float shapeRadius = 0;
  // Over lifetime ------------------------------------------------------------------------
  MinMax sizeOverLifetime{1.0f, 1.0f};
  ColorGradient colorOverLifetime;
  /// Null: a soft white dot.
  SpritePtr sprite;

  void Awake() override;
  void Update() override;
  void Draw(RenderContext& ctx) override;
  Rect bounds() const override;

  void Play();
  /// Stops emitting; with `clear` the live particles go too.
  void Stop(bool clear = false);
  void Clear() { count_ = 0; }
  /// Clear, then play from the start of a cycle.
  void Restart();
  /// Emits `n` particles now (within the pool's room).
  void Emit(int n);
  /// Advances the simulation by `dt` seconds (Update calls it with the frame delta).
  void Simulate(float dt);

  bool isPlaying() const { return playing_; }
  /// Playing, or particles still alive.
  bool isAlive() const { return playing_ || count_ > 0; }
  int particleCount() const { return count_; }
  float time() const { return time_; }

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, rotation, spin;
    Color color;
  };
  void Spawn();

  std::vector<Particle> pool_;
  int count_ = 0;
  bool playing_ = false;
  float time_ = 0;  // seconds into the current cycle
  float emitDebt_ = 0;
};

}  // namespace engine
