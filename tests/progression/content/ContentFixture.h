// A small world for the progression content readers: a few songs, characters, note skins and
// sprites, and minimal valid files that a test replaces one at a time.
#pragma once

#include <string>

#include "progression/content/ProgressionContent.h"

namespace testsupport {

inline game::ContentReferences SmallWorld() {
  game::ContentReferences r;
  r.songs = {"s1", "s2", "s3"};
  r.backgroundSongs = {"s1"};
  r.songsInWeek = {{1, 2}, {2, 1}};
  r.weekIds = {"week1", "week2"};
  r.heroes = {"hero"};
  r.partners = {"pal"};
  r.opponents = {"op"};
  r.noteSkins = {"gem"};
  r.spriteExists = [](std::string_view name) { return name == "badges/star" || name == "icons/gift"; };
  return r;
}

/// Files that load without a problem: one reward, no achievements, a one-node map, no
/// bonuses, no lucky items.
inline game::ProgressionContent::Texts ValidTexts() {
  game::ProgressionContent::Texts t;
  t.rewards = R"({"rewards": [{"id": "r1", "rewardType": "UNLOCK_NOTE", "specialRewardId": "gem"}]})";
  t.achievements = R"({"allAchievements": []})";
  t.challenges = R"({"start": "a", "nodes": [{"type": "EmptyChallenge", "id": "a"}]})";
  t.loginBonus = R"({"listLoginBonusMasters": []})";
  t.luckyItems = R"({"luckyItemInfos": []})";
  return t;
}

/// An achievements file of one GeneralAchievement with these filters (a JSON list).
inline std::string OneAchievement(const std::string& filters, const std::string& id = "a1") {
  return R"({"allAchievements": [{"type": "GeneralAchievement", "id": ")" + id + R"(", "title": "T", "filters": )" +
         filters + "}]}";
}

}  // namespace testsupport
