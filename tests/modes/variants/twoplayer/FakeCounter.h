// A two-player score counter whose figures a test sets, and a match of two of them.
#pragma once

#include <memory>
#include <string>

#include "modes/variants/twoplayer/scoring/IPlayerScoreCounter.h"
#include "modes/variants/twoplayer/scoring/TwoPlayerMatch.h"

namespace twoplayertest {

// Returns whatever figures a test has written into its public fields; judgements and misses change
// nothing, so a figure moves only by assignment. Counter fills in a name, a tag and a score, and
// Match hands two such counters to a TwoPlayerMatch and settles it, which lets a view be shown a
// chosen pair of scores without playing a note.
class FakeCounter final : public game::IPlayerScoreCounter {
 public:
  std::string id = "id", name, tag;
  engine::SpritePtr icon;
  int miss = 0, perfect = 0, good = 0, cool = 0, bad = 0, score = 0, combo = 0;

  const std::string& Id() const override { return id; }
  const std::string& Name() const override { return name; }
  const std::string& Tag() const override { return tag; }
  engine::SpritePtr Icon() const override { return icon; }
  int Miss() const override { return miss; }
  int Perfect() const override { return perfect; }
  int Good() const override { return good; }
  int Cool() const override { return cool; }
  int Bad() const override { return bad; }
  int Score() const override { return score; }
  int Combo() const override { return combo; }
  void AddJudgement(int, game::BonusState) override {}
  void AddMiss() override {}
  std::string ToString() const override { return name + " score " + std::to_string(score); }
};

inline std::unique_ptr<FakeCounter> Counter(const std::string& name, const std::string& tag, int score) {
  auto c = std::make_unique<FakeCounter>();
  c->name = name;
  c->tag = tag;
  c->score = score;
  return c;
}

/// A settled match of two counters with these scores.
inline std::shared_ptr<game::TwoPlayerMatch> Match(int first, int second) {
  auto m = std::make_shared<game::TwoPlayerMatch>(Counter("Player 1", "P1", first), Counter("Player 2", "P2", second));
  // The outcome is worked out only here; until this call a match reports a draw whatever its
  // scores.
  m->ComputeResult();
  return m;
}

}  // namespace twoplayertest
