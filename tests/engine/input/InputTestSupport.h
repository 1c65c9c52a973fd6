// Shared fixture of the input tests: a headless engine with an event pump and the input
// system, synthetic SDL events, and a one-line summary of the touches of a frame.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventPump.h"
#include "engine/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace inputtest {

inline SDL_Event MouseButton(bool down, int x, int y, uint8_t button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.which = 0;
  e.button.x = x;
  e.button.y = y;
  return e;
}
inline SDL_Event MouseMotion(int x, int y, uint32_t which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
inline SDL_Event Key(bool down, SDL_Keycode sym, int repeat = 0) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  e.key.repeat = static_cast<uint8_t>(repeat);
  return e;
}
inline SDL_Event Finger(uint32_t type, SDL_FingerID finger, float nx, float ny, SDL_TouchID touch = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = nx;
  e.tfinger.y = ny;
  return e;
}

/// "id:Phase@x,y" for every touch, in touch order, separated by spaces; "-" with none.
inline std::string Summary(const engine::InputSystem& in, bool withPosition = false) {
  if (in.touchCount() == 0) return "-";
  std::string out;
  for (const engine::Touch& t : in.touches()) {
    if (!out.empty()) out += ' ';
    out += std::to_string(t.fingerId) + ":" + engine::ToString(t.phase);
    if (withPosition)
      out += "@" + std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y));
  }
  return out;
}

class InputTest : public testsupport::EngineTest {
 public:
  InputTest() : pump_(eng()), input_(eng(), &pump_) {}

  engine::InputSystem& input() { return input_; }
  engine::EventPump& pump() { return pump_; }
  void Send(const SDL_Event& e) { pump_.onEvent.Invoke(e); }

  /// Sends each frame's events, runs that frame, and returns the summaries frame by frame.
  std::vector<std::string> Run(const std::vector<std::vector<SDL_Event>>& frames, bool withPosition = false) {
    std::vector<std::string> seen;
    for (const auto& events : frames) {
      for (const SDL_Event& e : events) Send(e);
      Step();
      seen.push_back(Summary(input_, withPosition));
    }
    return seen;
  }

 private:
  engine::EventPump pump_;
  engine::InputSystem input_;
};

}  // namespace inputtest
