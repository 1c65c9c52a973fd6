// A headless engine on the virtual clock with an offline audio system whose assets folder
// holds our own stand-in piano content: "PianoSound/Instrument1" and the first and last keys
// ("Piano21", "Piano108") as constant-level WAVs, every other key missing. Each engine frame
// of a test renders the audio of that frame, so levels read from the mix follow game time.
#pragma once

#include <cmath>
#include <vector>

#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTestUtil.h"
#include "frame/audio/AudioFixture.h"
#include "modes/variants/piano/PianoSoundController.h"
#include "platform/files/TempFolder.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace pianotest {

using game::PianoSoundController;

constexpr int kRate = audiotest::kRate;
constexpr int kFrameSamples = kRate / 60;  // audio frames in one engine frame
constexpr double kMiddleCHz = 261.6256;    // MIDI 60, the note Instrument1 sounds

inline double HzOf(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

class PianoTest : public testsupport::EngineTest {
 protected:
  PianoTest() {
    std::filesystem::create_directories(dir.path() / "PianoSound");
    for (const char* name : {"Instrument1", "Piano21", "Piano108"})
      audiomgrtest::WriteDcWav(dir.path() / "PianoSound" / (std::string(name) + ".wav"), kRate * 2, 0.5f);
  }

  static engine::AudioConfig Config(const std::filesystem::path& assets) {
    engine::AudioConfig cfg = audiotest::OfflineConfig();
    cfg.assets = assets;
    return cfg;
  }

  PianoSoundController& Player() { return *PianoSoundController::Instance(); }

  /// Runs `frames` engine frames, rendering each frame's audio; returns the mix (stereo).
  std::vector<float> Run(int frames) {
    std::vector<float> mix;
    mix.reserve(static_cast<std::size_t>(frames) * kFrameSamples * 2);
    for (int i = 0; i < frames; ++i) {
      Step();
      const std::vector<float> part = audiotest::RenderOut(audio, kFrameSamples);
      mix.insert(mix.end(), part.begin(), part.end());
    }
    return mix;
  }

  /// Sources the pool holds (sounding and free).
  std::size_t Sources() { return Player().soundPool.inUseCount() + Player().soundPool.freeCount(); }

  testsupport::TempFolder dir;
  engine::AudioSystem audio{Config(dir.path())};
};

}  // namespace pianotest
