// The identity a tween is found by for kills and queries: a text ("ScreenShake0position"),
// a number, or an object (a camera, a transform's object, a component). An object identity
// also matches tweens whose target is that object, so "kill the tweens of X" finds both.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class TweenId {
 public:
  enum class Kind { None, Text, Number, Object };

  TweenId() = default;
  TweenId(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}  // NOLINT: ids read like values
  TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}  // NOLINT
  TweenId(std::string_view text) : kind_(Kind::Text), text_(text) {}  // NOLINT
  template <std::integral I>
  TweenId(I number) : kind_(Kind::Number), number_(static_cast<int64_t>(number)) {}  // NOLINT
  TweenId(const Object& object) : kind_(Kind::Object), object_(object.handleId()) {}  // NOLINT
  TweenId(const Object* object) : TweenId(object ? TweenId(*object) : TweenId()) {}  // NOLINT
  /// A transform stands for its game object.
  TweenId(const Transform& transform) : TweenId(transform.gameObject()) {}  // NOLINT

  Kind kind() const { return kind_; }
  bool empty() const { return kind_ == Kind::None; }
  /// The object's handle id for an object identity, else the null id.
  HandleId object() const { return kind_ == Kind::Object ? object_ : HandleId{}; }
  bool operator==(const TweenId& o) const {
    if (kind_ != o.kind_) return false;
    switch (kind_) {
      case Kind::None: return true;
      case Kind::Text: return text_ == o.text_;
      case Kind::Number: return number_ == o.number_;
      case Kind::Object: return object_ == o.object_;
    }
    return false;
  }

 private:
  Kind kind_ = Kind::None;
  std::string text_;
  int64_t number_ = 0;
  HandleId object_{};
};

}  // namespace engine
