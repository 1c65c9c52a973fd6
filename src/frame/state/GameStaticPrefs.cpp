// GameStatic: the song-related preference keys and the two server song lists.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/state/GameStatic.h"
#include "frame/storage/BinarySaveFile.h"
#include "platform/prefs/Prefs.h"

namespace game {
namespace {

// These texts are the names under which values are already stored on players' devices. Changing
// one makes the old value unreachable, and the getter falls back to its default.
constexpr std::string_view kPlayerCoin = "player_coin";
constexpr std::string_view kInitPlayerCoin = "init_player_coin_status";
constexpr std::string_view kTotalSongUnlock = "total_number_song_unlock";
constexpr std::string_view kLastSongsUnlock = "last_songs_unlock";
constexpr std::string_view kSongDataVersion = "song_data_version";
constexpr std::string_view kListSongVersion = "list_song_version";
constexpr std::string_view kSetupSongDataVersion = "setup_song_data_version";
constexpr std::string_view kListNewSong = "list_new_song_id";
constexpr std::string_view kListSongExtra = "list_song_extra_id";
constexpr std::string_view kRecentAddNewSongs = "recent_add_new_songs";
constexpr std::string_view kGameConfig = "game_config";
constexpr std::string_view kOneSignalPlayerId = "one_signal_player_id";
constexpr std::string_view kLastSongId = "last_song_id";
constexpr std::string_view kIsBanned = "is_banned";
// This name and the next go to BinarySaveFile, not to the preferences.
constexpr std::string_view kNewSongsFromServer = "list_new_songs_from_server";
constexpr std::string_view kAllSongsFromServer = "list_all_songs_from_server";

// Makes one key per item: "song_name_" with id "abc" gives "song_name_abc".
std::string Key(std::string_view prefix, std::string_view id) { return std::string(prefix) + std::string(id); }

// The result is dropped, so setters built on this do not tell their callers whether the write
// succeeded.
void Save() { (void)platform::Prefs().Save(); }
// The value has to be set before the save, or the save would write the previous one.
void SetIntSaved(std::string_view key, int value) {
  platform::Prefs().SetInt(key, value);
  Save();
}
void SetStringSaved(std::string_view key, std::string_view value) {
  platform::Prefs().SetString(key, value);
  Save();
}

/// Empty for the empty text; otherwise every entry between commas, empty ones included.
std::vector<std::string> SplitKeepingEmpty(std::string_view text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  // For "a,,b" the first pass stores "a" and leaves ",b", the second stores an empty entry and
  // leaves "b", the third finds no comma, stores "b" and returns. A trailing comma therefore
  // yields a last empty entry: "a," has two.
  for (;;) {
    const auto comma = text.find(',');
    out.emplace_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return out;
    text.remove_prefix(comma + 1);
  }
}

// The entries are copied out as strings of their own, so the list does not depend on the
// preference text it was split from.
std::vector<std::string> ReadList(std::string_view key) { return SplitKeepingEmpty(platform::Prefs().GetString(key)); }

}  // namespace

int GameStatic::getPlayerCoin() { return platform::Prefs().GetInt(kPlayerCoin, 0); }
void GameStatic::setPlayerCoin(int coin) { SetIntSaved(kPlayerCoin, coin); }
// A negative amount takes coins away; the sum is stored as it is, with no lower limit at zero.
void GameStatic::addPlayerCoin(int amount) { setPlayerCoin(getPlayerCoin() + amount); }
// Any status above 0 counts as done, and a key never stored reads as 0, so not done.
bool GameStatic::isInitPlayerCoin() { return platform::Prefs().GetInt(kInitPlayerCoin, 0) > 0; }
void GameStatic::setInitPlayerCoinStatus(int status) { SetIntSaved(kInitPlayerCoin, status); }

int GameStatic::getTotalNumberSongUnlock() { return platform::Prefs().GetInt(kTotalSongUnlock, 0); }
void GameStatic::setTotalNumberSongUnlock(int count) { SetIntSaved(kTotalSongUnlock, count); }
void GameStatic::countTotalNumberSongUnlock() { setTotalNumberSongUnlock(getTotalNumberSongUnlock() + 1); }

std::vector<std::string> GameStatic::getListLastSongsUnlock() { return ReadList(kLastSongsUnlock); }
void GameStatic::setListLastSongsUnlock(std::string_view joined) { SetStringSaved(kLastSongsUnlock, joined); }

// Rewrites the whole list as one joined text. With a limit of 3 and "a,b,c" stored, adding "d"
// keeps two entries, starts at index 1 and saves "b,c,d". An id already in the list is added
// again.
void GameStatic::setLastSongsUnlock(std::string_view id) {
  const auto list = getListLastSongsUnlock();
  // One place is set aside for the new id. A limit of 0 or less gives 0 here, not a huge unsigned
  // number, and the new id is then stored alone.
  const std::size_t keep = static_cast<std::size_t>(std::max(0, GameConfig::lastSongsUnlockCount - 1));
  // The sizes are unsigned, so the comparison has to come before the subtraction; a list shorter
  // than `keep` would otherwise wrap around.
  const std::size_t first = list.size() > keep ? list.size() - keep : 0;
  std::string joined;
  for (std::size_t i = first; i < list.size(); ++i) joined += list[i] + ",";
  joined += id;
  setListLastSongsUnlock(joined);
}

// Until a version has been stored, the one from GameConfig counts as current.
int GameStatic::GetSongDataVersion() {
  return platform::Prefs().GetInt(kSongDataVersion, GameConfig::defaultSongDataVersion);
}
void GameStatic::SetSongDataVersion(int version) { SetIntSaved(kSongDataVersion, version); }
int GameStatic::getListSongVersion() {
  return platform::Prefs().GetInt(kListSongVersion, GameConfig::defaultSongDataVersion);
}
void GameStatic::setListSongVersion(int version) { SetIntSaved(kListSongVersion, version); }
// The stored number is the highest version set up, so earlier ones count as well: with 5 stored, 4
// and 5 answer true and 6 answers false.
bool GameStatic::isSetupStatusListSong(int version) {
  return platform::Prefs().GetInt(kSetupSongDataVersion, 0) >= version;
}
void GameStatic::setupStatusListSong(int version) { SetIntSaved(kSetupSongDataVersion, version); }

std::vector<std::string> GameStatic::getListNewSongs() { return ReadList(kListNewSong); }
void GameStatic::setListNewSong(std::string_view joined) { SetStringSaved(kListNewSong, joined); }
std::vector<std::string> GameStatic::getListSongsExtra() { return ReadList(kListSongExtra); }
void GameStatic::setListSongsExtra(std::string_view joined) { SetStringSaved(kListSongExtra, joined); }

void GameStatic::addSongExtra(std::string_view id) {
  // Works on the joined text, with no need to split it. The empty case is separate because a
  // leading comma would read back as an empty first entry. Ids already present are not filtered
  // out.
  const std::string current = platform::Prefs().GetString(kListSongExtra);
  setListSongsExtra(current.empty() ? std::string(id) : current + "," + std::string(id));
  platform::Prefs().SetInt(kRecentAddNewSongs, 1);  // reaches the disk with the next save
}
// Saves at once, unlike the direct SetInt in addSongExtra.
void GameStatic::SetRecentAddNewSongsFlag(int flag) { SetIntSaved(kRecentAddNewSongs, flag); }

std::string GameStatic::getGameConfigStatic() { return platform::Prefs().GetString(kGameConfig); }
void GameStatic::setGameConfigStatic(std::string_view text) { SetStringSaved(kGameConfig, text); }
std::string GameStatic::getOneSignalPlayerID() { return platform::Prefs().GetString(kOneSignalPlayerId); }
void GameStatic::setOneSignalPlayerID(std::string_view id) { SetStringSaved(kOneSignalPlayerId, id); }

std::string GameStatic::getSongName(std::string_view songId) { return platform::Prefs().GetString(Key("song_name_", songId)); }
void GameStatic::setSongName(std::string_view songId, std::string_view name) {
  SetStringSaved(Key("song_name_", songId), name);
}
std::string GameStatic::getSingerName(std::string_view songId) {
  return platform::Prefs().GetString(Key("singer_name_", songId));
}
void GameStatic::setSingerName(std::string_view songId, std::string_view name) {
  SetStringSaved(Key("singer_name_", songId), name);
}

std::optional<nlohmann::json> GameStatic::getSongInfo(std::string_view songId) {
  const std::string key = Key("song_info_", songId);
  const std::string text = platform::Prefs().GetString(key);
  // An empty text means nothing is known about the song, which is ordinary and not logged.
  if (text.empty()) return std::nullopt;
  // With exceptions off, broken text gives a discarded value, which is not an object. The test
  // below therefore catches both unreadable text and valid JSON of another kind, such as "[1]".
  auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    engine::Log().warn("preferences: \"{}\" is not a JSON object; read as none", key);
    return std::nullopt;
  }
  return json;
}
// The text is stored without being parsed; whether it is a JSON object only shows when getSongInfo
// reads it.
void GameStatic::setSongInfo(std::string_view songId, std::string_view json) {
  SetStringSaved(Key("song_info_", songId), json);
}

int GameStatic::getHighScoreStar(std::string_view songId) {
  return platform::Prefs().GetInt(Key("high_score_star_", songId), 0);
}
// Before any song has been stored, the answer is the configured default song, not an empty id.
std::string GameStatic::getLastSongID() {
  return platform::Prefs().GetString(kLastSongId, GameConfig::defaultLastSongId);
}
void GameStatic::setLastSongID(std::string_view songId) { SetStringSaved(kLastSongId, songId); }
// Each banner number has its own key, so banner 2 is kept under "click_ads_2". Any value except 0
// counts as clicked, negative ones included.
bool GameStatic::isClickAdsID(int banner) {
  return platform::Prefs().GetInt(Key("click_ads_", std::to_string(banner)), 0) != 0;
}
void GameStatic::setClickAdsID(int banner, int value) { SetIntSaved(Key("click_ads_", std::to_string(banner)), value); }
// Only the exact value 1 means banned: a status of 2 reads as not banned, whereas isRemoveAds
// accepts every value above 0.
bool GameStatic::isBanned() { return platform::Prefs().GetInt(kIsBanned, 0) == 1; }
// This class only reads the key; it has no setter for it.
bool GameStatic::isRemoveAds() { return platform::Prefs().GetInt("remove_ads", 0) > 0; }
void GameStatic::setBannedStatus(int status) { SetIntSaved(kIsBanned, status); }

// Takes the full list each time, since the ids are written as one object and not appended to what
// is there.
void GameStatic::SetListNewSongsFromServer(const std::vector<std::string>& ids) {
  (void)BinarySaveFile::Instance().SaveObject(ids, kNewSongsFromServer);
}
std::optional<std::vector<std::string>> GameStatic::GetListNewSongsFromServer() {
  return BinarySaveFile::Instance().LoadObject(kNewSongsFromServer);
}
// Kept under a different name from the new-song list, so the two can be updated independently.
void GameStatic::SetListAllSongsFromServer(const std::vector<std::string>& ids) {
  (void)BinarySaveFile::Instance().SaveObject(ids, kAllSongsFromServer);
}
std::optional<std::vector<std::string>> GameStatic::GetListAllSongsFromServer() {
  return BinarySaveFile::Instance().LoadObject(kAllSongsFromServer);
}

}  // namespace game
