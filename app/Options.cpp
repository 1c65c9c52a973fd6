/*
 * Maps the command line onto Options with CLI11. The options are declared first, each bound to a
 * field or to a local, and one parse call then fills them. The seed and the window size go through
 * locals, because they need a step after parsing before they reach the result. An exit code comes
 * back when the program should stop, nullopt when it should run.
 */
#include "Options.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#include "battle/songlist/CommandLineSong.h"

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
  CLI::App cli{"Tempo Clash: a lane-battle rhythm game"};
  std::string window;
  cli.add_option("--data-dir", out.dataDir, "Folder for progress, settings and logs (default: $XDG_DATA_HOME/tempo-clash)");
  cli.add_option("--scene", out.scene, "Start in this scene instead of the first one");
  cli.add_flag("--headless", out.headless,
               "No display or sound card: virtual clock at 1/60 s per frame, running as fast as possible");
  cli.add_flag("--software-render", out.softwareRender,
               "Draw with SDL's software renderer even where an accelerated one works (also TEMPO_CLASH_SOFTWARE_RENDER=1)");
  cli.add_option("--frames", out.frames, "Run this many frames, then quit");
  uint64_t seed = 0;
  // Kept so that count() can tell `--seed 0` from no seed at all; the value 0 alone could not.
  auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random numbers (default: random)");
  cli.add_flag("--dev", out.dev, "Developer keys and console");
  cli.add_option("--window", window, "Window size as WxH (default 540x960)");
  cli.add_option("--screenshot", out.screenshot, "Save the last frame as this PNG file (use with --frames)");
  cli.add_option("--input-script", out.inputScript, "Play this file of touches and keys, frame by frame, from the start");
  cli.add_option("--audio-buffer", out.audioBuffer, "Frames per audio buffer (default 512; smaller is less latency)")
      ->check(CLI::Range(64, 8192));
  // Kept for excludes() below: --song and --challenge both choose what to play, so giving both is
  // a parse error.
  auto* songOpt = cli.add_option("--song", out.song, "Play this song (its catalogue id) at once, in the --mode");
  cli.add_option("--challenge", out.challenge,
                 "Play this challenge goal at once: <challenge id>:<goal id> (its song, difficulty and mode)")
      ->excludes(songOpt);
  cli.add_option("--difficulty", out.difficulty, "Difficulty of --song: easy, normal or hard (default normal)")
      ->check(CLI::IsMember({"easy", "normal", "hard"}));
  cli.add_option("--mode", out.mode, "Game mode of --song, by name: FreePlay (default), StoryMode, ...")
      ->check(CLI::Validator(
          [](const std::string& name) {
            // A CLI11 validator returns an empty string to accept and an error text to refuse, so
            // an unknown mode already fails in parse.
            return game::ParseGameMode(name) ? std::string() : "unknown game mode '" + name + "'";
          },
          "MODE"));
  cli.add_option("--character", out.character, "Character of the character test (its id in the character list)");
  cli.add_option("--gun", out.gun, "Gun of the shooting mode for this run (its id in the gun list); not stored");
  cli.add_flag("--autoplay", out.autoplay, "The battle presses and holds the player's notes by itself");
  // expected(1) gives each --boost one value and take_all keeps the repeats: `--boost health
  // --boost ghost-tap` yields both names.
  cli.add_option("--boost", out.boosts, "Use this boost in the first song (repeatable): health, speed-down, speed-up, ghost-tap, lucky-star")
      ->check(CLI::IsMember({"health", "speed-down", "speed-up", "ghost-tap", "lucky-star"}))
      ->expected(1)
      ->take_all();
  cli.add_flag("--exit-after-song", out.exitAfterSong,
               "Quit when the battle is over (non-zero when it never starts or never ends)");
  cli.add_option("--own-audio", out.ownAudio,
                 "Play your own audio file (a path, or an http/https address) with the notes of one of our songs");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help also arrives as a ParseError. exit() prints the help or the error and returns the
    // matching code, 0 for help.
    return cli.exit(e);
  }
  if (seedOpt->count() > 0) out.seed = seed;
  if (!window.empty()) {
    int w = 0, h = 0;
    // Both numbers must be read and lie in 64 to 16384: `800x600` passes, while `800` (one number)
    // and `32x600` (too narrow) return 2.
    if (std::sscanf(window.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 16384 || h > 16384) {
      std::fprintf(stderr, "--window: expected WxH such as 540x960, got '%s'\n", window.c_str());
      return 2;
    }
    out.windowWidth = w;
    out.windowHeight = h;
  }
  return std::nullopt;
}

}  // namespace app
