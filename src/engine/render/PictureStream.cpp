/*
 * A bounded queue between one writing and one reading thread, under a single mutex. The writer
 * calls Begin, Push for each band, then End; the reader waits for the sizes, calls Next until the
 * stream is drained, then reads the result, or leaves through Cancel. Both sides sleep on the same
 * condition variable, so each change wakes all waiters and each wait tests its own condition
 * again.
 */
#include "engine/render/PictureStream.h"

namespace engine {

void PictureStream::Begin(const BandedSize& size, Key key) {
  std::lock_guard lock(mutex_);
  size_ = size;
  key_ = key;
  begun_ = true;
  changed_.notify_all();
}

bool PictureStream::Push(PictureBand&& band) {
  std::unique_lock lock(mutex_);
  // Cancelling is part of the test, so a worker blocked on a full queue wakes and returns false.
  changed_.wait(lock, [this] { return cancelled_ || queue_.size() < kQueuedBands; });
  if (cancelled_) return false;
  queue_.push_back(std::move(band));
  changed_.notify_all();
  return true;
}

void PictureStream::End(bool ok, TextureCoverage coverage) {
  std::lock_guard lock(mutex_);
  ended_ = true;
  // Set here too, so that WaitBegun returns when the decode failed before Begin.
  begun_ = true;
  ok_ = ok && size_.pixelWidth > 0 && size_.pixelHeight > 0;
  coverage_ = std::move(coverage);
  changed_.notify_all();
}

bool PictureStream::begun() const {
  std::lock_guard lock(mutex_);
  return begun_;
}

void PictureStream::WaitBegun() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return begun_; });
}

BandedSize PictureStream::size() const {
  std::lock_guard lock(mutex_);
  return size_;
}

std::optional<PictureBand> PictureStream::Next(bool wait) {
  std::unique_lock lock(mutex_);
  if (wait) changed_.wait(lock, [this] { return ended_ || !queue_.empty(); });
  // Bands queued before End still come out after it; an empty queue after a wait means that the
  // stream has ended.
  if (queue_.empty()) return std::nullopt;
  PictureBand band = std::move(queue_.front());
  queue_.pop_front();
  changed_.notify_all();
  return band;
}

PictureStream::Key PictureStream::key() const {
  std::lock_guard lock(mutex_);
  return key_;
}

bool PictureStream::ended() const {
  std::lock_guard lock(mutex_);
  return ended_;
}

bool PictureStream::drained() const {
  std::lock_guard lock(mutex_);
  return ended_ && queue_.empty();
}

bool PictureStream::ok() const {
  std::lock_guard lock(mutex_);
  return ok_;
}

TextureCoverage PictureStream::TakeCoverage() {
  std::lock_guard lock(mutex_);
  return std::move(coverage_);
}

void PictureStream::Cancel() {
  std::lock_guard lock(mutex_);
  cancelled_ = true;
  queue_.clear();
  changed_.notify_all();
}

}  // namespace engine
