// Image::Resized: an area-average resize. Each axis is cut into spans of the source that one
// new pixel covers; a span's pixels count by the part of them inside it. Each new row sums the
// source rows it covers, each filtered across as it is read, so only one row of sums is held
// besides the result.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/Image.h"

namespace engine {
namespace {

struct Tap {
  int source;
  float weight;
};

/// For each of `to` new pixels, the source pixels of `from` it covers and their weights (the
/// part of each inside its span), summing to 1.
std::vector<std::vector<Tap>> Spans(int from, int to) {
  std::vector<std::vector<Tap>> spans(static_cast<std::size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double begin = i * step, end = std::min<double>(from, (i + 1) * step);
    const double length = end - begin;
    for (int s = static_cast<int>(begin); s < from && s < end; ++s) {
      const double inside = std::min<double>(end, s + 1) - std::max<double>(begin, s);
      if (inside > 0) spans[static_cast<std::size_t>(i)].push_back({s, static_cast<float>(inside / length)});
    }
  }
  return spans;
}

}  // namespace

Image Image::Resized(int width, int height) const {
  if (width <= 0 || height <= 0 || empty()) return {};
  Image out(width, height);
  const auto across = Spans(width_, width);
  const auto down = Spans(height_, height);
  std::vector<float> sum(static_cast<std::size_t>(width) * 4);  // the new row's weighted sums
  for (int y = 0; y < height; ++y) {
    std::fill(sum.begin(), sum.end(), 0.0f);
    for (const Tap& v : down[static_cast<std::size_t>(y)]) {
      const uint8_t* src = data() + static_cast<std::size_t>(v.source) * static_cast<std::size_t>(width_) * 4;
      for (int x = 0; x < width; ++x) {
        float r = 0, g = 0, b = 0, a = 0;
        for (const Tap& h : across[static_cast<std::size_t>(x)]) {
          const uint8_t* p = src + static_cast<std::size_t>(h.source) * 4;
          const float wa = h.weight * p[3];  // colours count by their alpha
          r += wa * p[0];
          g += wa * p[1];
          b += wa * p[2];
          a += wa;
        }
        float* s = &sum[static_cast<std::size_t>(x) * 4];
        s[0] += v.weight * r;
        s[1] += v.weight * g;
        s[2] += v.weight * b;
        s[3] += v.weight * a;
      }
    }
    uint8_t* dst = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    for (int x = 0; x < width; ++x) {
      const float* s = &sum[static_cast<std::size_t>(x) * 4];
      auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
      dst[3] = channel(s[3]);
      if (s[3] > 0) {
        dst[0] = channel(s[0] / s[3]);
        dst[1] = channel(s[1] / s[3]);
        dst[2] = channel(s[2] / s[3]);
      }
      dst += 4;
    }
  }
  return out;
}

}  // namespace engine
