/*
 * Draws a label from a cached texture. On each draw MakeKey gathers the inputs that affect the
 * pixels, and Rebuild runs only when they differ from the stored key: it parses the runs, picks a
 * size, lays out the lines and uploads the image. Layout works in screen pixels, with scale()
 * converting from and to canvas units. The measuring methods lay the text out anew on each call
 * and leave the cache alone.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

bool HasColoredRun(const std::vector<TextRun>& runs) {
  for (const auto& r : runs)
    if (r.color) return true;
  return false;
}

}  // namespace

Vec2 AnchorFractions(TextAnchor a) {
  // Relies on the enum listing the anchors row by row: MiddleRight is 5, so column 2 gives 1 and
  // row 1 gives 0.5.
  const int i = static_cast<int>(a);
  return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

float Text::scale() const {
  const float s = rectTransform().mapping().scale.x;
  // Callers divide by this, so it must never be zero.
  return s > 0 ? s : 1;
}

Text::Key Text::MakeKey(const Rect& screen, float s) const {
  Key k;
  k.text = text_;
  k.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * s)));
  k.outline = static_cast<int>(std::lround(outlineWidth * s));
  // 0 stands for no wrapping. Whole pixels keep a change of width within the same pixel from
  // causing a rebuild.
  k.wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? static_cast<int>(screen.width) : 0;
  k.bold = fontStyle == FontStyle::Bold;
  k.rich = supportRichText;
  k.bestFit = resizeTextForBestFit;
  // Best fit needs both sides of the rectangle, even with Overflow. Otherwise the height stays out
  // of the key, and changing it costs no rebuild.
  if (k.bestFit) {
    k.height = static_cast<int>(screen.height);
    k.wrap = static_cast<int>(screen.width);
    k.minSize = static_cast<int>(std::lround(resizeTextMinSize * s));
    k.maxSize = static_cast<int>(std::lround(resizeTextMaxSize * s));
  }
  k.lineSpacing = lineSpacing;
  k.alignX = AnchorFractions(alignment).x;
  k.outlineColor = k.outline > 0 ? outlineColor : Color{};
  // Alpha is left out, so fading the label doesn't rebuild the texture.
  if (supportRichText && text_.find("<color") != std::string::npos) k.baked = drawColor().withAlpha(1);
  return k;
}

void Text::Rebuild(const Key& key, float s, RenderDevice* device) {
  UiSystem* ui = UiSystem::Current();
  texture_.reset();
  block_ = {};
  if (!ui || key.text.empty()) return;
  FontLibrary& fonts = ui->fonts();
  const auto runs = key.rich ? ParseRichText(key.text) : PlainRuns(key.text);
  TextStyle style{key.pixelSize, key.bold, key.outline, key.lineSpacing};
  if (key.bestFit) {
    // The largest size whose wrapped lines fit the rectangle (at least the minimum).
    int lo = std::max(1, key.minSize), hi = std::max(lo, key.maxSize), best = lo;
    // Binary search, assuming that if a size fits, the smaller ones do too. From 10 to 40 it tries
    // 25 first, then 33 if that fits or 17 if not. When nothing fits, the minimum remains.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      style.pixelSize = mid;
      const TextBlock b = LayoutText(fonts, runs, style, static_cast<float>(key.wrap));
      if (b.height <= static_cast<float>(key.height) && b.width <= static_cast<float>(key.wrap) + 0.5f) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    style.pixelSize = best;
  }
  shownSize_ = static_cast<int>(std::lround(style.pixelSize / s));
  // Laid out again because the last size tried need not be the best one.
  block_ = LayoutText(fonts, runs, style, static_cast<float>(key.wrap));
  const bool baked = HasColoredRun(runs);
  const Image img = RenderTextBlock(fonts, block_, style, key.alignX, baked ? key.baked : Color::white(),
                                    key.outlineColor);
  if (device && !img.empty()) {
    texture_ = Texture::FromImage(*device, img, "text");
    if (texture_) texture_->SetSmooth(true);
  }
  ++builds_;
  ui->CountTextureUpload();
}

void Text::Draw(UiDrawContext& ctx) {
  // Scaled to nothing (a row shrunk away): nothing to show, not the text at full size.
  const ScreenMapping& mapping = rectTransform().mapping();
  if (mapping.scale.x <= 0 || mapping.scale.y <= 0) return;
  const Rect screen = rectTransform().screenRect();
  const float s = scale();
  Key key = MakeKey(screen, s);
  if (!built_ || !(key == key_)) {
    Rebuild(key, s, ctx.device);
    key_ = std::move(key);
    built_ = true;
  }
  if (!texture_) return;
  const Vec2 a = AnchorFractions(alignment);
  const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  const float pad = static_cast<float>(key_.outline);
  // The block's size leaves out the outline, which adds its width on both sides. A block 96 wide
  // with an outline of 2 takes 100, so centred in 200 it starts 50 in.
  const float blockW = block_.width + 2 * pad, blockH = block_.height + 2 * pad;
  // Whole-pixel corners and the texture's own size map its pixels one to one onto the screen,
  // which keeps the glyphs sharp.
  Rect dst{std::round(screen.x + (screen.width - blockW) * a.x), std::round(screen.y + (screen.height - blockH) * a.y),
           w, h};
  Color c = drawColor();
  if (key_.baked != Color{}) c = Color::white().withAlpha(c.a);
  DrawQuad(ctx, texture_->sdl(), dst, {0, 0, 1, 1}, c);
}

Vec2 Text::preferredSize() const { return preferredSizeWrapped(0); }

// Measures at fontSize even when best fit is on.
Vec2 Text::preferredSizeWrapped(float wrapWidth) const {
  UiSystem* ui = UiSystem::Current();
  if (!ui || text_.empty()) return {0, 0};
  const float s = scale();
  const auto runs = supportRichText ? ParseRichText(text_) : PlainRuns(text_);
  const TextStyle style{std::max(1, static_cast<int>(std::lround(fontSize * s))), fontStyle == FontStyle::Bold,
                        static_cast<int>(std::lround(outlineWidth * s)), lineSpacing};
  // As drawn: lines break at the rectangle's width in whole pixels.
  const float wrap = wrapWidth > 0 ? std::max(1.0f, static_cast<float>(static_cast<int>(wrapWidth * s))) : 0;
  const TextBlock b = LayoutText(ui->fonts(), runs, style, wrap);
  return {(b.width + 2 * style.outline) / s, (b.height + 2 * style.outline) / s};
}

float Text::MeasurePixels(const std::string& str) const {
  UiSystem* ui = UiSystem::Current();
  if (!ui || str.empty()) return 0;
  const int px = std::max(1, static_cast<int>(std::lround(fontSize * scale())));
  TTF_Font* f = ui->fonts().Get(fontStyle == FontStyle::Bold, px);
  int w = 0, h = 0;
  // TTF_SizeUTF8 returns 0 on success. A missing font or a failed measurement yields a width of 0.
  if (!f || TTF_SizeUTF8(f, str.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

}  // namespace engine::ui
