/*
 * Builds songs from catalogue JSON and answers questions about them: chart names, speeds,
 * favourites, unlocks and the first story week. Load reads and parses the file and passes the
 * result to FromJson, which makes each song through SongFromJson and then stamps its authored
 * week. The note-up and character-swap unlocks are not fields of the song but stored preferences
 * keyed by its id, so two Song objects with the same id share them.
 */
#include "frame/views/Song.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/util/TextUtils.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Pickers.h"
#include "platform/files/Files.h"
#include "platform/json/JsonGet.h"
#include "platform/json/JsonParse.h"
#include "platform/prefs/Prefs.h"

namespace game {

Song Song::CopyOf(const Song& s) {
  // Copied field by field, so a field added to Song stays at its default in the copy until it gets
  // a line here.
  Song c;
  c.songName = s.songName;
  c.singer = s.singer;
  c.id = s.id;
  c.fileId = s.fileId;
  c.speedMultipleEasy = s.speedMultipleEasy;
  c.speedMultiple = s.speedMultiple;
  c.speedMultipleHard = s.speedMultipleHard;
  c.hasVocal = s.hasVocal;
  c.week = s.week;
  c.weekId = s.weekId;
  c.myCharacterIcon = s.myCharacterIcon;
  c.opCharacterIcon = s.opCharacterIcon;
  c.isDataSwap = s.isDataSwap;
  c.isSelectBackground = s.isSelectBackground;
  c.isIncludeInBuild = s.isIncludeInBuild;
  c.isFastFollow = s.isFastFollow;
  c.isInstallTime = s.isInstallTime;
  c.isMappingNote = s.isMappingNote;
  c.hasNoteUpMode = s.hasNoteUpMode;
  c.isFreePlayOnly = s.isFreePlayOnly;
  c.startTime = s.startTime;
  c.endTime = s.endTime;
  c.authoredWeek_ = s.authoredWeek_;
  return c;
}

Song::Song(std::string id_, std::string fileId_, std::string songName_, std::string singer_, bool unlock_,
           bool isOnline_, bool hasSongData_, bool hasVocal_)
    : songName(std::move(songName_)),
      singer(std::move(singer_)),
      id(std::move(id_)),
      fileId(std::move(fileId_)),
      hasVocal(hasVocal_),
      unlock(unlock_),
      IsOnline(isOnline_),
      hasSongData(hasSongData_) {
  // Runs in the body because it folds the members; the name parameters have already been moved
  // from.
  RefreshUnicodeNames();
}

float Song::GetSpeedMultiple(DifficultMode d) const {
  // Hard and easy have their own multiplier; a difficulty that is neither falls through to the
  // plain one.
  if (d == DifficultMode::hard) return speedMultipleHard;
  if (d == DifficultMode::easy) return speedMultipleEasy;
  return speedMultiple;
}

std::string Song::GetMapName(DifficultMode d) const {
  return d == DifficultMode::normal ? id : id + "-" + std::string(ToString(d));
}

std::string Song::GetMapName() const {
  const LevelController* level = LevelController::ins.get();
  return level ? id + level->gameDifficultyText() : id;
}

// The folded names are stored, not worked out on reading, so code that changes singer or songName
// has to call this again to keep them in step.
void Song::RefreshUnicodeNames() {
  singerUnicode = TextUtils::RemoveVietnameseAccents(singer);
  songNameUnicode = TextUtils::RemoveVietnameseAccents(songName);
}

std::vector<SongPtr> SongData::GetFavoriteSongs(GameMode mode) const {
  std::vector<SongPtr> out;
  for (const SongPtr& s : listSong)
    if (ProgressPrefs::IsFavoriteSong(mode, s->id)) out.push_back(s);
  return out;
}

bool Song::IsNoteUpUnlocked() const { return platform::Prefs().GetInt("unlock-note_up-" + id, 0) > 0; }
void Song::UnlockNoteUp() const { platform::Prefs().SetInt("unlock-note_up-" + id, 1); }

bool Song::IsSwapCharacterUnlocked(const std::vector<std::string>& defaultUnlocked) const {
  // The stored flag is asked first; an unset one reads as 0 and leaves the answer to the default
  // list.
  if (platform::Prefs().GetInt("IsUnlockChar2" + id, 0) >= 1) return true;
  return std::find(defaultUnlocked.begin(), defaultUnlocked.end(), id) != defaultUnlocked.end();
}

bool Song::IsSwapCharacterUnlocked() const { return IsSwapCharacterUnlocked(SwapCharacterSelect::defaultUnlockSongIds); }

bool IsStorySong(const Song& song) { return !song.isFreePlayOnly && song.id != Song::TutorialId; }

int FirstStoryWeek(const std::vector<SongPtr>& songs) {
  // 0 doubles as "none found yet", which works because only weeks of at least 1 are accepted.
  // Story songs authored with weeks 0, 3 and 2 give 2: the 0 is passed over, 3 is taken, then 2 is
  // lower.
  int first = 0;
  for (const SongPtr& s : songs)
    if (s && IsStorySong(*s) && s->authoredWeek() >= 1 && (first == 0 || s->authoredWeek() < first))
      first = s->authoredWeek();
  return first;
}

void Song::UnlockSwapCharacter() const { platform::Prefs().SetInt("IsUnlockChar2" + id, 1); }

std::string Song::LogInfo() const {
  auto b = [](bool v) { return v ? "True" : "False"; };
  return fmt::format("id :: {} - fileID :: {} - songName :: {} - singer :: {} - unlock :: {} - isOnline :: {} - hasSongData :: {}",
                     id, fileId, songName, singer, b(unlock), b(IsOnline), b(hasSongData));
}

namespace {

// The fallbacks given here repeat the member initialisers of Song. Change both together, or a
// field missing from the JSON will read differently from the same field of a song made in code.
SongPtr SongFromJson(const nlohmann::json& j) {
  using namespace platform;
  auto s = std::make_shared<Song>();
  s->songName = GetString(j, "songName");
  s->singer = GetString(j, "singer");
  s->id = GetString(j, "id");
  s->fileId = GetString(j, "fileId");
  s->speedMultipleEasy = GetFloat(j, "speedMultipleEasy", 1);
  s->speedMultiple = GetFloat(j, "speedMultiple", 1);
  s->speedMultipleHard = GetFloat(j, "speedMultipleHard", 1);
  s->hasVocal = GetBool(j, "hasVocal", true);
  s->week = GetInt(j, "week", 1);
  s->weekId = GetString(j, "weekId");
  s->myCharacterIcon = GetString(j, "myCharacterIcon");
  s->opCharacterIcon = GetString(j, "opCharacterIcon");
  s->isDataSwap = GetBool(j, "isDataSwap", false);
  s->isSelectBackground = GetBool(j, "isSelectBackground", true);
  s->isIncludeInBuild = GetBool(j, "isIncludeInBuild", true);
  s->isFastFollow = GetBool(j, "isFastFollow", false);
  s->isInstallTime = GetBool(j, "isInstallTime", false);
  s->isMappingNote = GetBool(j, "isMappingNote", false);
  s->hasNoteUpMode = GetBool(j, "hasNoteUpMode", true);
  s->isFreePlayOnly = GetBool(j, "isFreePlayOnly", false);
  s->startTime = GetFloat(j, "startTime", 0);
  s->endTime = GetFloat(j, "endTime", 0);
  s->isConvertData = GetBool(j, "isConvertData", false);
  s->unlock = GetBool(j, "unlock", false);
  s->IsOnline = GetBool(j, "IsOnline", false);
  s->hasSongData = GetBool(j, "hasSongData", true);
  s->costAds = GetInt(j, "costAds", 0);
  // Both folded names are taken as the entry gives them; RefreshUnicodeNames is not run for a song
  // read here.
  s->songNameUnicode = GetString(j, "songNameUnicode");
  s->singerUnicode = GetString(j, "singerUnicode");
  return s;
}

}  // namespace

SongData SongData::FromJson(const nlohmann::json& json) {
  SongData data;
  // A missing or non-array "listSong" gives an empty catalogue rather than an error, so Load fails
  // only when the file cannot be read or parsed.
  if (const auto* list = platform::FindMember(json, "listSong"); list && list->is_array()) {
    for (const auto& entry : *list) {
      if (!entry.is_object()) {
        engine::Log().warn("song catalogue: skipping an entry that is not an object");
        continue;
      }
      data.listSong.push_back(SongFromJson(entry));
      // Set here and not in SongFromJson because the field is private and SongData is a friend of
      // Song. It keeps the file's number: a song read with week 7 still answers 7 from
      // authoredWeek() after `week` is renumbered.
      data.listSong.back()->authoredWeek_ = data.listSong.back()->week;
    }
  }
  // Ids that are not strings are dropped without a log line, unlike bad song entries.
  if (const auto* ids = platform::FindMember(json, "listNewSongsID"); ids && ids->is_array())
    for (const auto& id : *ids)
      if (id.is_string()) data.listNewSongsID.push_back(id.get<std::string>());
  return data;
}

platform::Result<SongData> SongData::Load(const std::filesystem::path& file) {
  auto text = platform::Files().ReadText(file);
  if (!text) return platform::Fail("song catalogue " + file.string() + ": " + text.error());
  auto json = platform::ParseJson(text.value());
  if (!json) return platform::Fail("song catalogue " + file.string() + ": " + json.error());
  return FromJson(json.value());
}

}  // namespace game
