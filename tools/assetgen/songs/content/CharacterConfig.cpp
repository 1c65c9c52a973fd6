#include "content/CharacterConfig.h"

#include <algorithm>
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

}  // namespace

std::vector<std::string> CharacterTestOrder(const Cast& cast, const std::vector<SongSummary>& songs) {
  std::vector<std::string> order;
  const auto add = [&](const std::string& id) {
    if (cast.count(id) && std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
  };
  for (const Score* s : TestSongs(songs)) add(s->heroId), add(s->opponentId);
  for (const auto& [id, singer] : cast) add(id);
  return order;
}

std::string CharacterTestSimJson(const std::string& id) {
  return json{{"characterID", id}, {"character", id}, {"selectionScale", 1.0}}.dump(2) + "\n";
}

std::string CharacterConfigJson(const Cast& cast, const std::vector<SongSummary>& songs) {
  const std::vector<const Score*> testSongs = TestSongs(songs);
  json list = json::array();
  for (const auto& id : CharacterTestOrder(cast, songs)) {
    json voices = json::array(), songIds = json::array();
    for (int lane = 0; lane < 4; ++lane) voices.push_back(layout::LaneVoiceFile(id, lane));
    for (bool sings : {true, false})
      for (const Score* s : testSongs)
        if ((s->heroId == id || s->opponentId == id) == sings) songIds.push_back(s->id);
    list.push_back({{"characterID", id},
                    {"voices", voices},
                    {"commonInstOffsets", LaneNotes(cast.at(id))},
                    {"instOffsets", json::array()},
                    {"songIds", songIds}});
  }
  return json{{"characterData", list}}.dump(2) + "\n";
}

}  // namespace songs
