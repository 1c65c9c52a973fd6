// The bars that dance to the music behind the road.
//
// SpectrumAnalysis: the scene's audio-analysis component. Once the music controller's
// instrumental plays on a voice it points the audio system's sample tap at that voice and runs
// a SpectrumAnalyser over it each frame, raising onSpectrum (the band values) and onBeat.
// Without a tapped voice (no audio system, no instrumental) nothing is raised and the bars
// stay still; that is logged once.
//
// SpectrumEffects: the row of bars (`cubeList`). When the scene starts it finds the scene's
// SpectrumAnalysis and listens: each spectrum sets bar i's scale to (width, lerp(its y scale,
// band i x height, 0.2), width) for the bands that have a bar (the analyser gives 32 bands,
// a scene may have fewer bars); each beat is logged on the debug channel. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class SpectrumAnalyser;
}  // namespace engine

namespace game {

class MusicController;

class SpectrumAnalysis : public engine::Component {
 public:
  engine::Handle<MusicController> music;
  engine::Event<const std::vector<float>&> onSpectrum;
  engine::Event<> onBeat;

  SpectrumAnalysis();
  ~SpectrumAnalysis() override;
  void Update() override;
  void OnDestroy() override;
  bool listening() const { return analyser_ != nullptr; }

 private:
  bool Attach();
  std::unique_ptr<engine::SpectrumAnalyser> analyser_;
  engine::Connection spectrum_, beat_;
  int voice_ = -1;
  bool warned_ = false;
};

class SpectrumEffects : public engine::Component {
 public:
  static constexpr float kLerp = 0.2f;

  std::vector<engine::Handle<engine::GameObject>> cubeList;
  float height = 1;
  float width = 1;

  void Start() override;
  void OnDestroy() override;
  /// Listens to `analysis` (Start does it with the scene's own).
  void Listen(SpectrumAnalysis& analysis);
  void OnSpectrum(const std::vector<float>& bands);
  void OnBeat();

 private:
  engine::Connection spectrum_, beat_;
};

}  // namespace game
