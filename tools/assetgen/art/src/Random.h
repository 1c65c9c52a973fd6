// A small deterministic random source for scenery (same numbers on every machine, unlike the
// standard distributions).
#pragma once

#include <cstdint>

namespace art {

class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t NextBits() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return s_;
  }
  // Uniform in [0, 1).
  double Next() { return double(NextBits() >> 11) / double(1ull << 53); }
  double Range(double a, double b) { return a + (b - a) * Next(); }
  int Int(int a, int b) { return a + int(Next() * (b - a + 1)); }  // inclusive

 private:
  uint64_t s_;
};

}  // namespace art
