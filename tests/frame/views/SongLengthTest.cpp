// Song lengths from the catalogue's details block, and how a row writes them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frame/views/SongLength.h"

namespace {

// One entry of six survives. The others fail for a reason each: no seconds, seconds as a string,
// zero, a negative number, and an entry that is no object.
TEST(SongLengthTest, ReadsPositiveSecondsAndSkipsTheRest) {
  const auto catalogue = nlohmann::json::parse(R"({
    "listSong": [],
    "details": {
      "glass-skyline": {"seconds": 125.4, "style": "electro-pop"},
      "no-seconds": {"style": "waltz"},
      "text-seconds": {"seconds": "95"},
      "zero": {"seconds": 0},
      "negative": {"seconds": -3},
      "not-an-object": 12
    }})");
  const auto lengths = game::SongLength::FromCatalogue(catalogue);
  ASSERT_EQ(lengths.size(), 1u);
  EXPECT_FLOAT_EQ(lengths.at("glass-skyline"), 125.4f);
  // A wrong shape at the root or in "details" gives an empty map and not an exception.
  for (const char* text : {"[]", "{}", R"({"details": []})", "null"})
    EXPECT_TRUE(game::SongLength::FromCatalogue(nlohmann::json::parse(text)).empty()) << text;
}

TEST(SongLengthTest, FormatsMinutesAndTwoDigitSeconds) {
  // Seconds are rounded before they are split: 59.5 becomes 60 and carries into "1:00", and 125.4
  // becomes 125, which is 2 x 60 + 5.
  const std::pair<float, const char*> cases[] = {
      {0, ""}, {-5, ""}, {0.4f, ""}, {0.6f, "0:01"}, {9, "0:09"}, {59.5f, "1:00"}, {125.4f, "2:05"}, {600, "10:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(game::SongLength::Format(seconds), text) << seconds;
}

}  // namespace
