/*
 * Scans RGBA pixels row by row into a summary of their alpha, so that drawing can skip empty areas
 * and treat others as solid or as one flat colour. ScanRow fills that summary: an opaque flag for
 * the picture, two grids of square cells (visible, solid) when both sides reach kMinSide, and runs
 * of equal translucent pixels. The queries read it without touching pixels, so their answers hold
 * for the whole picture only once each row has been scanned.
 */
#include "engine/render/TextureCoverage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/Image.h"

namespace engine {

TextureCoverage::TextureCoverage(const Image& image) : TextureCoverage(image.width(), image.height()) {
  // Rows are taken as tightly packed, four bytes a pixel with no padding. An empty image leaves
  // the loop nothing to do.
  const std::size_t pitch = static_cast<std::size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y) ScanRow(y, image.data() + static_cast<std::size_t>(y) * pitch);
}

TextureCoverage::TextureCoverage(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  opaque_ = true;  // until a row says otherwise
  if (width_ >= kMinSide && height_ >= kMinSide) {
    // Rounded up, so a partial cell at the right or bottom edge still counts: were kCell 16, a
    // width of 100 would give 7 columns, the last covering 4 pixels.
    cols_ = (width_ + kCell - 1) / kCell;
    rows_ = (height_ + kCell - 1) / kCell;
    visible_.assign(static_cast<std::size_t>(cols_ * rows_), 0);
    solid_.assign(static_cast<std::size_t>(cols_ * rows_), 1);  // until a pixel says otherwise
  }
}

void TextureCoverage::ScanRow(int y, const uint8_t* row) {
  if (y < 0 || y >= height_) return;
  // A visible pixel on a cell's edge also marks the cells beside it: smooth scaling spreads it
  // half a pixel over the edge.
  auto markAround = [&](int x) {
    // Going one pixel out each way and then dividing reaches a neighbouring cell only from an edge
    // pixel; the clamps keep the picture's border inside the grid.
    for (int ny = std::max(0, y - 1) / kCell; ny <= std::min(height_ - 1, y + 1) / kCell; ++ny)
      for (int nx = std::max(0, x - 1) / kCell; nx <= std::min(width_ - 1, x + 1) / kCell; ++nx)
        visible_[static_cast<std::size_t>(ny * cols_ + nx)] = 1;
  };
  const bool yEdge = y % kCell == 0 || y % kCell == kCell - 1;
  // A wholly opaque row (every row of most backdrops) marks its whole band of cells, and the
  // bands beside it from a cell's edge: one plain pass over the row tells.
  uint32_t all = ~0u;
  for (int x = 0; x < width_; ++x) {
    uint32_t pixel;
    std::memcpy(&pixel, row + static_cast<std::size_t>(x) * 4, 4);
    all &= pixel;
  }
  // The AND keeps a bit only where every pixel has it, so the alpha byte stays 255 only if all
  // alphas are 255. Reading it by its place in memory works in either byte order.
  if (reinterpret_cast<const uint8_t*>(&all)[3] == 255) {
    // Nothing else changes for such a row: the opaque flag and the solid cells stand, and flat
    // runs are for translucent pixels only.
    if (!hasGrid()) return;
    const int first = yEdge ? std::max(0, y - 1) / kCell : y / kCell;
    const int last = yEdge ? std::min(height_ - 1, y + 1) / kCell : y / kCell;
    std::fill(visible_.begin() + static_cast<std::ptrdiff_t>(first * cols_),
              visible_.begin() + static_cast<std::ptrdiff_t>((last + 1) * cols_), uint8_t{1});
    return;
  }
  NoteFlatRuns(y, row);
  uint8_t* cells = hasGrid() ? &visible_[static_cast<std::size_t>((y / kCell) * cols_)] : nullptr;
  uint8_t* solid = hasGrid() ? &solid_[static_cast<std::size_t>((y / kCell) * cols_)] : nullptr;
  bool opaque = opaque_;
  for (int x = 0; x < width_; ++x) {
    const uint8_t a = row[x * 4 + 3];
    // Comes before the skip of invisible pixels, since a fully transparent one also stops its cell
    // and the picture from being solid.
    if (a != 255) {
      opaque = false;
      if (solid) solid[x / kCell] = 0;
    }
    if (!cells || a == 0) continue;
    if (yEdge || x % kCell == 0 || x % kCell == kCell - 1) markAround(x);
    else cells[x / kCell] = 1;
  }
  opaque_ = opaque;
}

void TextureCoverage::NoteFlatRuns(int y, const uint8_t* row) {
  // The table of rows stays empty until a first run qualifies, so pictures without flat
  // translucency pay nothing for it; a row scanned again starts afresh.
  if (!flatRows_.empty()) flatRows_[static_cast<std::size_t>(y)].clear();
  std::vector<FlatRun>* runs = nullptr;
  int x = 0;
  while (x < width_) {
    uint32_t pixel;
    std::memcpy(&pixel, row + static_cast<std::size_t>(x) * 4, 4);
    int end = x + 1;
    for (uint32_t next; end < width_; ++end) {
      std::memcpy(&next, row + static_cast<std::size_t>(end) * 4, 4);
      if (next != pixel) break;
    }
    const uint8_t a = row[static_cast<std::size_t>(x) * 4 + 3];
    // Only alphas 1 to 254 count. Runs are maximal, so two that touch always differ in colour.
    if (end - x >= kMinFlatRun && a != 0 && a != 255) {
      if (!runs) {
        if (flatRows_.empty()) flatRows_.resize(static_cast<std::size_t>(height_));
        runs = &flatRows_[static_cast<std::size_t>(y)];
      }
      runs->push_back({x, end, pixel});
    }
    x = end;
  }
}

bool TextureCoverage::Flat(const SDL_Rect& texels, SDL_Color& colour) const {
  if (flatRows_.empty() || texels.w <= 0 || texels.h <= 0 || texels.x < 0 || texels.y < 0 ||
      texels.x + texels.w > width_ || texels.y + texels.h > height_)
    return false;
  uint32_t rgba = 0;
  for (int y = texels.y; y < texels.y + texels.h; ++y) {
    const std::vector<FlatRun>& runs = flatRows_[static_cast<std::size_t>(y)];
    // Runs go left to right: the first ending past the rectangle's left edge must hold it.
    auto run = std::find_if(runs.begin(), runs.end(), [&](const FlatRun& r) { return r.x1 > texels.x; });
    // One run must span the rectangle's full width, as a neighbouring run would be another colour.
    // A row with no such run fails the whole query.
    if (run == runs.end() || run->x0 > texels.x || run->x1 < texels.x + texels.w) return false;
    if (y == texels.y) rgba = run->rgba;
    else if (run->rgba != rgba) return false;
  }
  // The bytes are copied in memory order, red first, as SDL_Color lays them out; `colour` is left
  // untouched on failure.
  std::memcpy(&colour, &rgba, 4);
  return true;
}

void TextureCoverage::VisibleParts(const SDL_FRect& source, std::vector<SDL_FRect>& out) const {
  out.clear();
  if (source.w <= 0 || source.h <= 0) return;
  // Without a grid nothing is known to be empty, so the whole source counts as visible.
  if (!hasGrid()) {
    out.push_back(source);
    return;
  }
  Parts(source, out, [this](int c, int r) { return Visible(c, r); });
}

void TextureCoverage::SolidParts(const SDL_FRect& source, std::vector<SDL_FRect>& out) const {
  out.clear();
  if (source.w <= 0 || source.h <= 0) return;
  // Here the safe answer is the reverse: with no grid, a picture that is not opaque reports no
  // solid part at all.
  if (opaque_ || !hasGrid()) {
    if (opaque_ && width_ > 0) out.push_back(source);
    return;
  }
  Parts(source, out, [this](int c, int r) { return Solid(c, r); });
}

template <typename CellIn>
void TextureCoverage::Parts(const SDL_FRect& source, std::vector<SDL_FRect>& out, CellIn in) const {
  const float sx1 = source.x + source.w, sy1 = source.y + source.h;
  const int c0 = std::clamp(static_cast<int>(std::floor(source.x / kCell)), 0, cols_ - 1);
  // Ceil less one leaves out a cell the source merely touches: with cells of 16, a right edge at
  // 32 ends in column 1, at 33 in column 2.
  const int c1 = std::clamp(static_cast<int>(std::ceil(sx1 / kCell)) - 1, 0, cols_ - 1);
  const int r0 = std::clamp(static_cast<int>(std::floor(source.y / kCell)), 0, rows_ - 1);
  const int r1 = std::clamp(static_cast<int>(std::ceil(sy1 / kCell)) - 1, 0, rows_ - 1);
  // Rectangles reaching the bottom of the row of cells before, which an equal run of the
  // next row extends; the others are done.
  // (Scratch kept between calls: drawing asks every frame.)
  thread_local std::vector<SDL_FRect> open, next;
  open.clear();
  for (int r = r0; r <= r1; ++r) {
    const float y0 = std::max(source.y, static_cast<float>(r * kCell));
    const float y1 = std::min(sy1, static_cast<float>((r + 1) * kCell));
    next.clear();
    for (int c = c0; c <= c1; ++c) {
      if (!in(c, r)) continue;
      int end = c;
      while (end < c1 && in(end + 1, r)) ++end;
      const float x0 = std::max(source.x, static_cast<float>(c * kCell));
      const float x1 = std::min(sx1, static_cast<float>((end + 1) * kCell));
      // Exact float comparison works because equal runs compute their edges from the same cells
      // and source.
      auto above = std::find_if(open.begin(), open.end(), [&](const SDL_FRect& a) { return a.x == x0 && a.w == x1 - x0; });
      if (above != open.end()) {
        next.push_back({x0, above->y, x1 - x0, y1 - above->y});
        open.erase(above);
      } else {
        next.push_back({x0, y0, x1 - x0, y1 - y0});
      }
      c = end;
    }
    // What is left in `open` was not extended by this row, so it is finished. A row without runs
    // flushes everything, and a gap therefore splits rectangles.
    out.insert(out.end(), open.begin(), open.end());
    open.swap(next);
  }
  out.insert(out.end(), open.begin(), open.end());
}

}  // namespace engine
