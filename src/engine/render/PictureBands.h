// PictureBands: a picture decoded a band of rows at a time, so that what goes up to a texture is
// never whole in memory beside it. DecodeInBands decodes PNG or JPEG bytes, scaled down and
// cropped as the texture cache loads them, and hands on each band of about kUploadSpendBytes as
// soon as its rows are in (a scaled picture's rows as the resize finishes them); the coverage
// of the whole picture is scanned on the way. A PictureBand counts the bytes every band alive
// holds, so a test can see what an upload path keeps at most. Plain values; any thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PictureCrop.h"
#include "engine/render/TextureCoverage.h"

namespace engine {

/// Rows [firstRow, firstRow + rows) of a picture `width` pixels wide, RGBA, rows from the top.
class PictureBand {
 public:
  PictureBand() = default;
  PictureBand(int width, int firstRow, int rows);
  ~PictureBand();
  PictureBand(PictureBand&& other) noexcept;
  PictureBand& operator=(PictureBand&& other) noexcept;
  PictureBand(const PictureBand&) = delete;
  PictureBand& operator=(const PictureBand&) = delete;

  int width() const { return width_; }
  int firstRow() const { return firstRow_; }
  int rows() const { return rows_; }
  std::size_t bytes() const { return pixels_.size(); }
  uint8_t* row(int i) { return pixels_.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(width_) * 4; }
  const uint8_t* data() const { return pixels_.data(); }

  /// Bytes held by every band alive now, and the most since ResetPeak (all threads).
  static std::size_t LiveBytes() { return live_.load(); }
  static std::size_t PeakBytes() { return peak_.load(); }
  static void ResetPeak() { peak_.store(live_.load()); }

 private:
  void Count(std::ptrdiff_t bytes);
  int width_ = 0, firstRow_ = 0, rows_ = 0;
  std::vector<uint8_t> pixels_;
  static std::atomic<std::size_t> live_, peak_;
};

/// The sizes a decode gives: its own pixels, and the picture it stands for (the crop's size, or
/// the whole picture's when it is scaled down).
struct BandedSize {
  int pixelWidth = 0, pixelHeight = 0;
  int width = 0, height = 0;
};

/// Rows a band of a picture `width` pixels wide holds (about kUploadSpendBytes, at least one).
int BandRows(int width);

/// Decodes `bytes` (named `name` in a failure's log line) scaled by `scale` (at most 1), keeping
/// only `crop` when there is one (clamped to the picture): `begin` once with the sizes, then
/// `band` for each band from the top, every row once. `band` returning false stops the decode
/// (its reader has gone). The coverage of what is kept lands in `coverage`. False when the bytes
/// are no picture (possibly after some bands) or the decode was stopped.
bool DecodeInBands(std::span<const uint8_t> bytes, std::string_view name, float scale,
                   const std::optional<PictureCrop>& crop, const std::function<void(const BandedSize&)>& begin,
                   const std::function<bool(PictureBand&&)>& band, TextureCoverage& coverage);

}  // namespace engine
