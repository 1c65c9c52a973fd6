// RAII owners for aubio's objects, so every early return frees them.
#pragma once

#include <aubio/aubio.h>

#include <memory>

namespace engine::aubio {

struct FvecDeleter { void operator()(fvec_t* v) const { del_fvec(v); } };
struct CvecDeleter { void operator()(cvec_t* v) const { del_cvec(v); } };
struct OnsetDeleter { void operator()(aubio_onset_t* o) const { del_aubio_onset(o); } };
struct TempoDeleter { void operator()(aubio_tempo_t* t) const { del_aubio_tempo(t); } };
struct FftDeleter { void operator()(aubio_fft_t* f) const { del_aubio_fft(f); } };

using Fvec = std::unique_ptr<fvec_t, FvecDeleter>;
using Cvec = std::unique_ptr<cvec_t, CvecDeleter>;
using Onset = std::unique_ptr<aubio_onset_t, OnsetDeleter>;
using Tempo = std::unique_ptr<aubio_tempo_t, TempoDeleter>;
using Fft = std::unique_ptr<aubio_fft_t, FftDeleter>;

}  // namespace engine::aubio
