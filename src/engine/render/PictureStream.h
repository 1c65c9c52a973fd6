// PictureStream: a picture's bands handed from the worker that decodes it to the main thread
// that puts them on a texture, through a queue of at most a few bands. The worker blocks while
// the queue is full, so however big the picture, what is alive of it on the way is the bands
// queued, the one the worker fills and the one going up: the texture is the only whole copy.
// The worker says the picture's sizes first (Begin: the main thread makes the texture then),
// then pushes bands from the top, then ends with whether the picture decoded and its coverage.
// A reader that goes (Cancel, or the stream dropped by the cache) lets the worker stop at its
// next band. Thread-safe: one worker writes, the main thread reads.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/render/PictureBands.h"
#include "engine/render/TextureCoverage.h"

namespace engine {

class PictureStream {
 public:
  /// Bands queued at most (about 1 MB each) before the worker waits.
  static constexpr std::size_t kQueuedBands = 3;
  using Key = std::pair<std::size_t, uint64_t>;  // the texture cache's key of the content

  // The worker's side.
  /// The picture's sizes are known, and the key of its content; a picture of no pixels is a
  /// failure (End follows).
  void Begin(const BandedSize& size, Key key);
  /// Queues a band, waiting while the queue is full; false once the reader has gone (the band
  /// is dropped and the decode should stop).
  bool Push(PictureBand&& band);
  /// No more bands: `ok` when every row came, with the coverage of the picture.
  void End(bool ok, TextureCoverage coverage);

  // The main thread's side.
  /// The key of the content (valid once begun).
  Key key() const;
  /// Whether the sizes are known (or the decode ended without them).
  bool begun() const;
  /// Waits until they are.
  void WaitBegun() const;
  /// The sizes (valid once begun).
  BandedSize size() const;
  /// The next band when one is queued (`wait`: waits for one, or for the end); none when there
  /// is none (yet) or none will come.
  std::optional<PictureBand> Next(bool wait);
  /// Whether the worker has ended (every band is queued or taken).
  bool ended() const;
  /// Whether the worker has ended and every band has been taken.
  bool drained() const;
  /// Whether the picture decoded whole (valid once drained).
  bool ok() const;
  /// The coverage (valid once ended; taken once).
  TextureCoverage TakeCoverage();
  /// The reader goes: the worker stops at its next band, and what is queued is let go.
  void Cancel();

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  Key key_{};
  BandedSize size_;
  bool begun_ = false, ended_ = false, ok_ = false, cancelled_ = false;
  std::deque<PictureBand> queue_;
  TextureCoverage coverage_;
};

}  // namespace engine
