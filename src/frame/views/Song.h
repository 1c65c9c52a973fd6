// Song: the record that names a song everywhere (lists, charts, audio, unlocks, scores), and
// SongData, the catalogue that holds songs in their authored order. Songs are shared by
// reference: every list holds the catalogue's own objects.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/views/GameModes.h"
#include "platform/files/Result.h"

namespace game {

class Song {
 public:
  static constexpr std::string_view TutorialId = "tutorial";

  Song() = default;
  /// Copies the authored fields; the unlock terms and folded names keep their defaults.
  static Song CopyOf(const Song& source);
  Song(std::string id_, std::string fileId_, std::string songName_, std::string singer_, bool unlock_, bool isOnline_,
       bool hasSongData_, bool hasVocal_);

  std::string songName;
  std::string singer;
  std::string id;
  std::string fileId;
  float speedMultipleEasy = 1;
  float speedMultiple = 1;
  float speedMultipleHard = 1;
  bool hasVocal = true;
  int week = 1;
  std::string weekId;
  std::string myCharacterIcon;  // resource names of the icons; empty when none
  std::string opCharacterIcon;
  bool isDataSwap = false;
  bool isSelectBackground = true;
  bool isIncludeInBuild = true;
  bool isFastFollow = false;
  bool isInstallTime = false;
  bool isMappingNote = false;
  bool hasNoteUpMode = true;
  bool isFreePlayOnly = false;
  float startTime = 0;
  float endTime = 0;
  bool isConvertData = false;
  bool unlock = false;
  bool IsOnline = false;
  bool hasSongData = true;
  int costAds = 0;
  std::string songNameUnicode;
  std::string singerUnicode;

  float GetSpeedMultiple(DifficultMode difficulty) const;
  /// fileId when set, else id.
  const std::string& GetAudioBaseName() const { return fileId.empty() ? id : fileId; }
  std::string GetVoicesFileName() const { return hasVocal ? GetAudioBaseName() + "_Voices" : GetAudioBaseName(); }
  std::string GetInstFileName() const { return hasVocal ? GetAudioBaseName() + "_Inst" : GetAudioBaseName(); }
  /// id + "-easy" / "" / "-hard" for the difficulty.
  std::string GetMapName(DifficultMode difficulty) const;
  void RefreshUnicodeNames();
  bool IsNoteUpUnlocked() const;
  void UnlockNoteUp() const;
  /// Stored flag, or the song is among `defaultUnlocked` (the side-swap picker's list).
  bool IsSwapCharacterUnlocked(const std::vector<std::string>& defaultUnlocked = {}) const;
  void UnlockSwapCharacter() const;
  std::string LogInfo() const;
};

using SongPtr = std::shared_ptr<Song>;

struct SongData {
  std::vector<SongPtr> listSong;
  nlohmann::json eventData;
  std::vector<std::string> listNewSongsID;

  /// Reads a catalogue file; a song entry that is not an object is skipped (logged), a
  /// missing field keeps its default.
  static platform::Result<SongData> Load(const std::filesystem::path& file);
  static SongData FromJson(const nlohmann::json& json);
};

}  // namespace game
