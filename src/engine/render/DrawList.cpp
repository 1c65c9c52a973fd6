#include "engine/render/DrawList.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) { return SDL_IntersectRect(&a, &b, &out); }

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// An upright quad whose texture runs along the screen axes, evenly tinted: drawable as a
// rectangle copy. Fills the copy's source, destination and flips.
bool AsRectCopy(const SDL_Vertex* v, int tw, int th, SDL_Rect& src, SDL_FRect& dst, int& flip) {
  const bool across = v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
                      v[1].position.x == v[2].position.x && v[3].position.x == v[0].position.x;
  const bool down = v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x &&
                    v[1].position.y == v[2].position.y && v[3].position.y == v[0].position.y;
  if (!across && !down) return false;
  for (int i = 1; i < 4; ++i)
    if (!SameColor(v[0].color, v[i].color)) return false;
  const SDL_Vertex& a = v[0];
  const SDL_Vertex& h = across ? v[1] : v[3];  // shares a's row
  const SDL_Vertex& c = across ? v[3] : v[1];  // shares a's column
  if (h.tex_coord.y != a.tex_coord.y || c.tex_coord.x != a.tex_coord.x) return false;  // texture turned
  const float x0 = std::min(a.position.x, h.position.x), x1 = std::max(a.position.x, h.position.x);
  const float y0 = std::min(a.position.y, c.position.y), y1 = std::max(a.position.y, c.position.y);
  if (x1 - x0 <= 0 || y1 - y0 <= 0) return false;
  const float u0 = std::min(a.tex_coord.x, h.tex_coord.x), u1 = std::max(a.tex_coord.x, h.tex_coord.x);
  const float w0 = std::min(a.tex_coord.y, c.tex_coord.y), w1 = std::max(a.tex_coord.y, c.tex_coord.y);
  src = {static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(w0 * th)), 0, 0};
  src.w = static_cast<int>(std::lround(u1 * tw)) - src.x;
  src.h = static_cast<int>(std::lround(w1 * th)) - src.y;
  if (src.w <= 0 || src.h <= 0) return false;
  // Whole pixels, edge by edge: quads cut from one picture meet without a gap or an overlap
  // (the renderer would round position and size apart).
  const float px0 = std::round(x0), py0 = std::round(y0);
  dst = {px0, py0, std::round(x1) - px0, std::round(y1) - py0};
  if (dst.w <= 0 || dst.h <= 0) return false;
  flip = SDL_FLIP_NONE;
  if ((h.position.x - a.position.x) * (h.tex_coord.x - a.tex_coord.x) < 0) flip |= SDL_FLIP_HORIZONTAL;
  if ((c.position.y - a.position.y) * (c.tex_coord.y - a.tex_coord.y) < 0) flip |= SDL_FLIP_VERTICAL;
  return true;
}

}  // namespace

void DrawList::AddQuad(const DrawKey& key, SDL_Texture* texture, const SDL_Vertex (&corners)[4],
                       MaskInteraction mask, bool opaque) {
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  const std::size_t before = items_.size();
  AddMesh(key, texture, corners, kQuad, mask, opaque);
  if (items_.size() > before) items_.back().quad = true;
}

void DrawList::AddMesh(const DrawKey& key, SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices, MaskInteraction mask, bool opaque) {
  if (vertices.empty() || indices.empty()) return;
  if (opaque && savings_)
    for (const SDL_Vertex& v : vertices)
      if (v.color.a != 255) {
        opaque = false;
        break;
      }
  Item item{key,
            static_cast<uint32_t>(items_.size()),
            texture,
            static_cast<uint32_t>(vertices_.size()),
            static_cast<uint32_t>(vertices.size()),
            static_cast<uint32_t>(indices_.size()),
            static_cast<uint32_t>(indices.size()),
            mask,
            currentClip_,
            false,
            opaque && savings_ && texture != nullptr};
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int i : indices) {
    assert(i >= 0 && static_cast<std::size_t>(i) < vertices.size());
    indices_.push_back(i);
  }
  items_.push_back(item);
}

void DrawList::SetClip(std::optional<SDL_Rect> clip) {
  if (!clip) {
    currentClip_ = -1;
    return;
  }
  // Items added in a row with the same rectangle share it, so they still batch together.
  if (!clips_.empty()) {
    const SDL_Rect& last = clips_.back();
    if (last.x == clip->x && last.y == clip->y && last.w == clip->w && last.h == clip->h) {
      currentClip_ = static_cast<int>(clips_.size()) - 1;
      return;
    }
  }
  clips_.push_back(*clip);
  currentClip_ = static_cast<int>(clips_.size()) - 1;
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  items_.clear();
  clips_.clear();
  currentClip_ = -1;
}

// Splits the viewport into a grid on every mask edge; each cell is inside or outside the
// union of the masks. Cells of one row that touch are merged.
void DrawList::BuildMaskRegions(SDL_Rect viewport, std::span<const SDL_Rect> masks) {
  inside_.clear();
  outside_.clear();
  std::vector<int> xs{viewport.x, viewport.x + viewport.w}, ys{viewport.y, viewport.y + viewport.h};
  for (const SDL_Rect& m : masks) {
    xs.push_back(std::clamp(m.x, viewport.x, viewport.x + viewport.w));
    xs.push_back(std::clamp(m.x + m.w, viewport.x, viewport.x + viewport.w));
    ys.push_back(std::clamp(m.y, viewport.y, viewport.y + viewport.h));
    ys.push_back(std::clamp(m.y + m.h, viewport.y, viewport.y + viewport.h));
  }
  for (auto* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
    SDL_Rect run{};
    int runKind = -1;
    auto close = [&] {
      if (runKind == 1) inside_.push_back(run);
      if (runKind == 0) outside_.push_back(run);
      runKind = -1;
    };
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      const SDL_Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      const SDL_Point c{cell.x + cell.w / 2, cell.y + cell.h / 2};
      const int kind = std::any_of(masks.begin(), masks.end(), [&](const SDL_Rect& m) {
        return c.x >= m.x && c.x < m.x + m.w && c.y >= m.y && c.y < m.y + m.h;
      }) ? 1 : 0;
      if (kind == runKind) {
        run.w += cell.w;
      } else {
        close();
        run = cell;
        runKind = kind;
      }
    }
    close();
  }
}

void DrawList::DrawRegion(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& region, Stats& stats) {
  SDL_RenderSetClipRect(renderer, &region);
  ++stats.batches;
  // Nothing shows through an opaque batch: copy it instead of blending it.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  const bool unblended = batchOpaque_ && texture && SDL_GetTextureBlendMode(texture, &blend) == 0 &&
                         blend == SDL_BLENDMODE_BLEND && SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE) == 0;
  struct RestoreBlend {
    SDL_Texture* texture;
    bool on;
    ~RestoreBlend() {
      if (on) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  } restore{texture, unblended};
  auto geometry = [&](uint32_t firstIndex, uint32_t count) {
    if (count == 0) return;
    SDL_RenderGeometry(renderer, texture, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data() + firstIndex, static_cast<int>(count));
    ++stats.drawCalls;
  };
  if (!software_ || !texture) {
    geometry(0, static_cast<uint32_t>(batchIndices_.size()));
    return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  uint32_t runStart = 0, runCount = 0;  // triangles waiting to be drawn together
  for (const BatchPart& part : batchParts_) {
    SDL_Rect src;
    SDL_FRect dst;
    int flip = 0;
    if (!part.quad || !AsRectCopy(&batchVertices_[part.firstVertex], tw, th, src, dst, flip)) {
      if (runCount == 0) runStart = part.firstIndex;
      runCount += part.indexCount;
      continue;
    }
    geometry(runStart, runCount);
    runCount = 0;
    const SDL_Color c = batchVertices_[part.firstVertex].color;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (!savings_ || !copier_.Copy(renderer, texture, src, dst, flip))
      SDL_RenderCopyExF(renderer, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    ++stats.drawCalls;
  }
  geometry(runStart, runCount);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

void DrawList::DrawBatch(SDL_Renderer* renderer, SDL_Texture* texture, MaskInteraction mask, int clip,
                         SDL_Rect viewport, Stats& stats) {
  if (batchIndices_.empty()) return;
  SDL_Rect base = viewport;
  if (clip >= 0 && !Intersect(viewport, clips_[static_cast<std::size_t>(clip)], base)) return;
  if (mask == MaskInteraction::None) {
    DrawRegion(renderer, texture, base, stats);
    return;
  }
  for (const SDL_Rect& r : mask == MaskInteraction::VisibleInsideMask ? inside_ : outside_) {
    SDL_Rect region;
    if (Intersect(base, r, region)) DrawRegion(renderer, texture, region, stats);
  }
}

DrawList::Stats DrawList::Flush(SDL_Renderer* renderer, SDL_Rect viewport, std::span<const SDL_Rect> masks,
                                LayerCache* cache) {
  Stats stats;
  stats.items = static_cast<int>(items_.size());
  if (!renderer || items_.empty()) {
    Clear();
    return stats;
  }
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  BuildMaskRegions(viewport, masks);
  order_.resize(items_.size());
  for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [&](uint32_t ia, uint32_t ib) {
    const Item& a = items_[ia];
    const Item& b = items_[ib];
    if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
    if (a.key.order != b.key.order) return a.key.order < b.key.order;
    if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
    return a.seq < b.seq;
  });
  const std::size_t kept = cache ? DrawKept(renderer, viewport, *cache, stats) : 0;
  DrawSorted(renderer, viewport, kept, order_.size(), stats);
  SDL_RenderSetClipRect(renderer, nullptr);
  copier_.Release();
  Clear();
  return stats;
}

std::size_t DrawList::DrawKept(SDL_Renderer* renderer, SDL_Rect viewport, LayerCache& cache, Stats& stats) {
  kept_.clear();
  for (uint32_t idx : order_) {
    if (kept_.size() == LayerCache::kMaxItems) break;
    const Item& it = items_[idx];
    kept_.push_back({it.texture,
                     {vertices_.data() + it.firstVertex, it.vertexCount},
                     {indices_.data() + it.firstIndex, it.indexCount},
                     it.mask == MaskInteraction::None && it.clip < 0,
                     it.opaque});
  }
  const LayerCache::Plan plan = cache.Look(viewport, kept_);
  if (plan.step == LayerCache::Step::Direct) return 0;
  if (plan.step == LayerCache::Step::Build) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, cache.target()) != 0) {
      cache.Drop();
      return 0;
    }
    DrawSorted(renderer, viewport, 0, plan.items, stats);
    SDL_SetRenderTarget(renderer, previous);
  }
  SDL_RenderSetClipRect(renderer, &viewport);
  SDL_RenderCopy(renderer, cache.target(), nullptr, &viewport);
  ++stats.batches;
  ++stats.drawCalls;
  stats.cachedItems += static_cast<int>(plan.items);
  return plan.items;
}

void DrawList::DrawSorted(SDL_Renderer* renderer, SDL_Rect viewport, std::size_t begin, std::size_t end,
                          Stats& stats) {
  batchVertices_.clear();
  batchIndices_.clear();
  batchParts_.clear();
  const Item* open = nullptr;
  for (std::size_t k = begin; k < end; ++k) {
    const Item& it = items_[order_[k]];
    if (open && (it.texture != open->texture || it.mask != open->mask || it.clip != open->clip ||
                 it.opaque != open->opaque)) {
      batchOpaque_ = open->opaque;
      DrawBatch(renderer, open->texture, open->mask, open->clip, viewport, stats);
      batchVertices_.clear();
      batchIndices_.clear();
      batchParts_.clear();
    }
    batchParts_.push_back({static_cast<uint32_t>(batchVertices_.size()), static_cast<uint32_t>(batchIndices_.size()),
                           it.indexCount, it.quad});
    const int base = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices_.begin() + it.firstVertex,
                          vertices_.begin() + it.firstVertex + it.vertexCount);
    for (uint32_t k = 0; k < it.indexCount; ++k) batchIndices_.push_back(base + indices_[it.firstIndex + k]);
    open = &it;
  }
  if (open) {
    batchOpaque_ = open->opaque;
    DrawBatch(renderer, open->texture, open->mask, open->clip, viewport, stats);
  }
}

}  // namespace engine
