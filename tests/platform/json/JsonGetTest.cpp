// Typed getters: out-of-range and wrong-kind values give the default instead of undefined
// behaviour; whole floats count as integers.
#include "platform/json/JsonGet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/json/JsonParse.h"
#include "platform/text/CommaLocale.h"

namespace platform {
namespace {

// Feeds small JSON documents to the typed getters and checks which values come through and which
// fall back to the default. Doc parses a literal that must be valid, the Get functions look up a
// key with a default, and the As functions convert a single node and answer with an optional.
// Defaults are mostly -1, a value the accepted rows do not use, so a refusal shows.
nlohmann::json Doc(const char* text) { return ParseJson(text).value(); }

TEST(JsonGet, IntTable) {
  const auto doc = Doc(R"({"ok":7,"neg":-12,"max":2147483647,"min":-2147483648,"big":2147483648,
    "small":-2147483649,"huge":18446744073709551615,"whole":3.0,"half":3.5,"sci":1e20,
    "text":"7","flag":true,"none":null,"list":[1]})");
  // Keys sit on both sides of each limit: "max" is the largest int and "big" one more. "whole"
  // (3.0) is accepted and "half" (3.5) is refused, not rounded. The minimum is written as a
  // subtraction because 2147483648 alone does not fit an int.
  struct Row {
    const char* key;
    int expected;
  } rows[] = {
      {"ok", 7},    {"neg", -12},  {"max", 2147483647}, {"min", -2147483647 - 1}, {"big", -1}, {"small", -1},
      {"huge", -1}, {"whole", 3},  {"half", -1},        {"sci", -1},               {"text", -1}, {"flag", -1},
      {"none", -1}, {"list", -1},  {"missing", -1},
  };
  for (const auto& r : rows) EXPECT_EQ(GetInt(doc, r.key, -1), r.expected) << r.key;
  EXPECT_EQ(GetInt64(doc, "big", -1), 2147483648LL);
  EXPECT_EQ(GetInt64(doc, "huge", -1), -1);
  EXPECT_EQ(GetInt64(doc, "sci", -1), -1) << "1e20 is beyond 64 bits";
  // Written with an exponent, 1e18 parses as a floating-point number, yet it is whole and below
  // 2^63 (about 9.22e18), so it is accepted.
  EXPECT_EQ(GetInt64(Doc(R"({"e":1e18})"), "e", -1), 1'000'000'000'000'000'000LL);
}

TEST(JsonGet, HugeAndNonFiniteNumbersAreRefusedByEveryIntegerGetter) {
  // What the catalogue, map and settings readers hand in; NaN and infinity cannot be written
  // in JSON text but do arrive in trees built from numbers.
  const double values[] = {1e30, -1e30, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (const double v : values) {
    const nlohmann::json j = v;
    EXPECT_FALSE(AsInt(j)) << v;
    EXPECT_FALSE(AsInt64(j)) << v;
    // Only the two finite values pass, as 1e30 is below the float maximum of about 3.4e38. NaN
    // compares unequal to everything and so expects no value.
    EXPECT_EQ(AsFloat(j).has_value(), std::fabs(v) == 1e30) << v << ": 1e30 fits a float";
    EXPECT_EQ(AsDouble(j).has_value(), std::isfinite(v)) << v;
  }
}

TEST(JsonGet, FloatsStringsAndBools) {
  const auto doc = Doc(R"({"f":7.5,"i":2,"big":1e300,"s":"hi","b":false,"n":null})");
  EXPECT_EQ(GetFloat(doc, "f", 0), 7.5f);
  EXPECT_EQ(GetFloat(doc, "i", 0), 2.0f);
  EXPECT_EQ(GetFloat(doc, "big", -1), -1.0f) << "beyond the float range";
  // The largest float prints as 3.4028235e+38, a little above it as a double: still read.
  const float largest = std::numeric_limits<float>::max();
  // The cut-off is where rounding to float would leave the range, about 3.40282357e38:
  // 3.4028235e38 still rounds to the largest float, 3.4028236e38 does not. Too small is no error:
  // 1e-50 becomes 0, not the default.
  struct Row {
    const char* text;
    float expected;
  } edges[] = {{"3.4028235e+38", largest}, {"-3.4028235e+38", -largest}, {"3.40282347e38", largest},
               {"3.4028236e38", -1.0f}, {"3.5e38", -1.0f}, {"1e-50", 0.0f}};
  for (const auto& r : edges) EXPECT_EQ(GetFloat(Doc((std::string("{\"x\":") + r.text + "}").c_str()), "x", -1), r.expected) << r.text;
  EXPECT_EQ(GetDouble(doc, "big", -1), 1e300);
  EXPECT_EQ(GetFloat(doc, "s", -1), -1.0f);
  EXPECT_EQ(GetString(doc, "s", "d"), "hi");
  EXPECT_EQ(GetString(doc, "f", "d"), "d");
  EXPECT_EQ(GetString(doc, "n", "d"), "d");
  // With true as the default, false can only have come from the document.
  EXPECT_FALSE(GetBool(doc, "b", true));
  EXPECT_TRUE(GetBool(doc, "i", true)) << "a number is not a bool";
}

TEST(JsonGet, NonObjectNodesGiveDefaults) {
  for (const char* text : {"[1,2]", "7", "\"x\"", "null"}) {
    const auto doc = Doc(text);
    EXPECT_EQ(GetInt(doc, "a", 5), 5) << text;
    EXPECT_EQ(FindMember(doc, "a"), nullptr) << text;
  }
}

TEST(JsonGet, NumbersReadTheSameUnderACommaLocale) {
  // Must be in force before the parse. A number reader that follows the locale would stop at the
  // point and turn 7.5 into 7; a writer would print a comma and break the JSON.
  testsupport::CommaLocale comma;
  const auto doc = ParseJson(R"({"f":7.5,"g":-0.25})");
  ASSERT_TRUE(doc) << doc.error();
  EXPECT_EQ(GetFloat(doc.value(), "f", 0), 7.5f);
  EXPECT_EQ(GetDouble(doc.value(), "g", 0), -0.25);
  EXPECT_EQ(DumpJson(doc.value()), R"({"f":7.5,"g":-0.25})");
  // Stands last so that the checks above have run whether or not the C locale was available.
  if (!comma.cLocaleActive()) GTEST_SKIP() << "no comma-decimal C locale is installed; the C++ locale row ran";
}

}  // namespace
}  // namespace platform
