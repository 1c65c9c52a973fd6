// TwoJamberChartStats: how a chart's notes split between its player part and its opponent
// part, and the score multiplier that balances the two. Each part's multiplier is 2 x the
// other part's share of the chart's note units, kept to two decimals, so the part with fewer
// notes earns more per hit and the two add up to 2.
//
// Counting: tagged notes (a tag with something besides double quotes) are special notes and
// count nowhere. A note's units are ceiling(max(length x speed, "DBSIZE") / "DBSIZE"); a long
// note weighs its units, any other note 1. A note belongs to the player part when its section
// is the player's, unless the map's note mapping moves it (mapped type 2: player, 1:
// opponent). A chart without a countable note gives both players 1.00 (logged).
#pragma once

#include "songdata/chart/LevelData.h"

namespace game {

class NoteMappingData;

struct TwoJamberChartStats {
  /// Over `chart` with the running battle's note mapping and note speed ("DBSPEED" and no
  /// mapping when no battle runs).
  explicit TwoJamberChartStats(const LevelData& chart);
  /// Over `chart` with the given mapping (may be null) and note speed.
  TwoJamberChartStats(const LevelData& chart, const NoteMappingData* mapping, float speed);

  int totalUnits = 0;
  int totalNotes = 0;
  int playerUnits = 0;
  int playerNotes = 0;
  int opponentUnits = 0;
  int opponentNotes = 0;
  float playerRatio = 1;
  float opponentRatio = 1;
  const LevelData* levelData = nullptr;
};

/// `value` with two decimals and read back ("0.67" -> 0.67f), whatever the locale.
float TwoDecimals(float value);

}  // namespace game
