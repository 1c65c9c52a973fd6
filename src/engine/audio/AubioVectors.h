// aubio for the engine: the functions it calls, opened at the first use, and RAII owners for
// aubio's objects, so every early return frees them.
//
// libaubio (and the codec libraries it pulls in) is not linked: it opens when the first
// analyser or rhythm scan is made (AUBIO_SONAME, the library the build found), so a start that
// analyses nothing never maps it. The Make* functions give null when the library is missing
// (logged once), as aubio does for what it refuses; the rest of Fn() is called only on objects
// they made. Any thread.
#pragma once

#include <aubio/aubio.h>

#include <memory>

// Every aubio function the engine calls, for the table below.
#define ENGINE_AUBIO_FUNCTIONS(X) \
  X(new_fvec) X(del_fvec) X(new_cvec) X(del_cvec) \
  X(new_aubio_onset) X(del_aubio_onset) X(aubio_onset_do) X(aubio_onset_get_last_s) \
  X(new_aubio_tempo) X(del_aubio_tempo) X(aubio_tempo_do) X(aubio_tempo_get_bpm) X(aubio_tempo_get_last_s) \
  X(new_aubio_fft) X(del_aubio_fft) X(aubio_fft_do)

namespace engine::aubio {

/// Pointers to the library's functions, named as they are.
struct Functions {
#define ENGINE_AUBIO_FIELD(name) decltype(&::name) name = nullptr;
  ENGINE_AUBIO_FUNCTIONS(ENGINE_AUBIO_FIELD)
#undef ENGINE_AUBIO_FIELD
};

/// Opens the library at the first call (once a run); false when it or one of its functions is
/// missing (logged once).
bool Available();
/// The functions; only after Available() has answered true.
const Functions& Fn();

struct FvecDeleter { void operator()(fvec_t* v) const { Fn().del_fvec(v); } };
struct CvecDeleter { void operator()(cvec_t* v) const { Fn().del_cvec(v); } };
struct OnsetDeleter { void operator()(aubio_onset_t* o) const { Fn().del_aubio_onset(o); } };
struct TempoDeleter { void operator()(aubio_tempo_t* t) const { Fn().del_aubio_tempo(t); } };
struct FftDeleter { void operator()(aubio_fft_t* f) const { Fn().del_aubio_fft(f); } };

using Fvec = std::unique_ptr<fvec_t, FvecDeleter>;
using Cvec = std::unique_ptr<cvec_t, CvecDeleter>;
using Onset = std::unique_ptr<aubio_onset_t, OnsetDeleter>;
using Tempo = std::unique_ptr<aubio_tempo_t, TempoDeleter>;
using Fft = std::unique_ptr<aubio_fft_t, FftDeleter>;

// aubio's constructors through the table: null when the library is missing or refuses.
inline Fvec MakeFvec(uint_t length) { return Fvec(Available() ? Fn().new_fvec(length) : nullptr); }
inline Cvec MakeCvec(uint_t length) { return Cvec(Available() ? Fn().new_cvec(length) : nullptr); }
inline Fft MakeFft(uint_t size) { return Fft(Available() ? Fn().new_aubio_fft(size) : nullptr); }
inline Onset MakeOnset(const char* method, uint_t window, uint_t hop, uint_t rate) {
  return Onset(Available() ? Fn().new_aubio_onset(method, window, hop, rate) : nullptr);
}
inline Tempo MakeTempo(const char* method, uint_t window, uint_t hop, uint_t rate) {
  return Tempo(Available() ? Fn().new_aubio_tempo(method, window, hop, rate) : nullptr);
}

}  // namespace engine::aubio
