// TextureCoverage: where a picture has pixels, on a coarse grid of square cells, worked out
// once when its texture is made. Drawing uses it to skip what could not show: the fully
// transparent cells of a big sprite (a stage layer that is mostly sky-coloured nothing, the
// empty corners of a sheet frame) are left out of the geometry, and a picture without a
// single transparent pixel is copied without blending. The cells whose every pixel is opaque
// tell the draw list what a sprite hides beneath it and where it may copy without blending
// (see DrawList). Long runs of one half-transparent colour along a row (a panel's tinted
// middle, a shadow's flat body) are noted too: a quad that samples only such a colour can be
// drawn as a plain colour fill, which costs a GPU rasteriser on the CPU far less than
// sampling the texture (see DrawList::Flush). Plain value; any thread.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class Image;

class TextureCoverage {
 public:
  static constexpr int kCell = 64;
  /// Pictures smaller than this on either side get no grid (nothing worth skipping).
  static constexpr int kMinSide = 2 * kCell;

  TextureCoverage() = default;
  /// Scans the alpha of `image`.
  explicit TextureCoverage(const Image& image);
  /// Starts a scan of a `width` x `height` picture whose rows come one by one (ScanRow each,
  /// in any order); until then it reads as opaque and empty.
  TextureCoverage(int width, int height);
  /// Scans row `y` (RGBA, `width` pixels) of the picture.
  void ScanRow(int y, const uint8_t* row);

  /// Every pixel has full alpha.
  bool opaque() const { return opaque_; }
  /// Whether a grid was made (see kMinSide).
  bool hasGrid() const { return cols_ > 0; }
  /// The cell at column `cx`, row `cy` (from the top) holds a pixel with alpha above 0.
  bool Visible(int cx, int cy) const { return visible_[static_cast<std::size_t>(cy * cols_ + cx)] != 0; }
  /// Every pixel of the cell at column `cx`, row `cy` has full alpha (the cells of the last
  /// column and row: every pixel the picture has there).
  bool Solid(int cx, int cy) const { return solid_[static_cast<std::size_t>(cy * cols_ + cx)] != 0; }
  int width() const { return width_; }
  /// Shortest run of one half-transparent colour noted along a row (pixels).
  static constexpr int kMinFlatRun = 16;
  /// Whether any row holds such a run (Flat can say yes).
  bool hasFlat() const { return !flatRows_.empty(); }
  /// Every pixel of `texels` (picture pixels, rows from the top; empty or reaching outside the
  /// picture: false) has the one colour `colour`, whose alpha is above 0 and below 255, within
  /// runs of at least kMinFlatRun pixels.
  bool Flat(const SDL_Rect& texels, SDL_Color& colour) const;
  int height() const { return height_; }

  /// The parts of `source` (texture pixels, rows from the top) that hold a visible pixel, as
  /// few rectangles as the grid allows: runs of visible cells along each row of cells, with
  /// equal runs of neighbouring rows merged. Empty when nothing in `source` shows. Without a
  /// grid: `source` itself.
  void VisibleParts(const SDL_FRect& source, std::vector<SDL_FRect>& out) const;
  /// The parts of `source` whose every pixel has full alpha, merged as VisibleParts merges.
  /// Without a grid: `source` when the whole picture is opaque, else nothing. The parts end
  /// where the picture's pixels do: a smooth-scaled copy reads up to a pixel beyond them,
  /// which the caller allows for.
  void SolidParts(const SDL_FRect& source, std::vector<SDL_FRect>& out) const;

 private:
  /// Notes row `y`'s runs of one half-transparent colour.
  void NoteFlatRuns(int y, const uint8_t* row);
  template <typename CellIn>
  void Parts(const SDL_FRect& source, std::vector<SDL_FRect>& out, CellIn in) const;

  int width_ = 0, height_ = 0;
  int cols_ = 0, rows_ = 0;
  bool opaque_ = false;
  std::vector<uint8_t> visible_;
  std::vector<uint8_t> solid_;
  struct FlatRun {
    int x0, x1;  // pixels [x0, x1) of the row
    uint32_t rgba;  // the pixel's bytes, as stored
  };
  std::vector<std::vector<FlatRun>> flatRows_;  // by row; empty until a row has a run
};

}  // namespace engine
