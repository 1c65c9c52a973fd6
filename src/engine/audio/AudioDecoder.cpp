/*
 * Turns encoded audio into a DecodeResult holding either a clip or an error text. Files and memory
 * blocks differ only in how libsndfile is opened on them; both then run through DecodeOpened,
 * which checks the header, reads in chunks, folds and resamples. OpenMusicFile first tries to hand
 * the open handle to an AudioStream and falls back to the same whole decode. The SndFile owner
 * closes the handle on return unless a stream has taken it over.
 */
#include "engine/audio/AudioDecoder.h"

#include "engine/audio/AudioStream.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <future>
#include <memory>

namespace engine {
namespace {

// sf_open_virtual over a byte span.
struct MemoryFile {
  std::span<const uint8_t> bytes;
  // Stays within 0..bytes.size(): MemSeek refuses targets outside that range and MemRead stops at
  // the end.
  sf_count_t pos = 0;
};

sf_count_t MemLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(f->bytes.size());
  // A base of 0 serves SEEK_SET; the other two modes replace it.
  sf_count_t base = 0;
  if (whence == SEEK_CUR) base = f->pos;
  if (whence == SEEK_END) base = size;
  const sf_count_t to = base + offset;
  // Seeking exactly to the end is allowed, and the next read then returns 0. A refused seek leaves
  // pos where it was.
  if (to < 0 || to > size) return -1;
  f->pos = to;
  return f->pos;
}

sf_count_t MemRead(void* out, sf_count_t count, void* user) {
  auto* f = static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(f->bytes.size());
  // A short read near the end is normal: with 10 bytes, pos 8 and count 4, n is 2. Raising a
  // negative count to 0 keeps the upper bound of the clamp from falling below the lower one, which
  // std::clamp does not allow.
  const sf_count_t n = std::clamp<sf_count_t>(size - f->pos, 0, std::max<sf_count_t>(count, 0));
  if (n > 0) std::memcpy(out, f->bytes.data() + f->pos, static_cast<std::size_t>(n));
  f->pos += n;
  return n;
}

// Present to fill the callback table; the table is opened with SFM_READ only.
sf_count_t MemWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t MemTell(void* user) { return static_cast<MemoryFile*>(user)->pos; }

struct SndFileCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndFile = std::unique_ptr<SNDFILE, SndFileCloser>;

// Folds any channel layout to mono or stereo: even channels to the left, odd to the right.
std::vector<float> FoldToStereo(const std::vector<float>& in, int channels) {
  // Needs at least two channels, since the right side is divided by channels / 2; DecodeOpened
  // calls it only above two. With 5 channels, 0, 2 and 4 are summed to the left and divided by 3,
  // while 1 and 3 go right and are divided by 2, so each side is an average and does not get
  // louder with the channel count.
  const std::size_t frames = in.size() / static_cast<std::size_t>(channels);
  std::vector<float> out(frames * 2);
  const int perSide = (channels + 1) / 2;
  for (std::size_t f = 0; f < frames; ++f) {
    float l = 0, r = 0;
    for (int c = 0; c < channels; ++c) (c % 2 == 0 ? l : r) += in[f * channels + c];
    out[f * 2] = l / static_cast<float>(perSide);
    out[f * 2 + 1] = r / static_cast<float>(channels / 2);
  }
  return out;
}

DecodeResult Fail(std::string error) { return {nullptr, std::move(error)}; }

// Reads `file` to its end but does not close it; the caller keeps ownership. Folding comes before
// rate conversion, so at most two channels are ever resampled.
DecodeResult DecodeOpened(SNDFILE* file, const SF_INFO& info, const std::string& name, int targetRate) {
  // The limits on channels and rate also bound the sizes computed below: a chunk is at most 4096 *
  // 16 = 65536 floats.
  if (info.channels < 1 || info.channels > 16) return Fail(fmt::format("'{}': {} channels", name, info.channels));
  if (info.samplerate < 1000 || info.samplerate > 768000)
    return Fail(fmt::format("'{}': unusable sample rate {}", name, info.samplerate));
  // At 48000 Hz the limit is 3600 * 48000 = 172800000 frames.
  const int64_t maxFrames = static_cast<int64_t>(kMaxDecodeSeconds * info.samplerate);
  // A long clip that needs no folding and no rate conversion is kept as 16-bit values as it
  // decodes (from the start when the header says it is long, else from the chunk that makes it
  // so), never as a whole copy in floats beside them.
  const bool asDecoded = info.channels <= 2 && (targetRate <= 0 || targetRate == info.samplerate);
  std::vector<float> pcm;
  std::vector<int16_t> pcm16;
  bool sixteen = false;
  // Appends the range to pcm16, so chunks must be passed in the order they were decoded.
  auto toSixteen = [&pcm16](const float* from, const float* to) {
    const std::size_t at = pcm16.size();
    pcm16.resize(at + static_cast<std::size_t>(to - from));
    std::transform(from, to, pcm16.begin() + static_cast<std::ptrdiff_t>(at), AudioClip::ToSample16);
  };
  // The header's frame count is only a claim (a damaged or hostile file can name billions):
  // room is made for it up to a few minutes of stereo, and the buffer grows past that only as
  // samples really arrive.
  constexpr int64_t kMaxReservedSamples = int64_t{1} << 24;
  // A frame count that is zero, negative or over the limit reserves nothing and refuses nothing
  // here; the loop judges the length by what it reads.
  if (info.frames > 0 && info.frames <= maxFrames) {
    // The cap is 16777216 samples. A minute of 48000 Hz stereo needs 5760000 and is reserved in
    // full.
    const auto room = static_cast<std::size_t>(std::min<int64_t>(info.frames * info.channels, kMaxReservedSamples));
    sixteen = asDecoded && AudioClip::IsCompact(info.frames, info.samplerate);
    if (sixteen)
      pcm16.reserve(room);
    else
      pcm.reserve(room);
  }
  std::vector<float> chunk(static_cast<std::size_t>(4096) * info.channels);
  int64_t total = 0;
  for (;;) {
    // Counts are in frames here, not samples, so the chunk holds 4096 times the channel count.
    const sf_count_t got = sf_readf_float(file, chunk.data(), 4096);
    if (got <= 0) break;
    total += got;
    // Checked before the chunk is stored, so the buffers do not grow past the limit whatever the
    // header claimed.
    if (total > maxFrames) return Fail(fmt::format("'{}': longer than {} s", name, kMaxDecodeSeconds));
    const float* end = chunk.data() + got * info.channels;
    if (sixteen) {
      toSixteen(chunk.data(), end);
      continue;
    }
    pcm.insert(pcm.end(), static_cast<const float*>(chunk.data()), end);
    // Happens at most once per decode: what was gathered as floats is converted, and later chunks
    // take the branch above. Swapping with an empty vector really frees the floats, where clear()
    // would keep their capacity.
    if (asDecoded && AudioClip::IsCompact(total, info.samplerate)) {  // longer than its header said
      pcm16.reserve(pcm.size() * 2);
      toSixteen(pcm.data(), pcm.data() + pcm.size());
      std::vector<float>().swap(pcm);
      sixteen = true;
    }
  }
  // A read error matters only when nothing was decoded; after that, the frames already read are
  // kept as the clip.
  if (sf_error(file) != SF_ERR_NO_ERROR && total == 0)
    return Fail(fmt::format("'{}': {}", name, sf_strerror(file)));
  if (total == 0) return Fail(fmt::format("'{}': no audio frames", name));
  // Skipping the fold and the rate conversion is correct here, because `sixteen` is set only when
  // asDecoded holds.
  if (sixteen) return {std::make_shared<const AudioClip>(name, info.channels, info.samplerate, std::move(pcm16),
                                                          AudioClip::Sixteen{}),
            {}};
  // Must come before folding and resampling, where one NaN would spread into the neighbouring
  // output samples.
  for (float& s : pcm)
    if (!std::isfinite(s)) s = 0.0f;  // a broken stream must not poison the mix
  int channels = info.channels;
  if (channels > 2) {
    pcm = FoldToStereo(pcm, channels);
    channels = 2;
  }
  int rate = info.samplerate;
  if (targetRate > 0 && targetRate != rate) {
    pcm = ResampleInterleaved(pcm, channels, rate, targetRate);
    if (pcm.empty()) return Fail(fmt::format("'{}': rate conversion {} -> {} failed", name, rate, targetRate));
    rate = targetRate;
  }
  return {std::make_shared<const AudioClip>(name, channels, rate, std::move(pcm)), {}};
}

}  // namespace

namespace {

std::vector<float> ResampleOne(const float* in, long frames, int channels, double ratio) {
  // The 64 spare frames leave room beyond the rounded-up length: 1000 frames at ratio 2 get space
  // for 2064. The buffer is cut to the frames really produced after the call.
  const long capacity = static_cast<long>(std::ceil(static_cast<double>(frames) * ratio)) + 64;
  std::vector<float> out(static_cast<std::size_t>(capacity) * channels);
  SRC_DATA data{};
  data.data_in = in;
  data.input_frames = frames;
  data.data_out = out.data();
  data.output_frames = capacity;
  data.src_ratio = ratio;
  data.end_of_input = 1;
  // An empty vector is the failure signal that ResampleInterleaved passes on to DecodeOpened.
  if (src_simple(&data, SRC_SINC_FASTEST, channels) != 0) return {};
  out.resize(static_cast<std::size_t>(data.output_frames_gen) * channels);
  return out;
}

}  // namespace

std::vector<float> ResampleInterleaved(const std::vector<float>& in, int channels, int fromRate, int toRate) {
  if (in.empty() || channels < 1 || fromRate <= 0 || toRate <= 0) return {};
  const double ratio = static_cast<double>(toRate) / fromRate;
  const long frames = static_cast<long>(in.size() / static_cast<std::size_t>(channels));
  // Input shorter than one second, or not stereo, is converted in a single call on this thread.
  if (channels != 2 || frames < fromRate) return ResampleOne(in.data(), frames, channels, ratio);
  // Stereo music: the two channels are converted side by side (a song loads in half the time).
  std::vector<float> left(static_cast<std::size_t>(frames)), right(static_cast<std::size_t>(frames));
  for (long f = 0; f < frames; ++f) {
    left[static_cast<std::size_t>(f)] = in[static_cast<std::size_t>(2 * f)];
    right[static_cast<std::size_t>(f)] = in[static_cast<std::size_t>(2 * f + 1)];
  }
  // The task reads `right` and `frames` by reference. They outlive it: get() waits for it, and if
  // the left conversion throws, the future's destructor waits before `right` is destroyed.
  auto rightDone = std::async(std::launch::async, [&] { return ResampleOne(right.data(), frames, 1, ratio); });
  const std::vector<float> l = ResampleOne(left.data(), frames, 1, ratio);
  const std::vector<float> r = rightDone.get();
  // Both halves must have the same length to be interleaved; a failed right side shows up as a
  // size mismatch.
  if (l.empty() || l.size() != r.size()) return {};
  std::vector<float> out(l.size() * 2);
  for (std::size_t f = 0; f < l.size(); ++f) {
    out[2 * f] = l[f];
    out[2 * f + 1] = r[f];
  }
  return out;
}

namespace {

// Opens the file at `path` for decoding; null with `error` set when it cannot be.
SndFile OpenFile(const std::filesystem::path& path, const std::string& name, SF_INFO& info, std::string& error) {
  // The error_code overloads report failure through their results instead of throwing. If the size
  // cannot be read, file_size gives a huge value, not 0, and the open below decides.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = fmt::format("'{}': no file at {}", name, path.string());
  } else if (std::filesystem::file_size(path, ec) == 0) {
    error = fmt::format("'{}': empty file {}", name, path.string());
  } else if (SndFile file{sf_open(path.c_str(), SFM_READ, &info)}) {
    return file;
  } else {
    // With no handle to ask, a null argument gives the error of the failed open.
    error = fmt::format("'{}': cannot decode {}: {}", name, path.string(), sf_strerror(nullptr));
  }
  return nullptr;
}

}  // namespace

DecodeResult DecodeAudioFile(const std::filesystem::path& path, const std::string& name, int targetRate) {
  SF_INFO info{};
  std::string error;
  SndFile file = OpenFile(path, name, info, error);
  if (!file) return Fail(std::move(error));
  return DecodeOpened(file.get(), info, name, targetRate);
}

DecodeResult OpenMusicFile(const std::filesystem::path& path, const std::string& name, int targetRate) {
  SF_INFO info{};
  std::string error;
  SndFile file = OpenFile(path, name, info, error);
  if (!file) return Fail(std::move(error));
  // A stream plays the file as it is, so a file that needs folding or rate conversion is decoded
  // whole, as is one that cannot seek.
  const bool streams = (info.channels == 1 || info.channels == 2) && info.samplerate >= 1000 &&
                       (targetRate <= 0 || targetRate == info.samplerate) && info.seekable != 0 &&
                       info.frames <= static_cast<int64_t>(kMaxDecodeSeconds * info.samplerate) &&
                       AudioClip::IsCompact(info.frames, info.samplerate);
  if (!streams) return DecodeOpened(file.get(), info, name, targetRate);
  std::shared_ptr<AudioStream> stream;
  try {
    // `file` still owns the handle during construction, so the catch branch can decode from it and
    // it is closed on return.
    stream = std::make_shared<AudioStream>(name, path, file.get(), info.channels, info.samplerate, info.frames);
  } catch (const std::exception&) {  // no memory or no thread for it: held whole, as before
    return DecodeOpened(file.get(), info, name, targetRate);
  }
  // Only after construction has succeeded; releasing earlier would leave the fallback with a null
  // handle.
  file.release();  // the stream closes it
  stream->WaitForFirstFill();
  // Read after the wait, when the first fill has had its chance to fail. A failure at frame 0
  // means there is nothing to play.
  if (stream->failedAt() == 0) return Fail(fmt::format("'{}': no audio frames in {}", name, path.string()));
  return {std::make_shared<const AudioClip>(name, info.samplerate, std::move(stream)), {}};
}

DecodeResult DecodeAudioMemory(std::span<const uint8_t> bytes, const std::string& name, int targetRate) {
  if (bytes.empty()) return Fail(fmt::format("'{}': no bytes", name));
  // Holds a view, not a copy, so the caller's bytes must stay valid until this returns. `mem` is
  // declared before `file` and so outlives it, because libsndfile uses it through the callbacks
  // until the handle is closed.
  MemoryFile mem{bytes};
  SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
  SF_INFO info{};
  SndFile file(sf_open_virtual(&io, SFM_READ, &info, &mem));
  if (!file) return Fail(fmt::format("'{}': cannot decode: {}", name, sf_strerror(nullptr)));
  return DecodeOpened(file.get(), info, name, targetRate);
}

}  // namespace engine
