/*
 * Walks a chart once, adds up note counts and units per part, and turns the units into two score
 * multipliers. The short constructor takes mapping and speed from the running battle and passes
 * them to the full one, which does the counting.
 */
#include "modes/variants/twoplayer/scoring/TwoJamberChartStats.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "battle/controller/GameController.h"
#include "battle/notes/BoxBase.h"
#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "songdata/maps/MapData.h"
#include "songdata/maps/NoteMapping.h"

namespace game {
namespace {

// An empty tag and one made of double quotes alone both count as no tag.
bool HasRealTag(const std::string& tag) {
  return std::any_of(tag.begin(), tag.end(), [](char c) { return c != '"'; });
}

/// True when the note counts for the player part.
bool IsPlayerPart(const BoxBaseData& note, const NoteMappingData* mapping) {
  // A mapping entry of either side decides at once; no mapping, no entry or any other type falls
  // through to the note's section.
  if (mapping)
    if (const auto item = mapping->FindMappingItem(note.note_id, note.note_tag, note.mustHitSection)) {
      if (item->mappingNoteType == NoteMappingData::SIDE_PLAYER) return true;
      if (item->mappingNoteType == NoteMappingData::SIDE_OPPONENT) return false;
    }
  return note.mustHitSection;
}

const NoteMappingData* RunningMapping() {
  const GameController* c = GameController::THIS.get();
  const MapData* map = c ? c->mapData.get() : nullptr;
  return map ? map->noteMappingData.get() : nullptr;
}

float RunningSpeed() {
  const GameController* c = GameController::THIS.get();
  return c ? c->boxSpeed : GameConfig::defaultNoteSpeed;
}

}  // namespace

// `out` starts as the input, so a failed parse returns the value unrounded.
float TwoDecimals(float value) {
  const std::string text = fmt::format("{:.2f}", value);
  float out = value;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return out;
}

TwoJamberChartStats::TwoJamberChartStats(const LevelData& chart) : TwoJamberChartStats(chart, RunningMapping(), RunningSpeed()) {}

// Keeps a pointer to `chart`, not a copy, so the chart must outlive any use of levelData.
TwoJamberChartStats::TwoJamberChartStats(const LevelData& chart, const NoteMappingData* mapping, float speed)
    : levelData(&chart) {
  const float size = GameConfig::defaultNoteSize;
  for (const BoxBaseData& note : chart.boxes) {
    if (HasRealTag(note.note_tag)) continue;  // special notes count in neither part
    // Raising the length to at least one note size keeps the units at 1 or more.
    const float length = std::max(note.length * speed, size);
    const int units = static_cast<int>(std::ceil(length / size));
    const int weight = BoxBase::IsLongNote(length) ? units : 1;
    if (IsPlayerPart(note, mapping)) {
      playerUnits += weight;
      ++playerNotes;
    } else {
      opponentUnits += weight;
      ++opponentNotes;
    }
    totalUnits += weight;
    ++totalNotes;
  }
  // Leaves before the division below, which would otherwise be by zero.
  if (totalUnits <= 0) {
    engine::Log().warn("two-player chart \"{}\": no note to count; both parts score x1.00", chart.songID);
    playerRatio = opponentRatio = 1;
    return;
  }
  // With 30 player units and 10 opponent units: 10 x 2 / 40 = 0.50, and the opponent gets 2 - 0.50
  // = 1.50. Taking the second from the rounded first keeps their sum at 2.
  playerRatio = TwoDecimals(static_cast<float>(opponentUnits) * 2 / static_cast<float>(totalUnits));
  opponentRatio = TwoDecimals(2 - playerRatio);
}

}  // namespace game
