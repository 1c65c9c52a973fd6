/*
 * Detects onsets in stereo audio with aubio, gives each time's signed distance to its nearest
 * onset, and condenses such distances into one median size.
 */
#include "check/Onsets.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <memory>

namespace songs {

std::vector<double> DetectOnsets(const Stereo& s, int sampleRate) {
  const uint_t win = 512, hop = 128;
  std::unique_ptr<aubio_onset_t, void (*)(aubio_onset_t*)> onset(new_aubio_onset("hfc", win, hop, sampleRate), del_aubio_onset);
  std::unique_ptr<fvec_t, void (*)(fvec_t*)> in(new_fvec(hop), del_fvec), out(new_fvec(1), del_fvec);
  std::vector<double> times;
  if (!onset) return times;
  aubio_onset_set_minioi_ms(onset.get(), 30);
  aubio_onset_set_threshold(onset.get(), 0.25);
  // Steps by whole hops, so a tail shorter than 128 frames is not analysed.
  for (size_t at = 0; at + hop <= s.Frames(); at += hop) {
    for (uint_t i = 0; i < hop; ++i) in->data[i] = 0.5f * (s.l[at + i] + s.r[at + i]);
    aubio_onset_do(onset.get(), in.get(), out.get());
    if (out->data[0] != 0) times.push_back(aubio_onset_get_last_s(onset.get()));
  }
  return times;
}

std::vector<double> NearestOffsetsMs(const std::vector<double>& timesSec, const std::vector<double>& onsetsSec) {
  std::vector<double> out;
  if (onsetsSec.empty()) return out;
  for (double t : timesSec) {
    // Needs onsetsSec ascending. Only the neighbours of t can be nearest: for t = 1.00 with onsets
    // 0.98 and 1.05, +0.05 loses to -0.02, giving -20 ms; a tie keeps the later onset.
    auto it = std::lower_bound(onsetsSec.begin(), onsetsSec.end(), t);
    double best = 1e9;
    if (it != onsetsSec.end()) best = *it - t;
    if (it != onsetsSec.begin() && std::fabs(*(it - 1) - t) < std::fabs(best)) best = *(it - 1) - t;
    out.push_back(best * 1000.0);
  }
  return out;
}

double MedianAbs(std::vector<double> values) {
  if (values.empty()) return 0;
  for (double& v : values) v = std::fabs(v);
  // Partial sorting suffices for one rank; an even count takes the upper middle, so 1, 2, 3, 4
  // gives 3.
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

}  // namespace songs
