// Draws the game's title card (the boot screen) straight to the window's renderer.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine { class Window; class Engine; }

namespace app {

class TitleCard {
 public:
  explicit TitleCard(engine::Window& window);
  ~TitleCard();
  TitleCard(const TitleCard&) = delete;
  TitleCard& operator=(const TitleCard&) = delete;

  /// Backdrop, four lane stripes and the title; the stripes pulse with the game clock.
  void Draw(engine::Engine& eng);

 private:
  void DrawText(TTF_Font* font, const char* text, int centerX, int y, SDL_Color color);
  void OpenFonts();

  engine::Window& window_;
  TTF_Font* title_ = nullptr;
  TTF_Font* small_ = nullptr;
  bool fontsTried_ = false;
};

}  // namespace app
