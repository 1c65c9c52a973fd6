// Draws the placeholder networks' ads straight to the SDL renderer, over everything else:
// the full-screen "AD" card (network, kind, countdown, close button, and skip for rewarded
// kinds; portrait for app-open ads) and the banner strip across the bottom, as wide as the
// window in the banner's reported shape (hidden while a card is up). It tells the networks the
// window's size, which their adaptive banners span. Clicks and taps on the card's buttons
// come from the event pump. Call Draw() at the end of the frame's drawing, before Present.
// Main thread only.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine { class EventPump; }

namespace platform {

class PlaceholderAdNetwork;

class PlaceholderAdOverlay {
 public:
  /// Text uses DejaVu Sans Bold when it is installed; without it the card is drawn without
  /// text (logged once).
  PlaceholderAdOverlay(SDL_Renderer* renderer, engine::EventPump& pump, std::vector<PlaceholderAdNetwork*> networks);
  ~PlaceholderAdOverlay();
  PlaceholderAdOverlay(const PlaceholderAdOverlay&) = delete;
  PlaceholderAdOverlay& operator=(const PlaceholderAdOverlay&) = delete;

  void Draw();
  /// A press at renderer pixel (x, y); true when it hit a button of the card on screen.
  bool Press(int x, int y);
  /// A press in the middle of the card's button named `name` ("ad_close", "ad_skip"), as an
  /// input script names it; false (logged) when no card shows that button to press.
  bool PressNamed(const std::string& name);

  /// Where the buttons of the card were last drawn (renderer pixels; empty when hidden).
  SDL_Rect closeButton() const { return close_; }
  SDL_Rect skipButton() const { return skip_; }

 private:
  void DrawCard(PlaceholderAdNetwork& net, int w, int h);
  void DrawBanner(PlaceholderAdNetwork& net, int w, int h, int slot);
  /// `text` centred on (cx, cy), shrunk to `maxWidth` pixels when wider (0: any width).
  void Text(TTF_Font* font, const std::string& text, int cx, int cy, SDL_Color color, int maxWidth = 0);
  void OnEvent(const SDL_Event& e);
  void OpenFonts();

  SDL_Renderer* renderer_;
  std::vector<PlaceholderAdNetwork*> networks_;
  TTF_Font* big_ = nullptr;
  TTF_Font* small_ = nullptr;
  bool fontsTried_ = false;
  SDL_Rect close_{};
  SDL_Rect skip_{};
  engine::Connection events_;
};

}  // namespace platform
