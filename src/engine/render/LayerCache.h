// LayerCache: the bottom of one camera's frame kept in a render target while it stands still.
// A battle's stage layers (an opaque sky, then half-transparent layers over it) are the
// same quads frame after frame whenever the camera and the stage do not move; on a renderer
// that fills pixels on the CPU (Mesa's llvmpipe) each of them costs a frame's worth of pixel
// work. The cache compares the leading items of each sorted frame with the last frame's
// (texture by its serial number, every vertex, indices): once the same run has been drawn kStillFrames frames in
// a row, it is drawn once into a target of the viewport's size, and while the run stays the
// same the frame starts with one unblended copy of that target instead.
//
// Only a run that begins with an opaque upright quad covering the whole viewport is kept (so
// the target holds exactly what the frame would: nothing under it shows), made of items
// without mask or clip, on textures made through Texture that are not render targets (a
// texture freed and another made at the same address is told apart by its serial). When items
// at the top of a kept run change while its bottom stays (a singer's next pose over a still
// stage), the bottom is kept again at once and alone from then on; a move of those same
// layers (a pan, a zoom) keeps that knowledge while the item over the bottom keeps changing
// (seen changing again since), so once the camera rests the bottom alone is kept from the
// start; a change seen once, or other layers under the camera, forget it. Anything
// that changes ends the run there: a moved camera or layer, a new tint, another texture; the pixels of a texture
// of the kept run written since the build (video frames, band uploads: Texture reports each
// write with its serial through NoteTextureWrite) drop the cache. Writes into other textures
// (a score's text made again, a picture coming in for later) leave it be. DrawList asks it
// (Plan) and draws what it says.
// Main thread only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class RenderDevice;

class LayerCache {
 public:
  /// Frames in a row the same run must be drawn before it is kept (a camera pausing for a
  /// frame or two between moves would only pay for building it).
  static constexpr int kStillFrames = 3;
  /// Longest run compared (a stage has a handful of layers; each may be split in parts).
  static constexpr std::size_t kMaxItems = 64;

  /// One sorted item as the draw list holds it.
  struct Item {
    SDL_Texture* texture;
    std::span<const SDL_Vertex> vertices;
    std::span<const int> indices;
    bool plain;   // no mask interaction, no clip
    bool opaque;  // drawn unblended, no transparent pixel
  };

  enum class Step { Direct, Build, Copy };
  struct Plan {
    Step step = Step::Direct;
    std::size_t items = 0;  // leading items the target holds (Build, Copy)
  };

  explicit LayerCache(RenderDevice& device) : device_(device) {}
  LayerCache(const LayerCache&) = delete;
  LayerCache& operator=(const LayerCache&) = delete;

  /// Looks at this frame's sorted items for `viewport` and says how to draw them: Direct
  /// (everything as usual), Build (draw the first `items` into target() and copy it), or
  /// Copy (copy target() in place of the first `items`).
  Plan Look(SDL_Rect viewport, std::span<const Item> sorted);
  /// The target to draw into (Build) or copy (Copy); null when it cannot be created.
  SDL_Texture* target() const { return target_ ? target_->sdl() : nullptr; }
  /// After a Build whose drawing failed: forget the target.
  void Drop();

  /// Counts a write into the pixels of the texture numbered `serial` (Texture::serial): a kept
  /// target that holds it would show the old ones.
  static void NoteTextureWrite(uint64_t serial);
  /// The texture numbered `serial` is gone: its writes need no more remembering.
  static void ForgetTexture(uint64_t serial);

  struct Counters {
    long frames = 0, builds = 0, copies = 0;
  };
  const Counters& counters() const { return counters_; }

 private:
  struct Kept {
    uint64_t texture;  // Texture::SerialOf
    uint32_t firstVertex, vertexCount, firstIndex, indexCount;
  };
  std::size_t Eligible(SDL_Rect viewport, std::span<const Item> sorted) const;
  /// Whether an item has the texture and the vertex and index counts a kept one had.
  static bool SameShape(const Item& it, const Kept& k);
  std::size_t SameAsLast(std::span<const Item> sorted, std::size_t n) const;
  /// Leading items of the same textures and shapes as the last frame's, wherever they are.
  std::size_t SameLayers(std::span<const Item> sorted, std::size_t n) const;
  void Remember(std::span<const Item> sorted, std::size_t n);
  bool EnsureTarget(SDL_Rect viewport);
  /// Whether a texture of the held run was written since the target was drawn.
  bool HeldWritten();

  // Writes counted over every texture, and when each written texture last was (by serial;
  // never destroyed, so a texture let go while the program exits still finds it).
  static inline uint64_t writes_ = 0;
  static std::unordered_map<uint64_t, uint64_t>& LastWrites();

  // The last frame's run.
  std::vector<Kept> last_;
  std::vector<SDL_Vertex> lastVertices_;
  std::vector<int> lastIndices_;
  int stillFrames_ = 0;       // frames the run of `stillItems_` has stayed the same
  std::size_t stillItems_ = 0;
  std::size_t bottom_ = kMaxItems;  // most items kept: fewer once items over a still bottom changed,
                                    // through moves of the same layers
  bool bottomSeenChanging_ = false;  // the item over bottom_ changed again since it was found (or
                                     // since the camera last came to rest)
  bool moving_ = false;              // the last frame's bottom moved
  // The target and what it holds.
  RenderDevice& device_;
  TexturePtr target_;
  SDL_Rect targetRect_{};
  std::size_t held_ = 0;  // items drawn into it; 0: it holds nothing
  std::vector<uint64_t> heldTextures_;  // serials of the textures it holds, once each
  uint64_t heldWrites_ = 0;  // writes_ when last found unchanged
  Counters counters_;
};

}  // namespace engine
