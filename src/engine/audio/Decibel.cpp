/*
 * Converts between decibels and linear gain, clamped both ways; silence, zero and NaN return
 * before any pow or log10.
 */
#include "engine/audio/Decibel.h"

#include <algorithm>
#include <cmath>

namespace engine {

float DbToLinear(float db) {
  if (!(db > kSilentDb)) return 0.0f;  // also NaN
  return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

float LinearToDb(float gain) {
  if (!(gain > 0.0f)) return kSilentDb;
  return std::clamp(20.0f * std::log10(gain), kSilentDb, kMaxDb);
}

}  // namespace engine
