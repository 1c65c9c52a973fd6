/*
 * Converts between world points, screen pixels and viewport fractions, working from the transform,
 * rect and output size at each call, so changes to them apply at once. WorldToScreenPoint and
 * ScreenToWorldPoint undo each other through the same pixelRect and PixelsPerUnit; a change to the
 * mapping in one needs its mirror in the other.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Camera::Awake() {
  if (RenderSystem::Exists()) {
    RenderDevice& d = RenderSystem::Get().device();
    // A device without a size yet leaves the current output size in place.
    if (d.width() > 0 && d.height() > 0) SetOutputSize(d.width(), d.height());
  }
}

void Camera::SetOutputSize(int width, int height) {
  outputWidth_ = std::max(1, width);
  outputHeight_ = std::max(1, height);
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(outputWidth_), h = static_cast<float>(outputHeight_);
  // At least one pixel each way, so aspect() and ScreenToViewportPoint never divide by zero.
  return {rect.x * w, rect.y * h, std::max(1.0f, rect.width * w), std::max(1.0f, rect.height * h)};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  return r.width / r.height;
}

// With a 960 pixel high viewport, orthographicSize 5 gives 480 / 5 = 96. In perspective, 60
// degrees at distance 10 gives 480 / 5.77, about 83. The lower limits avoid division by zero.
float Camera::PixelsPerUnit(float distance) const {
  const float half = pixelRect().height * 0.5f;
  if (orthographic) return half / std::max(1e-6f, orthographicSize);
  const float t = std::tan(fieldOfView * 0.5f * kDeg2Rad) * std::max(1e-6f, distance);
  return half / t;
}

// Turns the offset by the negative z angle to undo the camera's roll; x and y rotation play no
// part.
Vec2 Camera::CameraLocal(Vec3 world) const {
  const Vec3 p = transform().position();
  const float rad = -transform().eulerAngles().z * kDeg2Rad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const float dx = world.x - p.x, dy = world.y - p.y;
  return {cs * dx - sn * dy, sn * dx + cs * dy};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Rect r = pixelRect();
  const float distance = world.z - transform().position().z;
  const Vec2 local = CameraLocal(world);
  const float s = PixelsPerUnit(distance);
  // Local y is subtracted because screen y goes down: a default camera at the origin puts (1, 2)
  // at 270 + 96 = 366, 480 - 192 = 288.
  return {r.x + r.width * 0.5f + local.x * s, r.y + r.height * 0.5f - local.y * s, distance};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Rect r = pixelRect();
  const float s = PixelsPerUnit(screen.z);
  const Vec2 local{(screen.x - r.x - r.width * 0.5f) / s, -(screen.y - r.y - r.height * 0.5f) / s};
  const float rad = transform().eulerAngles().z * kDeg2Rad;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const Vec3 p = transform().position();
  return {p.x + cs * local.x - sn * local.y, p.y + sn * local.x + cs * local.y, p.z + screen.z};
}

Vec2 Camera::ViewportToScreenPoint(Vec2 v) const {
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height};
}

Vec2 Camera::ScreenToViewportPoint(Vec2 s) const {
  const Rect r = pixelRect();
  return {(s.x - r.x) / r.width, (s.y - r.y) / r.height};
}

Rect Camera::orthographicBounds() const {
  const Vec3 p = transform().position();
  const float h = orthographicSize * 2, w = h * aspect();
  return {p.x - w / 2, p.y - h / 2, w, h};
}

Camera* Camera::main() {
  if (!Engine::Exists()) return nullptr;
  const auto cams = Engine::Get().world().FindObjectsOfType<Camera>();
  for (Camera* c : cams)
    if (c->gameObject().tag == "MainCamera") return c;
  return cams.empty() ? nullptr : cams.front();
}

}  // namespace engine
