/*
 * Moves a local transform property along an offset curve and back to its start value. The base
 * tween reads the property once at startup, and each render writes that value plus the offset for
 * the current progress. A shake draws its offsets up front and interpolates between them, while a
 * punch computes a fading sine on the fly. The public functions pack their arguments into a
 * definition and go through Shake or Punch, which hand the new tween to Start.
 */
#include "engine/tween/Shake.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

Vec3 Read(const Transform& t, ShakeProperty p) {
  switch (p) {
    case ShakeProperty::LocalPosition: return t.localPosition();
    case ShakeProperty::LocalRotation: return t.localEulerAngles();
    case ShakeProperty::LocalScale: return t.localScale();
  }
  // Only a value outside the enumerators gets here; it reads as zero, and Write ignores it.
  return {};
}

void Write(Transform& t, ShakeProperty p, Vec3 v) {
  switch (p) {
    case ShakeProperty::LocalPosition: t.SetLocalPosition(v); break;
    case ShakeProperty::LocalRotation: t.SetLocalEulerAngles(v); break;
    case ShakeProperty::LocalScale: t.SetLocalScale(v); break;
  }
}

// Moves a transform property through offsets from its start value; offset(0) = offset(1) = 0.
class OffsetTween : public Tween {
 public:
  OffsetTween(Transform& t, ShakeProperty p, float seconds) : Tween(seconds), transform_(&t), property_(p) {
    SetEase(Ease::Linear);
    SetTarget(&t.gameObject());
  }

 protected:
  virtual Vec3 Offset(float progress) const = 0;
  void Startup() override { base_ = Read(*transform_, property_); }
  // Writes an absolute value, not a step, so skipped or repeated renders cannot drift. Whatever
  // else moved the property since startup is overwritten.
  void Render(int loop, double t, bool) override { Write(*transform_, property_, base_ + Offset(Progress(loop, t))); }

 private:
  Transform* transform_;  // valid while the target (its game object) lives
  ShakeProperty property_;
  // Taken in Startup rather than the constructor, so a delayed tween starts from the value found
  // when the delay ends.
  Vec3 base_{};
};

class ShakeTween final : public OffsetTween {
 public:
  ShakeTween(Transform& t, ShakeProperty p, const ShakeDef& d) : OffsetTween(t, p, d.seconds) {
    // Number of segments, not of points: vibrato 10 over 0.5 s gives 5. The minimum of 2
    // guarantees one displaced point between the two zero ends, however short the shake.
    const int jolts = std::max(2, static_cast<int>(std::lround(std::max(0, d.vibrato) * d.seconds)));
    const float spread = std::clamp(d.randomness, 0.0f, 180.0f);
    // For a given seed the order of the draws fixes the shape: one for the first angle, then two
    // per point. Adding or reordering a draw changes the shake and what later users of this source
    // get.
    Random& rng = Engine::Get().random();
    float angle = rng.Range(0.0f, 360.0f);
    points_.reserve(jolts + 1);
    points_.push_back({});
    for (int i = 1; i < jolts; ++i) {
      // With 10 jolts, point 5 has half the strength and point 9 a tenth.
      const float amplitude = d.fadeOut ? 1.0f - static_cast<float>(i) / jolts : 1.0f;
      const float a = angle * kDeg2Rad;
      const float zSign = (i % 2) ? 1.0f : -1.0f;
      // x and y lie on the unit circle; z flips sign at every point, and a larger spread lets its
      // size vary more.
      const Vec3 dir{std::cos(a), std::sin(a), zSign * (1.0f - rng.Value() * spread / 360.0f)};
      points_.push_back(engine::Scale(d.strength, dir) * amplitude);
      // A half turn plus or minus the spread: with 90, the next direction lies 90 to 270 degrees
      // further on.
      angle += 180.0f + rng.Range(-spread, spread);
    }
    points_.push_back({});
  }

 protected:
  Vec3 Offset(float progress) const override {
    const float x = Clamp01(progress) * (points_.size() - 1);
    // With 11 points, progress 0.25 gives x = 2.5, halfway between points 2 and 3. At progress 1 x
    // is 10, so the index is held at 9 and the full weight falls on the closing zero.
    const std::size_t i = std::min(static_cast<std::size_t>(x), points_.size() - 2);
    return Lerp(points_[i], points_[i + 1], x - i);
  }

 private:
  std::vector<Vec3> points_;
};

class PunchTween final : public OffsetTween {
 public:
  PunchTween(Transform& t, ShakeProperty p, const PunchDef& d)
      : OffsetTween(t, p, d.seconds),
        punch_(d.punch),
        halfWaves_(static_cast<float>(std::max(0, d.vibrato) + 1)),
        elasticity_(Clamp01(d.elasticity)) {}

 protected:
  Vec3 Offset(float progress) const override {
    const float p = Clamp01(progress);
    float swing = std::sin(kPi * halfWaves_ * p);
    // Scales only the half waves beyond the start value; elasticity 0 makes the property rest
    // there during them.
    if (swing < 0) swing *= elasticity_;
    // With 2 half waves, elasticity 0.5 and p = 0.75, the sine is -1, the swing -0.5 and the
    // offset -0.125 of the punch. The factor 1 - p also makes the end exactly zero, which a float
    // sine alone would not.
    return punch_ * (swing * (1 - p));
  }

 private:
  Vec3 punch_;
  // The punch's vibrato plus one, over the whole duration and not per second: 10 gives 11 half
  // waves, 6 along the punch and 5 against it.
  float halfWaves_;
  float elasticity_;
};

Vec3 Flat(ShakeProperty p, float s) { return p == ShakeProperty::LocalRotation ? Vec3{0, 0, s} : Vec3{s, s, 0}; }

}  // namespace

TweenHandle Shake(Transform& t, ShakeProperty property, const ShakeDef& def) {
  // The ShakeTween constructor draws from the engine's random source, so without an engine the
  // caller gets a default handle. PunchTween draws nothing.
  if (!Engine::Exists()) return {};
  return Start(std::make_unique<ShakeTween>(t, property, def));
}

TweenHandle Punch(Transform& t, ShakeProperty property, const PunchDef& def) {
  return Start(std::make_unique<PunchTween>(t, property, def));
}

TweenHandle ShakePosition(Transform& t, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, ShakeProperty::LocalPosition, {seconds, strength, vibrato, randomness, fadeOut});
}
TweenHandle ShakePosition(Transform& t, float seconds, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakePosition(t, seconds, Flat(ShakeProperty::LocalPosition, strength), vibrato, randomness, fadeOut);
}
TweenHandle ShakeRotation(Transform& t, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, ShakeProperty::LocalRotation, {seconds, strength, vibrato, randomness, fadeOut});
}
TweenHandle ShakeRotation(Transform& t, float seconds, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeRotation(t, seconds, Flat(ShakeProperty::LocalRotation, strength), vibrato, randomness, fadeOut);
}
TweenHandle ShakeScale(Transform& t, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, ShakeProperty::LocalScale, {seconds, strength, vibrato, randomness, fadeOut});
}
TweenHandle ShakeScale(Transform& t, float seconds, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeScale(t, seconds, Flat(ShakeProperty::LocalScale, strength), vibrato, randomness, fadeOut);
}

TweenHandle PunchPosition(Transform& t, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(t, ShakeProperty::LocalPosition, {seconds, punch, vibrato, elasticity});
}
TweenHandle PunchRotation(Transform& t, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(t, ShakeProperty::LocalRotation, {seconds, punch, vibrato, elasticity});
}
TweenHandle PunchScale(Transform& t, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch(t, ShakeProperty::LocalScale, {seconds, punch, vibrato, elasticity});
}

}  // namespace engine::tween
