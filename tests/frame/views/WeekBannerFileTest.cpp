// The game's own week-banner file: what it gives (records of foreign android weeks, with the
// pictures only this file may name), how a missing or broken file is reported, and how a slot
// shows a record's own picture, refusing paths that leave the assets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "frame/views/OnlineViews.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using game::BannerAds;
using game::BannerData;

// The environment variable wins if it is set and not empty; otherwise the build's own folder is
// used. This has to stay above kOwnFile, which is built from it: globals of one source file are
// initialised from top to bottom.
const fs::path kGenerated = [] {
  const char* env = std::getenv("TEMPO_CLASH_ASSETS");
  return fs::path(env && *env ? env : engine::GeneratedAssetsDir());
}();
const fs::path kOwnFile = kGenerated / "promo" / "week_banners.json";

// Gives a test a temporary folder named after the process, so runs side by side do not meet, and
// removes it with its contents at the end.
class WeekBannerFileTest : public ::testing::Test {
 protected:
  WeekBannerFileTest() : dir_(fs::temp_directory_path() / ("week-banners-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
  }
  ~WeekBannerFileTest() override { fs::remove_all(dir_); }
  // Replaces the same file on each call. The unnamed stream closes at the end of its statement, so
  // the text is on disk before the path is returned.
  fs::path Write(const std::string& text) {
    const fs::path file = dir_ / "week_banners.json";
    std::ofstream(file) << text;
    return file;
  }
  fs::path dir_;
};

TEST_F(WeekBannerFileTest, GivesForeignAndroidWeeksOnceEachOrNoneWithALineNamingTheFile) {
  // Five records, of which two count: the second has no week name, the third is for another
  // platform, and the fourth repeats Ring Runner, where the first record wins and keeps its
  // picture.
  const std::string good = R"({"list": [
      {"gameId": "Android", "week": "Ring Runner", "text": "Dash", "url": "https://a", "picture": "promo/a.png"},
      {"gameId": "Android", "week": "", "text": "no week"},
      {"gameId": "ios", "week": "Elsewhere"},
      {"gameId": "Android", "week": "Ring Runner", "text": "again"},
      {"gameId": "Android", "week": "Lantern Lane", "text": "Light"}]})";
  struct Case {
    const char* name;
    std::optional<std::string> text;  // none: no file at all
    std::vector<std::string> weeks;
    std::vector<std::string> pictures;
    const char* logged;
  } cases[] = {
      {"two weeks of five records", good, {"Ring Runner", "Lantern Lane"}, {"promo/a.png", ""}, "week banners: 2 from"},
      {"no file", std::nullopt, {}, {}, "cannot read"},
      {"not JSON", std::string("{list: oops"), {}, {}, "holds no banner list"},
      {"no list", std::string(R"({"banners": []})"), {}, {}, "holds no banner list"},
      {"an empty list", std::string(R"({"list": []})"), {}, {}, "week banners: 0 from"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nothing in this test writes missing.json, so the case without text meets a path with no
    // file.
    const fs::path file = c.text ? Write(*c.text) : dir_ / "missing.json";
    // A new capture for each case, made before the load, so a line logged for an earlier case
    // cannot satisfy this one.
    testsupport::LogCapture log;
    const std::vector<BannerData> weeks = BannerAds::LoadWeekBannerFile(file);
    std::vector<std::string> names, pictures;
    for (const BannerData& b : weeks) {
      names.push_back(b.week);
      pictures.push_back(b.picture);
    }
    EXPECT_EQ(names, c.weeks);
    EXPECT_EQ(pictures, c.pictures);
    EXPECT_TRUE(log.Contains(c.logged)) << "expected a line with: " << c.logged;
    EXPECT_TRUE(log.Contains(file.string())) << "the line names the file";
  }
}

// Parsed with one argument, a reply loses its picture; with true as the second, as for the game's
// own file, the same text keeps it. A record from outside therefore cannot choose which asset is
// shown.
TEST(WeekBannerRecordsTest, AReceivedRecordNeverNamesAPictureAmongTheAssets) {
  const std::string reply = R"({"list": [{"gameId": "Android", "week": "W", "picture": "ui/kit.png"}]})";
  const auto received = game::BannerDataList::Parse(reply);
  // The null check comes first, so the list is not touched when parsing fails.
  ASSERT_TRUE(received && received->list.size() == 1);
  EXPECT_EQ(received->list.front().picture, "");
  EXPECT_EQ(game::BannerDataList::Parse(reply, true)->list.front().picture, "ui/kit.png");
}

// A slot with a picture, over a software canvas reading the generated assets.
class OwnPictureTest : public testsupport::EngineTest {
 protected:
  // canvas_ is declared before rs_ because the render system is built on its device. The picture
  // starts hidden, so a slot that shows it makes a visible change.
  OwnPictureTest() : canvas_(64, 64), rs_(canvas_.device(), {kGenerated}) {
    engine::GameObject& root = scene().Create("Slot");
    slot_ = &root.AddComponent<BannerAds>();
    picture_ = &engine::ui::CreateRect(root, "Picture").gameObject().AddComponent<engine::ui::RawImage>();
    picture_->gameObject().SetActive(false);
    slot_->image = picture_;
    slot_->id = "week-banner";
  }
  // The week is filled in as well, which leaves the picture's path as the one thing that varies
  // between refused records.
  static BannerData WithPicture(std::string path) {
    BannerData b;
    b.week = "W";
    b.picture = std::move(path);
    return b;
  }
  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
  BannerAds* slot_ = nullptr;
  engine::ui::RawImage* picture_ = nullptr;
};

TEST_F(OwnPictureTest, ShowsAPictureAmongTheAssetsAndRefusesOthersWithALine) {
  if (!fs::exists(kOwnFile)) GTEST_SKIP() << "no generated week banners";
  const std::vector<BannerData> own = BannerAds::LoadWeekBannerFile(kOwnFile);
  ASSERT_EQ(own.size(), 2u) << "the game ships two banner weeks";
  for (const BannerData& b : own) {
    SCOPED_TRACE(b.week);
    EXPECT_TRUE(b.url.starts_with("https://"));
    EXPECT_FALSE(b.text.empty());
    // Cleared before each record, or the first picture's texture would let the second record pass
    // without loading anything.
    picture_->texture = nullptr;
    picture_->gameObject().SetActive(false);
    slot_->SetData(b);
    EXPECT_NE(picture_->texture, nullptr) << b.picture;
    EXPECT_TRUE(picture_->gameObject().activeSelf());
  }
  // Three ways to be refused: a name inside the assets with no file behind it, a relative path
  // that climbs out through "..", and an absolute path, which is turned down even though it points
  // into the assets folder.
  const std::vector<std::string> refused = {"promo/none_such.png", "../promo/ring_runner_week.png",
                                           (kGenerated / "promo" / "ring_runner_week.png").string()};
  for (const std::string& bad : refused) {
    SCOPED_TRACE(bad);
    picture_->texture = nullptr;
    picture_->gameObject().SetActive(false);
    testsupport::LogCapture log;
    slot_->SetData(WithPicture(bad));
    EXPECT_EQ(picture_->texture, nullptr);
    EXPECT_FALSE(picture_->gameObject().activeSelf());
    // The line quotes the path just as the record gave it, so a bad record can be found from the
    // log.
    EXPECT_TRUE(log.Contains("no picture \"" + bad + "\""));
  }
}

}  // namespace
