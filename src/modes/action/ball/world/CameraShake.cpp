/*
 * Jolts a camera around a remembered rest position with a strength that fades to nothing. Awake
 * settles which camera to use and has to come before OnEnable, which reads the rest position from
 * it; Update then works from those two and the time left.
 */
#include "modes/action/ball/world/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace game {

void CameraShake::Awake() {
  Singleton<CameraShake>::Awake();
  TakeMainCamera();
}

void CameraShake::TakeMainCamera() {
  if (camTransform) return;
  engine::Log().warn("[CameraShake] camTransform no assigned! Will be taken the MainCamera's transform.");
  if (engine::Camera* camera = engine::Camera::main()) camTransform = &camera->gameObject();
}

void CameraShake::OnEnable() {
  if (engine::GameObject* cam = camTransform.get()) restPosition = cam->transform().localPosition();
}

engine::Vec3 CameraShake::InsideUnitSphere(engine::Random& random) {
  for (;;) {
    const engine::Vec3 p{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    if (p.dot(p) <= 1) return p;
  }
}

void CameraShake::Update() {
  engine::GameObject* cam = camTransform.get();
  if (!cam) return;
  if (shakeDuration > 0) {
    // The time left is also the strength: at 0.5 s with shakeAmount 0.7 the aim lies at most 0.35
    // from rest.
    const engine::Vec3 aim = restPosition + InsideUnitSphere(engine::Rng()) * (shakeAmount * shakeDuration);
    cam->transform().SetLocalPosition(engine::Lerp(cam->transform().localPosition(), aim, 0.3f));
    shakeDuration -= engine::GameTime().deltaTime * decreaseFactor;
  } else {
    shakeDuration = 0;
    // Rewritten every idle frame, so other camera movement belongs on a parent object.
    cam->transform().SetLocalPosition(restPosition);
  }
}

}  // namespace game
