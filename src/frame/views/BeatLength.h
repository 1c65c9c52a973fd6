// Beat arithmetic shared by everything that counts in beats (ticks, zoom events, the opening
// zoom, the camera's focus interval). A bpm of 0 or below is a documented chart value meaning
// "no tempo": it never produces a beat, and durations counted in beats use half a second.
#pragma once

namespace game {

/// Seconds per beat: 60 / bpm, or 0.5 when bpm <= 0.
inline double BeatLength(int bpm) { return bpm > 0 ? 60.0 / bpm : 0.5; }

/// The beat rule of every ticker: when `clock` (seconds) has passed beat number `beatIndex`
/// (clock > beat length × beatIndex), moves `beatIndex` to the beat after the one the clock is
/// in and returns true. At most one beat per call: beats skipped by a long frame are not
/// repeated. Always false for bpm <= 0.
inline bool BeatDue(double clock, int bpm, int& beatIndex) {
  if (bpm <= 0) return false;
  const double beat = 60.0 / bpm;
  if (!(clock > beat * beatIndex)) return false;
  beatIndex = static_cast<int>(clock / beat) + 1;
  return true;
}

}  // namespace game
