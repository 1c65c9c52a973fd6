// RenderSystem: draws the loaded scenes. One exists while the game (or a test) renders;
// RenderSystem::Get() reaches it, and its texture cache is where sprites' textures come from.
//
// A frame (RenderFrame): the output is cleared (on an accelerated renderer not when the first
// camera drawing onto it replaces every pixel itself), then every active Camera draws in order
// (cameras with a target texture first, then by depth, then creation): it clears its
// viewport, asks every active Renderer whose object layer it sees to add its geometry, and
// draws the sorted draw list clipped by the sprite masks it sees. On an accelerated renderer
// each camera has a LayerCache: the unchanged bottom of its frame (a still stage) is drawn
// once into a target and copied while it stays so. Then the overlays draw in
// ascending order: this is where the UI canvases plug in (AddOverlay with kUiOrder), after
// the world and before debug text. The app calls RenderFrame from its Phase::Render hook,
// then saves a screenshot when asked and presents.
//
// Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Camera;

class RenderSystem {
 public:
  /// Overlay orders in use: UI canvases, then the boot title card, then debug drawing.
  static constexpr int kUiOrder = 100;
  static constexpr int kTitleOrder = 200;
  static constexpr int kDebugOrder = 1000;

  using Overlay = std::function<void(RenderDevice&)>;

  /// `textureRoots` empty: TextureCache's default asset folders.
  explicit RenderSystem(RenderDevice& device, std::vector<std::filesystem::path> textureRoots = {});
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  /// The live render system; calling it with none alive is a bug (asserts).
  static RenderSystem& Get();
  static bool Exists();

  RenderDevice& device() { return device_; }
  TextureCache& textures() { return textures_; }

  /// Clears the output to `clear`, draws the world, then the overlays.
  void RenderFrame(Color clear = Color::black());
  /// Every active camera of the loaded scenes, in order.
  void DrawWorld();
  /// One camera (its target texture or the current target).
  void DrawCamera(Camera& camera);
  void DrawOverlays();

  /// Draws `draw` after the world every frame, lower orders first (ties: added first),
  /// until the returned Connection is dropped.
  [[nodiscard]] Connection AddOverlay(int order, Overlay draw);

  /// Renders a frame and reads it back (tests, tools, thumbnails).
  Image Capture(Color clear = Color::black());

  /// Totals of the last RenderFrame / DrawWorld over all cameras.
  const DrawList::Stats& lastStats() const { return stats_; }

  /// Whether cameras keep their still bottom layers in a target (on by default on an
  /// accelerated renderer, off on the software one).
  bool layerCaching() const { return layerCaching_; }
  void SetLayerCaching(bool on);
  /// The layer caches' counts, summed over the cameras drawn last.
  LayerCache::Counters layerCacheCounters() const;

 private:
  /// The cameras in order; `clear`: the colour the output is cleared to first, where needed.
  void DrawCameras(std::optional<SDL_Color> clear);
  void ClearOutput(SDL_Color color);
  /// Whether `camera` draws onto the output and replaces every pixel of it (a solid clear over
  /// the whole output; accelerated renderers only).
  bool FillsOutput(Camera& camera);

  struct OverlayEntry {
    int order;
    uint64_t id;
    Overlay draw;
  };
  struct OverlayList {
    std::vector<OverlayEntry> entries;
    uint64_t nextId = 0;
  };

  RenderDevice& device_;
  TextureCache textures_;
  DrawList list_;
  DrawList::Stats stats_;
  std::shared_ptr<OverlayList> overlays_;
  struct CameraCache {
    std::unique_ptr<LayerCache> cache;
    uint64_t pass = 0;  // the DrawWorld pass that last drew its camera
  };
  bool layerCaching_ = false;
  uint64_t pass_ = 0;
  std::unordered_map<const Camera*, CameraCache> caches_;
};

}  // namespace engine
