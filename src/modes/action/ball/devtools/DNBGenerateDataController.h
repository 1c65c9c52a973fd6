// DNBGenerateDataController: a developer tool that records the beat times of a song. Start
// plays the song's source and listens to it through a spectrum analyser; every beat appends
// the time since the start, every spectrum leaves one debug line per band; Finish stops the
// audio and saves the times as "<songID>.dat" in the data folder. Nothing in the game reads
// the file back. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class AudioSourceComponent;
class SpectrumAnalyser;
}  // namespace engine

namespace game {

class BinarySaveFile;

class DNBGenerateDataController : public engine::Component {
 public:
  std::string songID, songName, singer;
  engine::Handle<engine::AudioSourceComponent> source;
  bool isPlaying = false;
  float currentTime = 0;
  std::vector<float> listNotes;
  /// The last spectrum as lines: (band, 0, 0) to (band, value, 0).
  std::vector<std::pair<engine::Vec3, engine::Vec3>> debugLines;
  /// Where the times go; null: the game's save file.
  BinarySaveFile* saveFile = nullptr;

  DNBGenerateDataController();
  ~DNBGenerateDataController() override;

  /// Listens to `analyser` (the controller's own, made at Start from the audio system's tap
  /// when none is given).
  void UseAnalyser(engine::SpectrumAnalyser& analyser);
  void Start() override;
  void Update() override;

  void StartGenerateData();
  /// Stops and saves; false (logged) when the save failed.
  bool FinishGenerateData();

  void OnBeat();
  void OnSpectrum(const std::vector<float>& bands);

 private:
  std::unique_ptr<engine::SpectrumAnalyser> ownAnalyser_;
  engine::SpectrumAnalyser* analyser_ = nullptr;
  engine::Connection beat_, spectrum_;
};

}  // namespace game
