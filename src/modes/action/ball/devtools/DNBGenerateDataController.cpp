/*
 * Notes down when beats fall while a song plays. Update moves a clock and runs the analyser, whose
 * two events fill the list of beat times and the debug lines. UseAnalyser has to come before Start
 * to replace the controller's own analyser, and a run lasts from StartGenerateData to
 * FinishGenerateData.
 */
#include "modes/action/ball/devtools/DNBGenerateDataController.h"

#include <fmt/format.h>

#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SpectrumAnalyser.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/storage/BinarySaveFile.h"

namespace game {

DNBGenerateDataController::DNBGenerateDataController() = default;
// Defined here because the header only forward-declares SpectrumAnalyser, and the unique_ptr needs
// the full type to delete it.
DNBGenerateDataController::~DNBGenerateDataController() = default;

void DNBGenerateDataController::UseAnalyser(engine::SpectrumAnalyser& analyser) {
  analyser_ = &analyser;
  beat_ = analyser.onBeat.Subscribe([this] { OnBeat(); });
  spectrum_ = analyser.onSpectrum.Subscribe([this](const std::vector<float>& bands) { OnSpectrum(bands); });
}

void DNBGenerateDataController::Start() {
  // Without an audio system analyser_ stays null, and Update then only moves the clock.
  if (analyser_ || !engine::AudioSystem::Exists()) return;
  engine::AudioSystem& audio = engine::AudioSystem::Get();
  ownAnalyser_ = std::make_unique<engine::SpectrumAnalyser>(audio.tap(), audio.sampleRate());
  UseAnalyser(*ownAnalyser_);
}

void DNBGenerateDataController::Update() {
  if (!isPlaying) return;
  // The clock moves first, so a beat raised while the analyser updates is stamped with this
  // frame's time.
  currentTime += engine::GameTime().deltaTime;
  if (analyser_) analyser_->Update();
}

void DNBGenerateDataController::StartGenerateData() {
  engine::Log().info("StartGenerateData :: songID :: {} -- songName :: {} -- singer :: {}", songID, songName, singer);
  if (engine::AudioSourceComponent* s = source.get()) {
    s->source.Play();
    if (engine::AudioSystem::Exists()) engine::AudioSystem::Get().SetTapVoice(s->source.voice());
  } else {
    engine::Log().error("StartGenerateData: no audio source; no beats will come");
  }
  isPlaying = true;
  currentTime = 0;
  listNotes.clear();
}

void DNBGenerateDataController::OnBeat() {
  engine::Log().info("Beat!!! --- currentTime :: {}", currentTime);
  listNotes.push_back(currentTime);
}

void DNBGenerateDataController::OnSpectrum(const std::vector<float>& bands) {
  debugLines.clear();
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const float x = static_cast<float>(i);
    // Bands {0.5, 2} give the lines (0,0,0)-(0,0.5,0) and (1,0,0)-(1,2,0).
    debugLines.push_back({{x, 0, 0}, {x, bands[i], 0}});
  }
}

bool DNBGenerateDataController::FinishGenerateData() {
  engine::Log().info("FinishGenerateData");
  if (engine::AudioSourceComponent* s = source.get()) s->source.Stop();
  engine::Log().info("numNote :: {}", listNotes.size());
  std::vector<std::string> times;
  times.reserve(listNotes.size());
  // The times are saved as text; fmt writes the shortest form that reads back as the same float.
  for (float t : listNotes) times.push_back(fmt::format("{}", t));
  BinarySaveFile& file = saveFile ? *saveFile : BinarySaveFile::Instance();
  const bool saved = file.SaveObject(times, songID).ok();
  isPlaying = false;
  return saved;
}

}  // namespace game
