#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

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

bool RenderContext::UprightOnScreen(const Vec3 (&corners)[4]) const {
  Vec3 s[4];
  for (int i = 0; i < 4; ++i) s[i] = Project(corners[i]);
  // Going round: each side runs along one screen axis, the sides alternating.
  const bool across = s[0].y == s[1].y && s[2].y == s[3].y && s[1].x == s[2].x && s[3].x == s[0].x;
  const bool down = s[0].x == s[1].x && s[2].x == s[3].x && s[1].y == s[2].y && s[3].y == s[0].y;
  return across || down;
}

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
  if (parts_.empty()) return;
  if (parts_.size() > 1 && !UprightOnScreen(corners)) {
    AddTurnedCells(key, sdlTexture, tw, th, corners, source, *coverage, c, mask, coverage->opaque());
    return;
  }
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

void RenderContext::AddTurnedCells(DrawKey key, SDL_Texture* sdlTexture, float tw, float th, const Vec3 (&corners)[4],
                                   SDL_FRect source, const TextureCoverage& coverage, SDL_Color c, MaskInteraction mask,
                                   bool opaque) {
  // Turned on the screen, parts are rasterised as triangles, and the rasteriser snaps each
  // triangle's corners on its own: where a part's edge met a neighbour's part way along (runs
  // of cells of other widths), the two edges snapped apart and left a dotted seam of pixels
  // blended twice or not at all. So a turned quad is one mesh on the grid of cells: each
  // visible cell two triangles, corners shared with its neighbours, so every inner edge is
  // drawn once.
  constexpr float kCell = TextureCoverage::kCell;
  const float sx1 = source.x + source.w, sy1 = source.y + source.h;
  std::vector<float>& xs = gridX_;
  std::vector<float>& ys = gridY_;
  xs.assign(1, source.x);
  for (float x = (std::floor(source.x / kCell) + 1) * kCell; x < sx1; x += kCell) xs.push_back(x);
  xs.push_back(sx1);
  ys.assign(1, source.y);
  for (float y = (std::floor(source.y / kCell) + 1) * kCell; y < sy1; y += kCell) ys.push_back(y);
  ys.push_back(sy1);
  const Vec3 origin = corners[3], across = corners[2] - corners[3], down = corners[0] - corners[3];
  const std::size_t cols = xs.size();
  meshVertices_.clear();
  float depth = 0;
  for (const float y : ys) {
    for (const float x : xs) {
      const Vec3 world = origin + across * ((x - source.x) / source.w) + down * ((y - source.y) / source.h);
      const Vec3 s = Project(world);
      if (perspective_ && s.z < nearPlane_) return;
      SDL_Vertex v;
      v.position = {s.x, s.y};
      v.color = c;
      v.tex_coord = sdlTexture ? SDL_FPoint{Clamp01(x / tw), Clamp01(y / th)} : SDL_FPoint{0, 0};
      meshVertices_.push_back(v);
    }
  }
  // The quad's depth, as a whole quad's: the mean of its corners.
  for (const Vec3& corner : corners) depth += Project(corner).z * 0.25f;
  meshIndices_.clear();
  const int lastCol = static_cast<int>(std::ceil(tw / kCell)) - 1, lastRow = static_cast<int>(std::ceil(th / kCell)) - 1;
  auto cell = [](float at, int last) { return std::clamp(static_cast<int>(std::floor(at / kCell)), 0, last); };
  for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
    const int cy = cell(ys[j], lastRow);
    for (std::size_t i = 0; i + 1 < cols; ++i) {
      if (!coverage.Visible(cell(xs[i], lastCol), cy)) continue;
      const int a = static_cast<int>(j * cols + i), b = a + 1, d = a + static_cast<int>(cols), e = d + 1;
      meshIndices_.insert(meshIndices_.end(), {a, b, e, a, e, d});
    }
  }
  if (meshIndices_.empty()) return;
  key.depth = perspective_ ? depth : 0;
  list_.AddMesh(key, sdlTexture, meshVertices_, meshIndices_, mask, opaque);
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
