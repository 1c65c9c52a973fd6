/*
 * Draws a short text as textured quads cut from one strip of glyphs. The first visible draw
 * renders the whole glyph set to a texture and records where each glyph starts. Later draws look
 * up each character's slice, so a text change needs no new texture. A failed build is remembered
 * and ends drawing for that label.
 */
#include "battle/effects/GlyphText.h"

#include <SDL_ttf.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UiSystem.h"

namespace game {

namespace {
// Font size used for the strip; the drawn size comes from height alone.
constexpr int kStripPixels = 64;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

std::size_t GlyphIndex(char c) { return GlyphText::kGlyphs.find(c); }
}  // namespace

bool GlyphText::BuildStrip(engine::RenderContext& ctx) {
  engine::ui::UiSystem* ui = engine::ui::UiSystem::Current();
  TTF_Font* font = ui ? ui->fonts().Get(bold, kStripPixels) : nullptr;
  if (!font) {
    engine::Log().warn("Label '{}': no UI font, its text is not drawn", gameObject().name());
    return false;
  }
  std::string prefix;
  // Measures ever longer prefixes, so offsets_[i] is where glyph i starts and the extra last entry
  // is the strip's right end. Glyph g is therefore offsets_[g + 1] - offsets_[g] pixels wide.
  for (std::size_t i = 0; i <= kGlyphs.size(); ++i) {
    int w = 0, h = 0;
    prefix.assign(kGlyphs.substr(0, i));
    if (!prefix.empty()) TTF_SizeUTF8(font, prefix.c_str(), &w, &h);
    offsets_[i] = static_cast<float>(w);
  }
  const std::string all(kGlyphs);
  // Rendered in white so that the quad colour can tint it.
  std::unique_ptr<SDL_Surface, SurfaceFree> surface(TTF_RenderUTF8_Blended(font, all.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) {
    engine::Log().warn("Label '{}': glyphs could not be drawn: {}", gameObject().name(), TTF_GetError());
    return false;
  }
  stripHeight_ = static_cast<float>(surface->h);
  strip_ = engine::Texture::FromImage(ctx.device(), engine::Image::FromSurface(surface.get()), "glyph-strip");
  return strip_ != nullptr;
}

float GlyphText::TextWidthPixels() const {
  float width = 0;
  for (char c : text_) {
    const std::size_t g = GlyphIndex(c);
    if (g != std::string_view::npos) width += offsets_[g + 1] - offsets_[g];
  }
  return width;
}

void GlyphText::Draw(engine::RenderContext& ctx) {
  if (text_.empty() || color.a <= 0 || failed_) return;
  if (!strip_ && !BuildStrip(ctx)) {
    // Without this flag the build and its warning would repeat every frame.
    failed_ = true;
    return;
  }
  // A height of 0.32 over a strip 80 pixels high gives 0.004 units per pixel.
  const float unit = height / stripHeight_;  // world units per strip pixel
  const engine::Affine m = transform().localToWorld();
  const float shadow = 0.04f;
  float x = -0.5f * TextWidthPixels() * unit;
  const float y0 = -0.5f * height, y1 = 0.5f * height;
  for (char c : text_) {
    const std::size_t g = GlyphIndex(c);
    // Skipped without moving x, just as TextWidthPixels leaves it out, so the text stays centred.
    if (g == std::string_view::npos) continue;
    const float w = (offsets_[g + 1] - offsets_[g]) * unit;
    const SDL_FRect source{offsets_[g], 0, offsets_[g + 1] - offsets_[g], stripHeight_};
    const engine::Vec3 back[4] = {m.apply({x + shadow, y0 - shadow, 0}), m.apply({x + w + shadow, y0 - shadow, 0}),
                                  m.apply({x + w + shadow, y1 - shadow, 0}), m.apply({x + shadow, y1 - shadow, 0})};
    ctx.AddQuad(key(0.001f), strip_.get(), back, source, engine::Color{0.05f, 0.04f, 0.1f, 0.8f * color.a}, maskInteraction);
    const engine::Vec3 front[4] = {m.apply({x, y0, 0}), m.apply({x + w, y0, 0}), m.apply({x + w, y1, 0}),
                                   m.apply({x, y1, 0})};
    ctx.AddQuad(key(), strip_.get(), front, source, color, maskInteraction);
    x += w;
  }
}

}  // namespace game
