#include "engine/render/InterfaceCut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/FolderScales.h"
#include "engine/render/PictureCrop.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// How far past the frame's margin a cut's edge may move to fall closer to the scaled grid.
constexpr int kReach = 32;

struct PictureSize {
  int width = 0, height = 0;
};

std::optional<PictureSize> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  if (file.empty() || !in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin())) return std::nullopt;
  auto word = [&head](int at) {
    return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
  };
  const PictureSize size{word(16), word(20)};
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  return size;
}

// The distance of edge `at` (of a side of `size` pixels scaled to `pixels`) past the scaled
// pixel edge below it, or short of the one above, in 1/size of a scaled pixel.
long long PastGrid(int at, int size, int pixels) { return static_cast<long long>(at) * pixels % size; }
long long ShortOfGrid(int at, int size, int pixels) { return (size - PastGrid(at, size, pixels)) % size; }

// The edge at or before `at` (at or after, `up`) within kReach closest to the scaled grid.
int GridEdge(int at, int size, int pixels, bool up) {
  int best = at;
  long long bestOff = static_cast<long long>(size);
  for (int v = at; up ? v <= std::min(size, at + kReach) : v >= std::max(0, at - kReach); v += up ? 1 : -1) {
    const long long off = up ? ShortOfGrid(v, size, pixels) : PastGrid(v, size, pixels);
    if (off < bestOff) best = v, bestOff = off;
    if (off == 0) break;
  }
  return best;
}

struct Plan {
  std::string name;
  PictureCrop cut;
  PictureSize whole, pixels;  // the picture, and its pixels at the folder's scale
};

std::optional<Plan> PlanCut(const TextureCache& cache, const std::string& texturePath, const SheetEntry& e) {
  const std::string path(SplitUse(texturePath).path);
  const std::optional<PictureSize> whole = PngSize(cache.Resolve(path));
  if (!whole || !(e.width > 0 && e.height > 0 && e.x >= 0 && e.y >= 0 && e.x + e.width <= static_cast<float>(whole->width) &&
                  e.y + e.height <= static_cast<float>(whole->height)))
    return std::nullopt;
  const float scale = cache.ScaleFor(path);
  const PictureSize pixels{ScaledSize(whole->width, scale), ScaledSize(whole->height, scale)};
  // The frame and a pixel around it (a filtered draw reaches its neighbours), widened to edges
  // near the scaled grid so the cut's pixels stand for its size in the sheet's proportion.
  const int left = GridEdge(std::max(0, static_cast<int>(std::floor(e.x)) - 1), whole->width, pixels.width, false);
  const int top = GridEdge(std::max(0, static_cast<int>(std::floor(e.y)) - 1), whole->height, pixels.height, false);
  const int right = GridEdge(std::min(whole->width, static_cast<int>(std::ceil(e.x + e.width)) + 1), whole->width,
                             pixels.width, true);
  const int bottom = GridEdge(std::min(whole->height, static_cast<int>(std::ceil(e.y + e.height)) + 1), whole->height,
                              pixels.height, true);
  Plan plan{{}, {left, top, right - left, bottom - top}, *whole, pixels};
  plan.name = UseName(path, CropUse(plan.cut));
  return plan;
}

// The whole pixels an upright interface copy takes for `r` (top-down, in the units of a texture
// standing for `size` over `pixels`): the rectangle mapped onto the pixels and rounded.
std::array<long, 4> CopiedPixels(const SDL_FRect& r, PictureSize size, PictureSize pixels) {
  const float tw = static_cast<float>(size.width), th = static_cast<float>(size.height);
  const float pw = static_cast<float>(pixels.width), ph = static_cast<float>(pixels.height);
  return {std::lround(r.x / tw * pw), std::lround(r.y / th * ph), std::lround(r.w / tw * pw), std::lround(r.h / th * ph)};
}

}  // namespace

std::string InterfaceCutName(const TextureCache& cache, const std::string& texturePath, const SheetEntry& e) {
  const std::optional<Plan> plan = PlanCut(cache, texturePath, e);
  return plan ? plan->name : std::string();
}

SpritePtr CutForInterface(TextureCache& cache, const std::string& texturePath, const SheetEntry& e, SheetOptions options) {
  const std::optional<Plan> plan = PlanCut(cache, texturePath, e);
  if (!plan) {
    Log().warn("{}: frame '{}' cannot be cut (no picture size, or the frame lies outside it)", texturePath, e.name);
    return nullptr;
  }
  TexturePtr texture = cache.Find(plan->name);
  if (!texture) return nullptr;
  const PictureCrop held = ScaledCrop(plan->cut, plan->whole.width, plan->whole.height, plan->pixels.width, plan->pixels.height);
  const PictureSize size{texture->width(), texture->height()}, pixels{texture->pixelWidth(), texture->pixelHeight()};
  if (size.width != plan->cut.width || size.height != plan->cut.height || pixels.width != held.width ||
      pixels.height != held.height) {
    Log().warn("{}: the cut of frame '{}' did not load as planned", texturePath, e.name);
    return nullptr;
  }
  // What the whole sheet's copy takes, in its scaled pixels; the cut holds them from `held`.
  const std::array<long, 4> want = CopiedPixels({e.x, e.y, e.width, e.height}, plan->whole, plan->pixels);
  // Units of the cut per pixel of it, across and down; the rectangle is the frame's times m,
  // m picked so that its rounded pixels are the sheet's both ways.
  const double across = static_cast<double>(size.width) / pixels.width, down = static_cast<double>(size.height) / pixels.height;
  const double lo = std::max((want[2] - 0.5) * across / e.width, (want[3] - 0.5) * down / e.height);
  const double hi = std::min((want[2] + 0.5) * across / e.width, (want[3] + 0.5) * down / e.height);
  const float m = static_cast<float>((lo + hi) / 2);
  const float w = e.width * m, h = e.height * m;
  const float x = static_cast<float>((want[0] - held.x) * across);
  const float yDown = static_cast<float>((want[1] - held.y) * down);
  // The pivot as the sheet gives it (see SpriteSheet), a fraction of the rectangle.
  const float fw = e.frameWidth > 0 ? e.frameWidth : e.width, fh = e.frameHeight > 0 ? e.frameHeight : e.height;
  const Vec2 pivot{(options.pivot.x * fw + e.frameX) / e.width,
                   (e.height - e.frameY - (1.0f - options.pivot.y) * fh) / e.height};
  const float ppu = options.pixelsPerUnit > 0 ? options.pixelsPerUnit : 100;
  SpritePtr sprite = Sprite::Create(texture, {x, static_cast<float>(size.height) - yDown - h, w, h}, pivot, ppu * m, e.name);
  const std::array<long, 4> got = CopiedPixels(sprite->sourceRect(), size, pixels);
  if (!(lo < hi) || got[0] != want[0] - held.x || got[1] != want[1] - held.y || got[2] != want[2] || got[3] != want[3]) {
    Log().warn("{}: the cut of frame '{}' does not take the sheet's pixels", texturePath, e.name);
    return nullptr;
  }
  return sprite;
}

}  // namespace engine
