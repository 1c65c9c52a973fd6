/*
 * Each output channel is made by a separate pass over the mono sum of the input, through parallel
 * combs and then all-passes in series. The input's panning therefore does not reach the wet
 * signal; its width comes from the different delay lengths.
 */
#include "synth/Reverb.h"

namespace songs {

namespace {

class Comb {
 public:
  Comb(size_t len, double feedback, double damp) : buf_(len, 0.f), fb_(feedback), damp_(damp) {}
  double Process(double x) {
    double y = buf_[i_];
    // A one-pole low-pass inside the loop, so high frequencies die away faster with every round
    // trip. The feedback must stay below 1 or the tail would grow.
    store_ = y * (1 - damp_) + store_ * damp_;
    buf_[i_] = static_cast<float>(x + store_ * fb_);
    if (++i_ == buf_.size()) i_ = 0;
    return y;
  }

 private:
  std::vector<float> buf_;
  size_t i_ = 0;
  double fb_, damp_, store_ = 0;
};

class AllPass {
 public:
  explicit AllPass(size_t len) : buf_(len, 0.f) {}
  double Process(double x) {
    double b = buf_[i_];
    buf_[i_] = static_cast<float>(x + b * 0.5);
    if (++i_ == buf_.size()) i_ = 0;
    return b - x;
  }

 private:
  std::vector<float> buf_;
  size_t i_ = 0;
};

void Channel(const Stereo& in, std::vector<float>& out, size_t spread, const ReverbSettings& s) {
  static const size_t combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const size_t passes[4] = {556, 441, 341, 225};
  std::vector<Comb> cs;
  for (size_t c : combs) cs.emplace_back(c + spread, s.room, s.damp);
  std::vector<AllPass> as;
  for (size_t a : passes) as.emplace_back(a + spread);
  size_t pre = ToFrame(s.preDelay);
  for (size_t i = 0; i < out.size(); ++i) {
    // Frames before the pre-delay read nothing, which also keeps i - pre from wrapping. The factor
    // 0.1 makes room for the sum of eight resonating combs.
    double x = i >= pre ? 0.5 * (in.l[i - pre] + in.r[i - pre]) * 0.1 : 0.0;
    double y = 0;
    for (auto& c : cs) y += c.Process(x);
    for (auto& a : as) y = a.Process(y);
    out[i] = static_cast<float>(y);
  }
}

}  // namespace

Stereo Reverberate(const Stereo& in, const ReverbSettings& settings) {
  // The tail stops where the input ends, so the input needs trailing silence for it to ring out.
  Stereo out(in.Frames());
  Channel(in, out.l, 0, settings);
  Channel(in, out.r, 23, settings);
  return out;
}

}  // namespace songs
