// The command line of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string dataDir;
  std::string scene;
  bool headless = false;
  bool softwareRender = false;  // SDL's software renderer even where an accelerated one opens
  int64_t frames = -1;
  std::optional<uint64_t> seed;
  bool dev = false;
  int windowWidth = 540;
  int windowHeight = 960;
  std::string screenshot;
  int audioBuffer = 512;  // frames per audio buffer
  std::string inputScript;  // injected input, one step a line (engine/input/InputScriptText.h)
  // Straight into a battle: the song (catalogue id), its difficulty and game mode, autoplay,
  // and quitting when the song is over (exit code 0 for a song played to its end).
  std::string song;
  std::string difficulty = "normal";
  std::string mode = "FreePlay";
  // A challenge goal to play at once: "<challenge id>:<goal id>" (its song, difficulty, mode).
  std::string challenge;
  // The character the character test plays with (an id of the character list); empty: the first.
  std::string character;
  // The gun the shooting mode plays with for this run (an id of the gun list); not stored.
  std::string gun;
  bool autoplay = false;
  bool exitAfterSong = false;
  // Boosts in use for the first song (health, speed-down, speed-up, ghost-tap, lucky-star).
  std::vector<std::string> boosts;
  // The player's own audio file (a path or an http(s) address): opens its screen at once.
  std::string ownAudio;
};

/// Parses argv. Returns the exit code to stop with (help, bad options), or nullopt to run.
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

}  // namespace app
