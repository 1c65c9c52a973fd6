// GlyphText: a short world-space label (timings like "-12.5ms", combos like "x42") drawn from
// a small glyph strip of the UI font: digits, '.', '-', '+', 'm', 's', 'x' and the space.
// The strip is rendered once per label on its first draw, so changing the text later costs
// nothing. Other characters are skipped. The text is centred on the object; `height` is the
// glyph height in world units before the transform's scale. A dark copy behind the glyphs
// keeps them readable over the stage. Without a UI system (no fonts) nothing is drawn
// (logged once). Main thread only.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace game {

class GlyphText final : public engine::Renderer {
 public:
  static constexpr std::string_view kGlyphs = "0123456789.-+msx ";

  engine::Color color = engine::Color::white();
  float height = 0.32f;
  bool bold = true;

  const std::string& text() const { return text_; }
  /// Reuses the label's buffer (no allocation for texts of the usual length).
  void SetText(std::string_view text) { text_.assign(text.data(), text.size()); }

  void Draw(engine::RenderContext& ctx) override;

 private:
  bool BuildStrip(engine::RenderContext& ctx);
  float TextWidthPixels() const;

  std::string text_;
  engine::TexturePtr strip_;
  std::array<float, kGlyphs.size() + 1> offsets_{};  // left edge of each glyph in the strip (pixels)
  float stripHeight_ = 0;
  bool failed_ = false;
};

}  // namespace game
