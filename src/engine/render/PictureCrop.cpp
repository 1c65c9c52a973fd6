/*
 * Writes a crop into the use part of a texture name and reads it back, and relates a crop to the
 * pixel grid of the resized picture. ScaledSize sets the length of a resized side; ScaledCrop
 * rounds a rectangle outward to new pixels, while AlignCrop rounds it outward in the original
 * pixels, by whole grid cells.
 */
#include "engine/render/PictureCrop.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "engine/render/FolderScales.h"

namespace engine {
namespace {
constexpr std::string_view kView = "view:";
}  // namespace

std::string CropUse(const PictureCrop& crop) {
  return std::string(kView) + std::to_string(crop.x) + "," + std::to_string(crop.y) + "," + std::to_string(crop.width) +
         "," + std::to_string(crop.height);
}

std::optional<PictureCrop> CropOf(std::string_view name) {
  std::string_view use = SplitUse(name).use;
  if (!use.starts_with(kView)) return std::nullopt;
  use.remove_prefix(kView.size());
  int values[4];
  for (int i = 0; i < 4; ++i) {
    const char* end = use.data() + use.size();
    auto [next, error] = std::from_chars(use.data(), end, values[i]);
    // The first three numbers must each be followed by a comma and the fourth must end the text,
    // so both "1,2,3" and "1,2,3,4x" give no crop.
    if (error != std::errc{} || (i < 3 && (next == end || *next != ',')) || (i == 3 && next != end)) return std::nullopt;
    use.remove_prefix(static_cast<std::size_t>(next - use.data()) + (i < 3 ? 1 : 0));
  }
  const PictureCrop crop{values[0], values[1], values[2], values[3]};
  if (crop.x < 0 || crop.y < 0 || crop.width <= 0 || crop.height <= 0) return std::nullopt;
  return crop;
}

int ScaledSize(int size, float scale) {
  if (scale >= 1) return size;
  // Rounds to the nearest pixel but not down to nothing: 100 at 0.004 gives 0.4, rounds to 0 and
  // becomes 1. The outer min keeps a size of 0 at 0.
  return std::min(size, std::max(1, static_cast<int>(std::lround(size * scale))));
}

PictureCrop ScaledCrop(const PictureCrop& crop, int fromWidth, int fromHeight, int toWidth, int toHeight) {
  auto first = [](int at, int from, int to) { return static_cast<int>((static_cast<long long>(at) * to) / from); };
  auto past = [](int at, int from, int to) {
    return static_cast<int>((static_cast<long long>(at) * to + from - 1) / from);
  };
  // The start rounds down and the end rounds up. With 10 pixels resized to 5, a crop from 3 to 7
  // starts at 15 / 10 = 1 and ends at (35 + 9) / 10 = 4, so it covers 3 new pixels.
  const int x0 = std::clamp(first(crop.x, fromWidth, toWidth), 0, toWidth);
  const int y0 = std::clamp(first(crop.y, fromHeight, toHeight), 0, toHeight);
  const int x1 = std::clamp(past(crop.x + crop.width, fromWidth, toWidth), x0, toWidth);
  const int y1 = std::clamp(past(crop.y + crop.height, fromHeight, toHeight), y0, toHeight);
  return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<PictureCrop> AlignCrop(const PictureCrop& crop, int width, int height, float scale, int maxCell) {
  if (width <= 0 || height <= 0) return std::nullopt;
  // A cell of the grid: the fewest whole pixels that resize to whole new pixels.
  const int cellX = width / std::gcd(width, ScaledSize(width, scale));
  const int cellY = height / std::gcd(height, ScaledSize(height, scale));
  // A width of 1920 at 0.75 becomes 1440, the common divisor is 480 and a cell is 4 pixels. A
  // width of 1921 becomes 1441, which shares no divisor with it, so the cell is the full 1921 and
  // the crop is refused.
  if (cellX > maxCell || cellY > maxCell) return std::nullopt;
  auto down = [](int v, int cell) { return v / cell * cell; };
  auto up = [](int v, int cell) { return (v + cell - 1) / cell * cell; };
  const int x0 = down(std::clamp(crop.x, 0, width), cellX), y0 = down(std::clamp(crop.y, 0, height), cellY);
  const int x1 = std::min(width, up(std::clamp(crop.x + crop.width, 0, width), cellX));
  const int y1 = std::min(height, up(std::clamp(crop.y + crop.height, 0, height), cellY));
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  if (x0 == 0 && y0 == 0 && x1 == width && y1 == height) return std::nullopt;
  return PictureCrop{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
