// TapAreaController: the component on every tap area, the row of lane targets at the hit line.
// Layer 1 holds one sprite per lane (the target that takes the note skin's sprite and colour),
// layer 2 a second sprite of the same lane (a soft backing that glows on each beat). A tap area
// also holds one lane effect per lane (ImageAnimate objects that are not layer sprites); see
// TapAreaSkin.h for how a skin is copied onto a live tap area. Main thread only.
#pragma once

#include <vector>

#include "frame/views/ITickListener.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class TapAreaController : public engine::Component, public ITickListener {
 public:
  std::vector<engine::Handle<engine::SpriteRenderer>> sNotesLayer1;
  std::vector<engine::Handle<engine::SpriteRenderer>> sNotesLayer2;
  /// Alpha of a layer-2 sprite at rest and right after a beat.
  float restAlpha = 0.25f;
  float beatAlpha = 0.6f;
  /// Seconds a beat's glow takes to fade back to rest.
  float beatFadeSeconds = 0.25f;

  /// Sets the sorting order of every layer-1 (layer-2) sprite; missing ones are skipped.
  void ChangeLayer1(int order);
  void ChangeLayer2(int order);

  /// A beat of the song: layer 2 glows and fades back over beatFadeSeconds.
  void Tick(int bpm) override;
  void Update() override;
  int beatsHeard() const { return beats_; }

 private:
  float glow_ = 0;  // 1 right after a beat, 0 at rest
  int beats_ = 0;
};

}  // namespace game
