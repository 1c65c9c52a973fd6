/*
 * Turns catalogue JSON into SongData, keeping what can be used and logging most of what cannot.
 * Read parses the text and FromJson walks the top object: songs go through ReadSong, which fills a
 * Song from the kFields table by way of Assign, then come the event and the new-song ids. A wrong
 * field costs that field, a bad entry costs that entry, and text that is not a JSON object gives
 * an empty result. The `where` argument names the source in the log lines and has no other effect.
 */
#include "songdata/catalogue/SongCatalogueReader.h"

#include <set>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "platform/json/JsonGet.h"
#include "platform/json/JsonParse.h"

namespace game {

namespace {

using nlohmann::json;
using Member = std::variant<std::string Song::*, float Song::*, bool Song::*, int Song::*>;

// Ties a JSON key to the Song member it fills. The member pointer's type decides which conversion
// Assign uses, so a new catalogue field of one of the four types needs just a row in the table
// below.
struct Field {
  std::string_view key;
  Member member;
};

// Every field a catalogue may set, by its key.
const Field kFields[] = {
    {"songName", &Song::songName},
    {"singer", &Song::singer},
    {"id", &Song::id},
    {"fileId", &Song::fileId},
    {"speedMultipleEasy", &Song::speedMultipleEasy},
    {"speedMultiple", &Song::speedMultiple},
    {"speedMultipleHard", &Song::speedMultipleHard},
    {"hasVocal", &Song::hasVocal},
    {"week", &Song::week},
    {"weekId", &Song::weekId},
    {"myCharacterIcon", &Song::myCharacterIcon},
    {"opCharacterIcon", &Song::opCharacterIcon},
    {"isDataSwap", &Song::isDataSwap},
    {"isSelectBackground", &Song::isSelectBackground},
    {"isIncludeInBuild", &Song::isIncludeInBuild},
    {"isFastFollow", &Song::isFastFollow},
    {"isInstallTime", &Song::isInstallTime},
    {"isMappingNote", &Song::isMappingNote},
    {"hasNoteUpMode", &Song::hasNoteUpMode},
    {"isFreePlayOnly", &Song::isFreePlayOnly},
    {"startTime", &Song::startTime},
    {"endTime", &Song::endTime},
    {"isConvertData", &Song::isConvertData},
    {"unlock", &Song::unlock},
    {"IsOnline", &Song::IsOnline},
    {"hasSongData", &Song::hasSongData},
    {"costAds", &Song::costAds},
    {"songNameUnicode", &Song::songNameUnicode},
    {"singerUnicode", &Song::singerUnicode},
};

/// Stores `value` in the member; false (member untouched) when its type does not fit.
bool Assign(Song& song, const Member& member, const json& value) {
  // One overload for each member type in the variant; std::visit picks the one that matches the
  // field. Each converts first and stores only on success, which is what leaves the default in
  // place for a value of the wrong type.
  struct Visitor {
    Song& song;
    const json& value;
    bool operator()(std::string Song::*m) const {
      // A null is accepted for a text and empties it, so it raises no wrong-type warning.
      if (value.is_null()) {
        (song.*m).clear();
        return true;
      }
      auto text = platform::AsString(value);
      if (text) song.*m = std::move(*text);
      return text.has_value();
    }
    bool operator()(float Song::*m) const {
      auto number = platform::AsFloat(value);
      if (number) song.*m = *number;
      return number.has_value();
    }
    bool operator()(bool Song::*m) const {
      auto flag = platform::AsBool(value);
      if (flag) song.*m = *flag;
      return flag.has_value();
    }
    bool operator()(int Song::*m) const {
      auto number = platform::AsInt(value);
      if (number) song.*m = *number;
      return number.has_value();
    }
  };
  return std::visit(Visitor{song, value}, member);
}

EventWeekSetting ReadWeekSetting(const json& j) {
  EventWeekSetting w;
  w.index = platform::GetInt(j, "index", 0);
  w.weekName = platform::GetString(j, "weekName");
  const int hard = platform::GetInt(j, "hardMode", static_cast<int>(DifficultMode::normal));
  // The range is checked before the cast, so a number without a matching mode never becomes a
  // DifficultMode: 2 is cast, 3 and -1 give normal.
  w.hardMode = hard >= 0 && hard <= 2 ? static_cast<DifficultMode>(hard) : DifficultMode::normal;
  return w;
}

/// The reward, or none for a reward kind the event does not know (it would grant the wrong item).
std::optional<EventReward> ReadReward(const json& j, std::size_t index, std::string_view where) {
  EventReward r;
  r.weekIndex = platform::GetInt(j, "weekIndex", 0);
  // The default of -1 lies outside 0..3, so a reward with no rewardType is skipped just like one
  // with an unknown number.
  const int type = platform::GetInt(j, "rewardType", -1);
  if (type < 0 || type > 3) {
    engine::Log().warn("song catalogue {}: event reward {} has no known rewardType; skipped", where, index);
    return std::nullopt;
  }
  r.rewardType = static_cast<EventRewardType>(type);
  r.rewardId = platform::GetString(j, "rewardId");
  r.rewardName = platform::GetString(j, "rewardName");
  r.rewardIcon = platform::GetString(j, "rewardIcon");
  r.number = platform::GetInt(j, "number", 1);
  return r;
}

// A null event is an ordinary "no event" and is not logged; another non-object value is. The id is
// checked before the lists are read, so a refused event produces no warnings about its rewards.
// List entries that are not objects are passed over without a log line.
std::optional<EventData> ReadEventData(const json& j, std::string_view where) {
  if (j.is_null()) return std::nullopt;
  if (!j.is_object()) {
    engine::Log().warn("song catalogue {}: eventData is not an object; no event", where);
    return std::nullopt;
  }
  EventData e;
  e.eventId = platform::GetString(j, "eventId");
  e.eventName = platform::GetString(j, "eventName");
  // An empty id passes this check, so an event without an eventId is still returned.
  if (!SongCatalogueReader::IsSafeId(e.eventId)) {
    engine::Log().warn("song catalogue {}: event id '{}' is not a safe name; no event", where, e.eventId);
    return std::nullopt;
  }
  if (const json* list = platform::FindMember(j, "listEventReward"); list && list->is_array())
    for (std::size_t i = 0; i < list->size(); ++i)
      if ((*list)[i].is_object())
        if (auto r = ReadReward((*list)[i], i, where)) e.listEventReward.push_back(std::move(*r));
  if (const json* list = platform::FindMember(j, "listWeekSetting"); list && list->is_array())
    for (const json& w : *list)
      if (w.is_object()) e.listWeekSetting.push_back(ReadWeekSetting(w));
  return e;
}

// A missing or null list means no new songs and is not logged. The ids keep their order and any
// repeats, and are not matched against the songs that were read.
std::vector<std::string> ReadNewIds(const json& top, std::string_view where) {
  std::vector<std::string> ids;
  const json* list = platform::FindMember(top, "listNewSongsID");
  if (!list || list->is_null()) return ids;
  if (!list->is_array()) {
    engine::Log().warn("song catalogue {}: listNewSongsID is not a list; no new songs", where);
    return ids;
  }
  for (const json& id : *list) {
    if (id.is_string())
      ids.push_back(id.get<std::string>());
    else
      engine::Log().warn("song catalogue {}: a new-song id is not a text; skipped", where);
  }
  return ids;
}

}  // namespace

// Accepts "week1/song" but refuses "/song", "../song", a backslash and control characters. Two
// dots in a row are refused wherever they stand, so "a..b" fails as well. An empty id is accepted;
// callers that need one must test for it, as FromJson does for song ids.
bool SongCatalogueReader::IsSafeId(std::string_view id) {
  if (!id.empty() && id.front() == '/') return false;
  if (id.find("..") != std::string_view::npos || id.find('\\') != std::string_view::npos) return false;
  for (const char c : id) {
    // Made unsigned first: where char is signed, the bytes of a non-ASCII UTF-8 letter are
    // negative and would count as control characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return false;
  }
  return true;
}

// Gives null for an entry that must be left out. `index` is the entry's place in the source list,
// used for the log lines.
SongPtr SongCatalogueReader::ReadSong(const json& entry, std::size_t index, std::string_view where) {
  if (!entry.is_object()) {
    engine::Log().warn("song catalogue {}: song {} is not an object; skipped", where, index);
    return nullptr;
  }
  auto song = std::make_shared<Song>();
  // Driven by the table and not by the entry, so unknown keys are ignored and missing ones keep
  // the Song defaults.
  for (const Field& field : kFields) {
    const json* value = platform::FindMember(entry, field.key);
    if (value && !Assign(*song, field.member, *value))
      engine::Log().warn("song catalogue {}: song {} field '{}' has the wrong type; default kept", where, index,
                         field.key);
  }
  // Checked after all fields are in, because one refused id drops the whole song, whereas a wrong
  // type above costs a single field.
  for (const std::string* name : {&song->id, &song->fileId, &song->weekId}) {
    if (IsSafeId(*name)) continue;
    engine::Log().warn("song catalogue {}: song {} has an unsafe id, file id or week id ('{}'); skipped", where, index,
                       *name);
    return nullptr;
  }
  // Copied once the fields are read, so it holds the catalogue's week, or the default when none
  // was given.
  song->authoredWeek_ = song->week;
  return song;
}

// Fills SongData in source order. A missing or null listSong gives no songs without a warning, and
// the event and new-song ids are read whether or not there are songs.
SongData SongCatalogueReader::FromJson(const json& top, std::string_view where) {
  SongData data;
  if (!top.is_object()) {
    engine::Log().error("song catalogue {}: not a JSON object; no songs", where);
    return data;
  }
  const json* list = platform::FindMember(top, "listSong");
  if (list && !list->is_array() && !list->is_null())
    engine::Log().warn("song catalogue {}: listSong is not a list; no songs", where);
  if (list && list->is_array()) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
      SongPtr song = ReadSong((*list)[i], i, where);
      if (!song) continue;
      if (song->id.empty()) {
        engine::Log().warn("song catalogue {}: song {} has no id; skipped", where, i);
        continue;
      }
      // The first song with an id wins: the ids "a", "b", "a" give two songs, and the third entry
      // is logged with index 2. Ids enter the set after the null and empty checks, so a skipped
      // entry does not block a later good one with the same id.
      if (!seen.insert(song->id).second) {
        engine::Log().warn("song catalogue {}: song {} repeats the id '{}'; skipped", where, i, song->id);
        continue;
      }
      data.listSong.push_back(std::move(song));
    }
  }
  if (const json* event = platform::FindMember(top, "eventData")) data.eventData = ReadEventData(*event, where);
  data.listNewSongsID = ReadNewIds(top, where);
  return data;
}

// A parse failure is logged with the parser's message and gives an empty SongData, so a caller
// cannot tell it from an empty catalogue by the result alone.
SongData SongCatalogueReader::Read(std::string_view text, std::string_view where) {
  auto parsed = platform::ParseJson(text);
  if (!parsed) {
    engine::Log().error("song catalogue {}: not JSON ({}); no songs", where, parsed.error());
    return {};
  }
  return FromJson(parsed.value(), where);
}

}  // namespace game
