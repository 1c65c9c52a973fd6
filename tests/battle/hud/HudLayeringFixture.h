// The battle's HUD on a loop fixture, resizable to the window shapes we ship for, with the
// rectangle helpers the layering tests compare pieces by.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/controller/LoopFixture.h"
#include "battle/health/HealthBar.h"
#include "battle/health/HealthBarView.h"
#include "battle/hud/GameHudView.h"
#include "battle/hud/GameUI.h"
#include "battle/hud/HealthFaceClearance.h"
#include "battle/hud/NoteFieldClip.h"
#include "battle/sequences/SequenceTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"

namespace hudlayering {


using engine::Rect;
using engine::Vec2;
namespace ui = engine::ui;

inline const Vec2 kWindows[] = {{540, 960}, {1280, 720}, {270, 480}};

inline bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

inline std::string Name(Vec2 w) { return std::to_string(static_cast<int>(w.x)) + "x" + std::to_string(static_cast<int>(w.y)); }

class HudLayeringTest : public looptest::LoopTest {
 protected:
  HudLayeringTest() : ui_(eng(), nullptr, nullptr, nullptr) {
    ui_.SetScreenSizeOverride(kWindows[0]);
    canvas = &scene().Create("Canvas");
    ui::MakeCanvas(*canvas);
    game::layout::FitScreenCanvas(*canvas);  // as every screen canvas
    bar = &game::BuildHealthBar(*canvas);
    gc->healthBar = bar;
    hud = &game::BuildGameHud(*canvas, *gc, bar);
    gc->gameUI = hud;
    Step();
  }

  void Resize(Vec2 window) {
    ui_.SetScreenSizeOverride(window);
    Step(2);  // the canvas helpers see the new size, then the layout runs with it
  }

  static const Rect& ScreenRectOf(const engine::GameObject& o) {
    return o.GetComponent<ui::RectTransform>()->screenRect();
  }

  ui::UiSystem ui_;
  engine::GameObject* canvas;
  game::HealthBar* bar;
  game::GameUI* hud;
};

}  // namespace hudlayering
