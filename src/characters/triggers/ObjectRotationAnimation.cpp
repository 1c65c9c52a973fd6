/*
 * Parses a written rotation text and plays it as a looping tween on the object's transform. Direct
 * calls and messages both end in Turn, which parses first, so a bad text leaves a running turn
 * alone. The tweens carry an id made from the transform; that id is how the next text finds and
 * kills them.
 */
#include "characters/triggers/ObjectRotationAnimation.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"

namespace game {
namespace {

// Keeps empty pieces, so "a::b" gives three parts and an empty text gives one. The parts are views
// into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(at, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The whole trimmed piece has to be a number: "4s" fails, and so does "1.5" when T is an integer.
// from_chars takes no leading plus sign, so that is dropped first.
template <typename T>
bool Number(std::string_view s, T& out) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::optional<RotationText> ParseRotationText(std::string_view text) {
  const auto parts = Split(text, ':');
  if (parts.size() != 3) return std::nullopt;
  const auto angles = Split(parts[0], ',');
  if (angles.size() != 3) return std::nullopt;
  RotationText r;
  // Written as !(seconds >= 0) so that NaN is refused along with negative times.
  if (!Number(angles[0], r.angles.x) || !Number(angles[1], r.angles.y) || !Number(angles[2], r.angles.z) ||
      !Number(parts[1], r.seconds) || !Number(parts[2], r.loops) || !(r.seconds >= 0))
    return std::nullopt;
  return r;
}

void ObjectRotationAnimation::RotateObject(std::string_view text) { Turn(text, false); }
void ObjectRotationAnimation::RotateObjectByValue(std::string_view text) { Turn(text, true); }

void ObjectRotationAnimation::Turn(std::string_view text, bool byValue) {
  const auto r = ParseRotationText(text);
  if (!r) {
    engine::Log().warn("Rotation of '{}': \"{}\" is not \"x,y,z:seconds:loops\"; ignored", gameObject().name(), text);
    return;
  }
  engine::Transform& t = transform();
  // Comes before the by-value end is worked out, so the old turn no longer moves the angles it is
  // added to. At local z 90, "0,0,45:1:1" ends at 135.
  engine::tween::Kill(engine::TweenId(t));
  engine::TweenHandle turn =
      byValue ? engine::tween::LocalRotate(t, t.localEulerAngles() + r->angles, r->seconds, engine::RotateMode::Beyond360)
              : engine::tween::Rotate(t, r->angles, r->seconds, engine::RotateMode::Beyond360);
  turn.SetEase(engine::Ease::Linear);  // a steady turn, also across loops
  // The callback can run long after this call, so it holds a handle and checks it instead of
  // keeping a bare `this`.
  const engine::Handle<ObjectRotationAnimation> self(this);
  // The loops are set on the sequence, not on the turn inside it, so the callback is part of each
  // pass: "0,0,360:2:3" fires the trigger after 2, 4 and 6 seconds.
  engine::tween::NewSequence()
      .Append(turn)
      .AppendCallback([self] {
        if (ObjectRotationAnimation* me = self.get())
          if (LogicTrigger* logic = me->logicTrigger.get()) logic->Trigger();
      })
      .SetLoops(r->loops)
      .SetId(engine::TweenId(t))
      .SetTarget(gameObject());
}

bool ObjectRotationAnimation::OnMessage(std::string_view message, const std::any& arg) {
  if (message != "RotateObject" && message != "RotateObjectByValue") return false;
  const auto* text = std::any_cast<std::string>(&arg);
  // The any must hold exactly a std::string; a string_view or a char pointer is refused. True is
  // still returned, since the message name was recognised.
  if (!text) {
    engine::Log().warn("Rotation of '{}': {} needs a text", gameObject().name(), message);
    return true;
  }
  Turn(*text, message == "RotateObjectByValue");
  return true;
}

}  // namespace game
