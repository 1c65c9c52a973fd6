#include "engine/audio/RhythmAnalysis.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/AubioVectors.h"

namespace engine {
namespace {

constexpr uint_t kWindow = 1024;
constexpr uint_t kHop = 512;

// Level in dB of the 20 ms of `clip` from `seconds` on (mono mix).
double LevelDb(const AudioClip& clip, double seconds) {
  const int64_t from = std::clamp<int64_t>(static_cast<int64_t>(seconds * clip.frequency()), 0, clip.samples());
  const int64_t to = std::min<int64_t>(from + clip.frequency() / 50, clip.samples());
  const float* d = clip.data();
  const int ch = clip.channels();
  double sum = 0;
  for (int64_t f = from; f < to; ++f) {
    const double v = ch == 2 ? 0.5 * (d[2 * f] + d[2 * f + 1]) : d[f];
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

RhythmData AnalyseRhythm(const AudioClip& clip, double sensitivity) {
  RhythmData out;
  if (clip.samples() == 0 || clip.frequency() <= 0) return out;
  const auto rate = static_cast<uint_t>(clip.frequency());
  aubio::Onset onset(new_aubio_onset("default", kWindow, kHop, rate));
  aubio::Tempo tempo(new_aubio_tempo("default", kWindow, kHop, rate));
  aubio::Fvec hop(new_fvec(kHop));
  aubio::Fvec onsetOut(new_fvec(1));
  aubio::Fvec tempoOut(new_fvec(2));
  if (!onset || !tempo || !hop || !onsetOut || !tempoOut) return out;
  const float* d = clip.data();
  const int ch = clip.channels();
  const int64_t frames = clip.samples();
  for (int64_t at = 0; at < frames; at += kHop) {
    for (uint_t i = 0; i < kHop; ++i) {
      const int64_t f = at + i;
      float v = 0;
      if (f < frames) v = ch == 2 ? 0.5f * (d[2 * f] + d[2 * f + 1]) : d[f];
      hop->data[i] = v;
    }
    aubio_onset_do(onset.get(), hop.get(), onsetOut.get());
    if (onsetOut->data[0] != 0) out.onsets.push_back(aubio_onset_get_last_s(onset.get()));
    aubio_tempo_do(tempo.get(), hop.get(), tempoOut.get());
    if (tempoOut->data[0] != 0) out.beats.push_back(aubio_tempo_get_last_s(tempo.get()));
  }
  if (!out.beats.empty()) out.bpm = aubio_tempo_get_bpm(tempo.get());
  KeepLoudEnough(clip, std::clamp(sensitivity, 0.1, 20.0) * 10.0, out.onsets);
  return out;
}

RhythmAnalysis::RhythmAnalysis(AudioClipPtr clip, double sensitivity) {
  if (!clip) {
    done_ = true;
    return;
  }
  future_ = std::async(std::launch::async, [clip = std::move(clip), sensitivity] { return AnalyseRhythm(*clip, sensitivity); });
}

bool RhythmAnalysis::isDone() {
  if (!done_ && future_.valid() && future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    result_ = future_.get();
    done_ = true;
  }
  return done_;
}

std::shared_ptr<RhythmAnalysis> StartRhythmAnalysis(AudioClipPtr clip, double sensitivity) {
  return std::make_shared<RhythmAnalysis>(std::move(clip), sensitivity);
}

}  // namespace engine
