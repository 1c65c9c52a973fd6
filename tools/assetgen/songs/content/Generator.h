#pragma once
// Generates the whole song set: every score of the scores folder becomes its audio tracks,
// its three charts and its events; then the sound effects, the piano samples, the
// catalogue and the asset packs. Songs are rendered in parallel, one per worker thread.
#include <optional>
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "score/Arrangement.h"
#include "score/Score.h"
#include "score/Singers.h"
#include "score/Style.h"
#include "score/TempoMap.h"

namespace songs {

// A score with everything derived from it that is not sound: its style, cast, notes and time.
struct PreparedSong {
  Score score;
  Style style;
  SingerVoice hero, opponent;
  Arrangement arrangement;
  TempoMap tempo;
};

// Composes a score. Returns nothing and sets `error` when its style or singers are unknown.
std::optional<PreparedSong> Prepare(const Score& score, const Cast& cast, std::string& error);

// Loads every score file (*.json other than singers.json) of a folder, sorted by file name.
// Bad files are reported in `errors` and left out.
std::vector<Score> LoadScores(const std::string& dir, std::vector<std::string>& errors);

struct GenerateOptions {
  std::string scoresDir;   // assets/songs
  std::string outDir;      // the generated assets folder
  int jobs = 0;            // worker threads; 0: one per core
  std::vector<std::string> only;  // song ids to make (empty: all, plus effects and catalogue)
};

struct GenerateResult {
  std::vector<SongSummary> songs;   // in catalogue order
  std::vector<std::string> errors;  // empty on success
};

GenerateResult GenerateAll(const GenerateOptions& options);

}  // namespace songs
