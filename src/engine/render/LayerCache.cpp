#include "engine/render/LayerCache.h"

#include <algorithm>
#include <cstring>

#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Four corners of an upright rectangle holding the whole viewport.
bool CoversUpright(std::span<const SDL_Vertex> v, SDL_Rect viewport) {
  if (v.size() != 4) return false;
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (const SDL_Vertex& p : v) {
    x0 = std::min(x0, p.position.x);
    x1 = std::max(x1, p.position.x);
    y0 = std::min(y0, p.position.y);
    y1 = std::max(y1, p.position.y);
  }
  for (const SDL_Vertex& p : v)
    if ((p.position.x != x0 && p.position.x != x1) || (p.position.y != y0 && p.position.y != y1)) return false;
  return x0 <= static_cast<float>(viewport.x) && y0 <= static_cast<float>(viewport.y) &&
         x1 >= static_cast<float>(viewport.x + viewport.w) && y1 >= static_cast<float>(viewport.y + viewport.h);
}

/// A texture the cache may keep: one of ours (its serial tells it from a later texture at
/// the same address) and not a render target.
bool Keepable(SDL_Texture* texture) {
  int access = SDL_TEXTUREACCESS_STATIC;
  return Texture::SerialOf(texture) != 0 && SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr) == 0 &&
         access != SDL_TEXTUREACCESS_TARGET;
}

}  // namespace

std::size_t LayerCache::Eligible(SDL_Rect viewport, std::span<const Item> sorted) const {
  // The target is drawn with the frame's own screen coordinates: a viewport at the origin.
  if (sorted.empty() || viewport.x != 0 || viewport.y != 0 || viewport.w <= 0 || viewport.h <= 0) return 0;
  const Item& first = sorted.front();
  if (!first.plain || !first.opaque || !Keepable(first.texture) ||
      !CoversUpright(first.vertices, viewport))
    return 0;
  std::size_t n = 1;
  const std::size_t limit = std::min(sorted.size(), kMaxItems);
  // An item without a texture has no pixels to go stale.
  while (n < limit && sorted[n].plain && (!sorted[n].texture || Keepable(sorted[n].texture))) ++n;
  return n;
}

bool LayerCache::SameShape(const Item& it, const Kept& k) {
  return Texture::SerialOf(it.texture) == k.texture && it.vertices.size() == k.vertexCount &&
         it.indices.size() == k.indexCount;
}

std::size_t LayerCache::SameLayers(std::span<const Item> sorted, std::size_t n) const {
  std::size_t same = 0;
  while (same < n && same < last_.size() && SameShape(sorted[same], last_[same])) ++same;
  return same;
}

std::size_t LayerCache::SameAsLast(std::span<const Item> sorted, std::size_t n) const {
  std::size_t same = 0;
  for (; same < n && same < last_.size(); ++same) {
    const Item& it = sorted[same];
    const Kept& k = last_[same];
    if (!SameShape(it, k)) break;
    if (std::memcmp(it.vertices.data(), lastVertices_.data() + k.firstVertex, it.vertices.size_bytes()) != 0) break;
    if (!std::equal(it.indices.begin(), it.indices.end(), lastIndices_.begin() + k.firstIndex)) break;
  }
  return same;
}

void LayerCache::Remember(std::span<const Item> sorted, std::size_t n) {
  last_.clear();
  lastVertices_.clear();
  lastIndices_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    const Item& it = sorted[i];
    last_.push_back({Texture::SerialOf(it.texture), static_cast<uint32_t>(lastVertices_.size()),
                     static_cast<uint32_t>(it.vertices.size()), static_cast<uint32_t>(lastIndices_.size()),
                     static_cast<uint32_t>(it.indices.size())});
    lastVertices_.insert(lastVertices_.end(), it.vertices.begin(), it.vertices.end());
    lastIndices_.insert(lastIndices_.end(), it.indices.begin(), it.indices.end());
  }
}

bool LayerCache::EnsureTarget(SDL_Rect viewport) {
  if (target_ && target_->sdl() && target_->width() == viewport.w && target_->height() == viewport.h) return true;
  target_ = Texture::CreateTarget(device_, viewport.w, viewport.h, "layer-cache");
  if (!target_) return false;
  // Copied pixel for pixel over what it replaces.
  SDL_SetTextureBlendMode(target_->sdl(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(target_->sdl(), SDL_ScaleModeNearest);
  return true;
}

std::unordered_map<uint64_t, uint64_t>& LayerCache::LastWrites() {
  static auto* const writes = new std::unordered_map<uint64_t, uint64_t>;
  return *writes;
}

void LayerCache::NoteTextureWrite(uint64_t serial) {
  ++writes_;
  if (serial != 0) LastWrites()[serial] = writes_;
}

void LayerCache::ForgetTexture(uint64_t serial) { LastWrites().erase(serial); }

bool LayerCache::HeldWritten() {
  if (writes_ == heldWrites_) return false;
  const auto& last = LastWrites();
  for (uint64_t serial : heldTextures_) {
    const auto it = last.find(serial);
    if (it != last.end() && it->second > heldWrites_) return true;
  }
  heldWrites_ = writes_;  // none of those since: later writes are looked at from here
  return false;
}

LayerCache::Plan LayerCache::Look(SDL_Rect viewport, std::span<const Item> sorted) {
  ++counters_.frames;
  // The whole eligible run is compared, so a change right over a bottom kept alone shows.
  const std::size_t all = Eligible(viewport, sorted);
  const std::size_t sameAll = SameAsLast(sorted, all);
  const std::size_t n = std::min(all, bottom_);
  const std::size_t same = std::min(sameAll, n);
  if (same < 2) {
    // The bottom moved (a pan, a zoom). What was found to change over it (a singer's poses)
    // is carried through the move only while it keeps changing (seen again since it was
    // found) and the same layers are under the camera; a change seen once (a panel shown at
    // the start) is forgotten, so the items over the bottom may be kept with it again.
    if (bottom_ < kMaxItems && (!bottomSeenChanging_ || SameLayers(sorted, n) < bottom_)) bottom_ = kMaxItems;
    moving_ = true;
  } else {
    // At rest again: from here on it has to be seen changing anew.
    if (moving_) bottomSeenChanging_ = false;
    moving_ = false;
    if (bottom_ < kMaxItems && same == bottom_ && sameAll == bottom_ && all > bottom_)
      bottomSeenChanging_ = true;  // the first item over the bottom changed again
  }
  Remember(sorted, all);
  bool keepBottom = false;
  if (held_ > 0) {
    if (HeldWritten() || !SameRect(viewport, targetRect_)) {
      held_ = 0;
    } else if (same < held_) {
      // The top of the kept run changed and its bottom did not (a singer's next pose over a
      // still stage): the bottom, still all along, is kept again at once, and alone from now
      // on, so the items over it that change now and then no longer redraw it.
      keepBottom = same >= 2;
      if (keepBottom) {
        bottom_ = same;
        bottomSeenChanging_ = false;
      }
      held_ = 0;
    }
  }
  // A run of one item is the cover alone: copying the target would cost what drawing it does.
  if (same >= 2 && same == stillItems_) {
    ++stillFrames_;
  } else {
    stillItems_ = same;
    stillFrames_ = same >= 2 ? 2 : 0;  // this frame and the last drew it
  }
  if (keepBottom) stillFrames_ = std::max(stillFrames_, kStillFrames);
  if (held_ > 0) {
    ++counters_.copies;
    return {Step::Copy, held_};
  }
  if (stillFrames_ < kStillFrames || !EnsureTarget(viewport)) return {};
  held_ = stillItems_;
  heldWrites_ = writes_;
  heldTextures_.clear();
  for (std::size_t i = 0; i < held_; ++i)
    if (last_[i].texture != 0 && std::find(heldTextures_.begin(), heldTextures_.end(), last_[i].texture) == heldTextures_.end())
      heldTextures_.push_back(last_[i].texture);
  targetRect_ = viewport;
  ++counters_.builds;
  return {Step::Build, held_};
}

void LayerCache::Drop() { held_ = 0; }

}  // namespace engine
