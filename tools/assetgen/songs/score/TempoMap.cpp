/*
 * Works out the tempo and start time of every bar once, so that a step's time is a table lookup
 * plus an offset inside its bar.
 */
#include "score/TempoMap.h"

#include <cmath>

namespace songs {

TempoMap::TempoMap(const std::vector<TempoChange>& tempo, int totalBars, double swing)
    : totalBars_(totalBars), swing_(swing) {
  size_t next = 0;
  double bpm = tempo.empty() ? 120.0 : tempo[0].bpm;
  double t = 0;
  // Runs one past the last bar, so barStart_[totalBars] is the song's length and lookups beyond
  // the end have a tempo to extend.
  for (int bar = 0; bar <= totalBars; ++bar) {
    while (next < tempo.size() && tempo[next].bar <= bar) bpm = tempo[next++].bpm;
    barBpm_.push_back(bpm);
    barStart_.push_back(t);
    t += 4 * 60.0 / bpm;
  }
}

double TempoMap::BpmAtBar(int bar) const {
  if (bar < 0) bar = 0;
  if (bar > totalBars_) bar = totalBars_;
  return barBpm_[bar];
}

double TempoMap::BarStart(int bar) const {
  if (bar <= totalBars_) return barStart_[bar < 0 ? 0 : bar];
  return barStart_[totalBars_] + (bar - totalBars_) * 240.0 / barBpm_[totalBars_];
}

double TempoMap::Seconds(double step) const {
  int bar = static_cast<int>(std::floor(step / 16));
  double within = step - bar * 16.0;
  double d = 15.0 / BpmAtBar(bar);
  // At 120 BPM with swing 0.2, d is 0.125 s: step 1 moves from 0.125 to 0.15 s, and step 1.5 lies
  // halfway to step 2, at 0.2 s.
  auto grid = [&](int k) { return k * d + ((k % 2 == 1) ? swing_ * d : 0.0); };
  int k = static_cast<int>(std::floor(within));
  double frac = within - k;
  double a = grid(k), b = grid(k + 1);
  return BarStart(bar) + a + (b - a) * frac;
}

}  // namespace songs
