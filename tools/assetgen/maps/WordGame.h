// The word game of one free-play stage: its description "wordgame/<name>.json" (the word pool in
// groups with their countdowns and weights, and what each outcome does to the battle through
// the animation tool: a complete word heals, a wrong letter or the end of the time costs a
// little, each with its sound) and the cue that pops it up once during the song.
#pragma once

#include <nlohmann/json.hpp>

namespace mapgen {

/// The song whose stage carries the word game, and the game's name.
inline constexpr const char* kWordGameSong = "riptide-circuit";
inline constexpr const char* kWordGameName = "circuit";
/// The beat of the song at which the word game pops up.
inline constexpr int kWordGameBeat = 48;
/// The largest countdown the cue allows, in seconds.
inline constexpr int kWordGameLimit = 14;

nlohmann::json WordGameDescription();

/// The cue, "Dressing/wordgame/<song>": an object with the animation tool and a child whose
/// time trigger at `seconds` of music calls the tool's ShowTextGameController.
nlohmann::json WordGameCue(double seconds);

}  // namespace mapgen
