// UUID text: the v4 shape and distinct values.
#include "platform/text/Uuid.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

// Checks generated ids by shape and distinctness, and fixed bytes and texts by exact result.
// IsUuid is asserted before an id is indexed, so positions 14 and 19 exist.
TEST(Uuid, NewIdsAreVersion4LowerCaseAndDistinct) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string id = NewUuid();
    ASSERT_TRUE(IsUuid(id)) << id;
    EXPECT_EQ(id[14], '4') << id;
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(Uuid, BytesBecomeCanonicalText) {
  std::array<uint8_t, 16> all{};
  all.fill(0xFF);
  // Version and variant bits overwrite the input: in the seventh byte FF becomes 4f, and in the
  // ninth FF becomes bf, keeping its low six bits.
  EXPECT_EQ(UuidFromBytes(all), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  EXPECT_EQ(UuidFromBytes({}), "00000000-0000-4000-8000-000000000000");
}

TEST(Uuid, IsUuidTable) {
  struct Row {
    const char* text;
    bool ok;
  } rows[] = {
      {"123e4567-e89b-42d3-a456-426614174000", true},  {"123E4567-E89B-42D3-A456-426614174000", false},
      {"123e4567e89b42d3a456426614174000", false},     {"123e4567-e89b-42d3-a456-42661417400", false},
      {"123e4567-e89b-42d3-a456-4266141740000", false}, {"123e4567-e89b-42d3-a456_426614174000", false},
      {"g23e4567-e89b-42d3-a456-426614174000", false}, {"", false},
  };
  // Upper-case digits are refused, as are a wrong length and a wrong separator.
  for (const auto& r : rows) EXPECT_EQ(IsUuid(r.text), r.ok) << r.text;
}

}  // namespace
}  // namespace platform
