// Renderer: the base of every component the render system draws (sprites, shapes, particle
// systems...). Each frame, for every camera whose culling mask holds the object's layer, the
// render system calls Draw with a RenderContext; the renderer adds its geometry to the
// context's draw list with its sorting key, and the list draws everything sorted.
// Disabled renderers and renderers on inactive objects are not drawn.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class RenderDevice;
class Texture;
class TextureCoverage;

/// Named sorting layers: lower is drawn first. Any int works; these are the ones we use.
namespace SortingLayer {
inline constexpr int Background = -100;
inline constexpr int Default = 0;
inline constexpr int Foreground = 100;
inline constexpr int Effects = 200;
}  // namespace SortingLayer

/// What a renderer draws into: the camera, its draw list and the device.
class RenderContext {
 public:
  RenderContext(const Camera& camera, DrawList& list, RenderDevice& device);

  const Camera& camera() const { return camera_; }
  DrawList& list() { return list_; }
  RenderDevice& device() { return device_; }
  bool perspective() const { return perspective_; }

  /// A world point on the screen (pixels); z is its distance from the camera.
  Vec3 Project(Vec3 world) const;

  /// A quad from four world corners going round (bottom-left, bottom-right, top-right,
  /// top-left of the picture) with `source` in the texture's top-down pixels. A null
  /// texture draws a solid `color`; a texture that failed to load draws the placeholder.
  /// In perspective views a quad with a corner nearer than the near plane is dropped.
  /// A big texture's fully transparent cells (TextureCoverage) are left out: the quad becomes
  /// the quads of its visible parts, or nothing; a quad turned on the screen becomes one mesh
  /// of its visible cells, corners shared (turned parts would meet with seams).
  void AddQuad(DrawKey key, const Texture* texture, const Vec3 (&corners)[4], SDL_FRect source, Color color,
               MaskInteraction mask);

 private:
  /// Whether the quad's sides run along the screen's axes.
  bool UprightOnScreen(const Vec3 (&corners)[4]) const;
  void AddTurnedCells(DrawKey key, SDL_Texture* texture, float tw, float th, const Vec3 (&corners)[4],
                      SDL_FRect source, const TextureCoverage& coverage, SDL_Color color, MaskInteraction mask,
                      bool opaque);
  void AddWholeQuad(DrawKey key, SDL_Texture* texture, float tw, float th, const Vec3 (&corners)[4],
                    SDL_FRect source, SDL_Color color, MaskInteraction mask, const TextureCoverage* coverage);

  const Camera& camera_;
  DrawList& list_;
  RenderDevice& device_;
  bool perspective_;
  float nearPlane_;
  std::vector<SDL_FRect> parts_;
  // Scratch of turned meshes, kept between quads.
  std::vector<float> gridX_, gridY_;
  std::vector<SDL_Vertex> meshVertices_;
  std::vector<int> meshIndices_;
};

class Renderer : public Component {
 public:
  int sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
  /// Screen pixels (of the output, whatever the camera) the renderer draws inside; none: the
  /// whole viewport. Set by whoever owns the screen layout the renderer must keep out of.
  std::optional<SDL_Rect> clipRect;

  /// Adds this frame's geometry for `ctx`'s camera.
  virtual void Draw(RenderContext& ctx) = 0;
  /// World-space bounds (axis-aligned, units); empty when there is nothing to draw.
  virtual Rect bounds() const { return {}; }

  DrawKey key(float depth = 0) const { return {sortingLayer, sortingOrder, depth}; }
};

/// SDL colour from ours (channels clamped).
SDL_Color ToSdl(Color c);

}  // namespace engine
