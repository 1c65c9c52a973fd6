// Song: the record that names a song everywhere (lists, charts, audio, unlocks, scores), and
// SongData, the catalogue that holds songs in their authored order. Songs are shared by
// reference: every list holds the catalogue's own objects.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/views/EventData.h"
#include "frame/views/GameModes.h"
#include "platform/files/Result.h"

namespace game {

class SongCatalogueReader;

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
  /// id + the level state's difficulty suffix (LevelController::gameDifficultyText); the
  /// plain id when there is no level state.
  std::string GetMapName() const;
  /// The week the catalogue file gave this song, before any reordering renumbered `week`
  /// (copies keep it; 1 for a song made in code).
  int authoredWeek() const { return authoredWeek_; }
  void RefreshUnicodeNames();
  bool IsNoteUpUnlocked() const;
  void UnlockNoteUp() const;
  /// Stored flag "IsUnlockChar2" + id at least 1, or the song is among `defaultUnlocked`.
  bool IsSwapCharacterUnlocked(const std::vector<std::string>& defaultUnlocked) const;
  /// The same with the character-swap picker's default list
  /// (SwapCharacterSelect::defaultUnlockSongIds).
  bool IsSwapCharacterUnlocked() const;
  void UnlockSwapCharacter() const;
  std::string LogInfo() const;

 private:
  friend struct SongData;
  friend class SongCatalogueReader;
  int authoredWeek_ = 1;
};

using SongPtr = std::shared_ptr<Song>;

/// Whether `song` belongs to the story: not the tutorial, not a free-play-only song.
bool IsStorySong(const Song& song);
/// The lowest week a story song of `songs` was authored with (Song::authoredWeek, so a remote
/// week order does not move it), at least 1; 0 when there is none.
int FirstStoryWeek(const std::vector<SongPtr>& songs);

struct SongData {
  std::vector<SongPtr> listSong;
  /// The live event of an event catalogue; none in the others.
  std::optional<EventData> eventData;
  std::vector<std::string> listNewSongsID;

  /// The songs of listSong, in order, that are built in or whose pack is downloaded (asked
  /// again at every call, so a pack added or removed shows at once). Defined by the song-data
  /// library (src/songdata/catalogue), with the pack query of src/songdata/packs.
  std::vector<SongPtr> listSongOffline() const;
  /// The songs of listSong, in order, marked as favourites in `mode` (ProgressPrefs).
  std::vector<SongPtr> GetFavoriteSongs(GameMode mode) const;

  /// The frame's own quick reader (stand-ins, song id lists); the game's catalogues are read
  /// by SongCatalogueReader (src/songdata/catalogue), which also checks the ids. A song entry
  /// that is not an object is skipped (logged), a missing field keeps its default; event
  /// data is not read here.
  static platform::Result<SongData> Load(const std::filesystem::path& file);
  static SongData FromJson(const nlohmann::json& json);
};

}  // namespace game
