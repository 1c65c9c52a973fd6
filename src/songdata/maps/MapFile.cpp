/*
 * Turns the JSON text of a map into a MapFileDef. ParseMapFile fails only when the text is not a
 * JSON object; past that point a bad value costs a warning and the field keeps its default. The
 * Read functions each fill one part through a Reader, and nested objects get a Child reader whose
 * longer name shows up in the warnings. Names are checked for their form only; nothing is loaded
 * here.
 */
#include "songdata/maps/MapFile.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/json/JsonGet.h"
#include "engine/core/Log.h"

namespace game {
namespace {

using Json = nlohmann::json;

/// Reads typed values out of one JSON object, warning once per bad key.
class Reader {
 public:
  Reader(const Json& object, std::string where) : object_(object), where_(std::move(where)) {}

  // A missing key and an explicit null look the same to callers, so "maxHealth": null keeps the
  // default without a warning.
  const Json* Find(const char* key) const {
    auto it = object_.find(key);
    return it == object_.end() || it->is_null() ? nullptr : &*it;
  }
  // Only logs. The typed readers below write to their output after the checks pass, so a warned
  // field keeps what it held before the call.
  void Warn(const char* key, const char* what) const {
    engine::Log().warn("Map {}: \"{}\" {}; left empty", where_, key, what);
  }
  /// For an entry of a list that is left out whole.
  void Drop(const char* key, const char* what) const {
    engine::Log().warn("Map {}: \"{}\" {}; dropped", where_, key, what);
  }

  void Bool(const char* key, bool& out) const {
    // The casts to void give both arms of the conditional one type, as Warn returns nothing.
    if (const Json* v = Find(key)) v->is_boolean() ? void(out = v->get<bool>()) : Warn(key, "is not true or false");
  }
  void Float(const char* key, float& out) const {
    if (const Json* v = Find(key)) {
      // Integers count as numbers too, so 2 is accepted as well as 2.0.
      if (!v->is_number()) return Warn(key, "is not a number");
      const auto f = platform::AsFloat(*v);  // a double past the float range is refused, not converted
      f ? void(out = *f) : Warn(key, "is out of range");
    }
  }
  void Int(const char* key, int& out) const {
    if (const Json* v = Find(key)) {
      // The spelling decides: 3 is read, while 3.0 is parsed as floating point and refused
      // although its value is whole.
      if (!v->is_number_integer() && !v->is_number_unsigned()) return Warn(key, "is not an integer");
      const auto i = platform::AsInt(*v);
      i ? void(out = *i) : Warn(key, "is out of range");
    }
  }
  void Text(const char* key, std::string& out) const {
    if (const Json* v = Find(key)) v->is_string() ? void(out = v->get<std::string>()) : Warn(key, "is not a text");
  }
  /// A template or resource name: also refused when it could leave the resource folder.
  void Name(const char* key, std::string& out) const {
    // Reads into a local first, so a refused name never reaches out. A value of the wrong type was
    // already warned about by Text and arrives here empty.
    std::string name;
    Text(key, name);
    if (name.empty()) return;
    if (!IsSafeResourceName(name)) return Warn(key, "is not a plain resource name");
    out = std::move(name);
  }
  void Names(const char* key, std::vector<std::string>& out) const {
    const Json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return Warn(key, "is not a list");
    for (const Json& item : *v) {
      // With ["a", "../b", "c"] the result is "a", "", "c": the third chart keeps index 2 and is
      // still the one for hard.
      if (!item.is_string() || !IsSafeResourceName(item.get<std::string>())) {
        Warn(key, "holds an entry that is not a plain resource name");
        out.emplace_back();  // keeps the positions (charts go by difficulty index)
        continue;
      }
      out.push_back(item.get<std::string>());
    }
  }
  // Names grow by one word per level: inside map "m1" an entry of the sub-map list reports as "m1
  // allModLoader listMapId".
  Reader Child(const Json& object, const std::string& name) const { return Reader(object, where_ + " " + name); }
  const std::string& where() const { return where_; }

 private:
  // A reference, not a copy: the parsed document must outlive this reader and its children, which
  // point into the same tree.
  const Json& object_;
  std::string where_;
};

// A single number serves both axes, so 0.5 gives (0.5, 0.5). On false, out is untouched, and the
// caller's default survives.
bool ReadVec2(const Json& v, engine::Vec2& out) {
  // Numbers past the float range are refused like other wrong values, never converted.
  if (v.is_number()) {
    const auto f = platform::AsFloat(v);
    if (!f) return false;
    out = {*f, *f};
    return true;
  }
  if (!v.is_array() || v.size() != 2) return false;
  // Both halves are converted before either is stored, so a pair with one bad number never changes
  // half of out.
  const auto x = platform::AsFloat(v[0]), y = platform::AsFloat(v[1]);
  if (!x || !y) return false;
  out = {*x, *y};
  return true;
}

// The character name is the one required value; without it there is no entry. Other bad values
// only warn and leave their defaults, so the character still appears.
std::optional<MapCharacterDef> ReadCharacter(const Reader& parent, const char* key, const Json& v) {
  if (!v.is_object()) {
    parent.Warn(key, "is not a character entry");
    return std::nullopt;
  }
  const Reader r = parent.Child(v, key);
  MapCharacterDef def;
  r.Name("character", def.character);
  if (def.character.empty()) {
    if (!r.Find("character")) parent.Warn(key, "names no character");  // a bad name was warned about
    return std::nullopt;
  }
  if (const Json* p = r.Find("position"); p && !ReadVec2(*p, def.position)) r.Warn("position", "is not [x, y]");
  if (const Json* s = r.Find("scale"); s && !ReadVec2(*s, def.scale)) r.Warn("scale", "is not a number or [x, y]");
  r.Int("sortingOrder", def.sortingOrder);
  r.Text("tag", def.tag);
  // Entries that are not texts are skipped without a warning; the others keep their order.
  if (const Json* tags = r.Find("tags")) {
    if (!tags->is_array()) r.Warn("tags", "is not a list");
    else
      for (const Json& t : *tags)
        if (t.is_string()) def.tags.push_back(t.get<std::string>());
  }
  r.Bool("active", def.active);
  return def;
}

// Reads a single entry. A missing key leaves out alone, while a present but unusable one sets it
// to none.
void ReadCharacters(const Reader& r, const char* key, std::optional<MapCharacterDef>& out) {
  if (const Json* v = r.Find(key)) out = ReadCharacter(r, key, *v);
}

void ReadCharacterList(const Reader& r, const char* key, std::vector<MapCharacterDef>& out) {
  const Json* v = r.Find(key);
  if (!v) return;
  if (!v->is_array()) return r.Warn(key, "is not a list");
  // Unusable entries are left out and later ones move up, unlike in Names: three entries with a
  // bad second give a list of two.
  for (const Json& item : *v)
    if (auto def = ReadCharacter(r, key, item)) out.push_back(std::move(*def));
}

// Yields a rule even from an empty object, made of the defaults of NoteMappingItem.
NoteMappingItem ReadRule(const Reader& r) {
  NoteMappingItem rule;
  r.Int("id", rule.id);
  r.Int("mappingId", rule.mappingId);
  r.Text("tag", rule.tag);
  r.Text("mappingTag", rule.mappingTag);
  r.Int("noteType", rule.noteType);
  r.Int("mappingNoteType", rule.mappingNoteType);
  return rule;
}

NoteMappingPrefab ReadPrefab(const Reader& r) {
  NoteMappingPrefab entry;
  r.Int("id", entry.id);
  r.Text("tag", entry.tag);
  // Both templates go through the name check. A refused one leaves its field as it was, and the
  // entry stays in the list.
  r.Name("prefab", entry.prefab);
  r.Name("prefabLong", entry.prefabLong);
  r.Bool("isShortNoteOnly", entry.isShortNoteOnly);
  r.Int("noteType", entry.noteType);
  return entry;
}

// Shared by the lists of plain objects. read gets a temporary reader for one item and must return
// the finished entry by value, since that reader is gone after the call.
template <typename Entry, typename ReadEntry>
void ReadObjects(const Reader& r, const char* key, std::vector<Entry>& out, ReadEntry read) {
  const Json* v = r.Find(key);
  if (!v) return;
  if (!v->is_array()) return r.Warn(key, "is not a list");
  for (const Json& item : *v) {
    if (!item.is_object()) {
      r.Warn(key, "holds an entry that is not an object");
      continue;
    }
    out.push_back(read(r.Child(item, key)));
  }
}

void ReadMapping(const Reader& r, std::optional<NoteMappingData>& out) {
  const Json* v = r.Find("noteMappingData");
  if (!v) return;
  if (!v->is_object()) return r.Warn("noteMappingData", "is not an object");
  const Reader m = r.Child(*v, "noteMappingData");
  // Built apart and moved into out at the end. An empty object therefore still gives a mapping
  // with default values, which differs from having no mapping.
  NoteMappingData data;
  ReadObjects(m, "list", data.list, ReadRule);
  m.Bool("isConvertHeroToOpId4_7", data.isConvertHeroToOpId4_7);
  m.Bool("isConvertOpToHeroId4_7", data.isConvertOpToHeroId4_7);
  ReadObjects(m, "listNotePrefab", data.listNotePrefab, ReadPrefab);
  out = std::move(data);
}

// Writes straight into the given config, so keys absent from the file keep its defaults: a file
// with only "maxHealthHard" leaves the easy note gap at 0.2.
void ReadConfig(const Reader& r, MapDataConfig& c) {
  const Json* v = r.Find("mapDataConfig");
  if (!v) return;
  if (!v->is_object()) return r.Warn("mapDataConfig", "is not an object");
  const Reader m = r.Child(*v, "mapDataConfig");
  // Pairs each key with the address of its field. A tuning field without a row here cannot be set
  // from a map file.
  const std::pair<const char*, float*> fields[] = {
      {"heroDamageReceivedRatioEasy", &c.heroDamageReceivedRatioEasy},
      {"heroDamageReceivedRatioNormal", &c.heroDamageReceivedRatioNormal},
      {"heroDamageReceivedRatioHard", &c.heroDamageReceivedRatioHard},
      {"minTimeBetweenTwoNoteEasy", &c.minTimeBetweenTwoNoteEasy},
      {"minTimeBetweenTwoNoteNormal", &c.minTimeBetweenTwoNoteNormal},
      {"minTimeBetweenTwoNoteHard", &c.minTimeBetweenTwoNoteHard},
      {"minTimeBetweenTwoSpecialNoteEasy", &c.minTimeBetweenTwoSpecialNoteEasy},
      {"minTimeBetweenTwoSpecialNoteNormal", &c.minTimeBetweenTwoSpecialNoteNormal},
      {"minTimeBetweenTwoSpecialNoteHard", &c.minTimeBetweenTwoSpecialNoteHard},
      {"maxHealthEasy", &c.maxHealthEasy},
      {"maxHealthNormal", &c.maxHealthNormal},
      {"maxHealthHard", &c.maxHealthHard},
      {"damageReceivedWhenMissNoteEasy", &c.damageReceivedWhenMissNoteEasy},
      {"damageReceivedWhenMissNoteNormal", &c.damageReceivedWhenMissNoteNormal},
      {"damageReceivedWhenMissNoteHard", &c.damageReceivedWhenMissNoteHard},
      {"damageReceivedWhenPressWrongNoteEasy", &c.damageReceivedWhenPressWrongNoteEasy},
      {"damageReceivedWhenPressWrongNoteNormal", &c.damageReceivedWhenPressWrongNoteNormal},
      {"damageReceivedWhenPressWrongNoteHard", &c.damageReceivedWhenPressWrongNoteHard},
  };
  for (const auto& [key, field] : fields) m.Float(key, *field);
}

void ReadAllModLoader(const Reader& r, std::optional<AllModLoader>& out) {
  const Json* v = r.Find("allModLoader");
  if (!v) return;
  if (!v->is_object()) return r.Warn("allModLoader", "is not an object");
  const Reader m = r.Child(*v, "allModLoader");
  AllModLoader loader;
  // Entries keep the order of the file and are not sorted by time. The sub-map handle is not read,
  // and a refused mapId leaves the entry in place with an empty id.
  ReadObjects(m, "listMapId", loader.listMapId, [](const Reader& e) {
    TimingMap timing;
    e.Float("time", timing.time);
    e.Name("mapId", timing.mapId);
    return timing;
  });
  m.Int("mapPoolSize", loader.mapPoolSize);
  out = std::move(loader);
}

// Accepts the exact, case-sensitive name or the number of the enumerator. A number written as
// text, such as "1", matches no name and gives none.
std::optional<NoteEventType> EventTypeOf(const Json& v) {
  static constexpr std::pair<const char*, NoteEventType> kNames[] = {
      {"GENERATE_NOTE", NoteEventType::GENERATE_NOTE}, {"TOUCHED_NOTE", NoteEventType::TOUCHED_NOTE},
      {"DATA_MUSIC_TRIGGER", NoteEventType::DATA_MUSIC_TRIGGER}, {"MISS_NOTE", NoteEventType::MISS_NOTE},
      {"NONE", NoteEventType::NONE}};
  if (v.is_string()) {
    for (const auto& [name, type] : kNames)
      if (v.get<std::string>() == name) return type;
    return std::nullopt;
  }
  // True for unsigned values too, which is how the parser stores integers that are not negative.
  if (v.is_number_integer()) {
    const auto i = platform::AsInt(v);
    // NONE serves as the upper bound, so an enumerator placed after it would be refused when given
    // as a number.
    if (i && *i >= 0 && *i <= static_cast<int>(NoteEventType::NONE)) return static_cast<NoteEventType>(*i);
  }
  return std::nullopt;
}

/// {"int": n}, {"float": x}, {"text": t}, {"object": path} or {"asset": name}.
std::optional<engine::CallArgument> ReadArgument(const Json& v) {
  // Exactly one member is allowed, as its key decides the type: {"int": 1, "text": "a"} is refused
  // instead of one being picked.
  if (!v.is_object() || v.size() != 1) return std::nullopt;
  const auto entry = v.begin();  // the one member (a proxy's key would dangle)
  const std::string& kind = entry.key();
  const Json& value = entry.value();
  // The value must suit its key: {"int": 2.5} gives none, while {"float": 2} is accepted.
  if (kind == "int" && (value.is_number_integer() || value.is_number_unsigned())) {
    if (const auto i = platform::AsInt(value)) return engine::CallArgument{*i};
  } else if (kind == "float" && value.is_number()) {
    if (const auto f = platform::AsFloat(value)) return engine::CallArgument{*f};
  } else if (kind == "text" && value.is_string()) {
    return engine::CallArgument{value.get<std::string>()};
  } else if (kind == "object" && value.is_string()) {
    return engine::CallArgument{engine::ObjectPath{value.get<std::string>()}};
  } else if (kind == "asset" && value.is_string() && IsSafeResourceName(value.get<std::string>())) {
    return engine::CallArgument{engine::AssetName{value.get<std::string>()}};
  }
  // Reached by an unknown key, a value of the wrong type and a number that does not fit.
  return std::nullopt;
}

// Adds the usable calls in file order. A faulty call is dropped whole, so none is added with part
// of its data lost.
void ReadCalls(const Reader& r, engine::CallbackList& out) {
  const Json* v = r.Find("onTrigger");
  if (!v) return;
  if (!v->is_array()) return r.Warn("onTrigger", "is not a list");
  for (const Json& entry : *v) {
    if (!entry.is_object()) {
      r.Drop("onTrigger", "holds a call that is not an object");
      continue;
    }
    const Reader c = r.Child(entry, "onTrigger");
    engine::PersistentCall call;
    c.Text("target", call.target);
    c.Text("message", call.message);
    // The message is required; an empty target is let through.
    if (call.message.empty()) {
      r.Drop("onTrigger", "holds a call without a message");
      continue;
    }
    // Without an argument key the call keeps its default argument. One that is present but
    // unreadable drops the call.
    if (const Json* a = c.Find("argument")) {
      auto argument = ReadArgument(*a);
      if (!argument) {
        c.Drop("argument", "is not one of {\"int\"}, {\"float\"}, {\"text\"}, {\"object\"}, {\"asset\"}: the call is");
        continue;
      }
      call.argument = std::move(*argument);
    }
    out.Add(std::move(call));
  }
}

std::optional<Zorb::NoteEventItem> ReadNoteEventItem(const Reader& parent, const Json& v) {
  constexpr const char* kKey = "listNoteEvents";
  if (!v.is_object()) {
    parent.Drop(kKey, "holds an item that is not an object");
    return std::nullopt;
  }
  const Reader r = parent.Child(v, kKey);
  Zorb::NoteEventItem item;
  const Json* type = r.Find("eventType");
  // The event type is the only required value. It is settled first, so an item without one is
  // dropped before its other fields are read.
  const auto eventType = type ? EventTypeOf(*type) : std::nullopt;
  if (!eventType) {
    parent.Drop(kKey, "holds an item without a known \"eventType\"");
    return std::nullopt;
  }
  item.eventType = *eventType;
  r.Int("noteID", item.noteID);
  r.Text("noteTag", item.noteTag);
  r.Text("eventName", item.eventName);
  r.Text("eventData1", item.eventData1);
  r.Text("eventData2", item.eventData2);
  // Must come before the two mapping keys are read: these copies are the fallback. With eventData1
  // "a" and no mappingEventData1 both hold "a"; if the key is there, its text replaces the copy.
  item.mappingEventData1 = item.eventData1;
  item.mappingEventData2 = item.eventData2;
  r.Text("mappingEventData1", item.mappingEventData1);
  r.Text("mappingEventData2", item.mappingEventData2);
  r.Bool("mustHitSection", item.mustHitSection);
  // The event's name supplies the action first, and an explicit triggerType below can override it.
  item.triggerType = NoteEventActionFromName(item.eventName);
  if (const Json* t = r.Find("triggerType")) {
    const auto action = t->is_string() ? NoteEventActionFromName(t->get<std::string>()) : NoteEventAction::None;
    // None is also what a name without an action gives, so it counts only when the text is
    // literally "None". A misspelt action warns and keeps the one taken from eventName.
    if (t->is_string() && (action != NoteEventAction::None || t->get<std::string>() == "None")) item.triggerType = action;
    else r.Warn("triggerType", "is not an action name");
  }
  r.Bool("ignoreGenerateNote", item.ignoreGenerateNote);
  // Goes through a local so that the sign can be tested before the item is changed; a missing or
  // mistyped delay ends as 0.
  float delay = 0;
  r.Float("delayTime", delay);
  if (delay >= 0) item.delayTime = delay;
  else r.Warn("delayTime", "is negative");  // no delay
  // Entries are judged one by one: [1, "x", 2.5] adds 1 and 2.5 and warns once.
  if (const Json* times = r.Find("startTimes")) {
    if (!times->is_array()) r.Warn("startTimes", "is not a list");
    else
      for (const Json& t : *times) {
        const auto f = t.is_number() ? platform::AsFloat(t) : std::nullopt;
        if (f && std::isfinite(*f)) item.AddTime(*f);
        else r.Warn("startTimes", "holds an entry that is not a number");
      }
  }
  ReadCalls(r, item.onTrigger);
  return item;
}

void ReadEventHandler(const Reader& r, std::optional<MapEventHandlerDef>& out) {
  const Json* v = r.Find("dataEventHandler");
  if (!v) return;
  if (!v->is_object()) return r.Warn("dataEventHandler", "is not an object");
  const Reader h = r.Child(*v, "dataEventHandler");
  // As with the note mapping, an empty object still produces a handler definition, with default
  // values.
  MapEventHandlerDef def;
  h.Name("asset", def.asset);
  h.Name("eventJsonV2", def.eventJsonV2);
  h.Bool("isConvertEventV1ToV2", def.isConvertEventV1ToV2);
  h.Bool("isShakePostion", def.isShakePostion);
  h.Bool("isShakeRotation", def.isShakeRotation);
  h.Bool("isShakeScale", def.isShakeScale);
  // Dropped items leave no gap, so positions in the result can differ from those in the file.
  if (const Json* list = h.Find("listNoteEvents")) {
    if (!list->is_array()) h.Warn("listNoteEvents", "is not a list");
    else
      for (const Json& item : *list)
        if (auto read = ReadNoteEventItem(h, item)) def.listNoteEvents.push_back(std::move(*read));
  }
  out = std::move(def);
}

}  // namespace

// Accepts relative names with forward slashes. An empty name, a leading slash, a backslash, a NUL
// character or a ".." segment is refused; a JSON text can carry a NUL, at which C functions would
// cut the name short.
bool IsSafeResourceName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // Compares whole segments: "a/../b" splits into "a", ".." and "b" and is refused, while "a..b"
  // is one segment and passes. After the last segment start becomes size + 1, which ends the loop.
  while (start <= name.size()) {
    const std::size_t slash = std::min(name.find('/', start), name.size());
    if (name.substr(start, slash - start) == "..") return false;
    start = slash + 1;
  }
  return true;
}

platform::Result<MapFileDef> ParseMapFile(std::string_view text, std::string_view where) {
  // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return platform::Fail("map " + std::string(where) + " is not JSON");
  if (!json.is_object()) return platform::Fail("map " + std::string(where) + " is not a JSON object");
  // r and its children refer into json, which lives until the function returns. The definition
  // takes copies, so nothing in the result depends on it.
  const Reader r(json, std::string(where));
  MapFileDef def;
  r.Name("stage", def.stage);
  ReadCharacters(r, "myPlayer", def.myPlayer);
  ReadCharacters(r, "opPlayer", def.opPlayer);
  ReadCharacters(r, "partnerPlayer", def.partnerPlayer);
  ReadCharacterList(r, "myPlayers", def.myPlayers);
  ReadCharacterList(r, "opPlayers", def.opPlayers);
  ReadCharacterList(r, "partnerPlayers", def.partnerPlayers);
  // The first element spells out std::pair to fix the type of the list; the others convert to it,
  // so each field here must be a std::string.
  for (auto [key, field] : {std::pair{"textScoreBonusEffect", &def.textScoreBonusEffect}, {"tapArea", &def.tapArea},
                            {"perfectArea", &def.perfectArea}, {"videoPlayer", &def.videoPlayer},
                            {"animCustomGameOver", &def.animCustomGameOver}, {"healthBarCustom", &def.healthBarCustom},
                            {"timeBarCustom", &def.timeBarCustom}, {"food", &def.food}, {"shortNote", &def.shortNote},
                            {"longNote", &def.longNote}, {"tapEffect", &def.tapEffect},
                            {"backgroundMusicStart", &def.backgroundMusicStart},
                            {"backgroundMusicEnd", &def.backgroundMusicEnd}, {"musicInst", &def.musicInst},
                            {"musicVoice", &def.musicVoice}})
    r.Name(key, *field);
  // The same table for lists of names; an entry that is refused stays as an empty name.
  for (auto [key, field] : {std::pair{"listStartAnimation", &def.listStartAnimation},
                            {"listEndAnimation", &def.listEndAnimation}, {"listLoseAnimation", &def.listLoseAnimation},
                            {"listTick", &def.listTick}, {"noteDatas", &def.noteDatas}})
    r.Names(key, *field);
  ReadMapping(r, def.noteMappingData);
  r.Bool("isYoutubeVideoOnly", def.isYoutubeVideoOnly);
  r.Float("enemyDamage", def.enemyDamage);
  r.Int("hpReduceWhenPressWrong", def.hpReduceWhenPressWrong);
  r.Int("maxHealth", def.maxHealth);
  r.Int("minHPRemainWhenEnemyDamage", def.minHPRemainWhenEnemyDamage);
  r.Bool("isAllowChangeCharacter", def.isAllowChangeCharacter);
  r.Bool("isAllowSwapPosition", def.isAllowSwapPosition);
  ReadConfig(r, def.mapDataConfig);
  ReadAllModLoader(r, def.allModLoader);
  r.Bool("isShowOpNote", def.isShowOpNote);
  ReadEventHandler(r, def.dataEventHandler);
  return def;
}

}  // namespace game
