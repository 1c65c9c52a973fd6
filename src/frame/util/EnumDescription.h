// Texts attached to enum members. C++ enums carry none, so each enum that needs them keeps one
// table: specialise EnumDescriptions<E>::table with {value, text} rows.
#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace game {

template <typename E>
struct EnumDescriptions {
  static constexpr std::span<const std::pair<E, std::string_view>> table{};
};

/// The text attached to `value`, or "" when it has none.
template <typename E>
std::string_view EnumDescription(E value) {
  for (const auto& [v, text] : EnumDescriptions<E>::table)
    if (v == value) return text;
  return {};
}

}  // namespace game
