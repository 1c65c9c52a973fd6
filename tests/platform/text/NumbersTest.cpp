// Invariant number text: parse and format tables, and the same results under a locale whose
// decimal mark is a comma.
#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

#include "platform/text/CommaLocale.h"

namespace platform {
namespace {

// Runs tables of text and values through the number helpers, where a refused parse shows up as an
// empty optional and not as a clamped or partial number. Each table prints its input on failure,
// so a broken row can be told from its neighbours. The last test repeats a few of the same
// expectations while a CommaLocale object is alive, first for the C++ locale and then, where one
// is installed, for the C locale.
TEST(Numbers, ParseIntTable) {
  struct Row {
    std::string text;
    std::optional<int> expected;
  } rows[] = {
      {"7", 7},          {"-12", -12},       {"+5", 5},           {"  42 ", 42},      {"0", 0},
      {"2147483647", 2147483647},            {"-2147483648", std::numeric_limits<int>::min()},
      {"2147483648", std::nullopt},          {"-2147483649", std::nullopt},
      {"", std::nullopt}, {" ", std::nullopt}, {"7.5", std::nullopt}, {"12abc", std::nullopt},
      {"0x10", std::nullopt}, {"+-1", std::nullopt}, {"++1", std::nullopt}, {"1 2", std::nullopt},
  };
  // Outer blanks and one leading sign are accepted, but the rest must be digits to the end.
  // 2147483647 parses, and one more gives no value instead of wrapping.
  for (const auto& r : rows) EXPECT_EQ(ParseInt(r.text), r.expected) << "'" << r.text << "'";
  EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(ParseIntOr("x", -3), -3);
}

TEST(Numbers, ParseFloatTable) {
  struct Row {
    std::string text;
    std::optional<double> expected;
  } rows[] = {
      {"7.5", 7.5},   {"-0.25", -0.25}, {"+1", 1.0},        {"1e3", 1000.0},   {" 2.5\n", 2.5}, {".5", 0.5},
      {"7,5", std::nullopt}, {"1,000", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
      {"1e999", std::nullopt}, {"", std::nullopt}, {"7.5f", std::nullopt},
  };
  for (const auto& r : rows) EXPECT_EQ(ParseDouble(r.text), r.expected) << "'" << r.text << "'";
  EXPECT_EQ(ParseFloat("0.1"), 0.1f);
  // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so the range check
  // has to be made for the narrower type.
  EXPECT_EQ(ParseFloat("1e39"), std::nullopt) << "beyond the float range";
  EXPECT_EQ(ParseFloatOr("bad", 2.5f), 2.5f);
}

TEST(Numbers, FormatInvariantRoundTrips) {
  for (double v : {7.5, 0.1, -3.0, 1e20, 123456.789, std::numeric_limits<double>::min()}) {
    const std::string text = FormatInvariant(v);
    EXPECT_EQ(ParseDouble(text), v) << text;
  }
  EXPECT_EQ(FormatInvariant(7.5), "7.5");
  // Widened to double, 0.1f is about 0.100000001, so the short text depends on formatting it as a
  // float.
  EXPECT_EQ(FormatInvariant(0.1f), "0.1");
}

TEST(Numbers, GroupedTable) {
  struct Row {
    int64_t value;
    const char* expected;
  } rows[] = {
      {0, "0"},        {7, "7"},           {999, "999"},         {1000, "1,000"},
      {1234567, "1,234,567"}, {-1234, "-1,234"}, {-999, "-999"},
      {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  // The sign takes no part in grouping, so -999 gets no comma. The smallest int64_t has no
  // positive counterpart in its own type, so simply negating it would overflow.
  for (const auto& r : rows) EXPECT_EQ(FormatGrouped(r.value), r.expected) << r.value;
}

TEST(Numbers, PatternTable) {
  struct Row {
    double value;
    const char* pattern;
    const char* expected;
  } rows[] = {
      {1234567, "{0:#,###0}", "1,234,567"}, {1234567, "#,##0", "1,234,567"}, {0, "#,###0", "0"},
      {999.6, "#,###0", "1,000"},           {-1234.4, "#,###0", "-1,234"},   {12, "#,###0", "12"},
      {7.5, "0.#", "7.5"},                  {7.0, "0.#", "7"},               {7.25, "0.#", "7.3"},
      {7.96, "0.#", "8"},                   {0.04, "0.#", "0"},              {-0.04, "0.#", "0"},
      {-2.5, "0.#", "-2.5"},                {3.14159, "0.00", "3.14"},       {2, "0.00", "2.00"},
      {0.125, "0.00", "0.13"},              {-0.125, "0.00", "-0.13"},       {2.675, "0.00", "2.67"},
      {99.999, "0.00", "100.00"},           {0.5, "0", "1"},                 {1.5, "0", "2"},
      {1234.5, "#,##0.00", "1,234.50"},
  };
  // Ties go away from zero, judged on the stored double: 0.125 is exact and gives 0.13, while
  // 2.675 is stored slightly low and gives 2.67. Rounding comes before grouping, so 999.6 becomes
  // 1,000, and a value rounded to zero loses its minus.
  for (const auto& r : rows) EXPECT_EQ(FormatPattern(r.value, r.pattern), r.expected) << r.value << " " << r.pattern;
  EXPECT_EQ(FormatPattern(std::numeric_limits<double>::quiet_NaN(), "0.00"), "NaN");
  EXPECT_EQ(FormatPattern(-std::numeric_limits<double>::infinity(), "0.00"), "-Infinity");
}

TEST(Numbers, CommaDecimalLocaleChangesNothing) {
  testsupport::CommaLocale comma;
  EXPECT_EQ(ParseDouble("7.5"), 7.5);
  EXPECT_EQ(ParseFloat("7,5"), std::nullopt);
  EXPECT_EQ(FormatInvariant(7.5), "7.5");
  EXPECT_EQ(FormatPattern(1234.5, "#,##0.00"), "1,234.50");
  EXPECT_EQ(FormatGrouped(1234567), "1,234,567");
  // GTEST_SKIP returns from the test, so the expectations above have already run and still count.
  if (!comma.cLocaleActive()) GTEST_SKIP() << "no comma-decimal C locale is installed; the C++ locale row ran";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.1f", 7.5);
  // Shows that the C locale really prints a comma; without that the expectations below would prove
  // nothing.
  ASSERT_STREQ(buf, "7,5") << "the C locale " << comma.cName() << " is active";
  EXPECT_EQ(ParseDouble("7.5"), 7.5);
  EXPECT_EQ(FormatInvariant(7.5), "7.5");
  EXPECT_EQ(FormatPattern(0.125, "0.00"), "0.13");
}

}  // namespace
}  // namespace platform
