#pragma once
// The song catalogue (SongData: "listSong" of song records in their authored order,
// "listNewSongsID", "eventData") plus, beside the records, a "details" table per song id
// (style, tempi, length, files) and the pack manifests of songs delivered as asset packs.
#include <string>
#include <vector>

#include "score/Score.h"

namespace songs {

struct SongSummary {
  Score score;
  std::string singerName;    // the opponent's display name
  std::string heroName;
  double seconds = 0;        // length of the audio
  double bpmMin = 0, bpmMax = 0;
  double loudness = 0, instLoudness = 0, voicesLoudness = 0, instPeak = 0, voicesPeak = 0;
  size_t notes[3] = {0, 0, 0};  // easy, normal, hard
  std::vector<std::string> files;  // every file of the song, relative to the assets folder
};

// The catalogue text; songs in this order: tutorial, story weeks by number, free play.
std::string CatalogueJson(const std::vector<SongSummary>& songs);

// Whether a song belongs to the character-test catalogue: built in, with a voices track, from
// the story weeks.
bool InCharacterTestCatalogue(const Score& score);

// The character-test catalogue: the built-in songs with a voices track, in catalogue order.
std::string CharacterTestCatalogueJson(const std::vector<SongSummary>& songs);

// The live-event catalogue: the built-in songs of the first two story weeks as event weeks 0
// and 1, with "eventData" naming the event, its weeks and a reward per week (the week's
// opponent). Songs in catalogue order.
std::string EventCatalogueJson(const std::vector<SongSummary>& songs);

// Copies the files of every song whose score is marked `pack` into
// <assets>/packs/<weekId>/ and writes its manifest.json ({"name", "songs", "files":
// [{"path", "size"}], "totalSize"}). Returns false and sets `error` on an I/O failure.
bool WritePacks(const std::string& assetsDir, const std::vector<SongSummary>& songs, std::string& error);

// Orders songs as the catalogue lists them.
void SortForCatalogue(std::vector<SongSummary>& songs);

}  // namespace songs
