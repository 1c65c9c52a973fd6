// Which of the per-frame steps (Update, LateUpdate, FixedUpdate) a component type has code of
// its own for, found at compile time when the component is added (GameObject::AddComponent).
// The world lists a component only for those steps, so a frame never calls the empty base steps
// of the many components that have none (sprites, texts, colliders).
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

namespace detail {

enum StepBit : std::uint8_t { kUpdateStep = 1, kLateUpdateStep = 2, kFixedUpdateStep = 4, kEveryStep = 7 };

// `&T::Update` names Component's own empty step unless T, or a class between T and Component,
// declares one. A declaration that cannot be named from here (private, or an overload set)
// fails the test and counts as one of its own: when in doubt the component is listed.
template <typename T>
concept InheritsUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
template <typename T>
concept InheritsLateUpdate =
    requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
template <typename T>
concept InheritsFixedUpdate =
    requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; };

template <typename T>
constexpr std::uint8_t StepsOf() {
  return static_cast<std::uint8_t>((InheritsUpdate<T> ? 0 : kUpdateStep) |
                                   (InheritsLateUpdate<T> ? 0 : kLateUpdateStep) |
                                   (InheritsFixedUpdate<T> ? 0 : kFixedUpdateStep));
}

}  // namespace detail
}  // namespace engine
