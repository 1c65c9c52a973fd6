/*
 * Turns one frame of raw input into what the judging step reads: a touch list and a mouse state,
 * both in world units. Points are checked as pixels and again after the camera has converted them,
 * because a finite pixel can still give a world point that is not finite. LaneKeyPositions goes
 * the other way, from a lane's world anchor back to screen pixels.
 */
#include "battle/input/TouchInput.h"

#include <cmath>

#include "battle/input/NoteTouchSearch.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

namespace game {

namespace {

bool Finite(engine::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool OnScreen(engine::Vec2 p, engine::Vec2 screen) {
  return p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y;
}

engine::Vec2 ToWorld(const engine::Camera& camera, engine::Vec2 screen) {
  const engine::Vec3 w = camera.ScreenToWorldPoint({screen.x, screen.y, 0});
  return {w.x, w.y};
}

}  // namespace

void CollectStepTouches(const engine::InputSystem& input, const engine::Camera& camera, const LaneLine& lanes,
                        std::vector<StepTouch>& out) {
  out.clear();
  int index = 0;
  const engine::Vec2 screen = input.screen().pixels;
  for (const engine::Touch& t : input.touches()) {
    if (t.source == engine::TouchSource::Mouse || t.source == engine::TouchSource::LaneKey) continue;
    if (t.fingerId == engine::kMouseFingerId) continue;
    if (!Finite(t.position) || !OnScreen(t.position, screen)) continue;
    const engine::Vec2 world = ToWorld(camera, t.position);
    if (!Finite(world)) continue;
    // The index advances only for accepted touches, so the list has no gaps: with three fingers
    // and the second off the screen, the others get 0 and 1 and the first active lane key gets 2.
    out.push_back({index++, t.phase, world});
  }
  if (!input.laneKeysActive()) return;  // off, or an input field takes the keys as text
  for (const engine::LaneKeyBinding& b : input.laneKeyBindings()) {
    if (b.lane < 0 || static_cast<std::size_t>(b.lane) >= lanes.anchorX.size()) continue;
    engine::TouchPhase phase;
    // Down is tested first, so a key that reports both down and up in one frame still counts as a
    // press.
    if (input.GetKeyDown(b.key)) phase = engine::TouchPhase::Began;
    else if (input.GetKeyUp(b.key)) phase = engine::TouchPhase::Ended;
    else if (input.GetKey(b.key)) phase = engine::TouchPhase::Stationary;
    else continue;
    const auto lane = static_cast<std::size_t>(b.lane);
    out.push_back({index++, phase, {lanes.anchorX[lane], lanes.LineYOf(lane)}});
  }
}

MouseStep ReadMouseStep(const engine::InputSystem& input, const engine::Camera& camera) {
  MouseStep m;
  m.pressed = input.GetMouseButtonDown(0);
  m.released = input.GetMouseButtonUp(0);
  m.held = !m.pressed && input.GetMouseButton(0);
  const engine::Vec2 screen = input.mousePosition();
  m.valid = Finite(screen) && OnScreen(screen, input.screen().pixels);
  // Filled even when the position was rejected, so `world` may be used only after checking
  // `valid`.
  m.world = ToWorld(camera, screen);
  m.valid = m.valid && Finite(m.world);
  return m;
}

engine::LanePositionProvider LaneKeyPositions(std::function<const engine::Camera*()> camera,
                                              std::function<std::optional<LaneLine>()> lanes) {
  // Both callbacks run at each call, so the provider follows a camera or lane line that is
  // replaced later.
  return [camera = std::move(camera), lanes = std::move(lanes)](int lane, engine::Vec2 screenPixels) {
    const engine::Camera* cam = camera ? camera() : nullptr;
    const std::optional<LaneLine> line = lanes ? lanes() : std::nullopt;
    if (!cam || !line || lane < 0 || static_cast<std::size_t>(lane) >= line->anchorX.size())
      return engine::DefaultLanePosition(lane, 4, screenPixels);
    const auto at = static_cast<std::size_t>(lane);
    const engine::Vec3 p = cam->WorldToScreenPoint({line->anchorX[at], line->LineYOf(at), 0});
    return engine::Vec2{p.x, p.y};
  };
}

}  // namespace game
