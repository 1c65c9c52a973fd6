/*
 * Picks one difficulty's six tuning values out of the flat per-difficulty fields.
 */
#include "songdata/maps/MapDataConfig.h"

namespace game {

// The braces fill Values by position and all six are floats, so a changed order would still
// compile. An untouched config gives {0, 0.2, -1, -1, -1, -1} on easy.
MapDataConfig::Values MapDataConfig::For(DifficultMode difficulty) const {
  switch (difficulty) {
    case DifficultMode::easy:
      return {heroDamageReceivedRatioEasy, minTimeBetweenTwoNoteEasy, minTimeBetweenTwoSpecialNoteEasy, maxHealthEasy,
              damageReceivedWhenMissNoteEasy, damageReceivedWhenPressWrongNoteEasy};
    case DifficultMode::hard:
      return {heroDamageReceivedRatioHard, minTimeBetweenTwoNoteHard, minTimeBetweenTwoSpecialNoteHard, maxHealthHard,
              damageReceivedWhenMissNoteHard, damageReceivedWhenPressWrongNoteHard};
    case DifficultMode::normal:
    // A value outside the enumeration is treated as normal.
    default:
      return {heroDamageReceivedRatioNormal, minTimeBetweenTwoNoteNormal, minTimeBetweenTwoSpecialNoteNormal,
              maxHealthNormal, damageReceivedWhenMissNoteNormal, damageReceivedWhenPressWrongNoteNormal};
  }
}

}  // namespace game
