/*
 * Small helpers for ordinals, object parenting and clean-up, and UTC date texts.
 */
#include "frame/util/CommonExtensions.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/Log.h"

namespace game {

std::string CommonExtensions::OrdinalText(int n) {
  if (n <= 0) {
    engine::Log().error("number {} is invalid order", n);
    return std::to_string(n);
  }
  const int lastTwo = n % 100, last = n % 10;
  const char* suffix = "th";
  // 11 to 13 keep "th" whatever their last digit: 111 gives 11, so "111th", while 121 gives 21 and
  // becomes "121st".
  if (lastTwo < 11 || lastTwo > 13) suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
  return std::to_string(n) + suffix;
}

void CommonExtensions::SetParentUnitScale(engine::GameObject& child, engine::GameObject& parent) {
  child.SetParent(&parent);
  child.transform().SetLocalScale(engine::Vec3::one());
}

void CommonExtensions::DestroyChildren(engine::GameObject& object) {
  for (engine::GameObject* c : object.children()) engine::Destroy(c);
}

std::string CommonExtensions::DateText(std::chrono::system_clock::time_point date) {
  // Cut to whole seconds first, or the seconds field would carry a fraction.
  return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", std::chrono::time_point_cast<std::chrono::seconds>(date));
}

}  // namespace game
