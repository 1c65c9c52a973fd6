/*
 * Checks that DataFolderReader serves files inside its folder, subfolders included, and treats
 * names that lead outside it, absolute paths, the empty name and folders as absent. Exists and
 * ReadText must agree on each name, and each failed read must carry an error text.
 */
#include <gtest/gtest.h>

#include "platform/files/TempFolder.h"
#include "songdata/download/DataFolderReader.h"

namespace game {
namespace {

TEST(DataFolderReader, ReadsPlainNamesAndRefusesNamesThatLeaveTheFolder) {
  testsupport::TempFolder root;
  std::filesystem::create_directories(root / "data" / "sub");
  testsupport::Spit(root / "data" / "chart.json", "text");
  testsupport::Spit(root / "data" / "sub" / "x", "inner");
  testsupport::Spit(root / "outside", "secret");
  const DataFolderReader reader(root / "data");
  // Kept in a variable because the table below stores only a pointer to its characters.
  const std::string absolute = (root / "outside").string();

  struct Case {
    const char* name;
    bool exists;
    const char* text;  // null: the read fails
  };
  // The file behind ../outside does exist, so its refusal comes from the path and not from a
  // missing file.
  const Case cases[] = {
      {"chart.json", true, "text"}, {"sub/x", true, "inner"},  {"missing.json", false, nullptr},
      {"../outside", false, nullptr}, {"sub/../../outside", false, nullptr},
      {absolute.c_str(), false, nullptr}, {"", false, nullptr}, {"sub", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(reader.Exists(c.name), c.exists);
    auto text = reader.ReadText(c.name);
    ASSERT_EQ(text.ok(), c.text != nullptr) << text.error();
    if (c.text) EXPECT_EQ(text.value(), c.text);
    else EXPECT_FALSE(text.error().empty());
  }
}

TEST(DataFolderReader, WithoutAFolderEveryReadFails) {
  const DataFolderReader reader{std::filesystem::path{}};
  EXPECT_FALSE(reader.Exists("chart.json"));
  auto text = reader.ReadText("chart.json");
  ASSERT_FALSE(text.ok());
  EXPECT_NE(text.error().find("no data folder"), std::string::npos);
}

}  // namespace
}  // namespace game
