// The live touches of one frame and their phase changes. Used by InputSystem; it does not
// read SDL or the clock itself, so its rules can be read (and tested) in one place:
//  - Advance (start of a frame): touches that Ended or were Canceled last frame are removed;
//    Began and Moved become Stationary; deltas go back to zero.
//  - Move on a Stationary touch makes it Moved; on a Began touch it only updates the position
//    (the touch stays Began for its first frame).
//  - tapCount grows when a touch begins within kMultiTapSeconds and kMultiTapPixels of where
//    and when the previous one ended.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class TouchTable {
 public:
  static constexpr double kMultiTapSeconds = 0.35;
  static constexpr float kMultiTapPixels = 40.0f;

  /// When (engine real time and SDL ticks) a change happens, and the screen height used for
  /// the bottom-left coordinates.
  struct Stamp {
    double time = 0;
    uint32_t ticks = 0;
    float screenHeight = 0;
  };

  void Advance();
  /// False (nothing changes) when `id` is still in the table.
  bool Begin(int id, TouchSource source, Vec2 p, const Stamp& s);
  /// False when `id` is not down.
  bool Move(int id, Vec2 p, const Stamp& s);
  bool End(int id, const Stamp& s) { return Finish(id, TouchPhase::Ended, s); }
  bool Cancel(int id, const Stamp& s) { return Finish(id, TouchPhase::Canceled, s); }
  void CancelAll(const Stamp& s);

  /// In the table in any phase (an Ended touch stays until the next Advance).
  bool Contains(int id) const { return Find(id) != nullptr; }
  bool IsDown(int id) const;
  /// The smallest id >= `from` not in the table and not in `taken`.
  int FreeId(int from, const std::vector<int>& taken = {}) const;

  const std::vector<Touch>& touches() const { return touches_; }

 private:
  Touch* Find(int id);
  const Touch* Find(int id) const;
  bool Finish(int id, TouchPhase phase, const Stamp& s);
  static void Place(Touch& t, Vec2 p, const Stamp& s);

  std::vector<Touch> touches_;  // in the order they began
  bool hasLastTap_ = false;
  Vec2 lastTapPosition_{};
  double lastTapTime_ = 0;
  int lastTapCount_ = 0;
};

}  // namespace engine
