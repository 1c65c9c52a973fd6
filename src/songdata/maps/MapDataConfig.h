// MapDataConfig: a map's tuning per difficulty, copied by the game controller when a song is
// prepared; TimingMap: one sub-map of a song made of several maps. Plain values.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "frame/views/GameModes.h"

namespace game {

struct MapDataConfig {
  // Factor on the health the player loses when attacked; on easy the player loses none.
  float heroDamageReceivedRatioEasy = 0, heroDamageReceivedRatioNormal = 1, heroDamageReceivedRatioHard = 1;
  // Seconds: a plain player note starting sooner after the previous one's end is skipped.
  float minTimeBetweenTwoNoteEasy = 0.2f, minTimeBetweenTwoNoteNormal = -1, minTimeBetweenTwoNoteHard = -1;
  // Seconds between two special player notes of one tag; -1 skips none.
  float minTimeBetweenTwoSpecialNoteEasy = -1, minTimeBetweenTwoSpecialNoteNormal = -1,
        minTimeBetweenTwoSpecialNoteHard = -1;
  // -1: the default maximum health.
  float maxHealthEasy = -1, maxHealthNormal = -1, maxHealthHard = -1;
  // -1: the remote value "HDCSAM".
  float damageReceivedWhenMissNoteEasy = -1, damageReceivedWhenMissNoteNormal = -1,
        damageReceivedWhenMissNoteHard = -1;
  // -1: the map's hpReduceWhenPressWrong, and when that is -1 too, "HDCSAM".
  float damageReceivedWhenPressWrongNoteEasy = -1, damageReceivedWhenPressWrongNoteNormal = -1,
        damageReceivedWhenPressWrongNoteHard = -1;

  /// The values of one difficulty, in the order of the groups above.
  struct Values {
    float heroDamageReceivedRatio, minTimeBetweenTwoNote, minTimeBetweenTwoSpecialNote, maxHealth,
        damageReceivedWhenMissNote, damageReceivedWhenPressWrongNote;
  };
  Values For(DifficultMode difficulty) const;

  bool operator==(const MapDataConfig&) const = default;
};

struct TimingMap {
  float time = 0;     // seconds into the song at which the sub-map takes over
  std::string mapId;  // the sub-map's id
  engine::Handle<engine::GameObject> map;  // the loaded sub-map, or none
};

/// The sub-maps of a song made of several maps.
struct AllModLoader {
  std::vector<TimingMap> listMapId;
  int mapPoolSize = 0;
};

}  // namespace game
