#pragma once
// A small seeded generator (SplitMix64) with its own distributions, so that a seed gives the
// same song on every compiler and standard library.
#include <cstdint>

namespace songs {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 11400714819323198485ull + 19088743ull) {}
  uint64_t Next() {
    uint64_t z = (state_ += 11400714819323198485ull);
    z = (z ^ (z >> 30)) * 13787848793156543929ull;
    z = (z ^ (z >> 27)) * 10723151780598845931ull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [-1, 1).
  double Bipolar() { return Uniform() * 2.0 - 1.0; }
  // Integer in [lo, hi] (inclusive).
  int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
  bool Chance(double p) { return Uniform() < p; }

 private:
  uint64_t state_;
};

}  // namespace songs
