// Fuzz target: any bytes as each progression content file in turn (the first byte picks the
// file, the rest is its text). Nothing crashes, every problem says where and what, and what
// loads keeps the promises of the loader: unique non-empty ids, links that name loaded nodes,
// and a road map in which no node has two parents.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "progression/content/ProgressionContent.h"

namespace {

game::ContentReferences World() {
  game::ContentReferences r;
  r.songs = {"neon-handshake", "glass-skyline", "static-crush", "cartridge-heart", "pixel-picnic", "boss-rush-lullaby",
             "gearshift-fever", "rainy-window-study", "riptide-circuit"};
  r.backgroundSongs = r.songs;
  r.songsInWeek = {{1, 3}, {2, 3}, {4, 3}};
  r.weekIds = {"week1", "week2", "freeplay"};
  r.heroes = {"rico"};
  r.partners = {"pippa"};
  r.opponents = {"vela", "bitsy", "grit"};
  r.noteSkins = {"default-note", "gem-note", "block-note"};
  r.spriteExists = [](std::string_view name) { return name.rfind("progression/", 0) == 0 || name.rfind("ui/icons/", 0) == 0; };
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const game::ContentReferences world = World();
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  game::ProgressionContent::Texts t;
  t.rewards = R"({"rewards": [{"id": "r", "rewardType": 9, "specialRewardId": "gem-note"}]})";
  t.achievements = R"({"allAchievements": []})";
  t.challenges = R"({"start": "a", "nodes": [{"type": "EmptyChallenge", "id": "a"}]})";
  t.loginBonus = R"({"listLoginBonusMasters": []})";
  t.luckyItems = R"({"luckyItemInfos": []})";
  switch (data[0] % 6) {
    case 0: t.rewards = text; break;
    case 1: t.achievements = text; break;
    case 2: t.challenges = text; break;
    case 3: t.loginBonus = text; break;
    case 4: t.luckyItems = text; break;
    default: t.eventCatalogue = text; break;
  }
  const game::ProgressionContent c = game::ProgressionContent::FromTexts(t, world);
  for (const auto& p : c.problems)
    if (p.file.empty() || p.message.empty()) std::abort();
  std::set<std::string> ids, goals;
  for (const auto& a : c.allAchievements)
    if (a.id.empty() || !ids.insert(a.id).second) std::abort();
  ids.clear();
  for (const auto& n : c.nodes) {
    if (n.id.empty() || !ids.insert(n.id).second) std::abort();
    for (const auto& g : n.challengeAchievements)
      if (g.id.empty() || !goals.insert(g.id).second) std::abort();
  }
  std::set<std::string> children;
  for (const auto& n : c.nodes)
    for (const auto& next : n.nextChallenges)
      if (!ids.count(next) || !children.insert(next).second) std::abort();
  if (!c.roadMap.start.empty() && (!ids.count(c.roadMap.start) || children.count(c.roadMap.start))) std::abort();
  return 0;
}
