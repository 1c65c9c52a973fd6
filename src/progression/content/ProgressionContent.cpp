/*
 * Turns the content files into one ProgressionContent value and keeps the installed one for the
 * game. Load reads the files into optional texts; FromTexts parses them and hands the root objects
 * to the content readers, so the same path also runs on texts without a disk. Problems gather in
 * one list that ends up in the result. Rewards have to be read first, since the context then
 * carries a pointer to them for the later readers. The lookups search the vectors in order and
 * return pointers into them, valid while the content lives and its vectors stay unchanged.
 */
#include "progression/content/ProgressionContent.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "platform/json/JsonGet.h"
#include "platform/json/JsonParse.h"
#include "progression/content/ContentReaders.h"

namespace game {

namespace content {

// Returns the array itself, not a copy, so it must be used while `root` lives. An empty array
// counts as a list and gives no error. A null return has already been reported, so the caller can
// just stop.
const nlohmann::json* TopList(const nlohmann::json& root, const std::string& file, std::string_view key,
                              ProblemList& problems) {
  const nlohmann::json* list = platform::FindMember(root, key);
  if (!list || !list->is_array()) {
    problems.Error(file, std::string(key), list ? "is not a list; nothing read" : "missing; nothing read");
    return nullptr;
  }
  return list;
}

}  // namespace content

namespace {

using nlohmann::json;

// An empty file gives an empty string rather than nullopt: inserting no characters marks `text` as
// failed, not `in`, and `in` is the one tested. A file that cannot be opened leaves `in` failed
// without end of file and gives nullopt.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) return std::nullopt;
  return text.str();
}

/// The parsed root object of a file's text; none (one error) when missing or not a JSON object.
std::optional<json> Parse(const std::optional<std::string>& text, std::string_view file, ProblemList& problems) {
  if (!text) {
    problems.Error(std::string(file), "", "missing; none of its content");
    return std::nullopt;
  }
  auto parsed = platform::ParseJson(*text);
  if (!parsed) {
    problems.Error(std::string(file), "", "not JSON (" + parsed.error() + "); none of its content");
    return std::nullopt;
  }
  if (!parsed.value().is_object()) {
    problems.Error(std::string(file), "", "not a JSON object; none of its content");
    return std::nullopt;
  }
  return std::move(parsed.value());
}

// Built at the first call and never null: it starts with empty content, and Install turns a null
// into empty content too, so Shared can dereference it without a test.
std::shared_ptr<const ProgressionContent>& SharedSlot() {
  static std::shared_ptr<const ProgressionContent> slot = std::make_shared<const ProgressionContent>();
  return slot;
}

}  // namespace

ProgressionContent ProgressionContent::FromTexts(const Texts& texts, const ContentReferences& refs) {
  ProgressionContent c;
  ProblemList problems;
  content::ReadContext ctx{refs, problems};
  if (auto root = Parse(texts.rewards, kRewardsFile, problems)) c.rewards = content::ReadRewards(*root, ctx);
  // Set once the rewards are in place and before the achievements are read. Without a rewards file
  // it points to an empty list, not to null.
  ctx.rewards = &c.rewards;
  if (auto root = Parse(texts.achievements, kAchievementsFile, problems))
    c.allAchievements = content::ReadAchievements(*root, ctx);
  if (auto root = Parse(texts.challenges, kChallengesFile, problems)) content::ReadChallenges(*root, ctx, c.nodes, c.roadMap);
  if (auto root = Parse(texts.loginBonus, kLoginBonusFile, problems))
    c.listLoginBonusMasters = content::ReadLoginBonuses(*root, ctx);
  if (auto root = Parse(texts.luckyItems, kLuckyItemsFile, problems)) c.luckyItemInfos = content::ReadLuckyItems(*root, ctx);
  // Tested first because a missing catalogue is no error here, while Parse would report a missing
  // text as one.
  if (texts.eventCatalogue)
    if (auto root = Parse(texts.eventCatalogue, "SongDataEvent.json", problems))
      content::CheckEventCatalogue(*root, "SongDataEvent.json", ctx);
  c.problems = problems.Take();
  return c;
}

ProgressionContent ProgressionContent::Load(const std::filesystem::path& folder, const std::filesystem::path& eventCatalogue,
                                            const ContentReferences& refs) {
  Texts t;
  t.rewards = ReadFile(folder / kRewardsFile);
  t.achievements = ReadFile(folder / kAchievementsFile);
  t.challenges = ReadFile(folder / kChallengesFile);
  t.loginBonus = ReadFile(folder / kLoginBonusFile);
  t.luckyItems = ReadFile(folder / kLuckyItemsFile);
  if (!eventCatalogue.empty()) t.eventCatalogue = ReadFile(eventCatalogue);
  return FromTexts(t, refs);
}

const RewardData* ProgressionContent::FindReward(std::string_view id) const {
  for (const auto& r : rewards)
    if (r.id == id) return &r;
  return nullptr;
}

const ChallengeNode* ProgressionContent::FindNode(std::string_view id) const {
  for (const auto& n : nodes)
    if (n.id == id) return &n;
  return nullptr;
}

const AchievementDefinition* ProgressionContent::FindAchievement(std::string_view id) const {
  for (const auto& a : allAchievements)
    if (a.id == id) return &a;
  return nullptr;
}

// Searches node by node, so if two nodes hold the same id, the goal of the earlier node is
// returned. allAchievements is not searched.
const AchievementDefinition* ProgressionContent::FindGoal(std::string_view id) const {
  for (const auto& n : nodes)
    for (const auto& g : n.challengeAchievements)
      if (g.id == id) return &g;
  return nullptr;
}

const LuckyItemInfo* ProgressionContent::FindLuckyItemInfo(LuckyItemType type) const {
  for (const auto& i : luckyItemInfos)
    if (i.type == type) return &i;
  return nullptr;
}

std::size_t ProgressionContent::GoalCount() const {
  std::size_t n = 0;
  for (const auto& node : nodes) n += node.challengeAchievements.size();
  return n;
}

std::size_t ProgressionContent::ErrorCount() const {
  std::size_t n = 0;
  // The comparison adds 1 or 0: two errors and a warning give 2.
  for (const auto& p : problems) n += p.severity == ContentProblem::Severity::Error;
  return n;
}

std::string ProgressionContent::Summary() const {
  return fmt::format("{} rewards, {} achievements, {} challenge nodes with {} goals, {} login bonuses, {} lucky items; "
                     "{} problems ({} errors)",
                     rewards.size(), allAchievements.size(), nodes.size(), GoalCount(), listLoginBonusMasters.size(),
                     luckyItemInfos.size(), problems.size(), ErrorCount());
}

// The reference lasts until Install replaces the content, or longer if someone else still holds
// its shared pointer.
const ProgressionContent& ProgressionContent::Shared() { return *SharedSlot(); }

void ProgressionContent::Install(std::shared_ptr<const ProgressionContent> content) {
  SharedSlot() = content ? std::move(content) : std::make_shared<const ProgressionContent>();
}

}  // namespace game
