// SpectrumAnalyser: the spectrum and the beats of what is playing, for visuals that move with
// the music. Each Update() reads the samples the mixer played since the last call from the
// audio system's sample tap (point the tap at a source with
// AudioSystem::SetTapVoice(source.voice()), or -1 for the whole mix), runs an FFT over the
// latest window and groups it into log-spaced bands, and feeds aubio's beat tracker.
//
// Band values are magnitudes scaled so a full-scale sine in one band reads about 0.5.
//
// Threads: main thread only (the tap is read without locks).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AubioVectors.h"
#include "engine/audio/SampleTap.h"
#include "engine/core/Event.h"

namespace engine {

class SpectrumAnalyser {
 public:
  SpectrumAnalyser(const SampleTap& tap, int sampleRate, int bands = 32, int fftSize = 1024);

  /// Reads the newly played samples: updates bands() and raises onSpectrum, and onBeat when a
  /// beat fell among them. Returns true when there was a beat.
  bool Update();

  const std::vector<float>& bands() const { return bands_; }
  /// Lower edge of band i in Hz (the last band reaches half the sample rate).
  float bandLow(int i) const { return edges_[static_cast<std::size_t>(i)]; }
  /// Tempo the beat tracker follows (0 before the first beat).
  double bpm() const { return bpm_; }
  uint64_t beatCount() const { return beats_; }

  Event<> onBeat;
  Event<const std::vector<float>&> onSpectrum;

 private:
  const SampleTap& tap_;
  int rate_;
  int fftSize_;
  std::vector<float> window_;
  std::vector<float> samples_;
  std::vector<float> edges_;
  std::vector<float> bands_;
  aubio::Fft fft_;
  aubio::Fvec in_;
  aubio::Cvec spectrum_;
  aubio::Tempo tempo_;
  aubio::Fvec hop_;
  aubio::Fvec tempoOut_;
  uint64_t consumed_ = 0;
  uint64_t beats_ = 0;
  double bpm_ = 0;
};

}  // namespace engine
