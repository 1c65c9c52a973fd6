/*
 * Carries the music's spectrum to the bars: SpectrumAnalysis looks for the instrumental's voice,
 * runs an analyser on it and passes its events on, and SpectrumEffects turns the bands into bar
 * heights. Attach runs ahead of each analyser update, so a late start or a change of voice is
 * picked up without outside help. Both classes hold their connections and drop them in OnDestroy,
 * since the handlers capture this.
 */
#include "modes/action/ball/theme/SpectrumEffects.h"

#include <algorithm>

#include "battle/music/MusicController.h"
#include "battle/music/MusicPlayer.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SpectrumAnalyser.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

SpectrumAnalysis::SpectrumAnalysis() = default;
SpectrumAnalysis::~SpectrumAnalysis() = default;

bool SpectrumAnalysis::Attach() {
  const MusicController* m = music.get();
  const MusicPlayer* player = m ? m->musicPlayer.get() : nullptr;
  const engine::AudioSourceComponent* inst = player ? player->instSource.get() : nullptr;
  const int voice = inst ? inst->source.voice() : -1;
  if (!engine::AudioSystem::Exists() || voice < 0) return false;
  engine::AudioSystem& audio = engine::AudioSystem::Get();
  // Rebuilt only when the voice changes: going from voice 3 to 5 moves the tap and starts a new
  // analyser, while an unchanged voice keeps the running one and its subscriptions.
  if (!analyser_ || voice != voice_) {
    audio.SetTapVoice(voice);
    voice_ = voice;
    analyser_ = std::make_unique<engine::SpectrumAnalyser>(audio.tap(), audio.sampleRate());
    spectrum_ = analyser_->onSpectrum.Subscribe([this](const std::vector<float>& bands) { onSpectrum.Invoke(bands); });
    beat_ = analyser_->onBeat.Subscribe([this] { onBeat.Invoke(); });
  }
  return true;
}

void SpectrumAnalysis::Update() {
  if (!Attach()) {
    // The instrumental may simply not be playing yet; only a playing song without one is news.
    const MusicController* m = music.get();
    if (!warned_ && m && m->GetCurrentTimePlay() > 1) {
      engine::Log().info("Spectrum: no tapped voice for the music; the bars stay still");
      warned_ = true;
    }
    return;
  }
  analyser_->Update();
}

void SpectrumAnalysis::OnDestroy() {
  spectrum_.disconnect();
  beat_.disconnect();
  analyser_.reset();
}

void SpectrumEffects::Start() {
  const auto found = engine::Engine::Get().world().FindObjectsOfType<SpectrumAnalysis>();
  if (found.empty()) {
    engine::Log().info("Spectrum: no audio analysis in the scene; the bars stay still");
    return;
  }
  Listen(*found.front());
}

void SpectrumEffects::OnDestroy() {
  spectrum_.disconnect();
  beat_.disconnect();
}

void SpectrumEffects::Listen(SpectrumAnalysis& analysis) {
  spectrum_ = analysis.onSpectrum.Subscribe([this](const std::vector<float>& bands) { OnSpectrum(bands); });
  beat_ = analysis.onBeat.Subscribe([this] { OnBeat(); });
}

void SpectrumEffects::OnSpectrum(const std::vector<float>& bands) {
  const std::size_t n = std::min(bands.size(), cubeList.size());
  for (std::size_t i = 0; i < n; ++i) {
    engine::GameObject* bar = cubeList[i].get();
    // A missing bar is skipped without shifting the others, so bar i still shows band i.
    if (!bar) continue;
    engine::Transform& t = bar->transform();
    const float y = t.localScale().y;
    // A spectrum closes a fifth of the gap: with height 4, a band of 0.5 and y at 1, the target is
    // 2 and y goes to 1.2, then 1.36.
    t.SetLocalScale({width, y + (bands[i] * height - y) * kLerp, width});
  }
}

void SpectrumEffects::OnBeat() { engine::Debug().debug("Beat!!!"); }

}  // namespace game
