// AutoPlayer: plays the player's side of a battle by itself. Each frame it looks at the live
// notes under each line the battle names (NoteHost::AutoPlayLines; the note container and its
// perfect line, the player's notes only, unless a mode names others): a note that has reached
// its line (the battle's own line test) is pressed on that frame, a pressed long note is held
// every frame until its tail passes the line (the note then ends itself). Notes it is not
// given press themselves (the opponent's in the lane battle).
//
// It measures how well notes and music agree: for every pressed note, the music time at which
// the note crossed the line (interpolated between the frame before and the frame of the press)
// minus the time the note should meet it, noteStartTime + `lineLatency` ("DTPMUSIC" + "DTCDEF"
// + note delay / 1000). The worst absolute value is kept.
//
// Run it after the controller has moved the container, before the notes' own updates (an
// update order between the two). Main thread only.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "battle/notes/NoteHost.h"

namespace game {

class BoxBase;

class AutoPlayer : public engine::Component {
 public:
  /// The battle the notes belong to; must implement NoteHost (checked each frame).
  engine::Handle<engine::Component> battle{};
  /// The music clock in seconds.
  std::function<double()> musicTime;
  /// Seconds from a note's chart time to its meeting the line.
  std::function<double()> lineLatency;

  void Update() override;

  int pressed() const { return pressed_; }
  int held() const { return held_; }
  /// Worst |crossing time - expected time| over the pressed notes, in seconds.
  double worstLineOffset() const { return worstOffset_; }

 private:
  void Press(BoxBase& note, engine::Transform& container, float lineY);
  struct Sample {
    uint32_t use = 0;
    float y = 0;
    double music = 0;
  };
  std::unordered_map<const BoxBase*, Sample> last_;
  std::vector<NoteHost::AutoPlayLine> lines_;
  int pressed_ = 0;
  int held_ = 0;
  double worstOffset_ = 0;
};

}  // namespace game
