// ImageRows: pictures taken in a row at a time, from the top, so a big picture loaded smaller
// never has to exist whole. Image::DecodeRows hands a decoded file's rows to a callback (a PNG
// straight from its decoder, one row buffer); RowResizer builds Image::Resized's area average
// of them as they come, holding only the new picture and a few rows of sums (or, given a row
// sink, only the sums: each new row goes to the sink as soon as it is finished). Plain values;
// any thread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PictureCrop.h"

namespace engine {

class RowResizer {
 public:
  /// Resizes a `fromWidth` x `fromHeight` picture to `toWidth` x `toHeight` (no picture when
  /// a side is not positive).
  RowResizer(int fromWidth, int fromHeight, int toWidth, int toHeight);
  /// The same, keeping only the new pixels of `window` (a rectangle of the new picture, clamped
  /// to it): each exactly as the whole resize gives it.
  RowResizer(int fromWidth, int fromHeight, int toWidth, int toHeight, const PictureCrop& window);
  /// A new row of the window: its index from the window's top, and its RGBA pixels (good during
  /// the call only).
  using RowSink = std::function<void(int, const uint8_t*)>;
  /// The same, handing each new row of `window` to `sink` once finished, in order from the top;
  /// Take is then empty.
  RowResizer(int fromWidth, int fromHeight, int toWidth, int toHeight, const PictureCrop& window, RowSink sink);
  ~RowResizer();
  RowResizer(RowResizer&&) noexcept;
  RowResizer& operator=(RowResizer&&) noexcept;

  /// The next source row, RGBA (fromWidth pixels); rows past the last are ignored.
  void Add(const uint8_t* row);
  /// The new picture: every row once each source row has come (rows not reached stay
  /// transparent).
  Image Take() { return std::move(out_); }

 private:
  struct Spans;
  /// Writes the finished sums of new row `y`.
  void Emit(int y, const std::vector<float>& sum);

  Image out_;
  RowSink sink_;
  std::vector<uint8_t> row_;  // the row being finished for the sink
  PictureCrop window_;  // of the new picture; out_ holds it
  int fromHeight_ = 0;
  int rowsIn_ = 0, nextOut_ = 0;
  std::vector<Spans> spans_;  // across, down
  std::vector<float> filtered_;
  std::deque<std::vector<float>> open_;  // sums of new rows nextOut_ on, still taking rows
  std::vector<std::vector<float>> spare_;
};

}  // namespace engine
