/*
 * Divides an area into square tiles, records which are wholly covered and merges tiles of equal
 * kind into larger rectangles. Reset sets the area and clears the marks that the other methods
 * work from. Cover rounds a rectangle inward to whole tiles, while TilesOf rounds outward to every
 * tile touched; its inclusive range has the form Runs expects.
 */
#include "engine/render/CoverGrid.h"

#include <algorithm>

namespace engine {

void CoverGrid::Reset(const SDL_Rect& area) {
  area_ = area;
  // Rounded up, so an area one pixel wider than two tiles gets three columns, the last one
  // partial.
  cols_ = area.w > 0 ? (area.w + kTile - 1) / kTile : 0;
  rows_ = area.h > 0 ? (area.h + kTile - 1) / kTile : 0;
  covered_.assign(static_cast<std::size_t>(cols_ * rows_), 0);
  coveredCount_ = 0;
}

// Gives a half-open range of the tiles wholly inside: in a wide enough area, a rectangle from half
// a tile to three tiles yields columns 1 and 2. False when no whole tile fits.
bool CoverGrid::Inside(const SDL_Rect& rect, int& c0, int& r0, int& c1, int& r1) const {
  if (rect.w <= 0 || rect.h <= 0 || cols_ == 0) return false;
  const int x0 = rect.x - area_.x, y0 = rect.y - area_.y;
  const int x1 = x0 + rect.w, y1 = y0 + rect.h;
  if (x1 <= 0 || y1 <= 0) return false;
  // The last column and row end with the area, so they count as inside when the rectangle
  // reaches the area's edge.
  c0 = x0 <= 0 ? 0 : (x0 + kTile - 1) / kTile;
  r0 = y0 <= 0 ? 0 : (y0 + kTile - 1) / kTile;
  c1 = x1 >= area_.w ? cols_ : std::min(cols_, x1 / kTile);
  r1 = y1 >= area_.h ? rows_ : std::min(rows_, y1 / kTile);
  return c0 < c1 && r0 < r1;
}

void CoverGrid::Cover(const SDL_Rect& rect) {
  int c0, r0, c1, r1;
  if (!Inside(rect, c0, r0, c1, r1)) return;
  for (int r = r0; r < r1; ++r)
    for (int c = c0; c < c1; ++c) {
      uint8_t& cell = covered_[Index(c, r)];
      // Counts only a change from 0 to 1, so overlapping rectangles do not count a tile twice.
      coveredCount_ += cell == 0;
      cell = 1;
    }
}

bool CoverGrid::TilesOf(const SDL_Rect& rect, int& c0, int& r0, int& c1, int& r1) const {
  SDL_Rect in;
  if (cols_ == 0 || !SDL_IntersectRect(&rect, &area_, &in)) return false;
  c0 = (in.x - area_.x) / kTile;
  r0 = (in.y - area_.y) / kTile;
  // The last pixel, not the end, picks the tile; a rectangle ending exactly on a tile border
  // leaves out the next one.
  c1 = (in.x + in.w - 1 - area_.x) / kTile;
  r1 = (in.y + in.h - 1 - area_.y) / kTile;
  return true;
}

SDL_Rect CoverGrid::Tile(int col, int row) const {
  const int x = area_.x + col * kTile, y = area_.y + row * kTile;
  return {x, y, std::min(kTile, area_.x + area_.w - x), std::min(kTile, area_.y + area_.h - y)};
}

// Appends to `out`. `kinds` is row by row, relative to (c0, r0), and 0 means no piece. Rows 1 1 0
// and 1 1 2 give one piece of kind 1, two tiles by two, and a single tile of kind 2.
void CoverGrid::Runs(int c0, int r0, int c1, int r1, const uint8_t* kinds, const SDL_Rect& within,
                     std::vector<Piece>& out) {
  const int width = c1 - c0 + 1;
  const std::size_t first = out.size();
  open_.clear();
  for (int r = r0; r <= r1; ++r) {
    const uint8_t* row = kinds + static_cast<std::ptrdiff_t>((r - r0) * width);
    next_.clear();
    for (int c = 0; c < width; ++c) {
      const int kind = row[c];
      if (kind == 0) continue;
      int end = c;
      while (end + 1 < width && row[end + 1] == kind) ++end;
      const SDL_Rect a = Tile(c0 + c, r), b = Tile(c0 + end, r);
      const SDL_Rect run{a.x, a.y, b.x + b.w - a.x, a.h};
      // Only a run of the same kind, x and width can extend a piece, which keeps it a rectangle.
      // Every open piece ends at the row above, so no gap can be bridged.
      auto above = std::find_if(open_.begin(), open_.end(), [&](const Piece& p) {
        return p.kind == kind && p.rect.x == run.x && p.rect.w == run.w;
      });
      if (above != open_.end()) {
        next_.push_back({{run.x, above->rect.y, run.w, run.y + run.h - above->rect.y}, kind});
        // Taken out of open_ because the grown copy replaces it; otherwise the insert after this
        // row would emit the shorter piece too.
        open_.erase(above);
      } else {
        next_.push_back({run, kind});
      }
      c = end;
    }
    out.insert(out.end(), open_.begin(), open_.end());
    open_.swap(next_);
  }
  out.insert(out.end(), open_.begin(), open_.end());
  // Clipped to what the caller draws at all; pieces outside it go.
  std::size_t kept = first;
  // Compacts in place: kept never passes i, so no unread piece is overwritten, and entries before
  // `first` stay untouched.
  for (std::size_t i = first; i < out.size(); ++i) {
    SDL_Rect clipped;
    if (SDL_IntersectRect(&out[i].rect, &within, &clipped)) out[kept++] = {clipped, out[i].kind};
  }
  out.resize(kept);
}

}  // namespace engine
