// Comparison operators of the achievement filters, and their texts.
#pragma once

#include <string>
#include <string_view>

namespace game {

enum class CompareOperator { EQUALS = 0, LESS_THAN = 1, MORE_THAN = 2 };

/// MORE_THAN: a > b; LESS_THAN: a < b; anything else: a == b.
template <typename T>
bool Compare(CompareOperator op, T a, T b) {
  switch (op) {
    case CompareOperator::MORE_THAN: return a > b;
    case CompareOperator::LESS_THAN: return a < b;
    default: return a == b;
  }
}

/// "<", ">" or "="; wrapped as "<color=" + colour + ">" + sign + "</color>" when colour is set.
std::string OperatorText(CompareOperator op, std::string_view colour = {});

}  // namespace game
