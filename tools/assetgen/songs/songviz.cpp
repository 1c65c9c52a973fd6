// songviz: draws a generated track as a PNG (waveform above, spectrogram below, onsets as
// ticks) so that a song can be looked at when it cannot be listened to.
//   songviz --audio MusicData/x_Inst.mp3 --png x.png [--from 10 --to 30]
#include <cairo.h>

#include <CLI/CLI.hpp>
#include <complex>
#include <cstdio>

#include "check/Onsets.h"
#include "io/AudioFile.h"

namespace {

// In-place forward transform without scaling. The length must be a power of two, because the
// passes join halves of equal size.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  // Reorders the input by reversed index bits, with j counting in reversed order: for n = 8, item
  // 1 swaps with 4 and 3 with 6. The i < j test swaps each pair once; a second swap would undo it.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Joins neighbouring transforms of len / 2 into ones of len, with u stepping through the roots
  // of unity.
  for (size_t len = 2; len <= n; len <<= 1) {
    std::complex<double> w = std::polar(1.0, -2 * songs::kPi / len);
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> u = 1;
      for (size_t k = 0; k < len / 2; ++k, u *= w) {
        auto x = a[i + k], y = a[i + k + len / 2] * u;
        a[i + k] = x + y;
        a[i + k + len / 2] = x - y;
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws a track's waveform and spectrogram"};
  std::string audio, png;
  double from = 0, to = -1;
  app.add_option("--audio", audio)->required();
  app.add_option("--png", png)->required();
  app.add_option("--from", from, "seconds");
  app.add_option("--to", to, "seconds (default: the end)");
  CLI11_PARSE(app, argc, argv);
  songs::Stereo s;
  int rate = 0;
  std::string err;
  if (!songs::ReadAudio(audio, s, rate, err)) {
    std::fprintf(stderr, "songviz: %s\n", err.c_str());
    return 1;
  }
  const double total = static_cast<double>(s.Frames()) / rate;
  // The default of -1, an end not after the start, and an end past the track all mean the end of
  // the track.
  if (to <= from || to > total) to = total;
  const int W = 1600, H = 700, waveH = 200;
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
  cairo_t* cr = cairo_create(surf);
  cairo_set_source_rgb(cr, 0.06, 0.06, 0.09);
  cairo_paint(cr);
  const size_t a = static_cast<size_t>(from * rate), b = static_cast<size_t>(to * rate);
  cairo_set_source_rgb(cr, 0.4, 0.8, 1.0);
  for (int x = 0; x < W; ++x) {
    // One column's end is the next one's start, so no sample is skipped or counted twice.
    size_t i0 = a + (b - a) * x / W, i1 = a + (b - a) * (x + 1) / W;
    float lo = 0, hi = 0;
    for (size_t i = i0; i < i1 && i < s.Frames(); ++i) {
      float v = 0.5f * (s.l[i] + s.r[i]);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    // Cairo's y grows downwards: with hi = 0.5 the bar starts at 100 - 50 = 50. The one-pixel
    // minimum keeps silence visible as a line.
    cairo_rectangle(cr, x, waveH / 2 - hi * waveH / 2, 1, std::max(1.0f, (hi - lo) * waveH / 2));
  }
  cairo_fill(cr);
  // A power of two, as Fft needs. At 44100 Hz this is a window of about 46 ms with bins about 21.5
  // Hz apart.
  const size_t n = 2048;
  const int specTop = waveH + 10, specH = H - specTop;
  std::vector<std::vector<double>> cols(W, std::vector<double>(specH));
  std::vector<double> bands(10, 0.0);  // octave bands from 31 Hz
  double top = -1e9;
  for (int x = 0; x < W; ++x) {
    size_t c = a + (b - a) * x / W;
    std::vector<std::complex<double>> buf(n);
    for (size_t i = 0; i < n; ++i) {
      size_t k = c + i;
      // A Hann window fades both ends of the slice towards zero, which limits the smearing of a
      // tone into other bins. Samples past the end of the track count as zero.
      double win = 0.5 - 0.5 * std::cos(2 * songs::kPi * i / n);
      buf[i] = k < s.Frames() ? win * 0.5 * (s.l[k] + s.r[k]) : 0.0;
    }
    Fft(buf);
    // Bin 0 is left out because log2 of 0 Hz has no finite value; the upper half mirrors the lower
    // for real input.
    for (size_t bin = 1; bin < n / 2; ++bin) {
      double hz = static_cast<double>(bin) * rate / n;
      // 1000 Hz is 32 times 31.25, and log2 of 32 is 5, so band 5 runs from 1000 up to 2000 Hz.
      int band = static_cast<int>(std::floor(std::log2(hz / 31.25)));
      if (band >= 0 && band < 10) bands[band] += std::norm(buf[bin]);
    }
    for (int y = 0; y < specH; ++y) {  // log frequency, 30 Hz .. 16 kHz
      // Row 0 is 16 kHz and the middle row about 693 Hz, the geometric mean of the two limits.
      double hz = 30 * std::pow(16000.0 / 30, 1.0 - static_cast<double>(y) / specH);
      size_t bin = std::min(n / 2 - 1, static_cast<size_t>(hz * n / rate));
      cols[x][y] = 20 * std::log10(std::abs(buf[bin]) + 1e-9);
      top = std::max(top, cols[x][y]);
    }
  }
  for (int x = 0; x < W; ++x)
    for (int y = 0; y < specH; ++y) {
      // Brightness is relative to the loudest point of the whole picture, which is why all columns
      // are computed before drawing. 40 dB below it gives 0.5, and 80 dB or more gives 0.
      double v = std::clamp((cols[x][y] - top + 80) / 80, 0.0, 1.0);
      cairo_set_source_rgb(cr, v, v * v * 0.8, 0.3 * (1 - v) + 0.2 * v);
      cairo_rectangle(cr, x, specTop + y, 1, 1);
      // Filled pixel by pixel, since the source colour applies when the path is filled.
      cairo_fill(cr);
    }
  double ref = bands[5];  // 1 kHz octave
  std::printf("octave bands (dB re 1 kHz):");
  // Labels are the geometric middle of each band, so band 5 prints as 1414Hz and reads +0.0.
  for (int k = 0; k < 10; ++k) std::printf(" %.0fHz:%+.1f", 31.25 * std::pow(2, k + 0.5), 10 * std::log10(bands[k] / ref + 1e-12));
  std::printf("\n");
  cairo_set_source_rgba(cr, 1, 1, 0.3, 0.7);
  for (double t : songs::DetectOnsets(s, rate)) {
    // Onsets are detected over the whole track, then limited to the drawn span and placed on the
    // same time scale as the columns.
    if (t < from || t > to) continue;
    double x = (t - from) / (to - from) * W;
    cairo_rectangle(cr, x, 0, 1, 12);
  }
  cairo_fill(cr);
  cairo_surface_write_to_png(surf, png.c_str());
  cairo_destroy(cr);
  cairo_surface_destroy(surf);
  std::printf("songviz: %s (%.1f-%.1f s of %.1f s)\n", png.c_str(), from, to, total);
  return 0;
}
