#include "platform/packs/LocalPackStore.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using platform::PackError;
using platform::PackStatus;

class PackStoreTest : public ::testing::Test {
 protected:
  PackStoreTest() {
    std::string pattern = (fs::temp_directory_path() / "packs-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    WritePack("week2", R"({"name":"week2","songs":["s1"],"files":[{"path":"songs/s1.ogg","size":600},
                          {"path":"maps/s1.json","size":400}],"totalSize":1000})");
    settings_.bytesPerSecond = 250;
    settings_.autoAnswer = "";
  }
  ~PackStoreTest() override { fs::remove_all(root_); }

  void WritePack(const std::string& name, const std::string& manifest) {
    fs::create_directories(root_ / "store" / name);
    std::ofstream(root_ / "store" / name / "manifest.json") << manifest;
  }
  platform::LocalPackStore Store() { return platform::LocalPackStore(root_ / "store", root_ / "data" / "packs.state.json", settings_); }

  fs::path root_;
  platform::PackStoreSettings settings_;
};

TEST_F(PackStoreTest, ProgressRisesToOneAndThePackStaysOnTheDevice) {
  auto store = Store();
  EXPECT_FALSE(store.IsOnDevice("week2"));
  EXPECT_EQ(store.PackSize("week2"), 1000u);
  auto req = store.Request("week2");
  EXPECT_EQ(req->status(), PackStatus::Pending);
  EXPECT_EQ(store.Request("week2"), req) << "the running request is shared";
  std::vector<float> seen;
  for (int i = 0; i < 6 && !req->isDone(); ++i) {
    store.Tick(1.0);
    seen.push_back(req->progress());
  }
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(req->status(), PackStatus::Completed);
  EXPECT_EQ(req->error(), PackError::NoError);
  EXPECT_EQ(req->folder(), root_ / "store" / "week2");
  ASSERT_NE(req->manifest(), nullptr);
  EXPECT_EQ(req->manifest()->files.size(), 2u);

  auto again = Store();  // a later run remembers the delivery
  EXPECT_TRUE(again.IsOnDevice("week2"));
  auto second = again.Request("week2");
  again.Tick(0.01);
  EXPECT_EQ(second->status(), PackStatus::Completed) << "no download for a pack on the device";
  again.Remove("week2");
  EXPECT_FALSE(Store().IsOnDevice("week2"));
}

TEST_F(PackStoreTest, ScriptedErrorStopsTheDownload) {
  settings_.packs["week2"] = {.failAt = 0.5, .failWith = PackError::InsufficientStorage};
  auto store = Store();
  auto req = store.Request("week2");
  store.Tick(1);
  EXPECT_EQ(req->status(), PackStatus::Downloading);
  store.Tick(1.5);
  EXPECT_EQ(req->status(), PackStatus::Failed);
  EXPECT_EQ(req->error(), PackError::InsufficientStorage);
  EXPECT_FLOAT_EQ(req->progress(), 0.5f);
  store.Tick(10);
  EXPECT_FLOAT_EQ(req->progress(), 0.5f) << "a failed request no longer moves";
  EXPECT_FALSE(store.IsOnDevice("week2"));
}

TEST_F(PackStoreTest, RefusingMobileDataFailsTheRequestOnce) {
  settings_.packs["week2"] = {.askForWifi = true};
  auto store = Store();
  auto req = store.Request("week2");
  store.Tick(1);
  ASSERT_EQ(req->status(), PackStatus::WaitingForWifi);
  EXPECT_FLOAT_EQ(req->progress(), 0.0f);
  int answers = 0;
  store.ShowConfirmationDialog([&](bool accepted) {
    ++answers;
    EXPECT_FALSE(accepted);
  });
  EXPECT_TRUE(store.confirmationShowing());
  store.AnswerConfirmation(false);
  store.AnswerConfirmation(false);  // no dialog any more: nothing happens
  store.Tick(1);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(req->status(), PackStatus::Failed);
  EXPECT_EQ(req->error(), PackError::UserDeclinedCellular);
}

TEST_F(PackStoreTest, AcceptingMobileDataLetsItGoOn) {
  settings_.packs["week2"] = {.askForWifi = true};
  settings_.autoAnswer = "accept";
  settings_.autoAnswerSeconds = 0.5;
  auto store = Store();
  auto req = store.Request("week2");
  store.Tick(0.1);
  bool accepted = false;
  store.ShowConfirmationDialog([&](bool a) { accepted = a; });
  store.Tick(0.6);  // answers itself
  EXPECT_TRUE(accepted);
  for (int i = 0; i < 10 && !req->isDone(); ++i) store.Tick(1);
  EXPECT_EQ(req->status(), PackStatus::Completed);
}

TEST_F(PackStoreTest, CancelStopsWithoutDelivering) {
  auto store = Store();
  auto req = store.Request("week2");
  store.Tick(1);
  req->Cancel();
  store.Tick(10);
  EXPECT_EQ(req->status(), PackStatus::Canceled);
  EXPECT_EQ(req->error(), PackError::Canceled);
  EXPECT_FALSE(store.IsOnDevice("week2"));
  EXPECT_NE(store.Request("week2"), req) << "a new request starts over";
}

TEST_F(PackStoreTest, MissingOrBrokenPacksFailWithTheirCode) {
  WritePack("escape", R"({"name":"escape","files":[{"path":"../../etc/passwd","size":1}]})");
  WritePack("notjson", "{oops");
  settings_.packs["week2"] = {.unavailable = true};
  auto store = Store();
  const struct { const char* name; PackError error; } rows[] = {
      {"week2", PackError::PackUnavailable},
      {"nosuchweek", PackError::PackUnavailable},
      {"../store", PackError::PackUnavailable},
      {"escape", PackError::InvalidManifest},
      {"notjson", PackError::InvalidManifest},
  };
  for (const auto& row : rows) {
    auto req = store.Request(row.name);
    store.Tick(1);
    EXPECT_EQ(req->status(), PackStatus::Failed) << row.name;
    EXPECT_EQ(req->error(), row.error) << row.name;
    EXPECT_FALSE(store.PackSize(row.name).has_value()) << row.name;
  }
}

TEST_F(PackStoreTest, SettingsFileScriptsEachPack) {
  const fs::path file = root_ / "packs.json";
  std::ofstream(file) << R"({"bytesPerSecond": 5, "autoAnswer": "refuse",
    "packs": {"week3": {"failAt": 0.25, "error": "NetworkError"}, "week4": {"askForWifi": true}}})";
  const auto s = platform::PackStoreSettings::Load(file);
  EXPECT_DOUBLE_EQ(s.bytesPerSecond, 5);
  EXPECT_EQ(s.autoAnswer, "refuse");
  EXPECT_DOUBLE_EQ(s.ScriptFor("week3").failAt, 0.25);
  EXPECT_EQ(s.ScriptFor("week3").failWith, PackError::NetworkError);
  EXPECT_TRUE(s.ScriptFor("week4").askForWifi);
  EXPECT_FALSE(s.ScriptFor("week5").askForWifi);

  std::ofstream(file) << R"({"bytesPerSecond": "fast"})";
  EXPECT_DOUBLE_EQ(platform::PackStoreSettings::Load(file).bytesPerSecond, 20e6) << "bad file: defaults";
}

}  // namespace

namespace {

TEST_F(PackStoreTest, FailuresSayWhyInWordsAndSuccessSaysNothing) {
  WritePack("notjson", "{oops");
  WritePack("week5", R"({"name":"week5","files":[],"totalSize":1000})");
  WritePack("week6", R"({"name":"week6","files":[],"totalSize":1000})");
  settings_.packs["week5"] = {.failAt = 0.5, .failWith = PackError::NetworkError};
  settings_.packs["week6"] = {.askForWifi = true};
  auto store = Store();
  const struct {
    const char* name;
    const char* words;  // empty: no failure
  } rows[] = {
      {"nosuchweek", "nosuchweek"},
      {"notjson", "manifest.json"},
      {"week5", "failed at 50%"},
      {"week6", "mobile data"},
      {"week2", ""},
  };
  std::vector<platform::PackRequestPtr> requests;
  for (const auto& row : rows) requests.push_back(store.Request(row.name));
  store.Tick(0.5);
  store.ShowConfirmationDialog(nullptr);
  store.AnswerConfirmation(false);
  for (int i = 0; i < 10; ++i) store.Tick(1);
  for (size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    ASSERT_TRUE(requests[i]->isDone());
    const std::string words = rows[i].words;
    if (words.empty()) {
      EXPECT_EQ(requests[i]->status(), PackStatus::Completed);
      EXPECT_EQ(requests[i]->errorText(), "");
    } else {
      EXPECT_EQ(requests[i]->status(), PackStatus::Failed);
      EXPECT_NE(requests[i]->errorText().find(words), std::string::npos) << requests[i]->errorText();
    }
  }
}

}  // namespace
