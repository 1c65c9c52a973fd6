/*
 * Paints the title card with SDL calls on the window's renderer, back to front: gradient, lane
 * stripes, then text. Draw repaints the whole card on each call and has the fonts opened on the
 * first one. Positions are fractions of the current window size, while the font sizes stay as
 * first chosen.
 */
#include "TitleCard.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"
#include "BootScene.h"

#include <string>

namespace app {
namespace {
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr SDL_Color kLaneColors[4] = {{194, 75, 153, 255}, {0, 200, 220, 255}, {18, 250, 5, 255}, {249, 57, 63, 255}};
}  // namespace

TitleCard::TitleCard(engine::Window& window) : window_(window) {}

void TitleCard::OpenFonts() {
  // At the first draw: a run that never shows the title card never opens them.
  if (fontsTried_) return;
  // Set before opening, so a missing font is tried and logged once instead of at each frame.
  fontsTried_ = true;
  const int h = window_.height();
  // At 540x960 the title gets min(68, 54) = 54 and the small font 24; the lower bounds keep text
  // legible in tiny windows.
  title_ = TTF_OpenFont(kBoldFont, std::max(12, std::min(h / 14, window_.width() / 10)));
  small_ = TTF_OpenFont(kFont, std::max(10, h / 40));
  if (!title_ || !small_) engine::Log().warn("title font missing: {}", TTF_GetError());
}

TitleCard::~TitleCard() {
  if (title_) TTF_CloseFont(title_);
  if (small_) TTF_CloseFont(small_);
}

void TitleCard::DrawText(TTF_Font* font, const char* text, int centerX, int y, SDL_Color color) {
  // A missing font drops just its own text; the rest of the card still draws.
  if (!font) return;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text, color);
  if (!s) return;
  SDL_Texture* t = SDL_CreateTextureFromSurface(window_.renderer(), s);
  SDL_Rect dst{centerX - s->w / 2, y, s->w, s->h};
  SDL_RenderCopy(window_.renderer(), t, nullptr, &dst);
  SDL_DestroyTexture(t);
  SDL_FreeSurface(s);
}

void TitleCard::Draw(engine::Engine& eng) {
  OpenFonts();
  SDL_Renderer* r = window_.renderer();
  const int w = window_.width(), h = window_.height();
  // Vertical gradient backdrop, deep violet to navy.
  for (int y = 0; y < h; y += 4) {
    // t runs from 0 at the top to almost 1 at the bottom, so the colour goes from (46, 20, 70) to
    // about (16, 30, 90).
    const float t = static_cast<float>(y) / static_cast<float>(h);
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(46 - 30 * t), static_cast<Uint8>(20 + 10 * t),
                           static_cast<Uint8>(70 + 20 * t), 255);
    SDL_Rect row{0, y, w, 4};
    SDL_RenderFillRect(r, &row);
  }
  // Four lane stripes that pulse on a 120 bpm beat.
  const double beat = eng.time().time * 2.0;
  // 1 on the beat, then a cubic fall: halfway to the next beat it is 0.5^3 = 0.125.
  const float pulse = static_cast<float>(std::pow(1.0 - (beat - std::floor(beat)), 3.0));
  const int laneW = w / 8;
  for (int i = 0; i < 4; ++i) {
    const SDL_Color c = kLaneColors[i];
    // Four slots centred on the window, each stripe inset by a sixth of its slot: at w = 540,
    // laneW is 67 and the stripes start at 147, 214, 281 and 348.
    const int x = w / 2 - 2 * laneW + i * laneW + laneW / 6;
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, static_cast<Uint8>(60 + 140 * pulse));
    SDL_Rect lane{x, h * 42 / 100, laneW * 2 / 3, h / 4};
    SDL_RenderFillRect(r, &lane);
  }
  DrawText(title_, "TEMPO CLASH", w / 2, h / 4, {255, 255, 255, 255});
  DrawText(small_, "lane battle", w / 2, h / 4 + h / 11, {230, 210, 255, 255});
  const int lineH = h / 28;
  int y = h * 71 / 100;
  for (std::size_t i = 0; i < kShowcaseScenes.size(); ++i, y += lineH) {
    // The printed number must match the key BootScreen reads, SDLK_1 + i for entry i.
    const std::string line = std::to_string(i + 1) + "  " + std::string(kShowcaseScenes[i].label);
    DrawText(small_, line.c_str(), w / 2, y, {230, 220, 255, 255});
  }
  DrawText(small_, "Escape: back / quit", w / 2, h - h / 12, {200, 190, 230, 255});
}

}  // namespace app
