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
// Main thread only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/LayerCache.h"
#include "engine/render/SoftwareCopy.h"

namespace engine {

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
  };

  /// One quad; corners in screen pixels, going round (either direction).
  void AddQuad(const DrawKey& key, SDL_Texture* texture, const SDL_Vertex (&corners)[4],
               MaskInteraction mask = MaskInteraction::None, bool opaque = false);
  /// Triangles; each index points into `vertices`. Out-of-range indices are a bug (assert).
  void AddMesh(const DrawKey& key, SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
               std::span<const int> indices, MaskInteraction mask = MaskInteraction::None, bool opaque = false);
  /// Clip rectangle (screen pixels) for the items added from now on; nullopt: none.
  void SetClip(std::optional<SDL_Rect> clip);

  /// Sorts and draws everything within `viewport`, then empties the list. With `cache`, the
  /// leading items it keeps are drawn from its target.
  Stats Flush(SDL_Renderer* renderer, SDL_Rect viewport, std::span<const SDL_Rect> masks = {},
              LayerCache* cache = nullptr);
  void Clear();
  std::size_t size() const { return items_.size(); }

  /// Whether drawing leaves out what cannot show (unblended copies of opaque textures here,
  /// the transparent cells of big sprites in RenderContext). On by default; off draws every
  /// quad whole and blended, as the engine once did, for benches to compare with.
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
  };
  struct BatchPart {
    uint32_t firstVertex, firstIndex, indexCount;
    bool quad;
  };
  void BuildMaskRegions(SDL_Rect viewport, std::span<const SDL_Rect> masks);
  void DrawBatch(SDL_Renderer* renderer, SDL_Texture* texture, MaskInteraction mask, int clip, SDL_Rect viewport,
                 Stats& stats);
  void DrawRegion(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& region, Stats& stats);
  /// Draws the sorted items order_[begin, end).
  void DrawSorted(SDL_Renderer* renderer, SDL_Rect viewport, std::size_t begin, std::size_t end, Stats& stats);
  /// What `cache` keeps of the sorted items, drawn; returns how many leading items that was.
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
};

}  // namespace engine
