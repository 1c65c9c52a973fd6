#include "engine/audio/AudioStream.h"

#include <sndfile.h>

#include <algorithm>
#include <chrono>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Frames the worker decodes between two looks at the reader.
constexpr int64_t kBatchFrames = 4096;
// The worker looks at the reader this often when nobody wakes it (the device's thread never
// does): far less than the ring's lead, so the music never runs dry while the worker sleeps.
constexpr auto kLookEvery = std::chrono::milliseconds(20);
// After a nudge, this often for this many looks (about 60 ms, past a device's next buffers).
constexpr auto kQuickLook = std::chrono::milliseconds(2);
constexpr int kQuickLooks = 30;
// A seek lands this many frames early and decodes up to its frame: an MP3 decoder needs the
// frames before (their bit reservoir and overlap) to give the very samples a decode from the
// start gives, and a couple of its frames are enough.
constexpr int64_t kLeadInFrames = 8192;
// A waiting reader gives up after this long (a worker that cannot go on must not hang the game).
constexpr auto kLongestWait = std::chrono::seconds(10);

}  // namespace

AudioStream::AudioStream(std::string name, std::filesystem::path path, SNDFILE* file, int channels, int rate,
                         int64_t frames)
    : name_(std::move(name)),
      path_(std::move(path)),
      file_(file),
      channels_(channels),
      rate_(rate),
      frames_(frames),
      ring_(static_cast<std::size_t>(kRingFrames * channels)),
      worker_([this] { Work(); }) {}

AudioStream::~AudioStream() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  decoded_.notify_all();
  worker_.join();
  sf_close(file_);
}

int64_t AudioStream::Limit() const { return failedAt_ >= 0 ? std::min(frames_, failedAt_) : frames_; }

bool AudioStream::Holds(int64_t from, int64_t n) const {
  const int64_t hi = std::min(from + n, Limit());
  return hi <= from || (from >= start_ && hi <= end_);
}

int64_t AudioStream::held() const {
  std::lock_guard lock(mutex_);
  return end_ - start_;
}

int64_t AudioStream::failedAt() const {
  std::lock_guard lock(mutex_);
  return failedAt_;
}

void AudioStream::Nudge() {
  {
    std::lock_guard lock(mutex_);
    nudged_ = kQuickLooks;
  }
  wake_.notify_one();
}

void AudioStream::WaitForFirstFill() {
  std::unique_lock lock(mutex_);
  decoded_.wait_for(lock, kLongestWait, [this] { return quit_ || end_ >= std::min(Limit(), kRingFrames); });
}

bool AudioStream::Read(int64_t from, int64_t n, int16_t* out, bool wait) {
  const auto ch = static_cast<std::size_t>(channels_);
  std::fill(out, out + static_cast<std::size_t>(std::max<int64_t>(n, 0)) * ch, int16_t{0});
  if (n <= 0) return true;
  std::unique_lock lock(mutex_, std::defer_lock);
  if (wait) {
    lock.lock();
  } else if (!lock.try_lock()) {
    return false;  // the worker is publishing this very moment: one block of silence
  }
  // A position outside the ring starts it anew there; one back inside it cancels that.
  resetTo_ = (from >= start_ && from <= end_) || from >= Limit() ? -1 : from;
  readerAt_ = from;
  if (wait && !Holds(from, n)) {
    wake_.notify_one();
    decoded_.wait_for(lock, kLongestWait, [&] { return quit_ || Holds(from, n); });
  }
  // Copy what is there: frames [lo, hi), slot by slot across the ring's seam.
  const int64_t lo = std::max(from, start_);
  const int64_t hi = std::min({from + n, end_, Limit()});
  if (from >= start_ && hi > lo) {
    for (int64_t f = lo; f < hi;) {
      const int64_t slot = f % kRingFrames;
      const int64_t run = std::min(hi - f, kRingFrames - slot);
      std::copy_n(ring_.data() + static_cast<std::size_t>(slot) * ch, static_cast<std::size_t>(run) * ch,
                  out + static_cast<std::size_t>(f - from) * ch);
      f += run;
    }
  }
  return Holds(from, n);
}

void AudioStream::Work() {
  const auto ch = static_cast<std::size_t>(channels_);
  std::vector<float> batch(static_cast<std::size_t>(kBatchFrames) * ch);
  int64_t decoderAt = 0;  // the frame the decoder reads next (-1: unknown)
  bool filling = true;    // decoding until the ring is full, once it had room for a refill
  std::unique_lock lock(mutex_);
  for (;;) {
    if (quit_) return;
    if (resetTo_ >= 0) {
      Debug().info("music: {} decodes anew from {:.3f} s", name_, static_cast<double>(resetTo_) / rate_);
      start_ = end_ = readerAt_ = resetTo_;
      resetTo_ = -1;
      ++generation_;
      filling = true;
    }
    const int64_t room = std::min(Limit(), readerAt_ + kRingFrames) - end_;
    if (room <= 0) filling = false;
    if (room >= kRefillFrames || (room > 0 && end_ + room == Limit())) filling = true;
    if (!filling) {
      if (nudged_ > 0) {
        --nudged_;
        wake_.wait_for(lock, kQuickLook);
      } else {
        wake_.wait_for(lock, kLookEvery);
      }
      continue;
    }
    const int64_t at = end_;
    const int64_t n = std::min(room, kBatchFrames);
    // The slots about to be written leave the ring before they are overwritten.
    start_ = std::max(start_, at + n - kRingFrames);
    const uint64_t generation = generation_;
    lock.unlock();

    int64_t got = -1;
    if (decoderAt != at) {
      const int64_t landing = std::max<int64_t>(0, at - kLeadInFrames);
      decoderAt = sf_seek(file_, landing, SEEK_SET) == landing ? landing : -1;
      while (decoderAt >= 0 && decoderAt < at) {
        const sf_count_t skipped = sf_readf_float(file_, batch.data(), std::min(at - decoderAt, kBatchFrames));
        decoderAt = skipped > 0 ? decoderAt + skipped : -1;
      }
    }
    if (decoderAt == at) {
      got = std::max<int64_t>(sf_readf_float(file_, batch.data(), n), 0);
      decoderAt = at + got;
    } else {
      decoderAt = -1;  // unknown: the next batch seeks again
    }
    for (int64_t done = 0; done < std::max<int64_t>(got, 0);) {
      const int64_t slot = (at + done) % kRingFrames;
      const int64_t run = std::min(got - done, kRingFrames - slot);
      const float* from = batch.data() + static_cast<std::size_t>(done) * ch;
      std::transform(from, from + static_cast<std::size_t>(run) * ch, ring_.data() + static_cast<std::size_t>(slot) * ch,
                     AudioClip::ToSample16);
      done += run;
    }

    lock.lock();
    if (generation != generation_) continue;  // the reader moved away meanwhile
    end_ = at + std::max<int64_t>(got, 0);
    if (got < n && failedAt_ < 0) {
      failedAt_ = end_;
      Log().warn("music: {} stopped decoding at {:.2f} s ({}); silence from there to its end", name_,
                 static_cast<double>(end_) / rate_,
                 got < 0                                ? "it cannot seek there"
                 : sf_error(file_) != SF_ERR_NO_ERROR ? sf_strerror(file_)
                                                        : "the file ends before its header says");
    }
    decoded_.notify_all();
  }
}

}  // namespace engine
