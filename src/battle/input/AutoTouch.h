// AutoTouch: plays the player's side through injected touches, so that autoplay goes through
// the same search, press, hold and release as a player's fingers. Each frame, after the
// controller's own step (update order GameController::kAutoPlayOrder):
//   - a player note in play (the controller's NotesInPlay, in its container) that must be
//     touched and has reached the perfect line gets a finger of its own, pressed this frame at
//     (the note's x, the line's height);
//   - a finger on a held long note stays down (stationary) until the note has ended itself
//     (its tail passed the line), and is lifted the frame after;
//   - a finger on a short note is lifted the frame after its press.
// Every press is rated by the battle as usual; `worstDistance` keeps the largest distance to
// the line at a press (one frame of travel at most). Main thread only.
#pragma once

#include <vector>

#include "battle/input/TouchStep.h"
#include "battle/notes/NoteRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class GameController;

class AutoTouch : public engine::Component {
 public:
  engine::Handle<GameController> battle{};

  void Awake() override;
  void Update() override;

  int pressed() const { return pressed_; }
  float worstDistance() const { return worstDistance_; }
  /// Fingers down now.
  std::size_t fingers() const { return fingers_.size(); }

 private:
  struct Finger {
    NoteRef note;
    int id = 0;
  };
  int NextId() { return nextId_++; }
  bool HasFinger(const NoteRef& note) const;

  std::vector<Finger> fingers_;
  std::vector<StepTouch> touches_;
  int nextId_ = 1;
  int pressed_ = 0;
  float worstDistance_ = 0;
};

}  // namespace game
