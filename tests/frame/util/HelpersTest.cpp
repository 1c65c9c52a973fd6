/*
 * Checks the small helpers for clock and number text, comparison operators, accent folding, e-mail
 * checks and random picks. Each text test walks a table of inputs and expected results and prints
 * the failing input, so a new edge case is one more table entry. The text tests need no engine;
 * the random tests run inside the engine fixture and check what holds for any order, except where
 * two generators share a seed.
 */
#include <gtest/gtest.h>

#include "frame/util/CommonExtensions.h"
#include "frame/util/CompareOperator.h"
#include "frame/util/MiscUtils.h"
#include "frame/util/RandomUtils.h"
#include "frame/util/TextUtils.h"
#include "support/EngineFixture.h"

namespace {

using game::MiscUtils;
using game::TextUtils;

TEST(MiscUtilsTest, ClockAndDurationTexts) {
  // Seconds and minutes have two digits and minutes appear from 60 s on, while a leading hour or
  // day is not padded. 90061 = 86400 + 3600 + 60 + 1 gives "1:01:01:01", and a negative time reads
  // as zero.
  const std::vector<std::pair<int, std::string>> clock = {
      {0, "00"},         {5, "05"},          {59, "59"},           {60, "01:00"},        {65, "01:05"},
      {600, "10:00"},    {3599, "59:59"},    {3600, "1:00:00"},    {3605, "1:00:05"},    {3661, "1:01:01"},
      {86400, "1:00:00:00"}, {90061, "1:01:01:01"}, {-5, "00"}};
  for (const auto& [s, text] : clock) EXPECT_EQ(MiscUtils::FormatClock(s), text) << s << " s";
  // Larger units that are zero are left out but the seconds stay, so one full day is "1d 0sec".
  // 3725 = 3600 + 2 * 60 + 5 gives "1h 2m 5sec".
  const std::vector<std::pair<int, std::string>> duration = {
      {0, "0sec"}, {5, "5sec"}, {3725, "1h 2m 5sec"}, {86400, "1d 0sec"}};
  for (const auto& [s, text] : duration) EXPECT_EQ(MiscUtils::FormatDuration(s), text) << s << " s";
}

TEST(MiscUtilsTest, NumbersOrdinalsAndComparisons) {
  // Rounding to a whole number comes before the sign is written: -0.4 becomes "0", not "-0", and
  // 1234.5 goes up to "1,235".
  const std::vector<std::pair<double, std::string>> numbers = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {1234.5, "1,235"}, {-1234, "-1,234"}, {-0.4, "0"}};
  for (const auto& [n, text] : numbers) EXPECT_EQ(TextUtils::FormatNumber(n), text) << n;

  // The last digit picks the suffix except for 11, 12 and 13, which take "th" in any hundred: 101
  // is "101st" but 111 is "111th". Zero gets no suffix.
  const std::vector<std::pair<int, std::string>> ordinals = {
      {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},   {12, "12th"}, {13, "13th"},
      {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {101, "101st"}, {111, "111th"}, {0, "0"}};
  for (const auto& [n, text] : ordinals) EXPECT_EQ(game::CommonExtensions::OrdinalText(n), text) << n;

  using game::CompareOperator;
  EXPECT_TRUE(game::Compare(CompareOperator::EQUALS, 3, 3));
  // Both orderings are strict, so equal operands fail LESS_THAN and MORE_THAN alike.
  EXPECT_FALSE(game::Compare(CompareOperator::LESS_THAN, 3, 3));
  EXPECT_FALSE(game::Compare(CompareOperator::MORE_THAN, 3, 3));
  EXPECT_TRUE(game::Compare(CompareOperator::LESS_THAN, 2, 3));
  EXPECT_TRUE(game::Compare(CompareOperator::MORE_THAN, 2.5f, 1.0f));
  EXPECT_EQ(game::OperatorText(CompareOperator::MORE_THAN), ">");
  // The operator is put between the colour tags as it is, so "<" is not escaped.
  EXPECT_EQ(game::OperatorText(CompareOperator::LESS_THAN, "#f00"), "<color=#f00><</color>");
  EXPECT_EQ(game::OperatorText(CompareOperator::EQUALS), "=");

  const std::vector<std::string> texts = {"x", "abc"};
  EXPECT_TRUE(MiscUtils::ContainsIgnoreCase(texts, "ABC"));
  // A match needs the whole element: "ab" is only the start of "abc" and is not found.
  EXPECT_FALSE(MiscUtils::ContainsIgnoreCase(texts, "ab"));
}

TEST(TextUtilsTest, AccentFolding) {
  EXPECT_EQ(TextUtils::RemoveVietnameseAccents("Đường Tình"), "Duong Tinh");
  EXPECT_EQ(TextUtils::RemoveVietnameseAccents("plain text 123"), "plain text 123");
  EXPECT_EQ(TextUtils::RemoveVietnameseAccents("ẮNG ỐC ÝÊU Ạ"), "ANG OC YEU A");
  EXPECT_EQ(TextUtils::RemoveVietnameseAccents("Việt Nam"), "Viet Nam");
  // "a" followed by a combining acute accent (U+0301) is not a table letter: kept.
  EXPECT_EQ(TextUtils::RemoveVietnameseAccents("a\xCC\x81"), "a\xCC\x81");
  // A byte that is not valid UTF-8 passes through unchanged and does not cut off the text after
  // it.
  EXPECT_EQ(TextUtils::RemoveVietnameseAccents("\xFF broken"), "\xFF broken");
}

TEST(TextUtilsTest, EmailTable) {
  // The rejected rows cover a double dot, a trailing dot, a missing @, a domain part starting with
  // a hyphen, a trailing newline and empty text.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"player@example.com", true},   {"first.last@mail.example.org", true}, {"UPPER@EXAMPLE.COM", true},
      {"a..b@c.d", false},            {"name@example.com.", false},          {"no-at-sign.example.com", false},
      {"x@-bad.example.com", false},  {"x@example.com\n", false},            {"", false}};
  for (const auto& [text, ok] : cases) EXPECT_EQ(TextUtils::IsValidEmail(text), ok) << text;
}

class RandomUtilsTest : public testsupport::EngineTest {};

TEST_F(RandomUtilsTest, ShuffleAndPicks) {
  std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
  game::RandomUtils::Shuffle(list);
  // A shuffle may by chance return the starting order, so the test compares a sorted copy: no
  // element was lost or doubled.
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<int> none, one = {9};
  game::RandomUtils::Shuffle(none);
  game::RandomUtils::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{9});

  const std::vector<int> three = {1, 2, 3};
  // Asking for 10 out of 3 gives each element once instead of failing or repeating; the order is
  // random, hence the sort.
  auto taken = game::RandomUtils::TakeRandom<int>(three, 10);
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(taken, three);
  EXPECT_TRUE(game::RandomUtils::TakeRandom<int>(three, 0).empty());
  EXPECT_FALSE(game::RandomUtils::PickRandom<int>(std::span<const int>{}).has_value());
  EXPECT_TRUE(game::RandomUtils::PickRandom<int>(three).has_value());
  EXPECT_TRUE(game::ArrayUtils::Skip<int>(three, 5).empty());
  EXPECT_EQ(game::ArrayUtils::Skip<int>(three, 1), (std::vector<int>{2, 3}));

  // The same seed gives the same order.
  std::vector<int> a = {1, 2, 3, 4, 5, 6}, b = a;
  // Two generators are needed: a shared one would have moved on after the first shuffle and the
  // second would draw other numbers.
  engine::Random r1(7), r2(7);
  game::RandomUtils::Shuffle(a, &r1);
  game::RandomUtils::Shuffle(b, &r2);
  EXPECT_EQ(a, b);
}

}  // namespace
