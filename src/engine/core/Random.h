// The engine's one source of random numbers. Seeded from the command line (`--seed`) or at
// random; tests seed it so every run sees the same numbers.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) : gen_(seed), seed_(seed) {}

  void Seed(uint64_t seed) { gen_.seed(seed); seed_ = seed; }
  uint64_t seed() const { return seed_; }

  /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen_);
  }
  /// Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(gen_);
  }
  /// Float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  uint64_t NextU64() { return gen_(); }
  std::mt19937_64& generator() { return gen_; }

 private:
  std::mt19937_64 gen_;
  uint64_t seed_;
};

}  // namespace engine
