// Image::Resized and RowResizer: an area-average resize. Each axis is cut into spans of the
// source that one new pixel covers; a span's pixels count by the part of them inside it. Each
// source row is filtered across once (colours weighted by alpha, fully transparent pixels
// skipped: big sheets are mostly empty) and added, by its weight, to the sums of the new rows
// it falls in (at most two when shrinking); a new row is written once its last source row is
// in. Each sum adds its rows from the top, so a picture resized whole or fed a row at a time
// comes out the same to the bit.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/render/ImageRows.h"

namespace engine {

/// For each of `to` new pixels, the source pixels of `from` it covers (first, count) and their
/// weights (the part of each inside its span, summing to 1), in one array.
struct RowResizer::Spans {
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
  int last(int i) const { return first[static_cast<std::size_t>(i)] + count[static_cast<std::size_t>(i)] - 1; }
};

namespace {

/// Row `src` filtered across into `out` (premultiplied sums, 4 per new pixel).
template <typename Spans>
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

RowResizer::RowResizer(int fromWidth, int fromHeight, int toWidth, int toHeight)
    : RowResizer(fromWidth, fromHeight, toWidth, toHeight, PictureCrop{0, 0, toWidth, toHeight}) {}

RowResizer::RowResizer(int fromWidth, int fromHeight, int toWidth, int toHeight, const PictureCrop& window)
    : RowResizer(fromWidth, fromHeight, toWidth, toHeight, window, nullptr) {}

RowResizer::RowResizer(int fromWidth, int fromHeight, int toWidth, int toHeight, const PictureCrop& window,
                       RowSink sink)
    : sink_(std::move(sink)) {
  if (fromWidth <= 0 || fromHeight <= 0 || toWidth <= 0 || toHeight <= 0) return;
  const int x0 = std::clamp(window.x, 0, toWidth), y0 = std::clamp(window.y, 0, toHeight);
  const int x1 = std::clamp(window.x + window.width, x0, toWidth), y1 = std::clamp(window.y + window.height, y0, toHeight);
  if (x1 <= x0 || y1 <= y0) return;
  window_ = {x0, y0, x1 - x0, y1 - y0};
  if (sink_) row_.resize(static_cast<std::size_t>(window_.width) * 4);
  else out_ = Image(window_.width, window_.height);
  fromHeight_ = fromHeight;
  spans_.emplace_back(fromWidth, toWidth);
  spans_.emplace_back(fromHeight, toHeight);
  filtered_.resize(static_cast<std::size_t>(toWidth) * 4);
}

RowResizer::~RowResizer() = default;
RowResizer::RowResizer(RowResizer&&) noexcept = default;
RowResizer& RowResizer::operator=(RowResizer&&) noexcept = default;

void RowResizer::Add(const uint8_t* row) {
  if (window_.width <= 0 || rowsIn_ >= fromHeight_) return;
  const int r = rowsIn_++;
  const Spans& down = spans_[1];
  // Rows above and below the window's new rows are not needed.
  if (nextOut_ == 0 && open_.empty()) nextOut_ = window_.y;
  if (nextOut_ >= window_.y + window_.height) return;
  if (open_.empty() && down.first[static_cast<std::size_t>(nextOut_)] > r) return;
  FilterRow(row, spans_[0], filtered_);
  // Opens the sums of the new rows starting at this one.
  while (nextOut_ + static_cast<int>(open_.size()) < window_.y + window_.height &&
         down.first[static_cast<std::size_t>(nextOut_ + static_cast<int>(open_.size()))] <= r) {
    std::vector<float> sum;
    if (!spare_.empty()) {
      sum = std::move(spare_.back());
      spare_.pop_back();
    }
    sum.assign(filtered_.size(), 0.0f);
    open_.push_back(std::move(sum));
  }
  for (std::size_t j = 0; j < open_.size(); ++j) {
    const auto y = static_cast<std::size_t>(nextOut_) + j;
    const int k = r - down.first[y];
    if (k < 0 || k >= down.count[y]) continue;
    const float w = down.weight[static_cast<std::size_t>(down.offset[y] + k)];
    std::vector<float>& sum = open_[j];
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += w * filtered_[i];
  }
  while (!open_.empty() && down.last(nextOut_) <= r) {
    Emit(nextOut_++, open_.front());
    spare_.push_back(std::move(open_.front()));
    open_.pop_front();
  }
}

void RowResizer::Emit(int y, const std::vector<float>& sum) {
  if (y < window_.y || y >= window_.y + window_.height) return;
  uint8_t* const first = sink_ ? row_.data()
                               : out_.data() + static_cast<std::size_t>(y - window_.y) * static_cast<std::size_t>(out_.width()) * 4;
  if (sink_) std::fill(row_.begin(), row_.end(), uint8_t{0});
  uint8_t* dst = first;
  auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
  const std::size_t end = static_cast<std::size_t>(window_.x + window_.width) * 4;
  for (std::size_t x = static_cast<std::size_t>(window_.x) * 4; x < end; x += 4, dst += 4) {
    const float a = sum[x + 3];
    if (a <= 0) continue;  // stays transparent black
    dst[0] = channel(sum[x] / a);
    dst[1] = channel(sum[x + 1] / a);
    dst[2] = channel(sum[x + 2] / a);
    dst[3] = channel(a);
  }
  if (sink_) sink_(y - window_.y, first);
}

Image Image::Resized(int width, int height) const {
  if (width <= 0 || height <= 0 || empty()) return {};
  RowResizer resizer(width_, height_, width, height);
  const std::size_t pitch = static_cast<std::size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y) resizer.Add(data() + static_cast<std::size_t>(y) * pitch);
  return resizer.Take();
}

}  // namespace engine
