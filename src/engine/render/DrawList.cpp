#include "engine/render/DrawList.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) { return SDL_IntersectRect(&a, &b, &out); }

}  // namespace

void DrawList::AddQuad(const DrawKey& key, SDL_Texture* texture, const SDL_Vertex (&corners)[4],
                       MaskInteraction mask) {
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  AddMesh(key, texture, corners, kQuad, mask);
}

void DrawList::AddMesh(const DrawKey& key, SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices, MaskInteraction mask) {
  if (vertices.empty() || indices.empty()) return;
  Item item{key,
            static_cast<uint32_t>(items_.size()),
            texture,
            static_cast<uint32_t>(vertices_.size()),
            static_cast<uint32_t>(vertices.size()),
            static_cast<uint32_t>(indices_.size()),
            static_cast<uint32_t>(indices.size()),
            mask,
            currentClip_};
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

void DrawList::DrawBatch(SDL_Renderer* renderer, SDL_Texture* texture, MaskInteraction mask, int clip,
                         SDL_Rect viewport, Stats& stats) {
  if (batchIndices_.empty()) return;
  SDL_Rect base = viewport;
  if (clip >= 0 && !Intersect(viewport, clips_[static_cast<std::size_t>(clip)], base)) return;
  auto draw = [&](const SDL_Rect& region) {
    SDL_RenderSetClipRect(renderer, &region);
    SDL_RenderGeometry(renderer, texture, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    ++stats.batches;
  };
  if (mask == MaskInteraction::None) {
    draw(base);
    return;
  }
  for (const SDL_Rect& r : mask == MaskInteraction::VisibleInsideMask ? inside_ : outside_) {
    SDL_Rect region;
    if (Intersect(base, r, region)) draw(region);
  }
}

DrawList::Stats DrawList::Flush(SDL_Renderer* renderer, SDL_Rect viewport, std::span<const SDL_Rect> masks) {
  Stats stats;
  stats.items = static_cast<int>(items_.size());
  if (!renderer || items_.empty()) {
    Clear();
    return stats;
  }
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
  batchVertices_.clear();
  batchIndices_.clear();
  const Item* open = nullptr;
  for (uint32_t idx : order_) {
    const Item& it = items_[idx];
    if (open && (it.texture != open->texture || it.mask != open->mask || it.clip != open->clip)) {
      DrawBatch(renderer, open->texture, open->mask, open->clip, viewport, stats);
      batchVertices_.clear();
      batchIndices_.clear();
    }
    const int base = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices_.begin() + it.firstVertex,
                          vertices_.begin() + it.firstVertex + it.vertexCount);
    for (uint32_t k = 0; k < it.indexCount; ++k) batchIndices_.push_back(base + indices_[it.firstIndex + k]);
    open = &it;
  }
  if (open) DrawBatch(renderer, open->texture, open->mask, open->clip, viewport, stats);
  SDL_RenderSetClipRect(renderer, nullptr);
  Clear();
  return stats;
}

}  // namespace engine
