#include "engine/audio/RhythmScan.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// The analysis window: 1024 frames at 48 kHz, the power of two nearest to the same length in
// time at other rates (a file kept at 16 kHz would otherwise be looked at in windows three
// times as long, and short hits fall between them); the hop is half a window.
uint_t WindowFor(int rate) {
  const double ideal = 1024.0 * rate / 48000.0;
  uint_t window = 64;
  while (window < 8192 && std::abs(std::log2(window * 2.0) - std::log2(ideal)) < std::abs(std::log2(window * 1.0) - std::log2(ideal)))
    window *= 2;
  return window;
}

// Level in dB of the 20 ms of `clip` from `seconds` on (mono mix).
double LevelDb(const AudioClip& clip, double seconds) {
  const int64_t from = std::clamp<int64_t>(static_cast<int64_t>(seconds * clip.frequency()), 0, clip.samples());
  const int64_t to = std::min<int64_t>(from + clip.frequency() / 50, clip.samples());
  const int ch = clip.channels();
  double sum = 0;
  for (int64_t f = from; f < to; ++f) {
    const double v = ch == 2 ? 0.5 * (clip.sample(2 * f) + clip.sample(2 * f + 1)) : clip.sample(f);
    sum += v * v;
  }
  const double rms = to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
  return 20.0 * std::log10(std::max(rms, 1e-10));
}

void KeepLoudEnough(const AudioClip& clip, double rangeDb, std::vector<double>& onsets) {
  std::vector<double> levels;
  for (double t : onsets) levels.push_back(LevelDb(clip, t));
  if (levels.empty()) return;
  const double floor = *std::max_element(levels.begin(), levels.end()) - rangeDb;
  std::vector<double> kept;
  for (std::size_t i = 0; i < onsets.size(); ++i)
    if (levels[i] >= floor) kept.push_back(onsets[i]);
  onsets = std::move(kept);
}

}  // namespace

// A streamed clip holds no samples: the scan reads the same sound decoded whole.
RhythmScan::RhythmScan(AudioClipPtr clip, double sensitivity)
    : clip_(AudioClip::DecodedWhole(std::move(clip))), sensitivity_(sensitivity) {
  if (!clip_ || clip_->samples() == 0 || clip_->frequency() <= 0) {
    done_ = true;
    return;
  }
  const auto rate = static_cast<uint_t>(clip_->frequency());
  const uint_t window = WindowFor(clip_->frequency());
  hopSize_ = window / 2;
  onset_ = aubio::MakeOnset("default", window, hopSize_, rate);
  tempo_ = aubio::MakeTempo("default", window, hopSize_, rate);
  hop_ = aubio::MakeFvec(hopSize_);
  onsetOut_ = aubio::MakeFvec(1);
  tempoOut_ = aubio::MakeFvec(2);
  if (!onset_ || !tempo_ || !hop_ || !onsetOut_ || !tempoOut_) done_ = true;  // aubio refused or missing: nothing found
}

bool RhythmScan::Step(int64_t frames) {
  if (done_) return true;
  const AudioClip& clip = *clip_;
  const int ch = clip.channels();
  const int64_t total = clip_->samples();
  const int64_t end = std::min(total, at_ + std::max<int64_t>(frames, 1));
  for (; at_ < end; at_ += hopSize_) {
    for (uint_t i = 0; i < hopSize_; ++i) {
      const int64_t f = at_ + i;
      float v = 0;
      if (f < total) v = ch == 2 ? 0.5f * (clip.sample(2 * f) + clip.sample(2 * f + 1)) : clip.sample(f);
      hop_->data[i] = v;
    }
    aubio::Fn().aubio_onset_do(onset_.get(), hop_.get(), onsetOut_.get());
    if (onsetOut_->data[0] != 0) result_.onsets.push_back(aubio::Fn().aubio_onset_get_last_s(onset_.get()));
    aubio::Fn().aubio_tempo_do(tempo_.get(), hop_.get(), tempoOut_.get());
    if (tempoOut_->data[0] != 0) result_.beats.push_back(aubio::Fn().aubio_tempo_get_last_s(tempo_.get()));
  }
  if (at_ >= total) Finish();
  return done_;
}

void RhythmScan::Finish() {
  if (!result_.beats.empty()) result_.bpm = aubio::Fn().aubio_tempo_get_bpm(tempo_.get());
  KeepLoudEnough(*clip_, std::clamp(sensitivity_, 0.1, 20.0) * 10.0, result_.onsets);
  done_ = true;
}

double RhythmScan::progress() const {
  if (done_) return 1.0;
  return static_cast<double>(at_) / static_cast<double>(clip_->samples());
}

Routine ScanRhythm(std::shared_ptr<RhythmScan> scan, double sliceSeconds) {
  if (!scan) co_return;
  const auto slice = static_cast<int64_t>(std::max(sliceSeconds, 0.01) * scan->rate());
  while (!scan->Step(slice)) co_await NextFrame{};
}

}  // namespace engine
