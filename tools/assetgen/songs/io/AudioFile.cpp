/*
 * Moves sound between Stereo buffers and files through libsndfile. Writing goes block by block
 * into a temporary file that takes the final name only once it is complete, so a failed encode
 * does not replace an earlier good file. Reading accepts what the library can decode and hands
 * back the file's own sample rate.
 */
#include "io/AudioFile.h"

#include <sndfile.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace songs {

namespace {

// Lets unique_ptr close the handle on every way out; it is not called for a null handle.
struct SndCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndFile = std::unique_ptr<SNDFILE, SndCloser>;

int FormatCode(AudioFormat f) {
  switch (f) {
    case AudioFormat::Mp3: return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    case AudioFormat::Ogg: return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case AudioFormat::Wav: return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  }
  return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
}

}  // namespace

// Writes at kSampleRate. With `mono` only the left channel is stored, so the caller should pass a
// clip whose channels are equal.
bool WriteAudio(const std::string& path, const Stereo& s, AudioFormat format, bool mono, std::string& error) {
  const std::string tmp = path + ".part";
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = mono ? 1 : 2;
  info.format = FormatCode(format);
  SndFile f(sf_open(tmp.c_str(), SFM_WRITE, &info));
  if (!f) {
    // There is no handle to ask after a failed open, so the library's general error is read.
    error = path + ": " + sf_strerror(nullptr);
    return false;
  }
  // The encoder settings must be made before the first samples are written.
  if (format == AudioFormat::Mp3) {
    int mode = SF_BITRATE_MODE_VARIABLE;
    sf_command(f.get(), SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    double level = 0.35;
    sf_command(f.get(), SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
  } else if (format == AudioFormat::Ogg) {
    double level = 0.5;
    sf_command(f.get(), SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
  }
  const size_t frames = s.Frames();
  const size_t block = 4096;
  std::vector<float> buf(block * info.channels);
  for (size_t at = 0; at < frames; at += block) {
    // The last block is usually short: 10000 frames go out as 4096, 4096 and 1808.
    size_t n = std::min(block, frames - at);
    for (size_t i = 0; i < n; ++i) {
      if (mono) {
        buf[i] = s.l[at + i];
      } else {
        buf[2 * i] = s.l[at + i];
        buf[2 * i + 1] = s.r[at + i];
      }
    }
    if (sf_writef_float(f.get(), buf.data(), static_cast<sf_count_t>(n)) != static_cast<sf_count_t>(n)) {
      error = path + ": write failed: " + sf_strerror(f.get());
      // Closed before the partial file is removed, as some systems refuse to delete an open file.
      f.reset();
      std::remove(tmp.c_str());
      return false;
    }
  }
  // Closing writes what the encoder still holds and completes the header, so it has to come before
  // the rename.
  f.reset();
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    error = path + ": " + ec.message();
    return false;
  }
  return true;
}

// Does no resampling. `out` is replaced only after the file has opened.
bool ReadAudio(const std::string& path, Stereo& out, int& sampleRate, std::string& error) {
  SF_INFO info{};
  SndFile f(sf_open(path.c_str(), SFM_READ, &info));
  if (!f) {
    error = path + ": " + sf_strerror(nullptr);
    return false;
  }
  sampleRate = info.samplerate;
  const int ch = info.channels;
  std::vector<float> buf(4096 * ch);
  out = Stereo();
  while (true) {
    sf_count_t n = sf_readf_float(f.get(), buf.data(), 4096);
    if (n <= 0) break;
    for (sf_count_t i = 0; i < n; ++i) {
      out.l.push_back(buf[i * ch]);
      // A mono file fills both sides with its one channel; channels beyond the second are dropped.
      out.r.push_back(buf[i * ch + (ch > 1 ? 1 : 0)]);
    }
  }
  return true;
}

// MP3 support depends on how libsndfile was built, so the library itself is asked.
bool CanWriteMp3() {
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = 2;
  info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  return sf_format_check(&info) != 0;
}

}  // namespace songs
