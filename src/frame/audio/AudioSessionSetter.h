// AudioSessionSetter: on the desktop there is no audio session to configure; the component
// and its static call exist so scenes that carry it work unchanged, and do nothing.
#pragma once

#include "engine/core/Component.h"

namespace game {

class AudioSessionSetter final : public engine::Component {
 public:
  static void SetAudioSession() {}
  void Awake() override { SetAudioSession(); }
};

}  // namespace game
