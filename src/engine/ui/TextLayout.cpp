/*
 * Turns styled text runs into positioned lines and then into pixels. LayoutText cuts the runs into
 * words, spaces and newlines and feeds them in order to a LineBuilder, which tracks a cursor,
 * wraps, and merges neighbours of equal colour and weight into one piece. RenderTextBlock takes
 * the finished block and draws it twice, outline first and fill second, blending the glyph
 * surfaces into a transparent image. The two steps share nothing but the block and the style, so
 * both need the same style: positions were measured at its pixel size.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

SDL_Color ToSdl(Color c) {
  // Adding 0.5 rounds to nearest instead of truncating: 0.5 becomes 127.5 + 0.5 = 128. Alpha stays
  // 255 here because DrawPiece hands the colour's alpha to BlendSurface, and applying it twice
  // would fade the text too much.
  auto ch = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), 255};
}

float Measure(TTF_Font* font, const std::string& s) {
  if (!font || s.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

enum class AtomKind { Word, Space, Newline };
struct Atom {
  std::string text;
  AtomKind kind;
  // Points into the caller's run vector, so that vector must outlive the atoms.
  const TextRun* run;
};

// "a  b" followed by a newline gives Word "a", Space "  ", Word "b", Newline. An atom never spans
// two runs, so one run pointer settles its colour and weight.
std::vector<Atom> SplitAtoms(const std::vector<TextRun>& runs) {
  std::vector<Atom> out;
  for (const TextRun& r : runs) {
    std::size_t i = 0;
    while (i < r.text.size()) {
      const char c = r.text[i];
      if (c == '\n') { out.push_back({"\n", AtomKind::Newline, &r}); ++i; continue; }
      const bool space = c == ' ' || c == '\t';
      std::size_t j = i;
      while (j < r.text.size() && r.text[j] != '\n' && ((r.text[j] == ' ' || r.text[j] == '\t') == space)) ++j;
      std::string piece = r.text.substr(i, j - i);
      // Tabs become one space each, so they are measured and drawn as ordinary spaces.
      if (space) for (char& ch : piece) ch = ' ';
      out.push_back({std::move(piece), space ? AtomKind::Space : AtomKind::Word, &r});
      i = j;
    }
  }
  return out;
}

class LineBuilder {
 public:
  LineBuilder(FontLibrary& fonts, const TextStyle& style, float wrap) : fonts_(fonts), style_(style), wrap_(wrap) {
    // There is a line from the start, so back() is valid in Add and Put, and empty input still
    // yields one empty line.
    block_.lines.emplace_back();
  }

  void Add(const Atom& a) {
    if (a.kind == AtomKind::Newline) return NewLine();
    const bool bold = style_.bold || a.run->bold;
    TTF_Font* font = fonts_.Get(bold, style_.pixelSize);
    const float w = Measure(font, a.text);
    LaidLine& line = block_.lines.back();
    if (a.kind == AtomKind::Space) {
      if (line.pieces.empty() && lineBroken_) return;  // no leading spaces on a wrapped line
      return Put(font, a.text, a.run->color, bold, w, false);
    }
    // A word that does not fit moves to a new line whole. The check for pieces keeps a word on a
    // line that is still empty, where breaking again would gain nothing. Spaces skip this test, so
    // they stay at the end of the old line.
    if (wrap_ > 0 && cursor_ + w > wrap_ && !line.pieces.empty()) {
      NewLine();
      lineBroken_ = true;
    }
    if (wrap_ > 0 && w > wrap_) return PutBrokenWord(a, font, bold);
    Put(font, a.text, a.run->color, bold, w, true);
  }

  // The block is moved out, so the builder is spent after this call. With a line skip of 30,
  // lineSpacing 1.2 and three lines, lineHeight is 36 and height 108.
  TextBlock Finish() {
    for (auto& l : block_.lines) block_.width = std::max(block_.width, l.width);
    TTF_Font* font = fonts_.Get(style_.bold, style_.pixelSize);
    block_.lineHeight = font ? TTF_FontLineSkip(font) * style_.lineSpacing : 0;
    block_.height = block_.lineHeight * static_cast<float>(block_.lines.size());
    return std::move(block_);
  }

 private:
  void NewLine() {
    block_.lines.emplace_back();
    cursor_ = 0;
    // Reset for a real newline, after which leading spaces are kept. Code that wraps sets the flag
    // to true after this call, not before it.
    lineBroken_ = false;
  }

  // Appends to the last piece when colour and weight match, otherwise starts a piece at the
  // cursor. An unset colour matches another unset one but not an explicit colour, since the base
  // colour is not known until rendering.
  void Put(TTF_Font* font, const std::string& text, std::optional<Color> color, bool bold, float w, bool visible) {
    LaidLine& line = block_.lines.back();
    if (!line.pieces.empty() && line.pieces.back().color == color && line.pieces.back().bold == bold) {
      // A piece is drawn in one go: measured whole, kerning across its words counts.
      LaidPiece& piece = line.pieces.back();
      piece.text += text;
      piece.width = Measure(font, piece.text);
      cursor_ = piece.x + piece.width;
    } else {
      line.pieces.push_back({text, color, bold, cursor_, w});
      cursor_ += w;
    }
    // Spaces move the cursor but not the line's width. Once a word follows, the cursor it leaves
    // behind includes them, so inner spaces count and trailing ones do not affect alignment.
    if (visible) line.width = cursor_;
  }

  // A word wider than the line: as many letters as fit on each line.
  void PutBrokenWord(const Atom& a, TTF_Font* font, bool bold) {
    std::string chunk;
    const std::size_t n = Utf8Length(a.text);
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t b0 = Utf8Offset(a.text, k), b1 = Utf8Offset(a.text, k + 1);
      const std::string letter = a.text.substr(b0, b1 - b0);
      // A chunk always takes its first letter, even one wider than the line, so the loop makes
      // progress. With wrap 100 and letters 30 wide, a fourth letter would reach 120, so seven
      // letters split 3, 3, 1. The last chunk's line stays open for the text after it.
      if (!chunk.empty() && cursor_ + Measure(font, chunk + letter) > wrap_) {
        Put(font, chunk, a.run->color, bold, Measure(font, chunk), true);
        NewLine();
        lineBroken_ = true;
        chunk.clear();
      }
      chunk += letter;
    }
    if (!chunk.empty()) Put(font, chunk, a.run->color, bold, Measure(font, chunk), true);
  }

  FontLibrary& fonts_;
  const TextStyle& style_;
  float wrap_;
  TextBlock block_;
  float cursor_ = 0;
  bool lineBroken_ = false;
};

// Draws `src` over `dst` at (ox, oy) with straight (not premultiplied) alpha.
void BlendSurface(Image& dst, SDL_Surface* src, int ox, int oy, float alpha) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return;
  SDL_LockSurface(rgba);
  // Scaled to 256 so that the shift by 8 is exact at full alpha: 255 * 256 >> 8 is 255 again.
  const int a256 = static_cast<int>(Clamp01(alpha) * 256);
  // Clips the source to the image. With ox = -5 copying starts at source column 5; with ox = 90
  // and an image 100 wide it ends before column 10.
  const int x0 = std::max(0, -ox), x1 = std::min(rgba->w, dst.width() - ox);
  const int y0 = std::max(0, -oy), y1 = std::min(rgba->h, dst.height() - oy);
  for (int y = y0; y < y1; ++y) {
    const auto* s = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x0 * 4;
    uint8_t* d = dst.data() + ((oy + y) * dst.width() + ox + x0) * 4;
    for (int x = x0; x < x1; ++x, s += 4, d += 4) {
      const int sa = (s[3] * a256) >> 8;  // 0..255
      // Skipping empty source pixels also keeps the divisor oa below above zero.
      if (sa == 0) continue;
      if (d[3] == 0 || sa == 255) {
        d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = static_cast<uint8_t>(sa);
        continue;
      }
      // out = src over dst, in 0..255 fixed point.
      const int da = d[3] * (255 - sa) / 255;
      const int oa = sa + da;
      // Colours are weighted by alpha and divided by the total because they are stored
      // unpremultiplied. For sa = 128 over an opaque pixel, da is 127 and oa 255, so white over
      // black gives 128.
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((s[c] * sa + d[c] * da) / oa);
      d[3] = static_cast<uint8_t>(oa);
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

void DrawPiece(Image& img, TTF_Font* font, const std::string& text, Color c, int x, int y) {
  if (!font || text.empty()) return;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), ToSdl(c));
  if (!s) return;
  BlendSurface(img, s, x, y, c.a);
  SDL_FreeSurface(s);
}

}  // namespace

TextBlock LayoutText(FontLibrary& fonts, const std::vector<TextRun>& runs, const TextStyle& style, float wrapWidth) {
  if (!fonts.Get(style.bold, style.pixelSize)) return {};
  LineBuilder b(fonts, style, wrapWidth);
  for (const Atom& a : SplitAtoms(runs)) b.Add(a);
  return b.Finish();
}

Image RenderTextBlock(FontLibrary& fonts, const TextBlock& block, const TextStyle& style, float alignX,
                      Color baseColor, Color outlineColor) {
  const int pad = style.outline;
  // Room on the right: a piece of several words is drawn in one go, and kerning across the
  // words can make it a few pixels wider than its words measured one by one; without it the
  // last glyph of a line ("!", ".") was cut off.
  const int slack = style.pixelSize / 2 + 2;
  const int w = static_cast<int>(std::ceil(block.width)) + 2 * pad + 1 + slack;
  const int h = static_cast<int>(std::ceil(block.height)) + 2 * pad + 1;
  // Text with no visible width, such as spaces alone, gives an empty image.
  if (block.lines.empty() || block.width <= 0) return {};
  Image img(w, h);
  // The outline pass covers the whole block before any fill is drawn, so one piece's outline
  // cannot cover its neighbour's letters. Without an outline the loop starts at pass 1.
  for (int pass = pad > 0 ? 0 : 1; pass < 2; ++pass) {
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
      const LaidLine& line = block.lines[i];
      // Aligns within the block's width, not the image's, so the slack on the right does not shift
      // the text. A line of 120 in a block of 200 starts at 40 when centred.
      const float lineX = (block.width - line.width) * alignX;
      const int y = static_cast<int>(std::lround(block.lineHeight * static_cast<float>(i)));
      for (const LaidPiece& p : line.pieces) {
        const int x = static_cast<int>(std::lround(lineX + p.x));
        if (pass == 0) {
          DrawPiece(img, fonts.Get(p.bold, style.pixelSize, pad), p.text, outlineColor, x, y);
        } else {
          Color c = p.color.value_or(baseColor);
          // The fill is shifted by the outline's thickness to sit inside the outline drawn at x,
          // y.
          DrawPiece(img, fonts.Get(p.bold, style.pixelSize), p.text, c, x + pad, y + pad);
        }
      }
    }
  }
  return img;
}

std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  // Continuation bytes have the top bits 10, so counting the others counts code points: the two
  // bytes C3 A9 count once.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::size_t Utf8Offset(std::string_view s, std::size_t index) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (n == index) return i;
      ++n;
    }
  }
  // PutBrokenWord relies on this for its last letter, where k + 1 equals the length.
  return s.size();
}

}  // namespace engine::ui
