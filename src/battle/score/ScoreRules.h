// The numbers of a play: rating points, speed bonuses, accuracy, perfect percent and top
// percent, and the per-difficulty damage with its fallbacks. Pure functions over plain values;
// the game controller keeps the counters and calls these. Any thread.
#pragma once

#include "battle/notes/BonusState.h"

namespace game {

/// Rating counters of one play (misses include wrong presses).
struct PlayCounts {
  int perfect = 0, good = 0, cool = 0, bad = 0, miss = 0;
};

/// Rating points of a note: PERFECT hitCount + 2 (the hit itself is already in hitCount),
/// GOOD 2, COOL 1, BAD 0.
int TouchedBonus(BonusState rating, int hitCount);
/// floor(max(0, boxSpeed - baseBoxSpeed)).
int BonusBySpeed(float boxSpeed, float baseBoxSpeed);
/// truncate((gameSpeed - 1) x 10).
int BonusByGameSpeed(float gameSpeed);

/// truncate((perfect + 0.75 good + 0.5 cool + 0.25 bad) / n x 10000) / 100, n = all counts
/// including misses; 100 when n is 0.
float Accuracy(const PlayCounts& c);
/// truncate(perfect / passedPlayerNotes x 10000) / 100; 0 with no passed player note.
float PerfectPercent(int perfect, int passedPlayerNotes);
/// truncate(200 - 2 accuracy - 0.5 perfectPercent), clamped to 1..99.
int TopPercent(float accuracy, float perfectPercent);

/// Damage of a missed note: the difficulty's value, or "HDCSAM" when it is -1 (not set).
float MissDamage(float configured, float fallback);
/// Damage of a wrong press: the difficulty's value, else the map's hpReduceWhenPressWrong,
/// else "HDCSAM" (each -1 when not set).
float WrongPressDamage(float configured, float mapValue, float fallback);

}  // namespace game
