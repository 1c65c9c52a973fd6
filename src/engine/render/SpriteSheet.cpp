#include "engine/render/SpriteSheet.h"

#include <pugixml.hpp>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/FolderScales.h"
#include "engine/render/PictureCrop.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// A number attribute: `fallback` when absent, nullopt when present but not a number.
std::optional<float> NumberAttr(const pugi::xml_node& node, const char* attr, float fallback) {
  const pugi::xml_attribute a = node.attribute(attr);
  if (!a) return fallback;
  std::string_view text = a.value();
  while (!text.empty() && (text.front() == ' ' || text.front() == '+')) text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  float v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

long TrailingNumber(std::string_view name) {
  std::size_t i = name.size();
  while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
  long n = 0;
  std::from_chars(name.data() + i, name.data() + name.size(), n);
  return n;
}

// The sprite of entry `e` on `texture` (a rect the caller checked): its rect in the texture's
// bottom-up pixels, its pivot on the untrimmed frame.
SpritePtr EntrySprite(const TexturePtr& texture, const SheetEntry& e, Vec2 pivot, float ppu) {
  const float th = texture ? static_cast<float>(texture->height()) : 0;
  // Pivot on the untrimmed frame, measured from the picture's bottom-left corner.
  const float fw = e.frameWidth > 0 ? e.frameWidth : e.width;
  const float fh = e.frameHeight > 0 ? e.frameHeight : e.height;
  const float px = pivot.x * fw + e.frameX;
  const float py = e.height - e.frameY - (1.0f - pivot.y) * fh;
  return Sprite::Create(texture, {e.x, th - e.y - e.height, e.width, e.height}, {px / e.width, py / e.height}, ppu,
                        e.name);
}

// The text of description `file` (`xmlPath` as asked for); nullopt (logged) when it is missing.
std::optional<std::string> ReadDescription(const std::filesystem::path& file, const std::string& xmlPath) {
  std::ifstream in(file, std::ios::binary);
  if (file.empty() || !in) {
    Log().error("sprite sheet description '{}' is missing", xmlPath);
    return std::nullopt;
  }
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The entry named `frameName` of `xml` whose rect can be cut (a positive size, not before the
// picture's corner); nullopt when there is none.
std::optional<SheetEntry> CuttableEntry(std::string_view xml, std::string_view frameName, std::string_view where) {
  auto entries = SpriteSheet::ParseEntries(xml, where);
  if (!entries) return std::nullopt;
  for (const SheetEntry& e : *entries)
    if (e.name == frameName) {
      constexpr float kFarthest = 1 << 24;
      if (!(e.width > 0 && e.height > 0 && e.x >= 0 && e.y >= 0 && e.x + e.width <= kFarthest && e.y + e.height <= kFarthest))
        return std::nullopt;
      return e;
    }
  return std::nullopt;
}

// The rectangle cut for entry `e`: its pixels and at least one more on every side where the
// picture has them (the bottom and right edges are clamped to the picture when it loads), so a
// filtered draw reaches the same neighbours as on the sheet. Its sides are powers of two: the
// software renderer turns a sprite's texture coordinates back into whole pixels, which comes
// out exact for such a size (as on a sheet as wide as a power of two), not for any other.
PictureCrop FrameCut(const SheetEntry& e) {
  const int left = std::max(0, static_cast<int>(std::floor(e.x)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(e.y)) - 1);
  const int right = static_cast<int>(std::ceil(e.x + e.width)) + 1;
  const int bottom = static_cast<int>(std::ceil(e.y + e.height)) + 1;
  return {left, top, static_cast<int>(std::bit_ceil(static_cast<unsigned>(right - left))),
          static_cast<int>(std::bit_ceil(static_cast<unsigned>(bottom - top)))};
}

}  // namespace

std::string SpriteSheet::FrameCutName(const std::string& texturePath, std::string_view xml, std::string_view frameName) {
  const std::optional<SheetEntry> e = CuttableEntry(xml, frameName, texturePath);
  return e ? UseName(SplitUse(texturePath).path, CropUse(FrameCut(*e))) : std::string();
}

SpritePtr SpriteSheet::CutFrame(TextureCache& cache, const std::string& texturePath, const std::string& xmlPath,
                                std::string_view frameName, SheetOptions options) {
  const std::optional<std::string> xml = ReadDescription(cache.Resolve(xmlPath), xmlPath);
  if (!xml) return nullptr;
  std::optional<SheetEntry> e = CuttableEntry(*xml, frameName, texturePath);
  if (!e) {
    Log().warn("{}: no frame '{}' to cut", texturePath, frameName);
    return nullptr;
  }
  const PictureCrop cut = FrameCut(*e);
  TexturePtr texture = cache.Find(UseName(SplitUse(texturePath).path, CropUse(cut)));
  if (!texture) return nullptr;
  e->x -= static_cast<float>(cut.x);
  e->y -= static_cast<float>(cut.y);
  if (e->x + e->width > static_cast<float>(texture->width()) || e->y + e->height > static_cast<float>(texture->height())) {
    Log().warn("{}: frame '{}' reaches outside the picture; not cut", texturePath, frameName);
    return nullptr;
  }
  return EntrySprite(texture, *e, options.pivot, options.pixelsPerUnit > 0 ? options.pixelsPerUnit : 100);
}

std::string SpriteSheet::PrefixOf(std::string_view frameName) {
  std::size_t i = frameName.size();
  while (i > 0 && frameName[i - 1] >= '0' && frameName[i - 1] <= '9') --i;
  return std::string(i == 0 ? frameName : frameName.substr(0, i));
}

LoadResult<std::vector<SheetEntry>> SpriteSheet::ParseEntries(std::string_view xml, std::string_view where) {
  LoadResult<std::vector<SheetEntry>> out;
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    out.error = fmt::format("{}: malformed XML at byte {}: {}", where, parsed.offset, parsed.description());
    return out;
  }
  std::vector<SheetEntry> entries;
  for (const pugi::xpath_node& hit : doc.select_nodes("//SubTexture")) {
    const pugi::xml_node n = hit.node();
    SheetEntry e;
    e.name = n.attribute("name").as_string("");
    const auto x = NumberAttr(n, "x", 0), y = NumberAttr(n, "y", 0);
    const auto w = NumberAttr(n, "width", 0), h = NumberAttr(n, "height", 0);
    const auto fx = NumberAttr(n, "frameX", 0), fy = NumberAttr(n, "frameY", 0);
    const auto fw = NumberAttr(n, "frameWidth", 0), fh = NumberAttr(n, "frameHeight", 0);
    if (!x || !y || !w || !h || !fx || !fy || !fw || !fh) {
      Log().warn("{}: frame '{}' has a number that does not read; skipped", where, e.name);
      continue;
    }
    e.x = *x, e.y = *y, e.width = *w, e.height = *h;
    e.frameX = *fx, e.frameY = *fy, e.frameWidth = *fw, e.frameHeight = *fh;
    entries.push_back(std::move(e));
  }
  out.value = std::move(entries);
  return out;
}

LoadResult<SpriteSheet> SpriteSheet::FromXml(TexturePtr texture, std::string_view xml, std::string name,
                                             SheetOptions options) {
  LoadResult<SpriteSheet> out;
  auto entries = ParseEntries(xml, name);
  if (!entries) {
    out.error = entries.error;
    Log().error("{}", out.error);
    return out;
  }
  SpriteSheet sheet;
  sheet.name_ = std::move(name);
  sheet.texture_ = texture;
  const float tw = texture ? static_cast<float>(texture->width()) : 0;
  const float th = texture ? static_cast<float>(texture->height()) : 0;
  const float ppu = options.pixelsPerUnit > 0 ? options.pixelsPerUnit : 100;
  std::map<std::string, SpritePtr> byPosition;
  for (const SheetEntry& e : *entries) {
    // Whole-number keys only for positions a texture can have: larger ones (1e30) are outside
    // every texture, and converting them would be undefined.
    constexpr float kFarthest = 1 << 24;
    if (!(std::fabs(e.x) <= kFarthest && std::fabs(e.y) <= kFarthest)) {
      Log().warn("{}: frame '{}' lies outside the texture; skipped", sheet.name_, e.name);
      continue;
    }
    const std::string key =
        std::to_string(static_cast<long>(std::trunc(e.x))) + "-" + std::to_string(static_cast<long>(std::trunc(e.y)));
    SpritePtr sprite;
    if (auto it = byPosition.find(key); it != byPosition.end()) {
      sprite = it->second;
    } else if (e.width <= 0 || e.height <= 0) {
      Log().warn("{}: frame '{}' has no size; skipped", sheet.name_, e.name);
    } else if (e.x < 0 || e.y < 0 || e.x + e.width > tw || e.y + e.height > th) {
      Log().warn("{}: frame '{}' ({},{} {}x{}) reaches outside the {}x{} texture; skipped", sheet.name_, e.name, e.x,
                 e.y, e.width, e.height, tw, th);
    } else {
      sprite = EntrySprite(texture, e, options.pivot, ppu);
      byPosition.emplace(key, sprite);
      sheet.sprites_.push_back(sprite);
    }
    if (!sprite) {
      ++sheet.skipped_;
      continue;
    }
    sheet.frameNames_.push_back(e.name);
    sheet.byName_.emplace(e.name, sprite);
    sheet.animations_[PrefixOf(e.name)].emplace_back(TrailingNumber(e.name), sprite);
  }
  for (auto& [prefix, frames] : sheet.animations_)
    std::stable_sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  out.value = std::move(sheet);
  return out;
}

LoadResult<SpriteSheet> SpriteSheet::Load(TextureCache& cache, const std::string& texturePath,
                                          const std::string& xmlPath, SheetOptions options) {
  LoadResult<SpriteSheet> out;
  const std::optional<std::string> xml = ReadDescription(cache.Resolve(xmlPath), xmlPath);
  if (!xml) {
    out.error = fmt::format("sprite sheet description '{}' is missing", xmlPath);
    return out;
  }
  return FromXml(cache.Get(texturePath), *xml, texturePath, options);
}

SpritePtr SpriteSheet::Find(std::string_view frameName) const {
  auto it = byName_.find(frameName);
  return it == byName_.end() ? nullptr : it->second;
}

std::vector<SpritePtr> SpriteSheet::Animation(std::string_view prefix) const {
  std::vector<SpritePtr> out;
  if (auto it = animations_.find(prefix); it != animations_.end())
    for (const auto& f : it->second) out.push_back(f.second);
  return out;
}

std::vector<std::string> SpriteSheet::animationNames() const {
  std::vector<std::string> out;
  for (const auto& a : animations_) out.push_back(a.first);
  return out;
}

}  // namespace engine
