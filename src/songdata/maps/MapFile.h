// Our map file: one JSON object per map ("maps/<id>" among the resources, and the same files
// in a pack's bundle). Its keys are MapData's field names:
//  - "stage": the stages content id whose background layers stand behind the characters;
//  - "myPlayer", "opPlayer", "partnerPlayer": a character entry {"character": id,
//    "position": [x, y] (the feet, in units from the map's origin), "scale": number or
//    [x, y], "sortingOrder", "tag", "tags": [...], "active"}; "myPlayers", "opPlayers",
//    "partnerPlayers": lists of them;
//  - fields that hold an object ("tapArea", "healthBarCustom", "food", "listTick" ...): the
//    names of the templates to instantiate; "shortNote", "longNote", "tapEffect": template
//    names kept for the battle; audio fields: clip resource names;
//  - "noteDatas": chart resource names in the order easy, normal, hard (usually absent);
//  - "noteMappingData": the mapping inline ({"list", "isConvertHeroToOpId4_7",
//    "isConvertOpToHeroId4_7", "listNotePrefab"});
//  - "mapDataConfig": its 18 numbers by name; "allModLoader": {"listMapId": [{"time",
//    "mapId"}], "mapPoolSize"}; the numbers and flags of MapData by name;
//  - "dataEventHandler": the stage's chart event handler: "asset" and "eventJsonV2" (chart
//    and events resource names), "isConvertEventV1ToV2", "isShakePostion",
//    "isShakeRotation", "isShakeScale", and "listNoteEvents", its response items, each with
//    the item's fields by name ("eventType" a NoteEventType name or number, "triggerType"
//    an action name, read from "eventName" when absent; the mapping values copy the event
//    values when absent) and "onTrigger": [{"target": path from the map's root, "message",
//    "argument": absent, or one of {"int": n}, {"float": x}, {"text": t}, {"object": path},
//    {"asset": name}}].
// Absent keys keep MapData's defaults. A value of the wrong type, or a name that is absolute
// or holds a ".." segment, is dropped with one warning naming the map and the key. Only a
// text that is not a JSON object fails; a response item that is not an object or names no
// known event type, and a callback without a message or with a bad argument, are dropped
// with one warning. Pure; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "frame/views/characters/ChartEvents.h"
#include "platform/files/Result.h"
#include "songdata/maps/MapDataConfig.h"
#include "songdata/maps/NoteMapping.h"

namespace game {

struct MapCharacterDef {
  std::string character;  // character id: the template "Characters/<id>"
  engine::Vec2 position{};
  engine::Vec2 scale{1, 1};
  int sortingOrder = 0;
  std::string tag;
  std::vector<std::string> tags;
  bool active = true;
};

/// The stage's chart event handler as the map file sets it up.
struct MapEventHandlerDef {
  std::string asset;        // chart resource name (section events); empty: the song's chart
  std::string eventJsonV2;  // events resource name; empty: "Events/<song>"
  bool isConvertEventV1ToV2 = false;
  bool isShakePostion = true;
  bool isShakeRotation = false;
  bool isShakeScale = false;
  std::vector<Zorb::NoteEventItem> listNoteEvents;  // callbacks without a root yet
};

struct MapFileDef {
  std::string stage;
  std::optional<MapCharacterDef> myPlayer, opPlayer, partnerPlayer;
  std::vector<MapCharacterDef> myPlayers, opPlayers, partnerPlayers;
  // Templates instantiated under the map.
  std::string textScoreBonusEffect, tapArea, perfectArea, videoPlayer, animCustomGameOver, healthBarCustom,
      timeBarCustom, food;
  std::vector<std::string> listStartAnimation, listEndAnimation, listLoseAnimation, listTick;
  // Names kept as they are.
  std::string shortNote, longNote, tapEffect;
  std::string backgroundMusicStart, backgroundMusicEnd, musicInst, musicVoice;
  std::vector<std::string> noteDatas;  // chart resource names
  std::optional<NoteMappingData> noteMappingData;
  bool isYoutubeVideoOnly = false;
  float enemyDamage = 0;
  int hpReduceWhenPressWrong = 1;
  int maxHealth = 0;
  int minHPRemainWhenEnemyDamage = 0;
  bool isAllowChangeCharacter = true;
  bool isAllowSwapPosition = false;
  MapDataConfig mapDataConfig;
  std::optional<AllModLoader> allModLoader;
  bool isShowOpNote = true;
  std::optional<MapEventHandlerDef> dataEventHandler;
};

/// Reads a map file; `where` names it in the warnings. Fails only for text that is not a
/// JSON object.
platform::Result<MapFileDef> ParseMapFile(std::string_view text, std::string_view where);

/// True for a template or resource name that may be looked up: not empty, not absolute, no
/// ".." segment, no NUL or backslash.
bool IsSafeResourceName(std::string_view name);

}  // namespace game
