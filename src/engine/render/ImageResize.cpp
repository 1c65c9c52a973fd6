// Image::Resized: an area-average resize. Each axis is cut into spans of the source that one
// new pixel covers; a span's pixels count by the part of them inside it. Each source row is
// filtered across once (colours weighted by alpha, fully transparent pixels skipped: big
// sheets are mostly empty), and each new row sums the filtered rows it covers; neighbouring
// new rows share at most their boundary row, so the last filtered row is kept.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/render/Image.h"

namespace engine {
namespace {

/// For each of `to` new pixels, the source pixels of `from` it covers (first, count) and their
/// weights (the part of each inside its span, summing to 1), in one array.
struct Spans {
  std::vector<int> first, count, offset;
  std::vector<float> weight;

  Spans(int from, int to) : first(static_cast<std::size_t>(to)), count(first.size()), offset(first.size()) {
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
      const double begin = i * step, end = std::min<double>(from, (i + 1) * step);
      const auto at = static_cast<std::size_t>(i);
      first[at] = static_cast<int>(begin);
      offset[at] = static_cast<int>(weight.size());
      for (int s = first[at]; s < from && s < end; ++s) {
        const double inside = std::min<double>(end, s + 1) - std::max<double>(begin, s);
        if (inside <= 0) break;
        weight.push_back(static_cast<float>(inside / (end - begin)));
        ++count[at];
      }
    }
  }
};

/// Row `src` (width pixels) filtered across into `out` (premultiplied sums, 4 per new pixel).
void FilterRow(const uint8_t* src, const Spans& across, std::vector<float>& out) {
  const std::size_t columns = across.first.size();
  for (std::size_t x = 0; x < columns; ++x) {
    float r = 0, g = 0, b = 0, a = 0;
    const uint8_t* p = src + static_cast<std::size_t>(across.first[x]) * 4;
    const float* w = &across.weight[static_cast<std::size_t>(across.offset[x])];
    for (int k = 0; k < across.count[x]; ++k, p += 4) {
      if (p[3] == 0) continue;
      const float wa = w[k] * p[3];
      r += wa * p[0];
      g += wa * p[1];
      b += wa * p[2];
      a += wa;
    }
    float* o = &out[x * 4];
    o[0] = r;
    o[1] = g;
    o[2] = b;
    o[3] = a;
  }
}

}  // namespace

Image Image::Resized(int width, int height) const {
  if (width <= 0 || height <= 0 || empty()) return {};
  Image out(width, height);
  const Spans across(width_, width), down(height_, height);
  const std::size_t n = static_cast<std::size_t>(width) * 4;
  std::vector<float> sum(n), filtered(n), spare(n);
  int filteredRow = -1;
  const std::size_t pitch = static_cast<std::size_t>(width_) * 4;
  for (int y = 0; y < height; ++y) {
    const auto at = static_cast<std::size_t>(y);
    std::fill(sum.begin(), sum.end(), 0.0f);
    for (int k = 0; k < down.count[at]; ++k) {
      const int row = down.first[at] + k;
      if (row != filteredRow) {
        FilterRow(data() + static_cast<std::size_t>(row) * pitch, across, spare);
        std::swap(spare, filtered);
        filteredRow = row;
      }
      const float w = down.weight[static_cast<std::size_t>(down.offset[at] + k)];
      for (std::size_t i = 0; i < n; ++i) sum[i] += w * filtered[i];
    }
    uint8_t* dst = out.data() + at * static_cast<std::size_t>(width) * 4;
    auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
    for (std::size_t x = 0; x < n; x += 4, dst += 4) {
      const float a = sum[x + 3];
      if (a <= 0) continue;  // stays transparent black
      dst[0] = channel(sum[x] / a);
      dst[1] = channel(sum[x + 1] / a);
      dst[2] = channel(sum[x + 2] / a);
      dst[3] = channel(a);
    }
  }
  return out;
}

}  // namespace engine
