#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace engine {

SDL_Color ToSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

RenderContext::RenderContext(const Camera& camera, DrawList& list, RenderDevice& device)
    : camera_(camera),
      list_(list),
      device_(device),
      perspective_(!camera.orthographic),
      nearPlane_(camera.nearClipPlane) {}

Vec3 RenderContext::Project(Vec3 world) const { return camera_.WorldToScreenPoint(world); }

void RenderContext::AddQuad(DrawKey key, const Texture* texture, const Vec3 (&corners)[4], SDL_FRect source,
                            Color color, MaskInteraction mask) {
  SDL_Texture* sdlTexture = nullptr;
  float tw = 1, th = 1;
  const TextureCoverage* coverage = nullptr;
  if (texture) {
    const Texture* t = texture;
    if (!t->sdl()) {
      t = device_.placeholder().get();
      if (!t) return;
    }
    if (t->placeholder()) source = {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
    sdlTexture = t->sdl();
    tw = static_cast<float>(t->width());
    th = static_cast<float>(t->height());
    coverage = &t->coverage();
  }
  const SDL_Color c = ToSdl(color);
  constexpr float kWorthSplitting = 4.0f * TextureCoverage::kCell * TextureCoverage::kCell;
  if (!coverage || !coverage->hasGrid() || !DrawList::savings() || source.w * source.h < kWorthSplitting) {
    AddWholeQuad(key, sdlTexture, tw, th, corners, source, c, mask, coverage);
    return;
  }
  coverage->VisibleParts(source, parts_);
  if (parts_.size() == 1 && parts_[0].w == source.w && parts_[0].h == source.h) {
    AddWholeQuad(key, sdlTexture, tw, th, corners, source, c, mask, coverage);
    return;
  }
  // A part's corners are the whole quad's, interpolated (the quad is flat, so this is exact):
  // corners go bottom-left, bottom-right, top-right, top-left; source rows go top-down.
  const Vec3 origin = corners[3], across = corners[2] - corners[3], down = corners[0] - corners[3];
  auto at = [&](float sx, float sy) {
    const float fx = (sx - source.x) / source.w, fy = (sy - source.y) / source.h;
    return origin + across * fx + down * fy;
  };
  for (const SDL_FRect& p : parts_) {
    const Vec3 part[4] = {at(p.x, p.y + p.h), at(p.x + p.w, p.y + p.h), at(p.x + p.w, p.y), at(p.x, p.y)};
    AddWholeQuad(key, sdlTexture, tw, th, part, p, c, mask, coverage);
  }
}

void RenderContext::AddWholeQuad(DrawKey key, SDL_Texture* sdlTexture, float tw, float th, const Vec3 (&corners)[4],
                                 SDL_FRect source, SDL_Color c, MaskInteraction mask,
                                 const TextureCoverage* coverage) {
  // SDL refuses texture coordinates outside 0..1.
  const float u0 = Clamp01(source.x / tw), u1 = Clamp01((source.x + source.w) / tw);
  const float v0 = Clamp01(source.y / th), v1 = Clamp01((source.y + source.h) / th);
  // Corners go bottom-left, bottom-right, top-right, top-left; texture v grows downwards.
  const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  SDL_Vertex v[4];
  float depth = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec3 s = Project(corners[i]);
    if (perspective_ && s.z < nearPlane_) return;
    depth += s.z * 0.25f;
    v[i].position = {s.x, s.y};
    v[i].color = c;
    v[i].tex_coord = sdlTexture ? uv[i] : SDL_FPoint{0, 0};
  }
  key.depth = perspective_ ? depth : 0;
  list_.AddQuad(key, sdlTexture, v, mask, coverage && coverage->opaque(), coverage);
}

}  // namespace engine
