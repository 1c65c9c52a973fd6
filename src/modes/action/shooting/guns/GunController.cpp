/*
 * Turns finger or mouse drags into a sight position and a barrel yaw, and plays the tweens,
 * particles and sound of a shot. Update feeds Drag and MoveSight, PlayShot starts the tween
 * sequence, and LateUpdate poses the drawn barrel from where the barrel and sight have ended up.
 * The barrel's transform is shared between them: dragging writes its yaw, the punch disturbs its
 * pitch, and the pitch's distance from the base becomes the visible recoil.
 */
#include "modes/action/shooting/guns/GunController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "frame/settings/SettingOptions.h"

namespace game {
namespace {

constexpr float kFallbackScreenWidth = 540;
/// The drawn barrel slides back this far (world units) per degree of punch.
constexpr float kRecoilPerDegree = 0.03f;

}  // namespace

const engine::Touch* GunController::FirstFinger(const engine::InputSystem& input) {
  for (const engine::Touch& t : input.touches())
    if (t.source == engine::TouchSource::Finger || t.source == engine::TouchSource::Injected) return &t;
  return nullptr;
}

void GunController::Start() {
  ins = this;
  if (engine::GameObject* sight = gunSightTrans.get()) {
    engine::Vec3 p = sight->transform().localPosition();
    sight->transform().SetLocalPosition({initialSightX, p.y, p.z});
  }
  if (engine::GameObject* barrel = gunTrans.get()) {
    barrel->transform().SetLocalPosition(gunLocalPosition);
    barrel->transform().SetLocalEulerAngles(gunBaseRotation);
  }
  // MoveSight measures from sightStartX, so a call made before any drag has begun moves from the
  // initial place.
  sightStartX = initialSightX;
}

void GunController::OnDestroy() {
  // The shot sequence has the sight as its id, so this ends a looping shot together with its
  // barrel punch.
  if (engine::GameObject* sight = gunSightTrans.get()) engine::tween::Kill(*sight);
  // A gun started later may already have taken `ins`; the test keeps this one from clearing it.
  if (ins.get() == this) ins = nullptr;
}

void GunController::Update() {
  if (!engine::HasInput()) return;
  const engine::InputSystem& input = engine::Input();
  if (const engine::Touch* touch = FirstFinger(input)) {
    if (touch->phase == engine::TouchPhase::Began) Drag(touch->position.x, true);
    else if (touch->phase == engine::TouchPhase::Moved || touch->phase == engine::TouchPhase::Stationary)
      Drag(touch->position.x, false);
    // Returns for an ended touch too, so the mouse is not read in a frame that has a finger.
    return;
  }
  if (input.GetMouseButtonDown(0)) Drag(input.mousePosition().x, true);
  else if (input.GetMouseButton(0)) Drag(input.mousePosition().x, false);
}

void GunController::Drag(float x, bool began) {
  if (began) {
    touchStartX = x;
    if (const engine::GameObject* sight = gunSightTrans.get()) sightStartX = sight->transform().localPosition().x;
    // The first frame just records the two starting points. The drag is relative, so the sight
    // does not jump to where the finger lands.
    return;
  }
  MoveSight(x - touchStartX);
}

// Takes the override, then the window, then the fallback. The result is above zero in each case,
// which MoveSight needs as it divides by it.
float GunController::ScreenWidth() const {
  if (screenWidth > 0) return screenWidth;
  if (engine::HasInput()) {
    const float w = engine::Input().screen().pixels.x;
    if (w > 0) return w;
  }
  return kFallbackScreenWidth;
}

void GunController::MoveSight(float dx) {
  engine::GameObject* sight = gunSightTrans.get();
  if (!sight) return;
  const float range = sightMaxX - sightMinX;
  // The factor 2 lets half a screen cover the full range: with width 540 and limits -3 and 3, a
  // drag of 135 pixels from 0 gives 135 / 540 * 6 * 2 = 3, the right limit. The limits are sorted
  // because std::clamp needs the lower one first.
  const float x = std::clamp(sightStartX + dx / ScreenWidth() * range * 2, std::min(sightMinX, sightMaxX),
                             std::max(sightMinX, sightMaxX));
  const engine::Vec3 p = sight->transform().localPosition();
  sight->transform().SetLocalPosition({x, p.y, 0});
  if (engine::GameObject* barrel = gunTrans.get()) {
    // With the default base yaw -20 and range 6, x = 3 gives -20 + 3 * 86 / 6 = 23 and x = -3
    // gives -63, exactly the yaw limits. A zero range skips the division and uses the base yaw.
    const float yaw = range != 0 ? std::clamp(gunBaseRotation.y + x * kYawRange / range, kMinYaw, kMaxYaw)
                                 : std::clamp(gunBaseRotation.y, kMinYaw, kMaxYaw);
    const engine::Vec3 e = barrel->transform().localEulerAngles();
    // The current pitch is kept, so a drag during a shot does not wipe out the recoil.
    barrel->transform().SetLocalEulerAngles({e.x, yaw, 0});
  }
}

float GunController::Yaw() const {
  const engine::GameObject* barrel = gunTrans.get();
  return barrel ? barrel->transform().localEulerAngles().y : gunBaseRotation.y;
}

void GunController::PlayEffects() {
  if (engine::ParticleSystem* particles = gunShotEff.get()) particles->Play();
  if (engine::AudioSourceComponent* audio = audioSource.get(); audio && SettingOptions::IsGunSFXOn()) {
    // Rewinding first makes a quick second shot sound from its beginning.
    audio->source.SetTime(0);
    audio->source.Play();
    ++soundsPlayed;
  }
}

void GunController::RestartEffects() {
  ++loopRestarts;
  if (engine::ParticleSystem* particles = gunShotEff.get()) {
    particles->Stop();
    particles->Play();
  }
  if (engine::AudioSourceComponent* audio = audioSource.get(); audio && SettingOptions::IsGunSFXOn())
    audio->source.SetTime(0);
}

void GunController::PlayShot(bool loop) {
  ++shotsPlayed;
  PlayEffects();
  // Must run before the new sequence is made: it would otherwise kill that one too. It also puts
  // scale and pitch back, so the new punch starts from rest and not from halfway through the last.
  StopShotEffLoop();
  engine::GameObject* sight = gunSightTrans.get();
  engine::GameObject* barrel = gunTrans.get();
  // Without a sight or barrel the particles and sound have still played, but no tween starts and
  // the gun does not count as looping.
  if (!sight || !barrel) return;
  engine::SequenceHandle shot = engine::tween::NewSequence()
                                    .Append(engine::tween::Scale(sight->transform(), kSightShotScale, kSightShotSeconds))
                                    .Join(engine::tween::PunchRotation(barrel->transform(), {-5, 0, 0}, kPunchSeconds, 2, 1))
                                    .Append(engine::tween::Scale(sight->transform(), 1, kSightShotSeconds))
                                    .SetId(*sight);
  if (!loop) return;
  looping_ = true;
  // The callback holds a handle, not `this`, so a step that completes after the gun is gone does
  // nothing.
  engine::Handle<GunController> self = this;
  shot.SetLoops(-1).OnStepComplete([self] {
    if (GunController* gun = self.get()) gun->RestartEffects();
  });
}

void GunController::StopShotEffLoop() {
  looping_ = false;
  engine::GameObject* sight = gunSightTrans.get();
  if (!sight) return;
  engine::tween::Kill(*sight);
  sight->transform().SetLocalScale({1, 1, 1});
  // A killed punch leaves the barrel wherever it was, so pitch and roll are put back here; the yaw
  // stays because it is the player's aim.
  if (engine::GameObject* barrel = gunTrans.get()) {
    const engine::Vec3 e = barrel->transform().localEulerAngles();
    barrel->transform().SetLocalEulerAngles({gunBaseRotation.x, e.y, gunBaseRotation.z});
  }
}

void GunController::LateUpdate() {
  engine::GameObject* art = barrelArt.get();
  const engine::GameObject* barrel = gunTrans.get();
  const engine::GameObject* sight = gunSightTrans.get();
  if (!art || !barrel || !sight) return;
  // The barrel is drawn pointing right: turned a quarter up, then towards the sight.
  const engine::Vec3 from = barrel->transform().position();
  const engine::Vec3 to = sight->transform().position();
  // With x as the first argument the angle is measured from straight up, positive to the right.
  // The floor of 0.01 on the height keeps it within 90 degrees either way, so the barrel does not
  // turn downwards. A sight 1 right and 1 up gives 45, drawn at 90 - 45 = 45.
  const float aim = std::atan2(to.x - from.x, std::max(0.01f, to.y - from.y)) * 180.0f / 3.14159265f;
  // A pitch of -18 against the base of -13 gives -5 * 0.03 = -0.15, a slide of 0.15 backwards
  // along the drawn barrel; at the base pitch the slide is 0.
  const float recoil = (barrel->transform().localEulerAngles().x - gunBaseRotation.x) * kRecoilPerDegree;
  art->transform().SetLocalEulerAngles({0, 0, 90 - aim});
  const float rad = (90 - aim) * 3.14159265f / 180.0f;
  art->transform().SetLocalPosition({std::cos(rad) * recoil, std::sin(rad) * recoil, 0});
}

}  // namespace game
