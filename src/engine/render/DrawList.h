// DrawList: the geometry of one camera's frame, collected in any order and drawn sorted.
// Items are ordered by sorting layer, then order in layer, then depth (farther first; 0 in
// orthographic views), then submission. Consecutive items with the same texture, mask
// interaction and clip rectangle are merged into one SDL_RenderGeometry call, so tints and
// per-sprite sorting cost nothing as long as neighbours share a texture.
//
// Masks: Flush takes the screen rectangles of the active sprite masks; items visible inside
// a mask are clipped to their union, items visible outside to its complement. Clip
// rectangles (SetClip) apply to the items added after the call.
//
// On SDL's software renderer an upright, evenly tinted textured quad is drawn as a rectangle
// copy instead of two rasterised triangles (same pixels, several times faster), so headless
// runs stay quick; the copies go through SoftwareCopier, which stretches only what shows and
// blends it into the target with our own loops (same pixels). A batch of a texture without transparent pixels (`opaque`) whose colours
// all have full alpha is copied without blending (same pixels, cheaper on every renderer).
// Given a LayerCache, Flush lets it keep the frame's unchanged bottom items (a still stage)
// in a render target and draws them as one copy (see LayerCache.h).
//
// Before drawing, an occlusion pass walks the sorted items from the last to the first over a
// CoverGrid of the viewport: what an item would draw under the fully opaque cells of items
// drawn after it (upright quads with full alpha of textures that blend or replace, unmasked,
// within their clip; TextureCoverage says which cells) is left out, and the parts over its
// own fully opaque cells are copied without blending. A wholly covered item is skipped; one
// partly so is drawn alone, clipped piece by piece, when what it saves pays for the calls
// (same pixels: a clip never changes what a pixel gets; on the software renderer only copies
// whose stretch does not depend on the clip are cut). The camera's clear (`clear`) and a
// kept layers' copy fill only what no opaque item covers. Occlusion stays within one Flush.
//
// On a GPU renderer a quad whose texture reads only one half-transparent colour wherever it
// samples (TextureCoverage::Flat: a panel's tinted middle stretched over the lanes) is drawn
// as a plain fill of that colour times its own: the same pixels without sampling, which costs
// Mesa's rasteriser on the CPU well under half as much. Not on the software renderer, whose
// fill rounds apart from its copy.
// Main thread only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/CoverGrid.h"
#include "engine/render/LayerCache.h"
#include "engine/render/SoftwareCopy.h"

namespace engine {

class TextureCoverage;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

struct DrawKey {
  int layer = 0;
  int order = 0;
  /// Distance from the camera: larger is drawn first.
  float depth = 0;
};

class DrawList {
 public:
  struct Stats {
    int items = 0;
    int batches = 0;    // runs of items sharing texture, mask and clip (times mask regions)
    int drawCalls = 0;  // SDL draw calls those took
    int cachedItems = 0;  // items shown by copying a LayerCache's target
    int hiddenItems = 0;  // items left out: wholly under opaque items drawn after them
    int cutItems = 0;     // items drawn in pieces (partly covered, or partly copied unblended)
    int clearPieces = -1;  // rectangles the clear filled (-1: no clear asked for)
    int flatItems = 0;     // items drawn as a colour fill (their texture's part is one colour)
  };

  /// One quad; corners in screen pixels, going round (either direction). `coverage`: where
  /// the texture's pixels are opaque (its cells in the texture's picture size; null: unknown);
  /// it must outlive the Flush.
  void AddQuad(const DrawKey& key, SDL_Texture* texture, const SDL_Vertex (&corners)[4],
               MaskInteraction mask = MaskInteraction::None, bool opaque = false,
               const TextureCoverage* coverage = nullptr);
  /// Triangles; each index points into `vertices`. Out-of-range indices are a bug (assert).
  void AddMesh(const DrawKey& key, SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
               std::span<const int> indices, MaskInteraction mask = MaskInteraction::None, bool opaque = false);
  /// Clip rectangle (screen pixels) for the items added from now on; nullopt: none.
  void SetClip(std::optional<SDL_Rect> clip);

  /// Sorts and draws everything within `viewport`, then empties the list. With `cache`, the
  /// leading items it keeps are drawn from its target. With `clear`, the viewport is first
  /// filled with that colour (replacing what was there) where no opaque item covers it.
  Stats Flush(SDL_Renderer* renderer, SDL_Rect viewport, std::span<const SDL_Rect> masks = {},
              LayerCache* cache = nullptr, std::optional<SDL_Color> clear = std::nullopt);
  void Clear();
  std::size_t size() const { return items_.size(); }

  /// Whether drawing leaves out what cannot show (unblended copies of opaque textures here,
  /// the transparent cells of big sprites in RenderContext). On by default; off draws every
  /// quad whole and blended, as the engine once did, for benches to compare with.
  /// (Occlusion, below, is one of these savings.)
  static bool savings() { return savings_; }
  static void SetSavings(bool on) { savings_ = on; }

 private:
  struct Item {
    DrawKey key;
    uint32_t seq;
    SDL_Texture* texture;
    uint32_t firstVertex, vertexCount, firstIndex, indexCount;
    MaskInteraction mask;
    int clip;
    bool quad = false;  // added by AddQuad: four corners going round
    bool opaque = false;
    bool alphaFull = false;  // every vertex colour has full alpha
    const TextureCoverage* coverage = nullptr;
    bool flat = false;  // samples only flatColour of its texture
    SDL_Color flatColour{};
  };
  /// Turns the items that sample one colour into plain fills of it (GPU renderers).
  void FillFlatItems(Stats& stats);
  /// What the occlusion pass decided for one sorted item.
  struct Plan {
    enum Kind : uint8_t { Whole, Hidden, Pieces } kind = Whole;
    uint32_t first = 0, count = 0;  // its pieces_ (kind 1: blended, 2: unblended)
  };
  struct BatchPart {
    uint32_t firstVertex, firstIndex, indexCount;
    bool quad;
  };
  void BuildMaskRegions(SDL_Rect viewport, std::span<const SDL_Rect> masks);
  void DrawBatch(SDL_Renderer* renderer, SDL_Texture* texture, MaskInteraction mask, int clip, SDL_Rect viewport,
                 Stats& stats);
  /// Appends `it`'s geometry to the open batch.
  void AddToBatch(const Item& it);
  void DrawRegion(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& region, Stats& stats);
  /// Decides plans_ for the sorted items order_[begin, end), covers_ left with what they cover.
  void PlanCover(SDL_Rect viewport, std::size_t begin, std::size_t end);
  /// Appends to pieces_ the rectangles of the viewport covers_ leaves open; returns where
  /// they start (the caller drops them when done).
  std::size_t OpenPieces(SDL_Rect viewport);
  /// Copies a LayerCache's target over the viewport where covers_ leaves it open.
  void CopyKept(SDL_Renderer* renderer, SDL_Rect viewport, SDL_Texture* target, Stats& stats);
  /// Fills the viewport with `color` where covers_ leaves it open.
  void ClearUncovered(SDL_Renderer* renderer, SDL_Rect viewport, SDL_Color color, bool planned, Stats& stats);
  /// The screen rectangles (whole pixels, within `limit`) where `it` draws opaque pixels,
  /// replacing what is under them, in solid_; false when it is not an upright quad of full
  /// alpha of a texture that blends or replaces (then solid_ is empty). `exact`: whether
  /// drawing it clipped keeps its pixels; `flipped`: whether it is drawn mirrored.
  bool SolidRects(const Item& it, const SDL_Rect& limit, bool& exact, bool& flipped);
  /// Draws the sorted items order_[begin, end).
  void DrawSorted(SDL_Renderer* renderer, SDL_Rect viewport, std::size_t begin, std::size_t end, Stats& stats);
  /// What `cache` keeps of the sorted items, drawn into its target when it must be (the
  /// caller copies it, CopyKept); returns how many leading items that was.
  std::size_t DrawKept(SDL_Renderer* renderer, SDL_Rect viewport, LayerCache& cache, Stats& stats);

  static inline bool savings_ = true;

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Item> items_;
  std::vector<SDL_Rect> clips_;
  int currentClip_ = -1;
  // Scratch reused between frames.
  std::vector<uint32_t> order_;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  std::vector<BatchPart> batchParts_;
  bool software_ = false;
  bool batchOpaque_ = false;  // the open batch may be copied without blending
  std::vector<SDL_Rect> inside_, outside_;
  SoftwareCopier copier_;  // scratch kept for one Flush
  std::vector<LayerCache::Item> kept_;
  // Occlusion scratch.
  CoverGrid covers_;
  std::vector<Plan> plans_;  // by sorted position
  std::vector<CoverGrid::Piece> pieces_;
  std::vector<uint8_t> kinds_;
  std::vector<SDL_Rect> solid_;
  std::vector<SDL_FRect> solidParts_;
  int outW_ = 0, outH_ = 0;  // the current target's size
};

}  // namespace engine
