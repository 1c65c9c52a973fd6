// Injected input: touches, keys and mouse actions for tests and scripted runs. Every action
// goes through the same path as the window's events, so it produces exactly the phases real
// input would (a press and a release in the same frame still give Began, then Ended in the
// next frame). Two steps reach what lies outside the touch and key rules: typed text goes to
// the focused input field (as the keyboard's text events do), and a named press reaches a
// button drawn over the game (an ad card's close or skip) even while that button holds input.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct InputAction {
  enum class Type {
    TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, MouseDown, MouseMove, MouseUp, FocusLost,
    TypeText,    // `text` typed into the focused input field
    PressNamed,  // the button named `text` pressed (InputSystem::onNamedPress)
  };

  Type type = Type::TouchDown;
  /// Finger id for touches (choose ids from 1 up; 0 is the mouse); button for the mouse
  /// (0 left, 1 right, 2 middle).
  int id = 0;
  SDL_Keycode key = SDLK_UNKNOWN;
  /// Pixels, origin top-left, y down (touches and the mouse).
  Vec2 position{};
  /// What TypeText types; the name PressNamed presses.
  std::string text;

  static InputAction TouchDown(int finger, Vec2 p) { return {Type::TouchDown, finger, SDLK_UNKNOWN, p, {}}; }
  static InputAction TouchMove(int finger, Vec2 p) { return {Type::TouchMove, finger, SDLK_UNKNOWN, p, {}}; }
  static InputAction TouchUp(int finger) { return {Type::TouchUp, finger, SDLK_UNKNOWN, {}, {}}; }
  static InputAction TouchCancel(int finger) { return {Type::TouchCancel, finger, SDLK_UNKNOWN, {}, {}}; }
  static InputAction KeyDown(SDL_Keycode k) { return {Type::KeyDown, 0, k, {}, {}}; }
  static InputAction KeyUp(SDL_Keycode k) { return {Type::KeyUp, 0, k, {}, {}}; }
  static InputAction MouseDown(Vec2 p, int button = 0) { return {Type::MouseDown, button, SDLK_UNKNOWN, p, {}}; }
  static InputAction MouseMove(Vec2 p) { return {Type::MouseMove, 0, SDLK_UNKNOWN, p, {}}; }
  static InputAction MouseUp(int button = 0) { return {Type::MouseUp, button, SDLK_UNKNOWN, {}, {}}; }
  static InputAction FocusLost() { return {Type::FocusLost, 0, SDLK_UNKNOWN, {}, {}}; }
  static InputAction TypeText(std::string t) { return {Type::TypeText, 0, SDLK_UNKNOWN, {}, std::move(t)}; }
  static InputAction PressNamed(std::string name) { return {Type::PressNamed, 0, SDLK_UNKNOWN, {}, std::move(name)}; }
};

/// `frame` counts Input phases from the one after InputSystem::Play (0 = the next frame).
struct InputScriptStep {
  uint64_t frame = 0;
  InputAction action;
};

using InputScript = std::vector<InputScriptStep>;

}  // namespace engine
