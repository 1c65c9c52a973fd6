/*
 * Turns song summaries into three JSON catalogues, and copies the songs of asset packs into
 * folders with a manifest each. One record builder feeds all three catalogues, so a field added
 * there appears in each of them, while the per-song details table goes into the main one only. The
 * catalogue builders keep the order they are given and never sort, so the list has to be sorted
 * before it is passed in. Only the pack writer touches the disk, and it needs the song files to be
 * present under the assets folder already.
 */
#include "content/Catalogue.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "content/Layout.h"

namespace songs {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The character pictures the art generator draws for the song lists (chars/icons/<id>.png).
std::string CharacterIcon(const std::string& characterId) {
  return characterId.empty() ? std::string() : "chars/icons/" + characterId;
}

// The songs whose stage the player may pick for other songs: the first week's two (owned from
// the start), one of each later story week (the second week's is a reward's stage background,
// the third's is delivered in a pack) and one of free play.
bool IsSelectableStage(const std::string& id) {
  static const char* const kStages[] = {"glass-skyline", "neon-handshake", "pixel-picnic", "slick-boulevard",
                                        "riptide-circuit"};
  return std::find(std::begin(kStages), std::end(kStages), id) != std::end(kStages);
}

// Title and singer go out twice, as plain and as Unicode fields, from the same strings. A song
// marked for a pack gets isIncludeInBuild false, and unlock is true for week 1 and any lower
// number.
json SongRecord(const SongSummary& s) {
  const Score& sc = s.score;
  return {{"songName", sc.title},
          {"singer", s.singerName},
          {"id", sc.id},
          {"fileId", ""},
          {"speedMultipleEasy", 1.0},
          {"speedMultiple", 1.0},
          {"speedMultipleHard", 1.0},
          {"hasVocal", sc.hasVocal},
          {"week", sc.week},
          {"weekId", sc.weekId},
          {"myCharacterIcon", CharacterIcon(sc.heroId)},
          {"opCharacterIcon", CharacterIcon(sc.opponentId)},
          {"isDataSwap", false},
          {"isSelectBackground", IsSelectableStage(sc.id)},
          {"isIncludeInBuild", !sc.pack},
          {"isFastFollow", false},
          {"isInstallTime", false},
          {"isMappingNote", false},
          {"hasNoteUpMode", true},
          {"isFreePlayOnly", sc.freePlayOnly},
          {"startTime", 0.0},
          {"endTime", 0.0},
          {"isConvertData", false},
          {"unlock", sc.week <= 1},
          {"IsOnline", false},
          {"hasSongData", true},
          {"costAds", 0},
          {"songNameUnicode", sc.title},
          {"singerUnicode", s.singerName}};
}

// The tempo list must hold at least one entry, because front() on an empty one is undefined.
// Length is kept to hundredths and loudness to tenths, so 83.456 seconds is written as 83.46.
json Details(const SongSummary& s) {
  return {{"style", s.score.style},
          {"hero", s.heroName},
          {"heroId", s.score.heroId},
          {"opponentId", s.score.opponentId},
          {"bpmStart", s.score.tempo.front().bpm},
          {"bpmMin", s.bpmMin},
          {"bpmMax", s.bpmMax},
          {"seconds", std::round(s.seconds * 100) / 100},
          {"notes", {{"easy", s.notes[0]}, {"normal", s.notes[1]}, {"hard", s.notes[2]}}},
          {"loudness", std::round(s.loudness * 10) / 10},
          {"pack", s.score.pack ? s.score.weekId : ""},
          {"files", s.files}};
}

// Sort key: the tutorial is 0, a story song its week number, and a free-play song 1000 plus its
// week, so free-play week 2 gets 1002 and follows story week 7. This holds as long as story weeks
// stay below 1000.
int Order(const Score& s) {
  if (s.id == "tutorial") return 0;
  return s.freePlayOnly ? 1000 + s.week : s.week;
}

}  // namespace

void SortForCatalogue(std::vector<SongSummary>& songs) {
  // Songs of one week share a key, and the stable sort leaves them in the order they came in; a
  // plain sort could swap them.
  std::stable_sort(songs.begin(), songs.end(), [](const SongSummary& a, const SongSummary& b) {
    return Order(a.score) < Order(b.score);
  });
}

std::string CatalogueJson(const std::vector<SongSummary>& songs) {
  json list = json::array(), fresh = json::array(), details = json::object();
  // A repeated id would give two entries in the list but one in details, where the later song
  // replaces the earlier.
  for (const auto& s : songs) {
    list.push_back(SongRecord(s));
    if (s.score.freePlayOnly) fresh.push_back(s.score.id);
    details[s.score.id] = Details(s);
  }
  // The words in braces are written out literally as placeholders; nothing here fills them in.
  json layout = {{"instrumental", layout::kMusicDir + "/{base}_Inst.mp3"},
                 {"voices", layout::kMusicDir + "/{base}_Voices.mp3"},
                 {"single", layout::kMusicDir + "/{base}.mp3"},
                 {"chart", layout::kChartDir + "/{base}{-easy|-hard}.json"},
                 {"events", layout::kEventsDir + "/{base}.json"},
                 {"packs", layout::kPacksDir + "/{weekId}/manifest.json"}};
  json root = {{"listSong", list}, {"listNewSongsID", fresh}, {"eventData", nullptr}, {"layout", layout}, {"details", details}};
  return root.dump(2) + "\n";
}

// The test catalogue and the character song lists both filter through this check, so they cover
// the same songs.
bool InCharacterTestCatalogue(const Score& score) { return !score.pack && score.hasVocal && !score.freePlayOnly; }

std::string CharacterTestCatalogueJson(const std::vector<SongSummary>& songs) {
  json list = json::array();
  for (const auto& s : songs)
    if (InCharacterTestCatalogue(s.score)) list.push_back(SongRecord(s));
  return json{{"listSong", list}, {"listNewSongsID", json::array()}, {"eventData", nullptr}}.dump(2) + "\n";
}

std::string EventCatalogueJson(const std::vector<SongSummary>& songs) {
  // Three event weeks: story week 1 played easy, story week 2 normal, the free-play songs hard.
  // Each week's clear gives two rewards; over the event every reward kind comes up.
  struct EventWeek {
    int storyWeek;  // -1: the free-play songs
    const char* name;
    int hardMode;
  };
  const EventWeek eventWeeks[] = {{1, "Night 1: Warm Lights", 0}, {2, "Night 2: Static Skies", 1}, {-1, "Night 3: Last Call", 2}};
  json list = json::array(), weeks = json::array(), rewards = json::array();
  // Appends to the shared rewards array, so rewards are listed in the order of the calls: week 0's
  // two first, then week 1's, then week 2's.
  const auto reward = [&](int week, int type, const std::string& id, const std::string& name, const std::string& icon) {
    rewards.push_back({{"weekIndex", week}, {"rewardType", type}, {"rewardId", id}, {"rewardName", name}, {"rewardIcon", icon}, {"number", 1}});
  };
  for (int eventWeek = 0; eventWeek < 3; ++eventWeek) {
    const EventWeek& w = eventWeeks[eventWeek];
    std::string opponent, opponentName;
    for (const auto& s : songs) {
      if (s.score.pack || s.score.id == "tutorial") continue;
      // The test depends on the kind of week: with storyWeek 1 it skips free-play songs and every
      // week but 1, with -1 it skips whatever is not free play.
      if (w.storyWeek >= 0 ? (s.score.freePlayOnly || s.score.week != w.storyWeek) : !s.score.freePlayOnly) continue;
      json record = SongRecord(s);
      // Replaces the story week with the event's own index, so a song of story week 1 gets week 0,
      // matching the index written for the week below. The other fields, weekId included, stay as
      // SongRecord set them.
      record["week"] = eventWeek;
      list.push_back(record);
      // The first song of the week with a non-empty opponent id supplies the opponent reward, so
      // the order of the input decides it.
      if (opponent.empty()) {
        opponent = s.score.opponentId;
        opponentName = s.singerName;
      }
    }
    weeks.push_back({{"index", eventWeek}, {"weekName", w.name}, {"hardMode", w.hardMode}});
    switch (eventWeek) {
      case 0:  // the event's own hero (no ad unlocks it) and a note skin
        reward(0, 0, "juno", "Juno", "chars/juno/icon");
        reward(0, 3, "gem-note", "Gem Notes", "notes/gem-note/icon");
        break;
      case 1:  // a partner (not the first one: the default partner stands for it) and the week's opponent
        reward(1, 1, "lumi", "Lumi", "chars/lumi/icon");
        reward(1, 2, opponent, opponentName, "chars/" + opponent + "/icon");
        break;
      default:  // the last night's opponent and a note skin
        reward(2, 2, opponent, opponentName, "chars/" + opponent + "/icon");
        reward(2, 3, "block-note", "Block Notes", "notes/block-note/icon");
        break;
    }
  }
  json event = {{"eventId", "NeonNights"}, {"eventName", "Neon Nights"}, {"listEventReward", rewards}, {"listWeekSetting", weeks}};
  return json{{"listSong", list}, {"listNewSongsID", json::array()}, {"eventData", event}}.dump(2) + "\n";
}

bool WritePacks(const std::string& assetsDir, const std::vector<SongSummary>& songs, std::string& error) {
  // Groups by weekId, which becomes both the folder name and the manifest name. The pointers refer
  // into songs, which must not change while they are in use; the map makes packs come out in name
  // order.
  std::map<std::string, std::vector<const SongSummary*>> packs;
  for (const auto& s : songs)
    if (s.score.pack) packs[s.score.weekId].push_back(&s);
  for (const auto& [name, members] : packs) {
    fs::path root = fs::path(assetsDir) / layout::kPacksDir / name;
    json files = json::array(), ids = json::array();
    uintmax_t total = 0;
    std::error_code ec;
    for (const SongSummary* s : members) {
      ids.push_back(s->score.id);
      for (const auto& rel : s->files) {
        fs::path to = root / rel;
        fs::create_directories(to.parent_path(), ec);
        // ec is tested only after the copy, which resets it, so a folder that could not be created
        // shows up here as a failed copy. Files already copied stay on disk when this returns
        // false.
        fs::copy_file(fs::path(assetsDir) / rel, to, fs::copy_options::overwrite_existing, ec);
        if (ec) {
          error = to.string() + ": " + ec.message();
          return false;
        }
        uintmax_t size = fs::file_size(to);
        total += size;
        files.push_back({{"path", rel}, {"size", size}});
      }
    }
    // Written last, so a failed copy returns before this pack's manifest is touched. The stream
    // does not create folders; it relies on the copies above having made the pack's root.
    std::ofstream out(root / "manifest.json");
    out << json{{"name", name}, {"songs", ids}, {"files", files}, {"totalSize", total}}.dump(2) << "\n";
    if (!out) {
      error = (root / "manifest.json").string() + ": cannot be written";
      return false;
    }
  }
  return true;
}

}  // namespace songs
