#pragma once
// Time of every step of a song: 16 steps a bar, tempo changes at bar lines, optional swing
// (odd sixteenths delayed by a fraction of a step). Everything that places a sound or a
// chart note in time goes through this one map, so notes and audio always agree.
#include <vector>

#include "score/Score.h"

namespace songs {

class TempoMap {
 public:
  TempoMap(const std::vector<TempoChange>& tempo, int totalBars, double swing);

  double BpmAtBar(int bar) const;
  double BpmAtStep(double step) const { return BpmAtBar(static_cast<int>(step) / 16); }
  // Seconds of one beat at the tempo of that step.
  double BeatSeconds(double step) const { return 60.0 / BpmAtStep(step); }
  // Start of the song (0) to the given step, in seconds. Steps past the end extend the
  // last tempo.
  double Seconds(double step) const;
  double BarStart(int bar) const;
  double TotalSeconds() const { return BarStart(totalBars_); }
  int TotalBars() const { return totalBars_; }

 private:
  std::vector<double> barBpm_;
  std::vector<double> barStart_;
  int totalBars_;
  double swing_;
};

}  // namespace songs
