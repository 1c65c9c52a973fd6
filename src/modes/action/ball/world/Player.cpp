/*
 * Drives the ball along the road, from steering input to the outcome of each landing. Update moves
 * the root forward, Hop turns the root's z into progress between two platforms and places the
 * jumping part, and Squash then measures how far that part went. When progress reaches 1, Land
 * decides hit or miss, reports it to the controller and calls Advance, which shifts the platform
 * handles for the next hop. Reset or Revive puts the ball in place without starting it;
 * StartMoving has to follow.
 */
#include "modes/action/ball/world/Player.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CameraRays.h"
#include "engine/physics/Physics3DWorld.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/Camera.h"
#include "frame/settings/SettingOptions.h"
#include "frame/ui/effects/IdleMotions.h"
#include "frame/views/Boosts.h"
#include "frame/views/LevelController.h"
#include "frame/views/Song.h"
#include "modes/action/ball/road/Platform.h"
#include "modes/action/ball/world/BallGeometry.h"
#include "modes/action/ball/world/BallHost.h"

namespace game {

namespace {

// Gives a press only in the frame the touch began. A cancelled touch counts as released, so the
// drag ends there too.
std::optional<BallPointer> FirstTouch() {
  const engine::InputSystem* input = engine::InputSystem::Current();
  if (!input || input->touches().empty()) return std::nullopt;
  const engine::Touch& t = input->touches().front();
  BallPointer p;
  p.position = t.position;
  p.pressed = t.phase == engine::TouchPhase::Began;
  p.released = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
  return p;
}

}  // namespace

Player::Player() {
  pointer = &FirstTouch;
  // platformLayer is read through `this` at each call, so it may be set after construction.
  // Without a 3D physics world the test answers false and landings count as misses.
  platformOverlap = [this](engine::Vec3 centre, float radius) {
    return engine::HasPhysics3D() && engine::Physics3D().CheckSphere(centre, radius, platformLayer);
  };
}

void Player::Awake() {
  isMoving = false;
  // The body is looked up through jumpingPart, so that handle has to be set before Awake; with
  // jumpingBody empty, MakeKinematic and StopMoving leave physics alone.
  if (engine::GameObject* j = jumping()) jumpingBody = j->GetComponent<engine::Rigidbody3D>();
  childBody = gameObject().GetComponentInChildren<engine::Rigidbody3D>();
}

float Player::BallRootZ() const { return transform().position().z; }

double Player::MusicTime() const { return gameController ? gameController->MusicTime() : 0; }

Platform* Player::PlatformOf(const engine::Handle<engine::GameObject>& h) const {
  engine::GameObject* o = h.get();
  return o ? o->GetComponent<Platform>() : nullptr;
}

void Player::SetJumpingLocal(engine::Vec3 p) {
  if (engine::GameObject* j = jumping()) j->transform().SetLocalPosition(p);
}

void Player::MakeKinematic() {
  if (engine::Rigidbody3D* body = jumpingBody.get()) {
    body->isKinematic = true;
    body->velocity = {};
  }
}

void Player::StartMoving() {
  // Counts the pointer as held, so a finger already down steers without a new press; the drag is
  // then measured from the last pressPoint.
  isPointerHeld = true;
  isMoving = true;
  sensitivity = SettingOptions::PlayerSensitivity();
}

void Player::StopMoving() {
  // A second call must not launch the ball again.
  if (!isMoving) return;
  isMoving = false;
  if (engine::Rigidbody3D* body = jumpingBody.get()) {
    // Only the direction of the last frame's movement is used, since its length depends on the
    // frame time; a ball that has not moved flies straight along z.
    const engine::Vec3 forward = frameMovement.length() > 0 ? frameMovement.normalized() : engine::Vec3{0, 0, 1};
    body->isKinematic = false;
    body->velocity = forward * SpeedMoving;
  }
  frameMovement = {};
}

void Player::Revive() {
  isMoving = false;
  MakeKinematic();
  frameMovement = {};
  engine::GameObject* current = currentPlatform.get();
  if (!current) return;
  const engine::Vec3 at = current->transform().position();
  engine::Vec3 root = transform().position();
  root.z = at.z;
  transform().SetPosition(root);
  sidewaysOffset = at.x;
  SetJumpingLocal({at.x, 0, 0});
  squash = engine::Vec3::one() * baseSize;
  // Stops the platform's sideways loop, so that it doesn't slide away from under the waiting ball.
  if (auto* mover = current->GetComponent<MovingLoop>()) mover->SetEnabled(false);
  const Platform* platform = current->GetComponent<Platform>();
  if (platform && gameController) {
    if (std::isfinite(platform->timePlay)) gameController->SetMusicTime(platform->timePlay);
    else engine::Log().warn("ball: the platform revived onto has no usable time");
  }
}

void Player::Reset() {
  isMoving = false;
  MakeKinematic();
  frameMovement = {};
  // Empty handles make Hop fetch the platforms again from the rebuilt road.
  currentPlatform = nullptr;
  targetPlatform = nullptr;
  targetBackPlane = nullptr;  // the road's back planes were recycled with it
  sidewaysOffset = 0;
  previousPosition = {};
  squash = engine::Vec3::one() * baseSize;
  engine::Transform* first = levelGenerator ? levelGenerator->GetSpecificPlatform(0) : nullptr;
  if (!first) {
    SetJumpingLocal({0, 0, 0});
    return;
  }
  engine::Vec3 root = transform().position();
  root.z = first->position().z;
  transform().SetPosition(root);
  SetJumpingLocal({first->position().x, 0, 0});
}

void Player::ChangeSpeed(float offsetSpeed, float speedMultiple) {
  // With a base of 15, an offset of 3, a multiple of 1.2 and no boost (1), the speed is 21.6. The
  // boost is read only here, so a later change to it needs another call.
  const float speed = (DnbGameConfig::ballBaseSpeed + offsetSpeed) * speedMultiple * ActiveBoosts::SpeedMultiplier();
  if (!std::isfinite(speed)) {
    engine::Log().error("ball: speed ({} + {}) x {} is not a number; kept at {}", DnbGameConfig::ballBaseSpeed,
                        offsetSpeed, speedMultiple, SpeedMoving);
    return;
  }
  SpeedMoving = speed;
}

void Player::ChangeSpeed(float offsetSpeed, const Song& song) {
  const LevelController* level = LevelController::ins.get();
  ChangeSpeed(offsetSpeed, song.GetSpeedMultiple(level ? level->gameDifficultMode : DifficultMode::normal));
}

void Player::Update() {
  if (!gameController) return;
  const BallHost::GameState state = gameController->gameState();
  if (state == BallHost::GameState::PAUSE) return;
  if (state == BallHost::GameState::PLAYING) Steer();
  if (!isMoving) return;
  // Checked before the root moves: a NaN added to its z would stay there and spoil every later
  // progress value.
  if (!std::isfinite(SpeedMoving) || !std::isfinite(gameController->MusicTime())) {
    if (!warnedNotFinite_) engine::Log().error("ball: speed {} or music time {} is not a number; the ball waits",
                                               SpeedMoving, gameController->MusicTime());
    warnedNotFinite_ = true;
    return;
  }
  if (!RoadReady()) return;
  transform().Translate({0, 0, SpeedMoving * engine::GameTime().deltaTime});
  Hop();
  Squash();
}

bool Player::RoadReady() {
  if (currentPlatform.get()) return true;
  if (levelGenerator && !levelGenerator->platforms.empty()) return true;
  if (!warnedNoRoad_) engine::Log().warn("ball: the road has no first platform yet; the ball waits");
  warnedNoRoad_ = true;
  return false;
}

void Player::Steer() {
  const std::optional<BallPointer> p = pointer ? pointer() : std::nullopt;
  engine::Camera* camera = mainCamera.get();
  if (!p || !camera || !engine::HasPhysics3D()) return;
  const auto hit = engine::Physics3D().Raycast(engine::ScreenPointToRay(*camera, p->position), ball::kSteerRayLength,
                                               groundLayer);
  if (!hit) return;
  if (p->pressed) {
    isPointerHeld = true;
    // The press point is a ground position, not a screen one, and is set before the aim is
    // computed, so a fresh press aims at 0 and the ball starts easing back to the centre.
    pressPoint = hit->point;
  }
  if (p->released) {
    isPointerHeld = false;
  } else if (isPointerHeld) {
    const float aim = (hit->point.x - pressPoint.x) * sensitivity;
    // Each frame covers 40 % of the way to the aim: from 0 towards 2 the offset goes 0.8, then
    // 1.28.
    sidewaysOffset = std::clamp(engine::Lerp(sidewaysOffset, aim, 0.4f), -5.f, 5.f);
  }
}

float Player::HopHeight(float t, float distance, float jump) {
  // The curve is 0 at both platforms and 1 halfway. With jump 5 and distance 6 the peak is 3; at
  // distance 10 it would be 5 and is cut to maxJumpHeight, which flattens the top.
  const float curve = std::fabs(std::cos((t - 0.5f) * engine::kPi));
  return std::clamp(curve * jump * distance * 0.1f, 0.f, maxJumpHeight);
}

void Player::Hop() {
  LevelGenerator* road = levelGenerator.get();
  // After a Reset, one frame picks the current platform and another the target. The root keeps
  // moving meanwhile, but no hop is lost because progress comes from position, not elapsed time.
  if (!currentPlatform.get()) {
    if (engine::Transform* t = road ? road->GetSpecificPlatform(0) : nullptr) currentPlatform = &t->gameObject();
    return;
  }
  if (!targetPlatform.get()) {
    if (engine::Transform* t = road ? road->GetSpecificPlatform(1) : nullptr) targetPlatform = &t->gameObject();
    return;
  }
  if (!targetBackPlane.get())
    if (engine::Transform* t = road ? road->GetSpecificPlatformBack(1) : nullptr) targetBackPlane = &t->gameObject();
  const engine::Vec3 from = currentPlatform->transform().position();
  const engine::Vec3 to = targetPlatform->transform().position();
  platformDistance = (to - from).length();
  const float span = to.z - from.z;
  // Platforms at z 10 and 16 with the root at 13 give 0.5. A target that isn't ahead counts as
  // reached, which also avoids dividing by zero.
  hopProgress = span > 0 ? engine::Clamp01((BallRootZ() - from.z) / span) : 1.f;
  hopCurve = std::fabs(std::cos((hopProgress - 0.5f) * engine::kPi));
  SetJumpingLocal({sidewaysOffset, HopHeight(hopProgress, platformDistance, jumpHeigh), 0});
  if (hopProgress >= 1) Land();
}

engine::Vec3 Player::SquashScale(float distance, float size, float multiplier) {
  // Thins the ball across its path and stretches it along it: size 1, distance 0.3 and multiplier
  // 1 give 0.7 and 1.3. The limits keep a fast frame from shrinking the width to zero or below.
  const float a = std::clamp(size - distance * multiplier, 0.4f, 2.f);
  const float b = std::clamp(size + distance * multiplier, 0.4f, 3.f);
  return {a, a, b};
}

void Player::Squash() {
  engine::GameObject* j = jumping();
  if (!j) return;
  const engine::Vec3 at = j->transform().position();
  frameMovement = at - previousPosition;
  previousPosition = at;
  squash = SquashScale(frameMovement.length(), baseSize, scaleMultiplyer);
}

void Player::Advance() {
  // The root's z is not snapped to the platform, so any overshoot carries into the next hop.
  currentPlatform = targetPlatform;
  engine::Transform* next = levelGenerator ? levelGenerator->GetNextPlatform() : nullptr;
  targetPlatform = next ? &next->gameObject() : nullptr;
  engine::Transform* back = levelGenerator ? levelGenerator->GetSpecificPlatformBack(1) : nullptr;
  targetBackPlane = back ? &back->gameObject() : nullptr;
}

void Player::Land() {
  engine::GameObject* j = jumping();
  Platform* target = PlatformOf(targetPlatform);
  if (!j || !target) return;
  // The note is copied before the road moves on: the platform may be recycled.
  const std::optional<GlimberNoteData> note = target->noteData;
  const engine::Vec3 ball = j->transform().position();
  const engine::Vec3 top = target->transform().position() + engine::Vec3{0, ball::kPlatformTop, 0};
  if (platformOverlap && platformOverlap(ball, ball::kBallRadius)) {
    if (engine::ParticleSystem* effect = hitEffect.get()) {
      effect->transform().SetPosition(target->transform().position());
      effect->Stop(false);  // a new burst, even while the last one's sparks still fly
      effect->Play();
    }
    // Distance from the ball's centre to the platform's top; it decides a perfect hit here and is
    // passed to AddScore below.
    const float d = (ball - top).length();
    target->Hit(d < DnbGameConfig::perfectDistance);
    if (note && gameController) {
      const int lane = note->noteId;
      // A note up to two pieces long sings once. A longer one sings at its first piece and at its
      // end; the continuation pieces between stay silent.
      if (note->length <= 2 * DnbGameConfig::longNotePieceLength) gameController->PlayCharacterSing(lane, true);
      else if (!note->isContinuation) gameController->PlayCharacterSingLongStart(lane, true);
      else if (note->isEnd) gameController->PlayCharacterSingLongEnd(lane, true);
    }
    Advance();
    if (note && gameController) {
      gameController->AddScore(d);
      gameController->IncreaseHealth(1);
      gameController->TruePressButton(false);
      gameController->countBoxPass(true);
      gameController->OnBoxTriggerPrefectLine(*note);
    }
    return;
  }
  // The flash has to come before Advance, which points targetBackPlane at the next plane.
  if (Platform* back = PlatformOf(targetBackPlane)) back->PlayFailEff();
  if (note && gameController) gameController->OnBoxTriggerPrefectLine(*note);
  Advance();
  if (note && gameController) {
    gameController->MissPressButton(note->noteId, false);
    gameController->PlayCharacterMiss(note->noteId, true);
    gameController->countBoxPass(true);
  }
}

}  // namespace game
