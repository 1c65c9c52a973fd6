/*
 * Turns encoded picture bytes into a run of RGBA bands handed to a callback, and keeps a count,
 * shared by all bands, of the bytes they hold. Decoded rows arrive one at a time, are scanned for
 * coverage if kept, and reach the band being filled either directly or through a RowResizer. A
 * full band is moved out before the next is allocated. The band height depends on the output
 * width, so it is settled in the size callback, before the first row.
 */
#include "engine/render/PictureBands.h"

#include <algorithm>
#include <cstring>

#include "engine/render/ImagePages.h"
#include "engine/render/ImageRows.h"

namespace engine {

std::atomic<std::size_t> PictureBand::live_{0};
std::atomic<std::size_t> PictureBand::peak_{0};

PictureBand::PictureBand(int width, int firstRow, int rows)
    : width_(std::max(0, width)), firstRow_(firstRow), rows_(std::max(0, rows)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(rows_) * 4) {
  Count(static_cast<std::ptrdiff_t>(pixels_.size()));
}

PictureBand::~PictureBand() { Count(-static_cast<std::ptrdiff_t>(pixels_.size())); }

// The bytes only change owner, so the count stays as it is; the source is emptied so that its
// destructor subtracts nothing.
PictureBand::PictureBand(PictureBand&& other) noexcept
    : width_(other.width_), firstRow_(other.firstRow_), rows_(other.rows_), pixels_(std::move(other.pixels_)) {
  other.pixels_.clear();
  other.rows_ = 0;
}

PictureBand& PictureBand::operator=(PictureBand&& other) noexcept {
  if (this == &other) return *this;
  // Only the bytes this band gives up leave the count; those taken over were counted when their
  // band was built.
  Count(-static_cast<std::ptrdiff_t>(pixels_.size()));
  width_ = other.width_;
  firstRow_ = other.firstRow_;
  rows_ = other.rows_;
  pixels_ = std::move(other.pixels_);
  other.pixels_.clear();
  other.rows_ = 0;
  return *this;
}

void PictureBand::Count(std::ptrdiff_t bytes) {
  if (bytes == 0) return;
  // A negative count wraps when cast to size_t, and the unsigned addition then works as a
  // subtraction.
  const std::size_t now = live_.fetch_add(static_cast<std::size_t>(bytes)) + static_cast<std::size_t>(bytes);
  std::size_t peak = peak_.load();
  // A failed exchange reloads peak, so the loop ends once another thread has stored a value at
  // least as high.
  while (now > peak && !peak_.compare_exchange_weak(peak, now)) {
  }
}

int BandRows(int width) {
  return std::max<int>(1, static_cast<int>(kUploadSpendBytes / (static_cast<std::size_t>(std::max(1, width)) * 4)));
}

bool DecodeInBands(std::span<const uint8_t> bytes, std::string_view name, float scale,
                   const std::optional<PictureCrop>& crop, const std::function<void(const BandedSize&)>& begin,
                   const std::function<bool(PictureBand&&)>& band, TextureCoverage& coverage) {
  if (bytes.empty()) return false;
  // Rows of the kept picture gather in a band that goes on once full (the last one once the
  // rows end); a picture too small to lose a pixel is kept as it is.
  std::optional<RowResizer> resizer;
  PictureCrop kept;  // of the whole picture
  BandedSize size;
  PictureBand filling;
  int bandRows = 1;
  bool stopped = false;
  auto put = [&](int y, const uint8_t* row) {  // row y of the kept picture
    if (stopped) return;
    // Zero rows means no band is being filled, which is also how a move leaves it. The last band
    // is cut to the rows left: 250 rows in bands of 100 give 100, 100 and 50, so the last one
    // fills up and is sent like the others.
    if (filling.rows() == 0) filling = PictureBand(size.pixelWidth, y, std::min(bandRows, size.pixelHeight - y));
    std::memcpy(filling.row(y - filling.firstRow()), row, static_cast<std::size_t>(size.pixelWidth) * 4);
    if (y + 1 < filling.firstRow() + filling.rows()) return;
    PictureBand full = std::move(filling);  // the next row starts a new band
    stopped = !band(std::move(full));
  };
  const bool decoded = Image::DecodeRows(
      bytes, name,
      [&](int width, int height) {
        kept = {0, 0, width, height};
        if (crop) {
          kept.x = std::clamp(crop->x, 0, width - 1);
          kept.y = std::clamp(crop->y, 0, height - 1);
          kept.width = std::clamp(crop->width, 1, width - kept.x);
          kept.height = std::clamp(crop->height, 1, height - kept.y);
        }
        coverage = TextureCoverage(kept.width, kept.height);
        size.width = kept.width;
        size.height = kept.height;
        const int w = ScaledSize(width, std::min(scale, 1.0f)), h = ScaledSize(height, std::min(scale, 1.0f));
        if (w < width || h < height) {
          const PictureCrop window = ScaledCrop(kept, width, height, w, h);
          resizer.emplace(width, height, w, h, window, put);
          size.pixelWidth = std::clamp(window.width, 0, w - std::clamp(window.x, 0, w));
          size.pixelHeight = std::clamp(window.height, 0, h - std::clamp(window.y, 0, h));
        } else {
          size.pixelWidth = kept.width;
          size.pixelHeight = kept.height;
        }
        bandRows = BandRows(size.pixelWidth);
        begin(size);
      },
      [&](int y, const uint8_t* row) {
        if (stopped) return;
        if (y >= kept.y && y < kept.y + kept.height) {
          const uint8_t* from = row + static_cast<std::size_t>(kept.x) * 4;
          // Coverage is scanned before any scaling, so its coordinates are those of the kept
          // rectangle at full size.
          coverage.ScanRow(y - kept.y, from);
          if (!resizer) put(y - kept.y, from);
        }
        // The resizer needs the rows and columns outside the crop too, because its averages lie on
        // the whole picture's grid; the window it was given does the cropping.
        if (resizer) resizer->Add(row);
      });
  return decoded && !stopped;
}

}  // namespace engine
