// Down / held / up bookkeeping for keys and mouse buttons: "down" and "up" are true only in
// the frame of the change, "held" from the down frame until the up frame (exclusive).
#pragma once

#include <cstdint>
#include <set>

namespace engine {

class ButtonStates {
 public:
  /// Start of a frame: this frame's downs and ups are forgotten.
  void Advance() {
    down_.clear();
    up_.clear();
  }
  /// False when the button was already held.
  bool Press(int32_t b) {
    if (!held_.insert(b).second) return false;
    down_.insert(b);
    return true;
  }
  /// False when the button was not held.
  bool Release(int32_t b) {
    if (held_.erase(b) == 0) return false;
    up_.insert(b);
    return true;
  }
  /// Forgets every held button without reporting ups (focus loss); this frame's downs stay.
  void ReleaseAllSilently() { held_.clear(); }

  bool down(int32_t b) const { return down_.count(b) != 0; }
  bool held(int32_t b) const { return held_.count(b) != 0; }
  bool up(int32_t b) const { return up_.count(b) != 0; }
  bool anyDown() const { return !down_.empty(); }
  bool anyHeld() const { return !held_.empty(); }

 private:
  std::set<int32_t> held_, down_, up_;
};

}  // namespace engine
