// mapgen --assets DIR [--stamp FILE]: writes DIR/maps/<id>.json for every song of
// DIR/Data/SongData.json. A song's map puts its score's hero and opponent, and the partner,
// on the stage of its week, where the stage's layout places each role; sorting orders keep
// the partner behind the opponent and the hero in front, all behind the stage's front layer.
//
// One song's opponent stands on its stage as a rig of parts (kRigOpponents).
//
// Every map answers its song's chart events with its own response items ("dataEventHandler"
// "listNoteEvents"), one per distinct event of the song's events file: zooms, shakes, scroll
// speed, the "hey" cheers, character changes (on kAltGuestStage the bridge guest is swapped
// for another character) and lyric lines shown on the caption the battle puts under the map.
// The first week's songs also tag two kinds of chart notes through the note mapping: the
// opponent's notes of the fourth lane ("echo") are never generated, and misses of the
// player's notes of the third lane ("ghost") are forgiven; and their "hey" cheers wait a
// beat (a delayed item), landing on the next downbeat.
//
// A song that tours several stages (kTouringSongs) gets a song map without a stage whose cast
// waits off stage, and one sub-map per stage, "<id>_<stage>", each with the cast placed on
// it; the song map's "allModLoader" lists them in order. The first takes the stage at once,
// each later one at the song's next tempo change (read from its chart), a fade's length
// before the bar so the new stage shows on the downbeat.
//
// Every map on a stage lists the stage's dressing (artgen's dressing/<stage>/*.json, the
// templates "Dressing/<stage>/<part>") in "listTick": its dancers, speakers and lamps move on
// the beat and its record turns. One song (kCheerSong) has its own crowd, "Dressing/cheer/
// <id>": the stage's crowd with a time trigger a few seconds before the song ends that plays
// the crowd's cheer sound and sets two of its four dancers cheering, chosen at random.
//
// One story song (kScriptSong) has scripted moments, "Dressing/script/<id>": an object with
// the animation tool whose time triggers call it on chosen beats. The camera holds the partner
// for a phrase, then the opponent changes outfit (its second art) under a map zoom, a shake,
// the crowd's cheer and an action event, and misses cost double until the stretch ends.
//
// One free-play song (mapgen::kWordGameSong) pops up the word game over its battle, once,
// a few phrases in: its map lists the game, "WordGame/<name>" (wordgame/<name>.json), and the
// cue that starts it through the animation tool, "Dressing/wordgame/<id>".
//
// Two songs play over a stage video (kVideoSongs): the clip videogen makes from one song's
// instrumental. On that song's own map the clip's sound track is the song; on the other the
// clip is picture only and the song's own audio plays beside it.
#include <nlohmann/json.hpp>

#include "Dialogues.h"
#include "TutorialDialogues.h"
#include "WordGame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr const char* kPartner = "pippa";
// The stage of the tutorial, and of the stage picker's "Default Map".
constexpr const char* kDefaultStage = "default-map";

std::string StageFor(const std::string& weekId, int index) {
  static const std::map<std::string, std::string> kByWeek{
      {"tutorial", kDefaultStage}, {"week1", "neon-street"}, {"week2", "pine-camp"}, {"week3", "concert-hall"}};
  if (auto it = kByWeek.find(weekId); it != kByWeek.end()) return it->second;
  static const char* kFreePlay[] = {"neon-street", "pine-camp", "concert-hall"};
  return kFreePlay[index % 3];
}

bool ReadJson(const fs::path& path, Json& out) {
  std::ifstream in(path);
  if (!in) return false;
  out = Json::parse(in, nullptr, false);
  return !out.is_discarded();
}

/// A stage position in pixels (y down from the top) as units from the stage's centre.
Json Units(const Json& stage, const char* role) {
  const double ppu = stage.value("pixelsPerUnit", 100.0);
  const auto& size = stage.at("size");
  const auto& p = stage.at("positions").at(role);
  const double x = (p[0].get<double>() - size[0].get<double>() / 2) / ppu;
  const double y = (size[1].get<double>() / 2 - p[1].get<double>()) / ppu;
  return Json::array({std::round(x * 100) / 100, std::round(y * 100) / 100});
}

Json Character(const std::string& id, const Json& stage, const char* role, double scale, int order) {
  return Json{{"character", id}, {"position", Units(stage, role)}, {"scale", scale}, {"sortingOrder", order},
              {"tag", role}, {"tags", Json::array({role})}, {"active", true}};
}

/// Songs that change stage during play, with their stages in order.
struct TouringSong {
  const char* id;
  std::vector<std::string> stages;
};
const TouringSong kTouringSongs[] = {{"gearshift-fever", {"neon-street", "pine-camp", "concert-hall"}}};

/// The loader's overlay fades in for this long before the stage changes.
constexpr double kSwitchFadeSeconds = 0.1;

const TouringSong* TouringFor(const std::string& id) {
  for (const TouringSong& t : kTouringSongs)
    if (id == t.id) return &t;
  return nullptr;
}

/// The characters the song's events bring in for the opponent ("Change Character" "op"),
/// other than the opponent itself; they wait hidden where the opponent stands.
std::vector<std::string> GuestsOf(const fs::path& assets, const std::string& id, const std::string& opponent) {
  std::vector<std::string> guests;
  Json events;
  if (!ReadJson(assets / "Events" / (id + ".json"), events)) return guests;
  for (const Json& group : events.value("song", Json::object()).value("events", Json::array()))
    for (const Json& e : group.size() > 1 ? group[1] : Json::array()) {
      if (e.size() < 3 || e[0] != "Change Character" || e[1] != "op" || !e[2].is_string()) continue;
      std::string name = e[2].get<std::string>();
      if (name.rfind("Characters/", 0) == 0) name = name.substr(11);
      if (name != opponent && std::find(guests.begin(), guests.end(), name) == guests.end()) guests.push_back(name);
    }
  return guests;
}

/// Songs whose stage carries a video ("StageVideo/<clip>"), and whether it is picture only.
struct VideoSong {
  const char* id;
  const char* clip;
  bool videoOnly;
};
const VideoSong kVideoSongs[] = {{"riptide-circuit", "riptide-circuit", false},
                                 {"rainy-window-study", "riptide-circuit", true}};

void AddStageVideo(Json& map, const std::string& id) {
  for (const VideoSong& v : kVideoSongs) {
    if (id != v.id) continue;
    map["videoPlayer"] = std::string("StageVideo/") + v.clip;
    map["isYoutubeVideoOnly"] = v.videoOnly;
  }
}

/// The stage whose maps swap the song's bridge guest for another character.
constexpr const char* kAltGuestStage = "neon-street";
/// The object name the battle gives the lyric caption under a map.
constexpr const char* kCaptionObject = "LyricCaption";
/// Note tags the first week's maps give, and what their items do with them.
constexpr const char* kDroppedTag = "echo";
constexpr const char* kForgivenTag = "ghost";

/// The events of a song's events file as {name, value 1, value 2}, in file order.
std::vector<std::array<std::string, 3>> EventsOf(const fs::path& assets, const std::string& id) {
  std::vector<std::array<std::string, 3>> out;
  Json events;
  if (!ReadJson(assets / "Events" / (id + ".json"), events)) return out;
  auto text = [](const Json& v) { return v.is_string() ? v.get<std::string>() : v.is_null() ? std::string() : v.dump(); };
  for (const Json& group : events.value("song", Json::object()).value("events", Json::array()))
    for (const Json& e : group.size() > 1 ? group[1] : Json::array())
      if (e.is_array() && !e.empty()) out.push_back({text(e[0]), e.size() > 1 ? text(e[1]) : "", e.size() > 2 ? text(e[2]) : ""});
  return out;
}

/// The first character of the guest list that is none of `taken`.
std::string AlternativeTo(const std::vector<std::string>& taken) {
  for (const char* id : {"kestrel", "grit", "duke"})
    if (std::find(taken.begin(), taken.end(), id) == taken.end()) return id;
  return "duke";
}

/// The map's response items for the song's events; `extraGuests` gets the characters the
/// items bring in besides the events' own.
Json ResponseItems(const std::vector<std::array<std::string, 3>>& events, const std::string& stageId,
                   const std::string& hero, const std::string& opponent, bool firstWeek, double beatSeconds,
                   std::vector<std::string>& extraGuests) {
  Json items = Json::array();
  std::vector<std::string> tags;
  for (const auto& [name, v1, v2] : events) {
    const std::string tag = name + "-" + v1 + "-" + v2;
    if (std::find(tags.begin(), tags.end(), tag) != tags.end()) continue;
    tags.push_back(tag);
    Json item{{"eventType", "DATA_MUSIC_TRIGGER"}, {"noteID", -2}, {"noteTag", tag}, {"eventName", name},
              {"eventData1", v1}, {"eventData2", v2}, {"mustHitSection", true}};
    if (name == "Lyric") item["mappingEventData1"] = kCaptionObject;
    if (name == "Play Animation" && firstWeek) item["delayTime"] = std::round(beatSeconds * 1000) / 1000;
    if (name == "Change Character" && v1 == "op" && stageId == kAltGuestStage && v2 != "Characters/" + opponent) {
      const std::string guest = v2.rfind("Characters/", 0) == 0 ? v2.substr(11) : v2;
      const std::string alt = AlternativeTo({hero, opponent, guest});
      item["mappingEventData2"] = "Characters/" + alt;
      if (std::find(extraGuests.begin(), extraGuests.end(), alt) == extraGuests.end()) extraGuests.push_back(alt);
    }
    items.push_back(item);
  }
  if (firstWeek) {
    items.push_back(Json{{"eventType", "GENERATE_NOTE"}, {"noteID", -2}, {"noteTag", kDroppedTag},
                         {"mustHitSection", false}, {"ignoreGenerateNote", true}});
    items.push_back(Json{{"eventType", "MISS_NOTE"}, {"noteID", -2}, {"noteTag", kForgivenTag}, {"mustHitSection", true}});
  }
  return items;
}

/// The first week's note tags: the opponent's lane-4 notes and the player's lane-3 notes.
Json TaggingRules() {
  auto rule = [](int id, const char* tag, int side) {
    return Json{{"id", id}, {"mappingId", -2}, {"tag", ""}, {"mappingTag", tag}, {"noteType", side}, {"mappingNoteType", 0}};
  };
  return Json{{"list", Json::array({rule(3, kDroppedTag, 1), rule(2, kForgivenTag, 2)})}};
}

/// Seconds per beat at the start of the song's chart (0.5 when it has none).
double OpeningBeat(const fs::path& assets, const std::string& id) {
  Json chart;
  if (!ReadJson(assets / "Level" / (id + ".json"), chart)) return 0.5;
  const double bpm = chart.value("song", Json::object()).value("bpm", 120.0);
  return bpm > 0 ? 60.0 / bpm : 0.5;
}

/// Where a song stands in its story week.
struct WeekPlace {
  bool story = false, first = false, last = false;
};

/// Around the songs of a story week: every song opens with a short exchange in the dialogue
/// box, the first with the opponent's portrait before it (the third week's with the intro clip
/// first, through the stream player), the last ends on the opponent's portrait, and a lost
/// song shows the opponent gloating.
void AddSequences(Json& map, const WeekPlace& place, const std::string& weekId, const std::string& opponent) {
  if (!place.story) return;
  const std::string portrait = "Sequences/Portrait/" + opponent + "/";
  Json intro = Json::array();
  if (place.first) {
    if (weekId == "week3") intro.push_back("Sequences/StreamVideo/intro");
    intro.push_back(portrait + "smug");
  }
  intro.push_back("DialogueBox");
  map["listStartAnimation"] = intro;
  if (place.last) map["listEndAnimation"] = Json::array({portrait + "sad"});
  map["listLoseAnimation"] = Json::array({portrait + "happy"});
}

/// The song whose crowd cheers near its end, and how long before the end.
constexpr const char* kCheerSong = "neon-handshake";
constexpr double kCheerBeforeEnd = 6.0;

/// The length of a song's chart in seconds (its sections at their tempi); 0 without a chart.
double ChartSeconds(const fs::path& assets, const std::string& id) {
  Json chart;
  if (!ReadJson(assets / "Level" / (id + ".json"), chart) || !chart.contains("song")) return 0;
  const Json& song = chart["song"];
  double bpm = song.value("bpm", 120.0), t = 0;
  for (const Json& section : song.value("notes", Json::array())) {
    if (section.value("changeBPM", false) && section.value("bpm", 0.0) > 0) bpm = section["bpm"].get<double>();
    t += section.value("lengthInSteps", 16) / 4.0 * 60.0 / bpm;
  }
  return t;
}

/// The crowd of `stageId` with the timed cheer, written as dressing/cheer/<id>.json; false
/// (reported) when the stage has no crowd or the chart is too short.
bool WriteCheerCrowd(const fs::path& assets, const std::string& id, const std::string& stageId) {
  Json crowd;
  if (!ReadJson(assets / "dressing" / stageId / "crowd.json", crowd)) {
    std::cerr << "mapgen: no crowd on " << stageId << " for the cheer of " << id << "\n";
    return false;
  }
  const double end = ChartSeconds(assets, id);
  if (end <= kCheerBeforeEnd) {
    std::cerr << "mapgen: " << id << " is too short for its cheer\n";
    return false;
  }
  Json dancers = Json::array();
  for (const Json& child : crowd.value("children", Json::array())) dancers.push_back(child.value("name", ""));
  const Json sound{{"name", "Sound"},
                   {"components", Json::array({Json{{"type", "PlaySoundTrigger"}, {"listAudioClip", {"cheeringppl"}}}})}};
  const Json fans{{"name", "Fans"},
                  {"components", Json::array({Json{{"type", "AnimationClipTrigger"},
                                                   {"animations", dancers},
                                                   {"numAnimationRandom", 2}}})}};
  const Json cheer{{"name", "Cheer"},
                   {"components", Json::array({Json{{"type", "TimeMusicTrigger"},
                                                    {"timeTrigger", std::round((end - kCheerBeforeEnd) * 100) / 100},
                                                    {"listTrigger", {"Cheer/Sound", "Cheer/Fans"}}}})},
                   {"children", Json::array({sound, fans})}};
  crowd["children"].push_back(cheer);
  fs::create_directories(assets / "dressing" / "cheer");
  std::ofstream out(assets / "dressing" / "cheer" / (id + ".json"), std::ios::trunc);
  out << crowd.dump(2) << "\n";
  return static_cast<bool>(out);
}

/// The song with scripted moments, the opponent's second outfit (an art of artgen) and the
/// action event its outfit change sends.
constexpr const char* kScriptSong = "glass-skyline";
constexpr const char* kScriptOutfit = "chars/vela-gala";
constexpr const char* kScriptEvent = "outfit-change";

bool WriteJson(const fs::path& path, const Json& json);

/// One call of the tool: its operation and argument ({"int": 0}, {"text": ...}, or none).
Json ToolCall(const char* op, Json argument = nullptr) {
  Json call{{"target", ""}, {"message", op}};
  if (!argument.is_null()) call["argument"] = std::move(argument);
  return call;
}

/// The scripted moments of kScriptSong, written as dressing/script/<id>.json: each moment is a
/// child with a time trigger at its beat and a logic trigger whose calls reach the tool on
/// the root. False (reported) when the chart is too short for the script.
bool WriteScript(const fs::path& assets, const std::string& id) {
  const double beat = OpeningBeat(assets, id);
  struct Moment {
    int beat;
    std::vector<Json> calls;
  };
  const std::vector<Moment> moments{
      // The partner's phrase: four bars on the partner, whoever sings.
      {32, {ToolCall("FocusCharacter", {{"int", 0}}), ToolCall("LockFocusCharacter")}},
      {48, {ToolCall("UnlockFocusCharacter")}},
      // The outfit change, with misses costing double for eight bars.
      {64,
       {ToolCall("ChangeOpponentPlayer", {{"asset", kScriptOutfit}}), ToolCall("SetMapZoom", {{"text", "0.2:0.5"}}),
        ToolCall("ScreenShakePosition", {{"text", "0.3,0.05:0.3,0.02"}}), ToolCall("PlaySound", {{"text", "cheeringppl"}}),
        ToolCall("FireActionEvent", {{"asset", kScriptEvent}}),
        ToolCall("ChangeHPReduceWhenMissNote", {{"float", 2.0 * 2}})}},
      {72, {ToolCall("SetMapZoom", {{"text", "0:1"}})}},
      {96, {ToolCall("ResetHPReduceWhenMissNote")}},
  };
  const double end = ChartSeconds(assets, id);
  if (end <= moments.back().beat * beat) {
    std::cerr << "mapgen: " << id << " is too short for its script\n";
    return false;
  }
  Json children = Json::array();
  for (const Moment& m : moments) {
    const std::string name = "Beat" + std::to_string(m.beat);
    children.push_back(Json{{"name", name},
                            {"components", Json::array({Json{{"type", "TimeMusicTrigger"},
                                                             {"timeTrigger", std::round(m.beat * beat * 1000) / 1000},
                                                             {"listTrigger", {name}}},
                                                        Json{{"type", "LogicTrigger"}, {"OnFired", m.calls}}})}});
  }
  const Json script{{"name", "Script"},
                    {"components", Json::array({Json{{"type", "AnimationTool"}}})},
                    {"children", children}};
  fs::create_directories(assets / "dressing" / "script");
  return WriteJson(assets / "dressing" / "script" / (id + ".json"), script);
}

/// The word game on the map of `id`: its description and its cue, a few phrases in (at
/// mapgen::kWordGameBeat); false (reported) when the chart is too short.
bool AddWordGame(const fs::path& assets, const std::string& id, Json& map) {
  const double at = std::round(mapgen::kWordGameBeat * OpeningBeat(assets, id) * 1000) / 1000;
  if (ChartSeconds(assets, id) <= at + 2.0 * mapgen::kWordGameLimit) {
    std::cerr << "mapgen: " << id << " is too short for its word game\n";
    return false;
  }
  fs::create_directories(assets / "wordgame");
  fs::create_directories(assets / "dressing" / "wordgame");
  if (!WriteJson(assets / "wordgame" / (std::string(mapgen::kWordGameName) + ".json"), mapgen::WordGameDescription()) ||
      !WriteJson(assets / "dressing" / "wordgame" / (id + ".json"), mapgen::WordGameCue(at)))
    return false;
  map["listTick"].push_back("Dressing/wordgame/" + id);
  map["listTick"].push_back(std::string("WordGame/") + mapgen::kWordGameName);
  return true;
}

/// The stage's dressing templates, in the order artgen names them; the crowd is the song's
/// own when it cheers.
Json DressingOf(const fs::path& assets, const std::string& id, const std::string& stageId) {
  Json list = Json::array();
  for (const char* part : {"crowd", "speaker-left", "speaker-right", "lights", "disc"}) {
    if (!fs::exists(assets / "dressing" / stageId / (std::string(part) + ".json"))) continue;
    if (std::string(part) == "crowd" && id == kCheerSong) list.push_back("Dressing/cheer/" + id);
    else list.push_back("Dressing/" + stageId + "/" + part);
  }
  return list;
}

/// Songs whose opponent takes the stage drawn as a rig of parts (the art's "rig" id).
const std::map<std::string, std::string> kRigOpponents{{"cartridge-heart", "bitsy-rig"}};

Json MapOf(const Json& song, const Json& details, const std::string& stageId, const Json& stage) {
  const std::string id = song.at("id");
  const double scale = stage.value("characterScale", 1.0);
  std::string opponent = details.value("opponentId", "vela");
  if (auto rig = kRigOpponents.find(id); rig != kRigOpponents.end()) opponent = rig->second;
  Json map{{"stage", stageId},
           {"myPlayer", Character(details.value("heroId", "rico"), stage, "hero", scale, 11)},
           {"opPlayer", Character(opponent, stage, "opponent", scale, 10)},
           {"partnerPlayer", Character(kPartner, stage, "partner", stage.value("partnerScale", 1.0), 5)},
           // A song without vocals has one track, named after the song alone.
           {"musicInst", "MusicData/" + id + (song.value("hasVocal", true) ? "_Inst" : "")},
           {"isAllowChangeCharacter", true},
           // A swapped play puts the player on the opponent's spot, mirrored.
           {"isAllowSwapPosition", true},
           {"enemyDamage", 0.0},
           {"mapDataConfig", Json::object()}};
  if (song.value("hasVocal", true)) map["musicVoice"] = "MusicData/" + id + "_Voices";
  return map;
}

/// Seconds from the song's start to each section where the chart changes tempo.
std::vector<double> TempoChangeTimes(const Json& chart) {
  std::vector<double> times;
  const Json& song = chart.at("song");
  double bpm = song.value("bpm", 120.0), t = 0;
  for (const Json& section : song.at("notes")) {
    if (section.value("changeBPM", false) && section.value("bpm", 0.0) > 0) {
      bpm = section["bpm"].get<double>();
      if (t > 0) times.push_back(t);
    }
    t += section.value("lengthInSteps", 16) / 4.0 * 60.0 / bpm;
  }
  return times;
}

bool WriteJson(const fs::path& path, const Json& json) {
  std::ofstream out(path, std::ios::trunc);
  out << json.dump(2) << "\n";
  return static_cast<bool>(out);
}

/// The song map of a touring song and its sub-maps; false (reported) when a stage or the
/// chart is missing or the chart has too few tempo changes.
bool WriteTouringMaps(const fs::path& assets, const Json& song, const Json& details, const TouringSong& tour) {
  const std::string id = song.at("id");
  Json chart;
  if (!ReadJson(assets / "Level" / (id + ".json"), chart)) {
    std::cerr << "mapgen: no chart for the touring song " << id << "\n";
    return false;
  }
  const std::vector<double> changes = TempoChangeTimes(chart);
  if (changes.size() + 1 < tour.stages.size()) {
    std::cerr << "mapgen: " << id << " changes tempo " << changes.size() << " times, too few for "
              << tour.stages.size() << " stages\n";
    return false;
  }
  Json list = Json::array();
  Json firstStage;
  for (size_t i = 0; i < tour.stages.size(); ++i) {
    const std::string& stageId = tour.stages[i];
    Json stage;
    if (!ReadJson(assets / "stages" / stageId / "stage.json", stage)) {
      std::cerr << "mapgen: no stage " << stageId << " for " << id << "\n";
      return false;
    }
    if (i == 0) firstStage = stage;
    Json sub = MapOf(song, details, stageId, stage);
    sub["listTick"] = DressingOf(assets, id, stageId);
    for (const char* key : {"musicInst", "musicVoice", "isAllowChangeCharacter", "isAllowSwapPosition", "enemyDamage",
                            "mapDataConfig"})
      sub.erase(key);
    const std::string subId = id + "_" + stageId;
    if (!WriteJson(assets / "maps" / (subId + ".json"), sub)) return false;
    const double time = i == 0 ? 0.0 : std::max(0.0, changes[i - 1] - kSwitchFadeSeconds);
    list.push_back(Json{{"time", std::round(time * 1000) / 1000}, {"mapId", subId}});
  }
  // The song map: no stage of its own; its cast stands where the first stage puts it, off
  // stage, in case a sub-map lacks a character.
  Json map = MapOf(song, details, tour.stages.front(), firstStage);
  map.erase("stage");
  for (const char* role : {"myPlayer", "opPlayer", "partnerPlayer"}) map[role]["active"] = false;
  map["allModLoader"] = Json{{"listMapId", list}, {"mapPoolSize", 5}};
  std::vector<std::string> extraGuests;  // no guest swap off kAltGuestStage's own maps
  const Json items = ResponseItems(EventsOf(assets, id), "", details.value("heroId", "rico"),
                                   details.value("opponentId", "vela"), song.value("weekId", "") == "week1",
                                   OpeningBeat(assets, id), extraGuests);
  if (!items.empty()) map["dataEventHandler"] = Json{{"listNoteEvents", items}};
  if (song.value("weekId", "") == "week1") map["noteMappingData"] = TaggingRules();
  return WriteJson(assets / "maps" / (id + ".json"), map);
}

}  // namespace

int main(int argc, char** argv) {
  fs::path assets, stamp;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--assets") assets = argv[i + 1];
    else if (flag == "--stamp") stamp = argv[i + 1];
  }
  if (assets.empty()) {
    std::cerr << "usage: mapgen --assets DIR [--stamp FILE]\n";
    return 2;
  }
  Json catalogue;
  if (!ReadJson(assets / "Data" / "SongData.json", catalogue) || !catalogue.contains("listSong")) {
    std::cerr << "mapgen: no song catalogue in " << assets << "\n";
    return 1;
  }
  fs::create_directories(assets / "maps");
  fs::create_directories(assets / "dialogue" / "maps");
  int index = 0, written = 0;
  // Each story week's first and last song, in catalogue order.
  std::map<std::string, WeekPlace> places;
  std::map<std::string, std::string> lastOfWeek;
  for (const Json& song : catalogue["listSong"]) {
    const std::string weekId = song.value("weekId", "");
    if (weekId.rfind("week", 0) != 0) continue;
    const std::string id = song.at("id");
    places[id].story = true;
    if (!lastOfWeek.count(weekId)) places[id].first = true;
    lastOfWeek[weekId] = id;
  }
  for (const auto& [week, id] : lastOfWeek) places[id].last = true;
  for (const Json& song : catalogue["listSong"]) {
    const std::string id = song.at("id");
    const Json details = catalogue.value("details", Json::object()).value(id, Json::object());
    if (const TouringSong* tour = TouringFor(id)) {
      if (song.value("weekId", "") == "freeplay") ++index;
      if (!WriteTouringMaps(assets, song, details, *tour)) return 1;
      ++written;
      continue;
    }
    const std::string stageId = StageFor(song.value("weekId", ""), song.value("weekId", "") == "freeplay" ? index++ : 0);
    Json stage;
    if (!ReadJson(assets / "stages" / stageId / "stage.json", stage)) {
      std::cerr << "mapgen: no stage " << stageId << " for " << id << "\n";
      return 1;
    }
    Json map = MapOf(song, details, stageId, stage);
    map["listTick"] = DressingOf(assets, id, stageId);
    if (id == kCheerSong && !WriteCheerCrowd(assets, id, stageId)) return 1;
    if (id == kScriptSong) {
      if (!WriteScript(assets, id)) return 1;
      map["listTick"].push_back("Dressing/script/" + id);
    }
    if (id == mapgen::kWordGameSong && !AddWordGame(assets, id, map)) return 1;
    const std::string opponent = details.value("opponentId", "vela");
    AddSequences(map, places[id], song.value("weekId", ""), opponent);
    AddStageVideo(map, id);
    const bool firstWeek = song.value("weekId", "") == "week1";
    std::vector<std::string> extraGuests;
    const Json items = ResponseItems(EventsOf(assets, id), stageId, details.value("heroId", "rico"), opponent,
                                     firstWeek, OpeningBeat(assets, id), extraGuests);
    if (!items.empty()) map["dataEventHandler"] = Json{{"listNoteEvents", items}};
    if (firstWeek) map["noteMappingData"] = TaggingRules();
    std::vector<std::string> allGuests = GuestsOf(assets, id, opponent);
    for (const std::string& g : extraGuests)
      if (std::find(allGuests.begin(), allGuests.end(), g) == allGuests.end()) allGuests.push_back(g);
    Json guests = Json::array();
    for (const std::string& guest : allGuests) {
      Json entry = Character(guest, stage, "opponent", stage.value("characterScale", 1.0), 10);
      entry["active"] = false;
      guests.push_back(entry);
    }
    if (!guests.empty()) map["opPlayers"] = guests;
    // The story dialogue of the intro, as "maps/<id>Dialogue" (outside the maps folder, which
    // holds map files only); a script of the other form left from an earlier run goes.
    if (places[id].story) {
      const WeekPlace& place = places[id];
      const auto script = mapgen::StoryDialogue(song.value("weekId", ""), place.first, place.last, opponent,
                                                song.value("songName", id));
      const fs::path base = assets / "dialogue" / "maps" / (id + "Dialogue");
      std::error_code ec;
      for (const char* other : {".txt", ".json"})
        if (script.extension != other) fs::remove(fs::path(base).concat(other), ec);
      std::ofstream dialogue(fs::path(base).concat(script.extension), std::ios::trunc);
      dialogue << script.text;
      if (!dialogue) {
        std::cerr << "mapgen: cannot write the dialogue of " << id << "\n";
        return 1;
      }
    }
    std::ofstream out(assets / "maps" / (id + ".json"), std::ios::trunc);
    out << map.dump(2) << "\n";
    if (!out) {
      std::cerr << "mapgen: cannot write the map of " << id << "\n";
      return 1;
    }
    ++written;
  }
  // "Default Map" of the stage picker: the plain stage with the usual cast; it only shows in
  // the picker's preview, so it carries no music and no charts.
  {
    Json stage;
    if (!ReadJson(assets / "stages" / kDefaultStage / "stage.json", stage)) {
      std::cerr << "mapgen: no stage " << kDefaultStage << " for the default map\n";
      return 1;
    }
    Json map = MapOf(Json{{"id", kDefaultStage}, {"hasVocal", false}}, Json::object(), kDefaultStage, stage);
    map.erase("musicInst");
    if (!WriteJson(assets / "maps" / (std::string(kDefaultStage) + ".json"), map)) {
      std::cerr << "mapgen: cannot write the default map\n";
      return 1;
    }
    ++written;
  }
  // The tutorial's explanations, spoken by the tutorial song's opponent.
  const std::string coach =
      catalogue.value("details", Json::object()).value("tutorial", Json::object()).value("opponentId", "pim");
  for (const mapgen::TutorialScript& script : mapgen::TutorialScripts(coach)) {
    std::ofstream out(assets / "dialogue" / "maps" / (script.name + ".txt"), std::ios::trunc);
    out << script.text;
    if (!out) {
      std::cerr << "mapgen: cannot write the tutorial script " << script.name << "\n";
      return 1;
    }
  }
  std::cout << "mapgen: " << written << " maps\n";
  if (!stamp.empty()) std::ofstream(stamp) << written << "\n";
  return 0;
}
