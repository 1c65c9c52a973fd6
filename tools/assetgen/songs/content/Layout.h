#pragma once
// Where the generated song content lands, relative to the generated assets folder. The
// README of this tool describes the same layout for the loaders.
#include <string>

namespace songs::layout {

inline const std::string kMusicDir = "MusicData";     // <base>_Inst.mp3, <base>_Voices.mp3 (or <base>.mp3)
inline const std::string kChartDir = "Level";         // <base>.json, <base>-easy.json, <base>-hard.json
inline const std::string kTrackChartDir = "LevelTrack";  // the same charts in the track format (one song)
inline const std::string kCharacterTestChartDir = "LevelCharacterTest";  // character-test charts, track format
inline const std::string kCharacterTestSimDir = "chars_test_sim";  // <character>.json: the tested characters' templates
inline const std::string kEventsDir = "Events";       // <base>.json
inline const std::string kEffectsDir = "Audio";       // <name>.wav
inline const std::string kPianoDir = "PianoSound";    // Piano<key>.ogg, Instrument1.ogg
inline const std::string kCharacterVoicesDir = "CharacterVoices";  // <singer>/lane<k>.wav, voices.json
inline const std::string kCatalogue = "Data/SongData.json";
inline const std::string kCharacterTestCatalogue = "Data/SongDataCharacterTest.json";  // same records
inline const std::string kCharacterConfig = "Data/CharacterConfig.json";  // the character-test list
inline const std::string kEventCatalogue = "Data/SongDataEvent.json";  // same records, event weeks
inline const std::string kReport = "Data/SongReport.json";
inline const std::string kPacksDir = "packs";         // packs/<weekId>/manifest.json + files

inline std::string InstFile(const std::string& base, bool hasVocal) {
  return kMusicDir + "/" + base + (hasVocal ? "_Inst" : "") + ".mp3";
}
inline std::string VoicesFile(const std::string& base) { return kMusicDir + "/" + base + "_Voices.mp3"; }
inline std::string ChartFile(const std::string& base, const std::string& suffix) { return kChartDir + "/" + base + suffix + ".json"; }
inline std::string TrackChartFile(const std::string& base, const std::string& suffix) {
  return kTrackChartDir + "/" + base + suffix + ".json";
}
inline std::string CharacterTestChartFile(const std::string& base, const std::string& suffix) {
  return kCharacterTestChartDir + "/" + base + suffix + ".json";
}
inline std::string CharacterTestSimFile(const std::string& character) { return kCharacterTestSimDir + "/" + character + ".json"; }
inline std::string EventsFile(const std::string& base) { return kEventsDir + "/" + base + ".json"; }
inline std::string LaneVoiceFile(const std::string& singer, int lane) {
  return kCharacterVoicesDir + "/" + singer + "/lane" + std::to_string(lane) + ".wav";
}

}  // namespace songs::layout
