/*
 * Turns samples from the tap into band levels and beat events, in two halves that share one
 * reading of the tap's write count. Beat tracking walks forward hop by hop from consumed_, while
 * the spectrum rereads the latest window on each call, so successive windows may overlap. Without
 * tempo_ or the FFT objects, the matching half is skipped.
 */
#include "engine/audio/SpectrumAnalyser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr uint_t kHop = 512;
constexpr float kLowestHz = 40.0f;

}  // namespace

SpectrumAnalyser::SpectrumAnalyser(const SampleTap& tap, int sampleRate, int bands, int fftSize)
    : tap_(tap),
      rate_(sampleRate),
      fftSize_(std::clamp(fftSize, 64, 8192)),
      window_(static_cast<std::size_t>(fftSize_)),
      samples_(static_cast<std::size_t>(fftSize_)),
      bands_(static_cast<std::size_t>(std::max(bands, 1)), 0.0f),
      fft_(aubio::MakeFft(static_cast<uint_t>(fftSize_))),
      in_(aubio::MakeFvec(static_cast<uint_t>(fftSize_))),
      spectrum_(aubio::MakeCvec(static_cast<uint_t>(fftSize_))),
      tempo_(aubio::MakeTempo("default", 1024, kHop, static_cast<uint_t>(sampleRate))),
      hop_(aubio::MakeFvec(kHop)),
      tempoOut_(aubio::MakeFvec(2)) {
  for (int i = 0; i < fftSize_; ++i)
    window_[static_cast<std::size_t>(i)] = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * i / fftSize_);
  const float nyquist = 0.5f * static_cast<float>(sampleRate);
  const auto n = bands_.size();
  // Edges grow by a constant ratio: 600^(1/32), about 1.22, at 48000 Hz with 32 bands. The extra
  // edge closes the last band.
  for (std::size_t i = 0; i <= n; ++i)
    edges_.push_back(kLowestHz * std::pow(nyquist / kLowestHz, static_cast<float>(i) / static_cast<float>(n)));
  // Lets band 0 also take bins below kLowestHz.
  edges_.front() = 0.0f;
  consumed_ = tap_.written();
}

bool SpectrumAnalyser::Update() {
  const uint64_t end = tap_.written();
  // Beats: every whole hop played since the last call (a long stall skips to the latest).
  if (end - consumed_ > SampleTap::kCapacity / 2) consumed_ = end - kHop * 4;
  bool beat = false;
  // A remainder shorter than a hop waits for the next call: 1300 new samples feed two hops and
  // leave 276.
  while (tempo_ && end - consumed_ >= kHop) {
    tap_.CopyUpTo(consumed_ + kHop, {hop_->data, kHop});
    consumed_ += kHop;
    aubio::Fn().aubio_tempo_do(tempo_.get(), hop_.get(), tempoOut_.get());
    if (tempoOut_->data[0] != 0) {
      beat = true;
      ++beats_;
      bpm_ = aubio::Fn().aubio_tempo_get_bpm(tempo_.get());
    }
  }
  // Spectrum of the latest window.
  if (fft_ && in_ && spectrum_) {
    tap_.CopyUpTo(end, samples_);
    for (int i = 0; i < fftSize_; ++i) in_->data[i] = samples_[static_cast<std::size_t>(i)] * window_[static_cast<std::size_t>(i)];
    aubio::Fn().aubio_fft_do(fft_.get(), in_.get(), spectrum_.get());
    const float binHz = static_cast<float>(rate_) / static_cast<float>(fftSize_);
    const float scale = 4.0f / static_cast<float>(fftSize_);  // Hann window: a full sine peaks at about 1, halved
    const uint_t bins = spectrum_->length;
    for (std::size_t b = 0; b < bands_.size(); ++b) {
      float peak = 0.0f;
      // Bin 0, the constant offset, is left out. A band too narrow to contain a bin reads 0.
      for (uint_t k = 1; k < bins; ++k) {
        const float hz = static_cast<float>(k) * binHz;
        if (hz < edges_[b] || hz >= edges_[b + 1]) continue;
        peak = std::max(peak, spectrum_->norm[k]);
      }
      bands_[b] = 0.5f * peak * scale;
    }
    onSpectrum.Invoke(bands_);
  }
  // Raised once per call, however many beats the loop counted, and after the spectrum step.
  if (beat) onBeat.Invoke();
  return beat;
}

}  // namespace engine
