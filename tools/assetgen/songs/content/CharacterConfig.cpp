/*
 * Decides which test songs each singer of the cast lists, and writes that as JSON together with
 * the singer's lane clips and notes. The character order is settled first, then the song lists are
 * computed for that order and matched back by index, so neither may be reordered alone. Test songs
 * travel as pointers into the caller's summaries and are valid only while those stay unchanged.
 */
#include "content/CharacterConfig.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "content/CharacterVoices.h"
#include "content/Layout.h"

namespace songs {

using nlohmann::json;

namespace {

std::vector<const Score*> TestSongs(const std::vector<SongSummary>& songs) {
  std::vector<const Score*> testSongs;
  for (const auto& s : songs)
    if (InCharacterTestCatalogue(s.score)) testSongs.push_back(&s.score);
  return testSongs;
}

bool Sings(const Score& song, const std::string& character) {
  return song.heroId == character || song.opponentId == character;
}

bool Lists(const std::vector<std::string>& list, const std::string& song) {
  return std::find(list.begin(), list.end(), song) != list.end();
}

}  // namespace

std::vector<std::string> CharacterTestOrder(const Cast& cast, const std::vector<SongSummary>& songs) {
  std::vector<std::string> order;
  // Ignores ids missing from the cast and ids already placed, so a hero of several songs keeps the
  // place the first one gave.
  const auto add = [&](const std::string& id) {
    if (cast.count(id) && std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
  };
  for (const Score* s : TestSongs(songs)) add(s->heroId), add(s->opponentId);
  for (const auto& [id, singer] : cast) add(id);
  return order;
}

std::vector<std::vector<std::string>> CharacterSongIds(const std::vector<std::string>& characters,
                                                       const std::vector<const Score*>& testSongs, std::string& error) {
  std::vector<std::vector<std::string>> lists(characters.size());
  std::map<std::string, int> listed;  // song id -> lists naming it
  const auto add = [&](std::vector<std::string>& list, const std::string& song) {
    list.push_back(song);
    ++listed[song];
  };
  // The songs each character sings in, its starter first.
  for (std::size_t c = 0; c < characters.size(); ++c)
    for (const Score* s : testSongs)
      if (Sings(*s, characters[c]) && lists[c].size() < kMaxCharacterTestSongs) add(lists[c], s->id);
  // A song left out (its singers' lists are full, or nobody sings it): the shortest list with room.
  for (const Score* s : testSongs) {
    // operator[] creates a zero count for a song not yet seen, so unlisted songs need no separate
    // lookup.
    if (listed[s->id] > 0) continue;
    auto shortest = lists.end();
    // The strict comparison keeps the earliest character when several lists are equally short.
    for (auto it = lists.begin(); it != lists.end(); ++it)
      if (it->size() < kMaxCharacterTestSongs && (shortest == lists.end() || it->size() < shortest->size())) shortest = it;
    if (shortest == lists.end()) {
      // Keeps the first message only, including one the caller passed in.
      if (error.empty()) error = "character test: no character has room for the song " + s->id;
      continue;
    }
    add(*shortest, s->id);
  }
  // Short lists take the songs listed least often (catalogue order among equals).
  for (std::vector<std::string>& list : lists) {
    // With counts A 2, B 1, C 1, a list holding only A takes B, whose count becomes 2, and then
    // stops at two songs. Raising the count at once steers the next short list to C.
    while (list.size() < kMinCharacterTestSongs) {
      const Score* least = nullptr;
      for (const Score* s : testSongs)
        if (!Lists(list, s->id) && (!least || listed[s->id] < listed[least->id])) least = s;
      if (!least) break;  // fewer songs than a list needs
      add(list, least->id);
    }
  }
  return lists;
}

std::string CharacterTestSimJson(const std::string& id) {
  return json{{"characterID", id}, {"character", id}, {"selectionScale", 1.0}}.dump(2) + "\n";
}

std::string CharacterConfigJson(const Cast& cast, const std::vector<SongSummary>& songs, std::string& error) {
  const std::vector<std::string> order = CharacterTestOrder(cast, songs);
  const std::vector<std::vector<std::string>> songIds = CharacterSongIds(order, TestSongs(songs), error);
  json list = json::array();
  for (std::size_t c = 0; c < order.size(); ++c) {
    const std::string& id = order[c];
    json voices = json::array();
    for (int lane = 0; lane < 4; ++lane) voices.push_back(layout::LaneVoiceFile(id, lane));
    // cast.at cannot throw here, because the order holds only ids of the cast.
    list.push_back({{"characterID", id},
                    {"voices", voices},
                    {"commonInstOffsets", LaneNotes(cast.at(id))},
                    {"instOffsets", json::array()},
                    {"songIds", songIds[c]}});
  }
  return json{{"characterData", list}}.dump(2) + "\n";
}

}  // namespace songs
