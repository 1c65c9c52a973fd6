// CoverGrid: which parts of a camera's viewport are already painted over, on a grid of square
// tiles, for the draw list's occlusion pass. Walking the sorted items from the last drawn to
// the first, each item's opaque rectangles mark the tiles wholly inside them (Cover); what an
// earlier item would draw on a marked tile is painted over before the frame ends and need not
// be drawn. Working on whole tiles keeps the bookkeeping to a few thousand bytes a frame and
// the cut pieces few; a tile only partly under an opaque rectangle is drawn as before.
// `Runs` turns a rectangle's tiles, each given a kind (0: leave out), into as few rectangles
// of one kind as the grid allows, for the pieces to draw. Main thread only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class CoverGrid {
 public:
  static constexpr int kTile = 16;

  struct Piece {
    SDL_Rect rect;
    int kind;
  };

  /// Starts over with nothing covered in `area` (screen pixels).
  void Reset(const SDL_Rect& area);
  const SDL_Rect& area() const { return area_; }
  int cols() const { return cols_; }
  int rows() const { return rows_; }

  /// Marks the tiles wholly inside `rect` (screen pixels) as covered.
  void Cover(const SDL_Rect& rect);
  bool Covered(int col, int row) const { return covered_[Index(col, row)] != 0; }
  /// Every tile is covered.
  bool AllCovered() const { return coveredCount_ == cols_ * rows_; }
  bool AnyCovered() const { return coveredCount_ > 0; }
  /// The tiles wholly inside `rect`: columns [c0, c1) and rows [r0, r1) (tiles at the area's
  /// edge end with it); false when there are none.
  bool Inside(const SDL_Rect& rect, int& c0, int& r0, int& c1, int& r1) const;

  /// The tiles touching `rect` (clamped to the area): first and last column and row; false
  /// when none do.
  bool TilesOf(const SDL_Rect& rect, int& c0, int& r0, int& c1, int& r1) const;
  /// The pixels of tile (col, row) (edge tiles end with the area).
  SDL_Rect Tile(int col, int row) const;

  /// The tiles c0..c1 x r0..r1 with kinds `kinds` (row by row, 0: none) as rectangles of one
  /// kind, each clipped to `within`, appended to `out`: runs along each row of tiles, equal
  /// runs of the rows below merged in.
  void Runs(int c0, int r0, int c1, int r1, const uint8_t* kinds, const SDL_Rect& within,
            std::vector<Piece>& out);

 private:
  std::size_t Index(int col, int row) const { return static_cast<std::size_t>(row * cols_ + col); }

  SDL_Rect area_{};
  int cols_ = 0, rows_ = 0;
  int coveredCount_ = 0;
  std::vector<uint8_t> covered_;
  std::vector<Piece> open_, next_;  // scratch for Runs
};

}  // namespace engine
