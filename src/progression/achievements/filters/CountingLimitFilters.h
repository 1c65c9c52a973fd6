// The counting-limit filters: one number of the play record (score, misses, perfect, cool and
// good hits, accuracy) compared with the filter's limit by `compareModes`. They follow a
// challenge play too: broken once the number can no longer come back under the limit
// (LESS_THAN: it reached it; EQUALS: it passed it; MORE_THAN never, the number only grows).
//
// Texts, with ScoreFilter as the model ("Score" the word, op the operator sign):
//   Description  "Score " + op in the unmet colour + " 5000"
//   LiveUpdate   "<color=" + met/unmet + ">Score < 5000: 4999</color>"
//   EndUpdate    the same, coloured by Match of the result
// AccuracyFilter writes "%" after the numbers of its description and live line, not of its end
// line, and is never broken (accuracy goes down as well as up).
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "frame/util/CompareOperator.h"
#include "progression/achievements/filters/BaseAchievementFilter.h"

namespace game {

template <typename T>
class CountingLimitFilter : public BaseAchievementFilter, public IPlaySessionFilter {
 public:
  CompareOperator compareModes = CompareOperator::LESS_THAN;

  bool Match(const IAchievementContext* context) override {
    const PlaySession* record = RecordOf(context);
    return record && Holds(*record);
  }
  std::string Description() const override;
  IPlaySessionFilter* AsPlaySessionFilter() override { return this; }
  bool IsBroke(const PlaySession& session) const override;
  std::string LiveUpdate(const PlaySession& session) const override;
  void AppendLiveUpdate(const PlaySession& session, std::string& out) const override;
  std::string EndUpdate(const PlaySessionContext& context) const override;

 protected:
  virtual T Limit() const = 0;
  virtual T ValueOf(const PlaySession& session) const = 0;
  virtual std::string_view Word() const = 0;
  /// Written after the numbers of the description and the live line ("%" for accuracy).
  virtual std::string_view Unit() const { return {}; }

 private:
  bool Holds(const PlaySession& s) const { return Compare(compareModes, ValueOf(s), Limit()); }
  /// "Score < 5000" + unit + ": " + value + unit, in the colour of `pass`, written at the end
  /// of `out`.
  void AppendStanding(bool pass, const PlaySession& s, std::string_view unit, std::string& out) const;
  std::string Standing(bool pass, const PlaySession& s, std::string_view unit) const {
    std::string out;
    AppendStanding(pass, s, unit, out);
    return out;
  }
};

// Defined for these two in CountingLimitFilters.cpp.
extern template class CountingLimitFilter<int>;
extern template class CountingLimitFilter<float>;

class ScoreFilter final : public CountingLimitFilter<int> {
 public:
  int score = 0;

 protected:
  int Limit() const override { return score; }
  int ValueOf(const PlaySession& s) const override { return s.score; }
  std::string_view Word() const override { return "Score"; }
};

class MissFilter final : public CountingLimitFilter<int> {
 public:
  int totalMiss = 0;

  /// "No miss" below one miss, else "Miss " + op + " " + totalMiss.
  std::string Description() const override;
  /// Fewer misses than the largest int: any real play passes.
  static std::shared_ptr<MissFilter> UnlimitMissFilter();

 protected:
  int Limit() const override { return totalMiss; }
  int ValueOf(const PlaySession& s) const override { return s.missCount; }
  std::string_view Word() const override { return "Miss"; }
};

class PerfectFilter final : public CountingLimitFilter<int> {
 public:
  int perfect = 0;

 protected:
  int Limit() const override { return perfect; }
  int ValueOf(const PlaySession& s) const override { return s.perfectCount; }
  std::string_view Word() const override { return "Perfect"; }
};

class CoolFilter final : public CountingLimitFilter<int> {
 public:
  int cool = 0;

 protected:
  int Limit() const override { return cool; }
  int ValueOf(const PlaySession& s) const override { return s.coolCount; }
  std::string_view Word() const override { return "Cool"; }
};

class GoodFilter final : public CountingLimitFilter<int> {
 public:
  int good = 0;

 protected:
  int Limit() const override { return good; }
  int ValueOf(const PlaySession& s) const override { return s.goodCount; }
  std::string_view Word() const override { return "Good"; }
};

class AccuracyFilter final : public CountingLimitFilter<float> {
 public:
  float accuracy = 0;

  bool IsBroke(const PlaySession&) const override { return false; }

 protected:
  float Limit() const override { return accuracy; }
  float ValueOf(const PlaySession& s) const override { return s.accuracy; }
  std::string_view Word() const override { return "Accuracy"; }
  std::string_view Unit() const override { return "%"; }
};

}  // namespace game
