// SelectMode: the difficulty chooser of mode select. It starts at the level state's
// difficulty; next and previous wrap (hard -> easy, easy -> hard); each change shows the one
// label of `listDifficultMode` at the chosen index and asks the ad manager for an interstitial
// (its own rules decide whether one shows). The choice reaches the level state only when a
// mode button passes it on. Main thread only.
#pragma once
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "frame/views/GameModes.h"

namespace engine {
class GameObject;
}

namespace game {

class SelectMode final : public engine::Component {
 public:
  DifficultMode currentDifficultMode = DifficultMode::normal;
  /// One object per difficulty, easy, normal, hard.
  std::vector<engine::Handle<engine::GameObject>> listDifficultMode;

  void Start() override;
  void NextMode();
  void PreviousMode();
  void OnClickCurrentMode() { NextMode(); }
  void RefreshDifficulty();

 private:
  void Changed();
};

/// "Easy", "Normal", "Hard".
const char* DifficultyLabel(DifficultMode mode);

}  // namespace game
