// Random picks over the engine's one seedable source (tests fix the seed).
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace game {

struct RandomUtils {
  /// In place: while n > 1, pick k in [0, n), decrease n, swap elements k and n.
  template <typename T>
  static void Shuffle(std::vector<T>& list, engine::Random* rng = nullptr) {
    engine::Random& r = rng ? *rng : engine::Rng();
    for (int n = static_cast<int>(list.size()); n > 1;) {
      const int k = r.Range(0, n);
      --n;
      std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
  }
  /// A random element; nothing for an empty sequence.
  template <typename T>
  static std::optional<T> PickRandom(std::span<const T> items, engine::Random* rng = nullptr) {
    if (items.empty()) return std::nullopt;
    engine::Random& r = rng ? *rng : engine::Rng();
    return items[static_cast<std::size_t>(r.Range(0, static_cast<int>(items.size())))];
  }
  /// The first min(n, count) elements of a shuffled copy; empty for n <= 0.
  template <typename T>
  static std::vector<T> TakeRandom(std::span<const T> items, int n, engine::Random* rng = nullptr) {
    if (n <= 0) return {};
    std::vector<T> copy(items.begin(), items.end());
    Shuffle(copy, rng);
    if (copy.size() > static_cast<std::size_t>(n)) copy.resize(static_cast<std::size_t>(n));
    return copy;
  }
};

struct ArrayUtils {
  /// A copy without the first n elements; empty when n is beyond the size.
  template <typename T>
  static std::vector<T> Skip(std::span<const T> items, int n) {
    if (n <= 0) return {items.begin(), items.end()};
    if (static_cast<std::size_t>(n) >= items.size()) return {};
    return {items.begin() + n, items.end()};
  }
};

}  // namespace game
