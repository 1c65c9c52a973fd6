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

bool Sees(const Camera& cam, const GameObject& o) { return ((cam.cullingMask >> (o.layer & 31)) & 1u) != 0; }

SDL_Rect Pixels(const Rect& r) {
  const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
  return {x, y, static_cast<int>(std::lround(r.x + r.width)) - x, static_cast<int>(std::lround(r.y + r.height)) - y};
}

}  // namespace

RenderSystem::RenderSystem(RenderDevice& device, std::vector<std::filesystem::path> textureRoots)
    : device_(device), textures_(device, std::move(textureRoots)), overlays_(std::make_shared<OverlayList>()) {
  assert(!g_current && "one RenderSystem at a time");
  g_current = this;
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
  const SDL_Color c = ToSdl(clear);
  SDL_RenderSetClipRect(device_.sdl(), nullptr);
  SDL_SetRenderDrawColor(device_.sdl(), c.r, c.g, c.b, c.a);
  SDL_RenderClear(device_.sdl());
  DrawWorld();
  DrawOverlays();
}

void RenderSystem::DrawWorld() {
  stats_ = {};
  if (!device_.ok() || !Engine::Exists()) return;
  auto cameras = Engine::Get().world().FindObjectsOfType<Camera>();
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    const bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
    if (ta != tb) return ta;
    return a->depth < b->depth;
  });
  for (Camera* cam : cameras) DrawCamera(*cam);
}

void RenderSystem::DrawCamera(Camera& cam) {
  SDL_Renderer* r = device_.sdl();
  if (!r || !Engine::Exists()) return;
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  if (cam.targetTexture) {
    if (!cam.targetTexture->sdl()) return;
    SDL_SetRenderTarget(r, cam.targetTexture->sdl());
  }
  cam.SetOutputSize(device_.width(), device_.height());
  const SDL_Rect viewport = Pixels(cam.pixelRect());
  if (cam.clearFlags == CameraClear::SolidColor) {
    const SDL_Color bg = ToSdl(cam.backgroundColor);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderFillRect(r, &viewport);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  }
  World& world = Engine::Get().world();
  RenderContext ctx(cam, list_, device_);
  for (Renderer* renderer : world.FindObjectsOfType<Renderer>()) {
    if (!Sees(cam, renderer->gameObject())) continue;
    list_.SetClip(renderer->clipRect);
    renderer->Draw(ctx);
  }
  list_.SetClip(std::nullopt);
  std::vector<SDL_Rect> masks;
  for (SpriteMask* m : world.FindObjectsOfType<SpriteMask>())
    if (Sees(cam, m->gameObject())) masks.push_back(m->ScreenRect(cam));
  const DrawList::Stats s = list_.Flush(r, viewport, masks);
  stats_.items += s.items;
  stats_.batches += s.batches;
  stats_.drawCalls += s.drawCalls;
  if (cam.targetTexture) SDL_SetRenderTarget(r, previous);
}

void RenderSystem::DrawOverlays() {
  auto keep = overlays_;
  // Copy: an overlay may add or remove overlays while drawing.
  std::vector<OverlayEntry> entries = keep->entries;
  for (const OverlayEntry& e : entries)
    if (e.draw) e.draw(device_);
}

Connection RenderSystem::AddOverlay(int order, Overlay draw) {
  const uint64_t id = ++overlays_->nextId;
  auto& list = overlays_->entries;
  const auto at = std::upper_bound(list.begin(), list.end(), order,
                                   [](int o, const OverlayEntry& e) { return o < e.order; });
  list.insert(at, OverlayEntry{order, id, std::move(draw)});
  std::weak_ptr<OverlayList> weak = overlays_;
  return Connection([weak, id] {
    if (auto l = weak.lock()) std::erase_if(l->entries, [id](const OverlayEntry& e) { return e.id == id; });
  });
}

Image RenderSystem::Capture(Color clear) {
  RenderFrame(clear);
  return device_.ReadPixels();
}

}  // namespace engine
