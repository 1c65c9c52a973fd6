/*
 * Draws a frame by running each camera over the world's renderers and sprite masks, then calling
 * the overlays on top. Each camera collects its items in the one shared draw list, which is
 * flushed before the next camera starts, and the flush results add up in stats_. On accelerated
 * renderers a camera may keep a LayerCache between frames; a pass number stamped on it shows which
 * cameras were drawn, and the rest lose theirs. One instance registers itself as the current
 * system for as long as it lives.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

RenderSystem* g_current = nullptr;

// The mask keeps the shift within 32 bits, so layer 33 tests the same bit as layer 1.
bool Sees(const Camera& cam, const GameObject& o) { return ((cam.cullingMask >> (o.layer & 31)) & 1u) != 0; }

// Rounds both edges rather than the size, so that neighbours meet without a gap: x 10.4 with width
// 10.4 covers 10 to 21, and a rectangle starting at 20.8 begins at 21.
SDL_Rect Pixels(const Rect& r) {
  const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
  return {x, y, static_cast<int>(std::lround(r.x + r.width)) - x, static_cast<int>(std::lround(r.y + r.height)) - y};
}

}  // namespace

RenderSystem::RenderSystem(RenderDevice& device, std::vector<std::filesystem::path> textureRoots)
    : device_(device), textures_(device, std::move(textureRoots)), overlays_(std::make_shared<OverlayList>()) {
  assert(!g_current && "one RenderSystem at a time");
  g_current = this;
  layerCaching_ = device_.ok() && !device_.software();
}

void RenderSystem::SetLayerCaching(bool on) {
  layerCaching_ = on;
  if (!on) caches_.clear();
}

// Sums the caches held now; the counts of a camera whose cache was dropped are no longer in it.
LayerCache::Counters RenderSystem::layerCacheCounters() const {
  LayerCache::Counters sum;
  for (const auto& [camera, entry] : caches_) {
    const LayerCache::Counters& c = entry.cache->counters();
    sum.frames += c.frames;
    sum.builds += c.builds;
    sum.copies += c.copies;
  }
  return sum;
}

RenderSystem::~RenderSystem() {
  if (g_current == this) g_current = nullptr;
}

RenderSystem& RenderSystem::Get() {
  assert(g_current && "no RenderSystem alive");
  return *g_current;
}

bool RenderSystem::Exists() { return g_current != nullptr; }

void RenderSystem::RenderFrame(Color clear) {
  if (!device_.ok()) return;
  DrawCameras(ToSdl(clear));
  DrawOverlays();
}

// With no clear colour the output keeps what is already on it, except where a camera clears for
// itself.
void RenderSystem::DrawWorld() { DrawCameras(std::nullopt); }

void RenderSystem::ClearOutput(SDL_Color c) {
  SDL_RenderSetClipRect(device_.sdl(), nullptr);
  SDL_SetRenderDrawColor(device_.sdl(), c.r, c.g, c.b, c.a);
  SDL_RenderClear(device_.sdl());
}

bool RenderSystem::FillsOutput(Camera& cam) {
  if (device_.software() || cam.targetTexture || cam.clearFlags != CameraClear::SolidColor) return false;
  const int w = device_.width(), h = device_.height();
  // Set before pixelRect is read, so that the viewport is worked out for the current output.
  cam.SetOutputSize(w, h);
  const SDL_Rect viewport = Pixels(cam.pixelRect());
  return viewport.x == 0 && viewport.y == 0 && viewport.w == w && viewport.h == h;
}

void RenderSystem::DrawCameras(std::optional<SDL_Color> clear) {
  stats_ = {};
  stats_.clearPieces = 0;  // summed over the cameras that clear
  if (!device_.ok()) return;
  if (!Engine::Exists()) {
    if (clear) ClearOutput(*clear);
    return;
  }
  auto cameras = Engine::Get().world().FindObjectsOfType<Camera>();
  // Cameras with a target texture come first, so their pictures are finished when a camera on the
  // output shows them. Within each group lower depth draws first, and the stable sort keeps equal
  // depths in the order they were found.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    const bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
    if (ta != tb) return ta;
    return a->depth < b->depth;
  });
  ++pass_;
  for (Camera* cam : cameras) {
    // The output is cleared before the first camera that draws onto it, unless that camera
    // replaces every pixel of it anyway (its clear fills what its opaque items and kept layers
    // leave open): on an accelerated renderer that fills on the CPU, a second fill of the
    // whole frame costs a good part of one copy. Cameras drawing into textures come first
    // and leave the output alone.
    if (clear && !cam->targetTexture) {
      if (!FillsOutput(*cam)) ClearOutput(*clear);
      // Emptied after the first camera on the output, so later ones draw over its picture instead
      // of wiping it.
      clear.reset();
    }
    DrawCamera(*cam);
  }
  // Still set only when no camera drew onto the output, which would otherwise keep its old pixels.
  if (clear) ClearOutput(*clear);
  // A camera gone (or not drawn) lets its target go.
  std::erase_if(caches_, [this](const auto& entry) { return entry.second.pass != pass_; });
}

void RenderSystem::DrawCamera(Camera& cam) {
  SDL_Renderer* r = device_.sdl();
  if (!r || !Engine::Exists()) return;
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  if (cam.targetTexture) {
    if (!cam.targetTexture->sdl()) return;
    SDL_SetRenderTarget(r, cam.targetTexture->sdl());
  }
  // Must follow the target switch, because the device reports the size of the target bound at that
  // moment.
  cam.SetOutputSize(device_.width(), device_.height());
  const SDL_Rect viewport = Pixels(cam.pixelRect());
  World& world = Engine::Get().world();
  RenderContext ctx(cam, list_, device_);
  for (Renderer* renderer : world.FindObjectsOfType<Renderer>()) {
    if (!Sees(cam, renderer->gameObject())) continue;
    list_.SetClip(renderer->clipRect);
    renderer->Draw(ctx);
  }
  // The list is shared, so the last renderer's clip must not carry over to what is added next.
  list_.SetClip(std::nullopt);
  std::vector<SDL_Rect> masks;
  for (SpriteMask* m : world.FindObjectsOfType<SpriteMask>())
    if (Sees(cam, m->gameObject())) masks.push_back(m->ScreenRect(cam));
  LayerCache* cache = nullptr;
  if (layerCaching_ && DrawList::savings()) {
    // Caches are keyed by the camera's address and made on first use. The stamp below is what
    // keeps an entry through the clean-up at the end of DrawCameras.
    CameraCache& entry = caches_[&cam];
    if (!entry.cache) entry.cache = std::make_unique<LayerCache>(device_);
    entry.pass = pass_;
    cache = entry.cache.get();
  }
  // The clear is the draw list's: it fills only what no opaque item paints over.
  std::optional<SDL_Color> clear;
  if (cam.clearFlags == CameraClear::SolidColor) clear = ToSdl(cam.backgroundColor);
  const DrawList::Stats s = list_.Flush(r, viewport, masks, cache, clear);
  stats_.items += s.items;
  stats_.batches += s.batches;
  stats_.drawCalls += s.drawCalls;
  stats_.cachedItems += s.cachedItems;
  stats_.hiddenItems += s.hiddenItems;
  stats_.cutItems += s.cutItems;
  // A negative count from a flush is taken as 0, so it cannot lower the sum of the other cameras.
  stats_.clearPieces += std::max(0, s.clearPieces);
  if (cam.targetTexture) SDL_SetRenderTarget(r, previous);
}

void RenderSystem::DrawOverlays() {
  auto keep = overlays_;
  // Copy: an overlay may add or remove overlays while drawing.
  std::vector<OverlayEntry> entries = keep->entries;
  // Since the loop runs over the copy, an overlay removed during this pass is still drawn once
  // more, and one added now first appears in the next pass.
  for (const OverlayEntry& e : entries)
    if (e.draw) e.draw(device_);
}

Connection RenderSystem::AddOverlay(int order, Overlay draw) {
  const uint64_t id = ++overlays_->nextId;
  auto& list = overlays_->entries;
  // Finds the place after all entries of the same order, so equals draw in the order they were
  // added: adding 5 to 0, 5, 5, 9 puts it just before the 9.
  const auto at = std::upper_bound(list.begin(), list.end(), order,
                                   [](int o, const OverlayEntry& e) { return o < e.order; });
  list.insert(at, OverlayEntry{order, id, std::move(draw)});
  // The connection may outlive this system; the weak pointer then fails to lock and disconnecting
  // does nothing. Entries are found by id because their positions shift as others come and go.
  std::weak_ptr<OverlayList> weak = overlays_;
  return Connection([weak, id] {
    if (auto l = weak.lock()) std::erase_if(l->entries, [id](const OverlayEntry& e) { return e.id == id; });
  });
}

Image RenderSystem::Capture(Color clear) {
  // The pixels are read straight after drawing, before anything is presented. A device that is not
  // ok draws nothing and gives an empty image.
  RenderFrame(clear);
  return device_.ReadPixels();
}

}  // namespace engine
