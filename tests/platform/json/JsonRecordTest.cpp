// Record mapping: declared field order, unknown keys ignored, missing keys keep defaults,
// wrong kinds keep defaults with a warning, and bad text is a reported failure.
#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace platform {
namespace {

// Maps two small structs to JSON and back through one shared JsonRecord description. Shape lists
// the fields of Profile with their keys and nests a record for Volume; Write follows that list,
// and Read starts from a default Profile and overwrites what the text supplies correctly. The
// member initialisers are therefore part of the expectations, and the defaulted comparisons let a
// test check the whole result at once.
struct Volume {
  float music = 1.0f;
  float sfx = 0.8f;
  bool operator==(const Volume&) const = default;
};

struct Profile {
  std::string name = "Anonymous";
  int level = 1;
  int64_t coins = 0;
  double playTime = 0;
  bool rated = false;
  // Starts with an entry, unlike scores, so a list that was wrongly cleared can be told from one
  // that kept its default.
  std::vector<std::string> songs{"tutorial"};
  std::vector<int> scores;
  Volume volume;
  bool operator==(const Profile&) const = default;
};

const JsonRecord<Profile>& Shape() {
  // Built on the first call and shared by the tests after that; Read and Write take no state from
  // one call to the next that a test relies on.
  static const auto shape = JsonRecord<Profile>()
                                .Field("name", &Profile::name)
                                .Field("level", &Profile::level)
                                .Field("coins", &Profile::coins)
                                .Field("playTime", &Profile::playTime)
                                .Field("rated", &Profile::rated)
                                .Field("songs", &Profile::songs)
                                .Field("scores", &Profile::scores)
                                .Nested("volume", &Profile::volume,
                                        JsonRecord<Volume>().Field("music", &Volume::music).Field("sfx", &Volume::sfx));
  return shape;
}

TEST(JsonRecord, WritesFieldsInDeclaredOrder) {
  Profile p;
  p.name = "Ana";
  p.scores = {10, 20};
  // The double 0 is written as 0.0, and the float 0.8f as 0.8 rather than as the longer
  // 0.800000011920929 that widening it to double would print.
  EXPECT_EQ(Shape().Write(p),
            R"({"name":"Ana","level":1,"coins":0,"playTime":0.0,"rated":false,"songs":["tutorial"],)"
            R"("scores":[10,20],"volume":{"music":1.0,"sfx":0.8}})");
}

TEST(JsonRecord, RoundTripsEveryFieldKind) {
  Profile p;
  p.name = "Ünïcode ✓";
  p.level = -7;
  // Beyond 32 bits, so a detour through int would show. The scores below are the two ends of the
  // int range.
  p.coins = 9'000'000'000;
  p.playTime = 1234.5;
  p.rated = true;
  p.songs = {"a", "", "c,d"};
  p.scores = {2147483647, -2147483647 - 1};
  p.volume = {0.1f, 0.0f};
  auto back = Shape().Read(Shape().Write(p), "test");
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(back.value(), p);
}

TEST(JsonRecord, UnknownKeysAreIgnoredAndMissingKeysKeepDefaults) {
  // The nested object is merged field by field: sfx becomes 0.5 while music, absent from the text,
  // stays 1.0.
  auto got = Shape().Read(R"({"level":5,"futureField":{"x":[1,2]},"volume":{"sfx":0.5,"extra":1}})", "test");
  ASSERT_TRUE(got) << got.error();
  Profile expected;
  expected.level = 5;
  expected.volume.sfx = 0.5f;
  EXPECT_EQ(got.value(), expected);
}

TEST(JsonRecord, WrongKindsKeepDefaultsAndAreLoggedOnce) {
  testsupport::LogCapture log;
  auto got = Shape().Read(
      R"({"name":7,"level":2147483648,"coins":"many","rated":1,"songs":["a",3],"scores":[1.5],"playTime":2})",
      "profile.json");
  ASSERT_TRUE(got) << got.error();
  // One bad element rejects its whole list: songs stays {"tutorial"} and does not become {"a"}. A
  // whole number is fine for a double, so playTime is the only field that changes.
  Profile expected;
  expected.playTime = 2;
  EXPECT_EQ(got.value(), expected);
  // All the refused fields share a single message, which starts with the source name given to
  // Read.
  EXPECT_TRUE(log.Contains("profile.json: wrong kind of value for name, level, coins, rated, songs, scores"));
}

TEST(JsonRecord, BadTextIsAReportedFailure) {
  struct Row {
    std::string text;
    const char* mentions;
  } rows[] = {
      {"{\"level\":", "profile.json"},
      {"[1,2,3]", "expected a JSON object"},
      {"", "profile.json"},
      {std::string(5000, '[') + std::string(5000, ']'), "deep"},
  };
  for (const auto& r : rows) {
    // Starts as a success, so the failure checked below can only come from Read.
    Result<Profile> got = Profile{};
    EXPECT_NO_THROW(got = Shape().Read(r.text, "profile.json"));
    ASSERT_FALSE(got) << r.text.substr(0, 30);
    EXPECT_NE(got.error().find(r.mentions), std::string::npos) << got.error();
  }
  // The parse limits pass through Read: this text has 12 bytes against a limit of 5.
  EXPECT_FALSE(Shape().Read(R"({"name":"x"})", "p", {.maxBytes = 5}));
}

}  // namespace
}  // namespace platform
