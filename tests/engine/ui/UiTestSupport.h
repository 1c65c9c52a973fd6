// Shared fixture of the UI tests: a headless engine on a virtual clock with an event pump,
// the input system and the UI system over a 540 x 960 screen, and a canvas at scale 1 (one
// canvas unit a pixel; the canvas centre is the screen centre, y up).
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/EventPump.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace uitest {

class UiTest : public testsupport::EngineTest {
 public:
  UiTest() : pump_(eng()), input_(eng(), &pump_), ui_(eng(), &input_, nullptr, &pump_) {
    ui_.SetScreenSizeOverride(engine::Vec2{540, 960});
    canvas_ = &engine::CreateObject("Canvas").AddComponent<engine::ui::Canvas>();
    engine::ui::RectOf(canvas_->gameObject());
  }

  engine::InputSystem& input() { return input_; }
  engine::EventPump& pump() { return pump_; }
  engine::ui::UiSystem& ui() { return ui_; }
  engine::GameObject& root() { return canvas_->gameObject(); }

  /// A button of `size` centred `offset` canvas units from the screen centre.
  engine::ui::Button& AddButton(const std::string& name, engine::Vec2 offset, engine::Vec2 size,
                                engine::GameObject* parent = nullptr) {
    auto& b = engine::ui::CreateButton(parent ? *parent : root(), name, name);
    engine::ui::RectOf(b.gameObject()).Place({0.5f, 0.5f}, size, offset);
    return b;
  }

  /// Screen pixel of a canvas point (canvas units from the centre, y up).
  static engine::Vec2 Screen(engine::Vec2 canvas) { return {270 + canvas.x, 480 - canvas.y}; }

  void Tap(int finger, engine::Vec2 screen) {
    input_.Inject(engine::InputAction::TouchDown(finger, screen));
    Step();
    input_.Inject(engine::InputAction::TouchUp(finger));
    Step(2);
  }

 private:
  engine::EventPump pump_;
  engine::InputSystem input_;
  engine::ui::UiSystem ui_;
  engine::ui::Canvas* canvas_ = nullptr;
};

}  // namespace uitest
