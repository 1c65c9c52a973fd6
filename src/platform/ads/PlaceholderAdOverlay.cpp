/*
 * Draws the placeholder ads and turns clicks, taps and named presses into close or skip calls on
 * the network that is showing. Drawing and input meet in two rectangles, close_ and skip_:
 * DrawCard stores where it put the buttons and Press tests against them, so a card has to be drawn
 * before it can be pressed. The networks decide whether a button is enabled; this code only asks
 * them. They are borrowed pointers and must outlive the overlay.
 */
#include "platform/ads/PlaceholderAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/EventPump.h"
#include "engine/core/Log.h"
#include "platform/ads/PlaceholderAdNetwork.h"

namespace platform {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// An app-open card keeps a portrait shape (width / height) in any window.
constexpr double kPortraitCard = 0.75;

// The right and bottom edges are outside, and an empty rectangle holds no point, so a button that
// is not drawn cannot be hit.
bool Inside(const SDL_Rect& r, int x, int y) { return r.w > 0 && x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

void Fill(SDL_Renderer* r, SDL_Rect rect, SDL_Color c) {
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(r, &rect);
}

}  // namespace

PlaceholderAdOverlay::PlaceholderAdOverlay(SDL_Renderer* renderer, engine::EventPump& pump,
                                           std::vector<PlaceholderAdNetwork*> networks)
    : renderer_(renderer), networks_(std::move(networks)) {
  events_ = pump.onEvent.Subscribe([this](const SDL_Event& e) { OnEvent(e); });
}

// Has to run before TTF_Quit, since the fonts are closed here.
PlaceholderAdOverlay::~PlaceholderAdOverlay() {
  if (big_) TTF_CloseFont(big_);
  if (small_) TTF_CloseFont(small_);
}

void PlaceholderAdOverlay::OnEvent(const SDL_Event& e) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
    // Window coordinates to renderer pixels (they differ on high-DPI screens).
    SDL_Window* window = SDL_GetWindowFromID(e.button.windowID);
    // Starts as the renderer size, so a click whose window is not found keeps its coordinates
    // unscaled.
    int ww = w, wh = h;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    // In an 800 wide window with 1600 renderer pixels, a click at x 400 becomes 400 * 1600 / 800 =
    // 800. Multiplying first keeps the integer division from losing the ratio.
    Press(ww > 0 ? e.button.x * w / ww : e.button.x, wh > 0 ? e.button.y * h / wh : e.button.y);
  } else if (e.type == SDL_FINGERDOWN) {
    // SDL gives finger positions as fractions of the window, 0 to 1, so they need only the
    // renderer size.
    Press(static_cast<int>(e.tfinger.x * static_cast<float>(w)), static_cast<int>(e.tfinger.y * static_cast<float>(h)));
  }
}

bool PlaceholderAdOverlay::Press(int x, int y) {
  for (auto* net : networks_) {
    if (!net->showing()) continue;
    // A press on the close button during the countdown does not count as a hit and ends in false.
    if (Inside(close_, x, y) && net->closeEnabled()) {
      net->PressClose();
      return true;
    }
    if (Inside(skip_, x, y) && net->skipAvailable()) {
      net->PressSkip();
      return true;
    }
  }
  return false;
}

bool PlaceholderAdOverlay::PressNamed(const std::string& name) {
  const SDL_Rect* button = name == "ad_close" ? &close_ : name == "ad_skip" ? &skip_ : nullptr;
  if (!button) {
    engine::Log().warn("ads: no button named '{}' (ad_close, ad_skip)", name);
    return false;
  }
  // Goes through Press at the button's centre, so a script is held to the same rules as a click:
  // no effect while the button is hidden or the countdown runs.
  const bool pressed = button->w > 0 && button->h > 0 && Press(button->x + button->w / 2, button->y + button->h / 2);
  if (!pressed) engine::Log().warn("ads: '{}' pressed while no card showed it enabled", name);
  return pressed;
}

void PlaceholderAdOverlay::OpenFonts() {
  // At the first ad on screen: a run that shows none never opens them.
  if (fontsTried_) return;
  // Set before the attempt, so a missing font is tried and logged once and not on each frame.
  fontsTried_ = true;
  if (TTF_WasInit()) {
    big_ = TTF_OpenFont(kFont, 96);
    small_ = TTF_OpenFont(kFont, 24);
  }
  if (!big_ || !small_) engine::Log().warn("ads: no font for the placeholder card ({}); drawing it without text", kFont);
}

void PlaceholderAdOverlay::Draw() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  // Comes before any banner is measured, because bannerSize depends on the screen size.
  for (auto* net : networks_) net->SetScreenSize(w, h);  // the banners span this screen
  bool any = false;
  for (auto* net : networks_) any = any || net->bannerVisible() || net->showing();
  if (!any) return;
  OpenFonts();
  // DrawCard sets skip_ only for kinds that can be skipped, so without this reset a rewarded
  // card's skip area would stay behind on the next interstitial.
  close_ = skip_ = SDL_Rect{};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  bool card = false;
  for (auto* net : networks_) card = card || net->showing();
  // A full-screen ad covers the whole screen, the banner too.
  int slot = 0;
  if (!card)
    for (auto* net : networks_)
      if (net->bannerVisible()) DrawBanner(*net, w, h, slot++);
  for (auto* net : networks_)
    if (net->showing()) DrawCard(*net, w, h);
}

void PlaceholderAdOverlay::DrawBanner(PlaceholderAdNetwork& net, int w, int h, int slot) {
  const auto [bw, bh] = net.bannerSize();
  if (bw <= 0 || bh <= 0) return;
  // An adaptive banner: the whole width of the window, in the shape the network reports
  // (height / width), so a banner area lifted by window width × that ratio covers it exactly.
  const int sh = static_cast<int>(std::lround(static_cast<double>(w) * bh / bw));
  // Slot 0 touches the bottom edge and the next one sits a strip higher: with h 720 and sh 50 they
  // start at y 670 and 620.
  const SDL_Rect strip{0, h - sh * (slot + 1), w, sh};
  Fill(renderer_, strip, {250, 250, 245, 255});
  Fill(renderer_, {strip.x, strip.y, strip.w, 2}, {40, 40, 40, 255});
  Text(small_, "AD  banner (" + net.name() + ")", strip.x + strip.w / 2, strip.y + strip.h / 2, {30, 30, 30, 255},
       strip.w - 16);
}

void PlaceholderAdOverlay::DrawCard(PlaceholderAdNetwork& net, int w, int h) {
  Fill(renderer_, {0, 0, w, h}, {12, 14, 22, 235});
  const auto kind = net.showingKind();
  const int ch = h * 6 / 10;
  int cw = w * 8 / 10;
  // At 1920 x 1080 the card is 648 high, so its width drops from 1536 to 648 * 0.75 = 486. In a
  // narrow window the 80 % width is the smaller one and stays.
  if (kind == AdKind::AppOpen) cw = std::min(cw, static_cast<int>(ch * kPortraitCard));
  const SDL_Rect card{(w - cw) / 2, (h - ch) / 2, cw, ch};
  Fill(renderer_, card, {245, 196, 64, 255});
  const int textWidth = cw - 24;
  Text(big_, "AD", w / 2, card.y + ch / 3, {20, 20, 20, 255}, textWidth);
  Text(small_, std::string(kind ? ToString(*kind) : "") + " - " + net.name(), w / 2, card.y + ch / 2, {20, 20, 20, 255},
       textWidth);

  // A tenth of the window's width, but at least 44 pixels so it stays easy to hit: 192 at 1920, 44
  // at 320.
  const int bs = std::max(44, w / 10);
  close_ = {card.x + cw - bs - 12, card.y + 12, bs, bs};
  const double left = net.secondsLeft();
  Fill(renderer_, close_, left > 0 ? SDL_Color{120, 120, 120, 255} : SDL_Color{200, 40, 40, 255});
  // Rounded up, so 0.2 s left still reads 1 and the number does not show 0 while the button is
  // disabled.
  Text(small_, left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "X", close_.x + bs / 2, close_.y + bs / 2,
       {255, 255, 255, 255}, bs - 6);
  if (left > 0) Text(small_, "Close in " + std::to_string(static_cast<int>(std::ceil(left))) + " s", w / 2,
                     card.y + ch * 2 / 3, {40, 40, 40, 255}, textWidth);
  if (net.skipAvailable()) {
    // About 260 pixels on small cards, half the card on large ones: cw 200 gives 176, 300 gives
    // 260 and 1536 gives 768.
    const int sw = std::max(cw / 2, std::min(cw - 24, 260));
    skip_ = {card.x + (cw - sw) / 2, card.y + ch - bs - 24, sw, bs};
    Fill(renderer_, skip_, {40, 40, 40, 255});
    Text(small_, "Skip (no reward)", skip_.x + skip_.w / 2, skip_.y + bs / 2, {255, 255, 255, 255}, skip_.w - 12);
  }
}

// Renders the text anew on each call and keeps nothing. A null font or a failed SDL step just
// leaves the text out, which is how the card still appears without fonts.
void PlaceholderAdOverlay::Text(TTF_Font* font, const std::string& text, int cx, int cy, SDL_Color color,
                                int maxWidth) {
  if (!font || text.empty()) return;
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  if (!s) return;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  if (t) {
    int tw = s->w, th = s->h;
    if (maxWidth > 0 && tw > maxWidth) {
      // The height has to be scaled before tw is overwritten: 400 x 30 limited to 200 becomes 200
      // x 15.
      th = th * maxWidth / tw;
      tw = maxWidth;
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    const SDL_Rect dst{cx - tw / 2, cy - th / 2, tw, th};
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
    SDL_DestroyTexture(t);
  }
  // The texture has its own copy of the pixels, so the surface is freed whether or not the texture
  // was made.
  SDL_FreeSurface(s);
}

}  // namespace platform
