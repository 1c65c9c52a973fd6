#include "engine/render/DrawList.h"

#include "engine/render/TextureCoverage.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) { return SDL_IntersectRect(&a, &b, &out); }

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// An upright quad whose texture runs along the screen axes (not turned): its screen extent,
// its texture's (0..1) and its flips (SDL_FLIP_* bits).
struct Upright {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
  int flip;
};

bool AsUpright(const SDL_Vertex* v, Upright& q) {
  const bool across = v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
                      v[1].position.x == v[2].position.x && v[3].position.x == v[0].position.x;
  const bool down = v[0].position.x == v[1].position.x && v[2].position.x == v[3].position.x &&
                    v[1].position.y == v[2].position.y && v[3].position.y == v[0].position.y;
  if (!across && !down) return false;
  const SDL_Vertex& a = v[0];
  const SDL_Vertex& h = across ? v[1] : v[3];  // shares a's row
  const SDL_Vertex& c = across ? v[3] : v[1];  // shares a's column
  if (h.tex_coord.y != a.tex_coord.y || c.tex_coord.x != a.tex_coord.x) return false;  // texture turned
  q.x0 = std::min(a.position.x, h.position.x);
  q.x1 = std::max(a.position.x, h.position.x);
  q.y0 = std::min(a.position.y, c.position.y);
  q.y1 = std::max(a.position.y, c.position.y);
  if (q.x1 - q.x0 <= 0 || q.y1 - q.y0 <= 0) return false;
  q.u0 = std::min(a.tex_coord.x, h.tex_coord.x);
  q.u1 = std::max(a.tex_coord.x, h.tex_coord.x);
  q.v0 = std::min(a.tex_coord.y, c.tex_coord.y);
  q.v1 = std::max(a.tex_coord.y, c.tex_coord.y);
  q.flip = SDL_FLIP_NONE;
  if ((h.position.x - a.position.x) * (h.tex_coord.x - a.tex_coord.x) < 0) q.flip |= SDL_FLIP_HORIZONTAL;
  if ((c.position.y - a.position.y) * (c.tex_coord.y - a.tex_coord.y) < 0) q.flip |= SDL_FLIP_VERTICAL;
  return true;
}

// An upright, evenly tinted textured quad: drawable as a rectangle copy. Fills the copy's
// source, destination and flips.
bool AsRectCopy(const SDL_Vertex* v, int tw, int th, SDL_Rect& src, SDL_FRect& dst, int& flip) {
  Upright q;
  if (!AsUpright(v, q)) return false;
  for (int i = 1; i < 4; ++i)
    if (!SameColor(v[0].color, v[i].color)) return false;
  src = {static_cast<int>(std::lround(q.u0 * tw)), static_cast<int>(std::lround(q.v0 * th)), 0, 0};
  src.w = static_cast<int>(std::lround(q.u1 * tw)) - src.x;
  src.h = static_cast<int>(std::lround(q.v1 * th)) - src.y;
  if (src.w <= 0 || src.h <= 0) return false;
  // Whole pixels, edge by edge: quads cut from one picture meet without a gap or an overlap
  // (the renderer would round position and size apart).
  const float px0 = std::round(q.x0), py0 = std::round(q.y0);
  dst = {px0, py0, std::round(q.x1) - px0, std::round(q.y1) - py0};
  if (dst.w <= 0 || dst.h <= 0) return false;
  flip = q.flip;
  return true;
}

// What a draw call of its own costs, in the pixels it must save to pay for itself: SDL's
// software renderer sets up a copy for a few microseconds; a GPU driver (and Mesa's rasteriser
// on the CPU above all) sets up and bins a draw for far longer.
constexpr int kSoftwarePiecePixels = 1024;
constexpr int kGpuPiecePixels = 8192;
constexpr int kTilePixels = CoverGrid::kTile * CoverGrid::kTile;

// The whole pixels inside [x0, x1) x [y0, y1): those a quad of that extent surely draws.
SDL_Rect PixelsWithin(float x0, float y0, float x1, float y1) {
  const int px0 = static_cast<int>(std::ceil(x0)), py0 = static_cast<int>(std::ceil(y0));
  return {px0, py0, static_cast<int>(std::floor(x1)) - px0, static_cast<int>(std::floor(y1)) - py0};
}

}  // namespace

void DrawList::AddQuad(const DrawKey& key, SDL_Texture* texture, const SDL_Vertex (&corners)[4],
                       MaskInteraction mask, bool opaque, const TextureCoverage* coverage) {
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  const std::size_t before = items_.size();
  AddMesh(key, texture, corners, kQuad, mask, opaque);
  if (items_.size() > before) {
    Item& it = items_.back();
    it.quad = true;
    it.coverage = texture ? coverage : nullptr;
    if (texture && coverage && savings_ && coverage->hasFlat()) {
      // The texels smooth sampling may read for pixels inside the quad: its texture
      // rectangle and one more all round (clamped to the edge, as the texture is).
      float u0 = corners[0].tex_coord.x, u1 = u0, v0 = corners[0].tex_coord.y, v1 = v0;
      for (const SDL_Vertex& c : corners) {
        u0 = std::min(u0, c.tex_coord.x);
        u1 = std::max(u1, c.tex_coord.x);
        v0 = std::min(v0, c.tex_coord.y);
        v1 = std::max(v1, c.tex_coord.y);
      }
      const float w = static_cast<float>(coverage->width()), h = static_cast<float>(coverage->height());
      const int x0 = std::max(0, static_cast<int>(std::floor(u0 * w)) - 1);
      const int y0 = std::max(0, static_cast<int>(std::floor(v0 * h)) - 1);
      const int x1 = std::min(coverage->width(), static_cast<int>(std::ceil(u1 * w)) + 1);
      const int y1 = std::min(coverage->height(), static_cast<int>(std::ceil(v1 * h)) + 1);
      it.flat = coverage->Flat({x0, y0, x1 - x0, y1 - y0}, it.flatColour);
    }
  }
}

void DrawList::FillFlatItems(Stats& stats) {
  for (Item& it : items_) {
    if (!it.flat) continue;
    // Only what the texture would draw as it stands: blended, neither tinted nor faded.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    if (SDL_GetTextureBlendMode(it.texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND ||
        SDL_GetTextureColorMod(it.texture, &r, &g, &b) != 0 || SDL_GetTextureAlphaMod(it.texture, &a) != 0 ||
        r != 255 || g != 255 || b != 255 || a != 255)
      continue;
    // The sampled colour times the vertex's, as the textured draw multiplies them.
    auto times = [](Uint8 texel, Uint8 vertex) {
      return static_cast<Uint8>((static_cast<unsigned>(texel) * vertex + 127) / 255);
    };
    const SDL_Color t = it.flatColour;
    for (uint32_t k = it.firstVertex; k < it.firstVertex + it.vertexCount; ++k) {
      SDL_Color& c = vertices_[k].color;
      c = {times(t.r, c.r), times(t.g, c.g), times(t.b, c.b), times(t.a, c.a)};
    }
    it.texture = nullptr;
    it.coverage = nullptr;
    it.opaque = false;
    it.alphaFull = false;
    it.flat = false;
    ++stats.flatItems;
  }
}

void DrawList::AddMesh(const DrawKey& key, SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices, MaskInteraction mask, bool opaque) {
  if (vertices.empty() || indices.empty()) return;
  const bool alphaFull =
      std::all_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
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
            opaque && alphaFull && savings_ && texture != nullptr,
            alphaFull,
            nullptr};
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
                                LayerCache* cache, std::optional<SDL_Color> clear) {
  Stats stats;
  stats.items = static_cast<int>(items_.size());
  if (!renderer) {
    Clear();
    return stats;
  }
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (SDL_GetRendererOutputSize(renderer, &outW_, &outH_) != 0) outW_ = outH_ = 0;
  if (items_.empty()) {
    if (clear) ClearUncovered(renderer, viewport, *clear, false, stats);
    Clear();
    return stats;
  }
  if (!software_ && savings_) FillFlatItems(stats);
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
  plans_.assign(order_.size(), Plan{});
  const std::size_t kept = cache ? DrawKept(renderer, viewport, *cache, stats) : 0;
  // The items after the kept ones are cut by what covers them there; the kept ones were
  // drawn whole into the cache's target (the items over them change from frame to frame).
  PlanCover(viewport, kept, order_.size());
  // A kept run replaces the whole viewport with its copy (nothing to clear under it), where
  // the items after it leave something open.
  if (kept > 0) CopyKept(renderer, viewport, cache->target(), stats);
  else if (clear) ClearUncovered(renderer, viewport, *clear, true, stats);
  DrawSorted(renderer, viewport, kept, order_.size(), stats);
  SDL_RenderSetClipRect(renderer, nullptr);
  copier_.Release();
  Clear();
  return stats;
}

void DrawList::ClearUncovered(SDL_Renderer* renderer, SDL_Rect viewport, SDL_Color color, bool planned, Stats& stats) {
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  if (!planned || !covers_.AnyCovered() || covers_.area().w != viewport.w || covers_.area().h != viewport.h) {
    // A viewport over the whole output is cleared: the same pixels, and a renderer that fills
    // on the CPU clears for a fraction of what filling a rectangle costs.
    if (viewport.x == 0 && viewport.y == 0 && viewport.w == outW_ && viewport.h == outH_)
      SDL_RenderClear(renderer);
    else
      SDL_RenderFillRect(renderer, &viewport);
    stats.clearPieces = 1;
  } else {
    // Only where no opaque item paints over.
    const std::size_t first = OpenPieces(viewport);
    for (std::size_t i = first; i < pieces_.size(); ++i) SDL_RenderFillRect(renderer, &pieces_[i].rect);
    stats.clearPieces = static_cast<int>(pieces_.size() - first);
    pieces_.resize(first);
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

std::size_t DrawList::OpenPieces(SDL_Rect viewport) {
  const int cols = covers_.cols(), rows = covers_.rows();
  kinds_.resize(static_cast<std::size_t>(cols * rows));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) kinds_[static_cast<std::size_t>(r * cols + c)] = covers_.Covered(c, r) ? 0 : 1;
  const std::size_t first = pieces_.size();
  covers_.Runs(0, 0, cols - 1, rows - 1, kinds_.data(), viewport, pieces_);
  return first;
}

bool DrawList::SolidRects(const Item& it, const SDL_Rect& limit, bool& exact, bool& flipped) {
  solid_.clear();
  exact = !software_;  // a clip rectangle never changes what a pixel gets on the GPU
  flipped = false;
  if (!it.quad) return false;
  const SDL_Vertex* v = &vertices_[it.firstVertex];
  Upright q;
  if (!AsUpright(v, q)) return false;
  flipped = q.flip != 0;
  if (!it.alphaFull) {
    if (software_ && it.texture) {
      // Still a rectangle copy, maybe one whose clipped pixels stay the same.
      SDL_Rect src;
      SDL_FRect dst;
      int flip = 0, tw = 0, th = 0;
      SDL_QueryTexture(it.texture, nullptr, nullptr, &tw, &th);
      if (!AsRectCopy(v, tw, th, src, dst, flip)) return false;
      const bool scaled = src.w != static_cast<int>(dst.w) || src.h != static_cast<int>(dst.h);
      const bool inside = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= static_cast<float>(outW_) &&
                          dst.y + dst.h <= static_cast<float>(outH_);
      exact = !scaled || flip != 0 || !inside;
    }
    return false;
  }
  SDL_Rect drawn;
  if (!it.texture) {
    // A plain colour: every pixel it fills is opaque. The software renderer rasterises it as
    // triangles, which are not cut (only left out whole).
    if (software_) exact = false;
    const SDL_Rect within = PixelsWithin(q.x0, q.y0, q.x1, q.y1);
    if (SDL_IntersectRect(&within, &limit, &drawn)) solid_.push_back(drawn);
    return true;
  }
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  if (SDL_GetTextureBlendMode(it.texture, &blend) != 0 || (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE))
    return false;
  int tw = 0, th = 0;
  SDL_QueryTexture(it.texture, nullptr, nullptr, &tw, &th);
  if (tw <= 0 || th <= 0) return false;
  // Screen extent and source (texels) as drawn.
  float x0 = q.x0, y0 = q.y0, x1 = q.x1, y1 = q.y1;
  float su0 = q.u0 * static_cast<float>(tw), sv0 = q.v0 * static_cast<float>(th);
  float su1 = q.u1 * static_cast<float>(tw), sv1 = q.v1 * static_cast<float>(th);
  bool filtered = true;  // the GPU samples between texels even at one texel a pixel
  int flip = q.flip;
  if (software_) {
    SDL_Rect src;
    SDL_FRect dst;
    if (!AsRectCopy(v, tw, th, src, dst, flip)) return false;  // drawn as triangles
    x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
    su0 = static_cast<float>(src.x), sv0 = static_cast<float>(src.y);
    su1 = static_cast<float>(src.x + src.w), sv1 = static_cast<float>(src.y + src.h);
    filtered = src.w != static_cast<int>(dst.w) || src.h != static_cast<int>(dst.h);
    // SDL stretches an unflipped scaled copy inside the target from the clipped part alone
    // (its samples move); the others it stretches whole, or copies texel for texel.
    const bool inside = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= static_cast<float>(outW_) &&
                        dst.y + dst.h <= static_cast<float>(outH_);
    exact = !filtered || flip != 0 || !inside;
  }
  flipped = flip != 0;
  const SDL_Rect within = PixelsWithin(x0, y0, x1, y1);
  if (!SDL_IntersectRect(&within, &limit, &drawn)) return true;
  const TextureCoverage* cov = it.coverage;
  if (!cov || cov->width() <= 0 || cov->height() <= 0) return true;
  // The coverage is of the picture the texture stands for (maybe larger than its texels).
  const float kx = static_cast<float>(tw) / static_cast<float>(cov->width());
  const float ky = static_cast<float>(th) / static_cast<float>(cov->height());
  cov->SolidParts({su0 / kx, sv0 / ky, (su1 - su0) / kx, (sv1 - sv0) / ky}, solidParts_);
  // Smooth sampling reads up to a texel beyond where a pixel's centre falls, and a part's
  // edge may cut a texel: two texels in from an edge inside the picture are safe.
  const float reach = filtered ? 2.0f : 0.0f;
  const float toX = (x1 - x0) / (su1 - su0), toY = (y1 - y0) / (sv1 - sv0);
  for (const SDL_FRect& p : solidParts_) {
    float a0 = p.x * kx, a1 = (p.x + p.w) * kx, b0 = p.y * ky, b1 = (p.y + p.h) * ky;
    if (p.x > 0) a0 += reach;
    if (p.x + p.w < static_cast<float>(cov->width())) a1 -= reach;
    if (p.y > 0) b0 += reach;
    if (p.y + p.h < static_cast<float>(cov->height())) b1 -= reach;
    if (a1 <= a0 || b1 <= b0) continue;
    const bool mirrorX = (flip & SDL_FLIP_HORIZONTAL) != 0, mirrorY = (flip & SDL_FLIP_VERTICAL) != 0;
    const float sx0 = mirrorX ? x1 - (a1 - su0) * toX : x0 + (a0 - su0) * toX;
    const float sx1 = mirrorX ? x1 - (a0 - su0) * toX : x0 + (a1 - su0) * toX;
    const float sy0 = mirrorY ? y1 - (b1 - sv0) * toY : y0 + (b0 - sv0) * toY;
    const float sy1 = mirrorY ? y1 - (b0 - sv0) * toY : y0 + (b1 - sv0) * toY;
    const SDL_Rect r = PixelsWithin(sx0, sy0, sx1, sy1);
    SDL_Rect in;
    if (SDL_IntersectRect(&r, &drawn, &in)) solid_.push_back(in);
  }
  return true;
}

void DrawList::PlanCover(SDL_Rect viewport, std::size_t begin, std::size_t end) {
  covers_.Reset(viewport);
  pieces_.clear();
  for (std::size_t k = begin; k < end; ++k) plans_[k] = Plan{};
  if (!savings_) return;
  for (std::size_t k = end; k-- > begin;) {
    const Item& it = items_[order_[k]];
    SDL_Rect limit = viewport;
    if (it.clip >= 0 && !Intersect(viewport, clips_[static_cast<std::size_t>(it.clip)], limit)) continue;
    // What it may touch: its vertices' bounds.
    float bx0 = vertices_[it.firstVertex].position.x, bx1 = bx0;
    float by0 = vertices_[it.firstVertex].position.y, by1 = by0;
    for (uint32_t i = 1; i < it.vertexCount; ++i) {
      const SDL_FPoint& p = vertices_[it.firstVertex + i].position;
      bx0 = std::min(bx0, p.x), bx1 = std::max(bx1, p.x);
      by0 = std::min(by0, p.y), by1 = std::max(by1, p.y);
    }
    const int ix0 = static_cast<int>(std::floor(bx0)), iy0 = static_cast<int>(std::floor(by0));
    const SDL_Rect bounds{ix0, iy0, static_cast<int>(std::ceil(bx1)) - ix0 + 1, static_cast<int>(std::ceil(by1)) - iy0 + 1};
    SDL_Rect box;
    int c0, r0, c1, r1;
    if (!Intersect(bounds, limit, box) || !covers_.TilesOf(box, c0, r0, c1, r1)) continue;
    bool exact = false, flipped = false;
    const bool solid = SolidRects(it, limit, exact, flipped);
    const int width = c1 - c0 + 1, count = width * (r1 - r0 + 1);
    kinds_.assign(static_cast<std::size_t>(count), 1);
    int hidden = 0, unblended = 0;
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        if (covers_.Covered(c, r)) {
          kinds_[static_cast<std::size_t>((r - r0) * width + c - c0)] = 0;
          ++hidden;
        }
    // Its own opaque parts copy without blending where nothing is left to blend with (a
    // mirrored copy without blending takes another path on the software renderer: left be).
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (exact && solid && it.texture && !it.opaque && !(software_ && flipped) &&
        SDL_GetTextureBlendMode(it.texture, &blend) == 0 && blend == SDL_BLENDMODE_BLEND)
      for (const SDL_Rect& s : solid_) {
        int sc0, sr0, sc1, sr1;
        if (!covers_.Inside(s, sc0, sr0, sc1, sr1)) continue;
        for (int r = std::max(sr0, r0); r < std::min(sr1, r1 + 1); ++r)
          for (int c = std::max(sc0, c0); c < std::min(sc1, c1 + 1); ++c) {
            uint8_t& kind = kinds_[static_cast<std::size_t>((r - r0) * width + c - c0)];
            if (kind == 1) {
              kind = 2;
              ++unblended;
            }
          }
      }
    Plan& plan = plans_[k];
    if (hidden == count) {
      plan.kind = Plan::Hidden;
    } else if ((hidden > 0 || unblended > 0) && exact) {
      // Each piece is a draw call of its own: worth it only for what it saves. An unblended
      // pixel costs about half a blended one.
      const std::size_t first = pieces_.size();
      const int perPiece = software_ ? kSoftwarePiecePixels : kGpuPiecePixels;
      auto worth = [&](int saved) {
        return saved * kTilePixels >= static_cast<int>(pieces_.size() - first - 1) * perPiece;
      };
      covers_.Runs(c0, r0, c1, r1, kinds_.data(), box, pieces_);
      bool cut = worth(hidden + unblended / 2);
      if (!cut && hidden > 0 && unblended > 0) {
        // Fewer pieces: only what is covered left out.
        pieces_.resize(first);
        std::replace(kinds_.begin(), kinds_.end(), uint8_t{2}, uint8_t{1});
        covers_.Runs(c0, r0, c1, r1, kinds_.data(), box, pieces_);
        cut = worth(hidden);
      }
      if (cut) {
        plan.kind = Plan::Pieces;
        plan.first = static_cast<uint32_t>(first);
        plan.count = static_cast<uint32_t>(pieces_.size() - first);
      } else {
        pieces_.resize(first);
      }
    }
    if (solid && it.mask == MaskInteraction::None)
      for (const SDL_Rect& s : solid_) covers_.Cover(s);
  }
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
    // Cut only by what the target itself holds.
    PlanCover(viewport, 0, plan.items);
    DrawSorted(renderer, viewport, 0, plan.items, stats);
    SDL_SetRenderTarget(renderer, previous);
  }
  stats.cachedItems += static_cast<int>(plan.items);
  return plan.items;
}

void DrawList::CopyKept(SDL_Renderer* renderer, SDL_Rect viewport, SDL_Texture* target, Stats& stats) {
  auto copy = [&](const SDL_Rect& clip) {
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_RenderCopy(renderer, target, nullptr, &viewport);
    ++stats.batches;
    ++stats.drawCalls;
  };
  if (!covers_.AnyCovered()) {
    copy(viewport);
    return;
  }
  // Only where the items over it leave something open.
  const std::size_t first = OpenPieces(viewport);
  for (std::size_t i = first; i < pieces_.size(); ++i) copy(pieces_[i].rect);
  pieces_.resize(first);
}

void DrawList::AddToBatch(const Item& it) {
  batchParts_.push_back({static_cast<uint32_t>(batchVertices_.size()), static_cast<uint32_t>(batchIndices_.size()),
                         it.indexCount, it.quad});
  const int base = static_cast<int>(batchVertices_.size());
  batchVertices_.insert(batchVertices_.end(), vertices_.begin() + it.firstVertex,
                        vertices_.begin() + it.firstVertex + it.vertexCount);
  for (uint32_t k = 0; k < it.indexCount; ++k) batchIndices_.push_back(base + indices_[it.firstIndex + k]);
}

void DrawList::DrawSorted(SDL_Renderer* renderer, SDL_Rect viewport, std::size_t begin, std::size_t end,
                          Stats& stats) {
  auto clearBatch = [&] {
    batchVertices_.clear();
    batchIndices_.clear();
    batchParts_.clear();
  };
  clearBatch();
  const Item* open = nullptr;
  auto drawOpen = [&] {
    if (!open) return;
    batchOpaque_ = open->opaque;
    DrawBatch(renderer, open->texture, open->mask, open->clip, viewport, stats);
    clearBatch();
    open = nullptr;
  };
  for (std::size_t k = begin; k < end; ++k) {
    const Item& it = items_[order_[k]];
    const Plan& plan = plans_[k];
    if (plan.kind == Plan::Hidden) {
      ++stats.hiddenItems;
      continue;
    }
    if (plan.kind == Plan::Pieces) {
      // Alone, piece by piece: each clipped to its rectangle, copied without blending where
      // the piece lies over its own opaque pixels.
      drawOpen();
      AddToBatch(it);
      for (uint32_t p = plan.first; p < plan.first + plan.count; ++p) {
        batchOpaque_ = it.opaque || pieces_[p].kind == 2;
        DrawBatch(renderer, it.texture, it.mask, it.clip, pieces_[p].rect, stats);
      }
      clearBatch();
      ++stats.cutItems;
      continue;
    }
    if (open && (it.texture != open->texture || it.mask != open->mask || it.clip != open->clip ||
                 it.opaque != open->opaque))
      drawOpen();
    AddToBatch(it);
    open = &it;
  }
  drawOpen();
}

}  // namespace engine
