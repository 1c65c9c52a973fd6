// The banner records on their own: texts, versions, kinds, the order of a kind's banners and
// the cache's age.
#include "services/banners/cloud/CloudAdsBanner.h"

#include <gtest/gtest.h>

#include "frame/storage/AdsBannerStorage.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DeviceAccess.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "platform/text/Dates.h"
#include "services/banners/cloud/BannerText.h"
#include "services/banners/cloud/DottedVersion.h"
#include "support/LogCapture.h"

namespace {

using game::CloudAdsBannerCollection;
using game::RawCloudAdsBanner;
using namespace std::chrono_literals;

// The inputs are raw string literals, so each backslash reaches the banner as a character and it
// is Create() that resolves the escapes.
TEST(CloudBannerTextTest, EscapesResolveAndTagsGoBrokenSequencesStay) {
  struct Case {
    const char* raw;
    const char* shown;
  };
  const Case cases[] = {
      {R"(a\nb)", "a\nb"},
      {R"(tab\there\r)", "tab\there\r"},
      {R"(\u00e9t\u00E9)", "\xC3\xA9t\xC3\xA9"},
      {R"(\ud83c\udfb5)", "\xF0\x9F\x8E\xB5"},
      {R"(\\)", "\\"},
      {R"(say \"hi\" \/ bye)", "say \"hi\" / bye"},
      {R"(\u12)", R"(\u12)"},
      {R"(\ud83c alone)", R"(\ud83c alone)"},
      {R"(\q and \)", R"(\q and \)"},
      {"<color=#FF0000>Hi</color>", "Hi"},
      {"<b>New</b> <size=40>songs</size>", "New songs"},
      {"I <3 you, a < b > c", "I <3 you, a < b > c"},
      {R"(\u003cb\u003eBold\u003c/b\u003e)", "Bold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    RawCloudAdsBanner raw;
    raw.adsId = "home-banner";
    raw.text = c.raw;
    EXPECT_EQ(game::CloudAdsBanner::Create(raw)->Content, c.shown);
  }
}

TEST(CloudBannerVersionTest, ForceUpdateShowsOnlyForThisAppWhenItsVersionIsLower) {
  struct Case {
    const char* app;
    const char* required;
    const char* package;
    bool shown;
  };
  const Case cases[] = {
      {"3.7.2", "3.7.2", "com.tempoclash.game", false},
      {"3.7.2", "3.7.10", "com.tempoclash.game", true},
      {"3.7.2", "3.6", "com.tempoclash.game", false},
      {"3.7.2", "4", "com.tempoclash.game", true},
      {"3.7.2", "abc", "com.tempoclash.game", false},
      {"3.7.2", "", "com.tempoclash.game", false},
      {"3.7.2", "3.7.2.0", "com.tempoclash.game", false},
      {"3.7", "3.7.1", "com.tempoclash.game", true},
      {"dev", "9", "com.tempoclash.game", false},
      {"3.7.2", "3.7.10", "com.other.game", false},
      {"3.7.2", "3.7.10", nullptr, false},
  };
  testsupport::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.app) + " / " + c.required);
    RawCloudAdsBanner raw;
    raw.id = "update";
    raw.adsId = "force-update";
    raw.gameVersion = c.required;
    // This game's id always stands second, yet the "com.other.game" row expects no update: only
    // the first id in the list decides. A null package leaves the list empty, which also hides the
    // update.
    if (c.package) raw.gamePackageIds = {c.package, "com.tempoclash.game"};
    const auto banner = game::CloudAdsBanner::Create(raw);
    // The kind in adsId selects the class that Create() builds, and ShouldShow() is reached
    // through that class.
    const auto* update = dynamic_cast<const game::ForceUpdateBanner*>(banner.get());
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->ShouldShow("com.tempoclash.game", c.app), c.shown);
  }
  EXPECT_TRUE(log.Contains("\"abc\" is not dotted numbers"));
  // An empty part or a sign makes the whole version unreadable; it is not read as zero or skipped.
  EXPECT_FALSE(game::ParseDottedVersion("3..7").has_value());
  EXPECT_FALSE(game::ParseDottedVersion("-1").has_value());
}

// Listing a kind looks up which banners were clicked, so the tests install preferences held in
// memory. They are declared ahead of their installation, which is therefore undone first.
class CloudBannerCollectionTest : public ::testing::Test {
 protected:
  static RawCloudAdsBanner Raw(const std::string& id, const std::string& adsId) {
    RawCloudAdsBanner raw;
    raw.id = id;
    raw.adsId = adsId;
    return raw;
  }
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
};

TEST_F(CloudBannerCollectionTest, AKindListsItsUnclickedBannersFirstAndDropsUnknownKinds) {
  CloudAdsBannerCollection c;
  c.banners = {Raw("a", "home-banner"), Raw("b", "home-banner"), Raw("x", "weather"),  Raw("c", "home-banner"),
               Raw("s", "support"),     Raw("y", ""),            Raw("d", "home-banner")};
  game::AdsBannerStorage storage;
  storage.MarkClicked("a");
  storage.MarkClicked("c");
  std::vector<std::string> ids;
  for (const auto& b : c.GetBanner<game::HomeBanner>()) ids.push_back(b->Id);
  // The list order for this kind is a, b, c, d with a and c clicked. The two groups are put one
  // after the other without sorting inside them: b, d, then a, c.
  EXPECT_EQ(ids, (std::vector<std::string>{"b", "d", "a", "c"}));
  ASSERT_EQ(c.GetBanner<game::SupportBanner>().size(), 1u);
  EXPECT_TRUE(c.GetBanner<game::HomeFullscreenBanner>().empty());
  // These are x, with the kind "weather", and y, with an empty kind.
  EXPECT_TRUE(c.GetBanner<game::EmptyBanner>().size() == 2u) << "unknown kinds become empty banners, shown nowhere";
}

// One badly typed value must not cost the whole list: reading still succeeds, the field falls back
// to its default, and its neighbours, such as the kind and the address here, keep their values.
TEST_F(CloudBannerCollectionTest, WrongKindsOfValuesKeepTheirDefaults) {
  const auto read = CloudAdsBannerCollection::Shape().Read(
      R"({"banners": [{"id": 7, "adsId": "support", "text": ["x"], "url": "https://a.example.org",
                       "gamePackageIds": "com.tempoclash.game", "gameVersion": 3}, "junk", 5],
          "bannerOrders": {"a": 1}, "savedDate": false})",
      "test");
  ASSERT_TRUE(read.ok());
  const CloudAdsBannerCollection& c = read.value();
  ASSERT_EQ(c.banners.size(), 1u) << "elements that are not objects are skipped";
  EXPECT_EQ(c.banners[0].id, "");
  EXPECT_EQ(c.banners[0].adsId, "support");
  EXPECT_EQ(c.banners[0].text, "");
  EXPECT_EQ(c.banners[0].url, "https://a.example.org");
  // A single string is not taken as a list of one.
  EXPECT_TRUE(c.banners[0].gamePackageIds.empty());
  EXPECT_TRUE(c.bannerOrders.empty());
  EXPECT_TRUE(c.Expired(platform::Now(), 24)) << "no usable date";
}

TEST_F(CloudBannerCollectionTest, OnlyADateOfOurOwnWithinTheLimitIsFresh) {
  // Taken once and passed to Expired(), so the ages in the table are exact and the 24-hour row
  // lies right on the limit.
  const auto now = platform::Now();
  struct Case {
    const char* what;
    std::string savedDate;
    int limitHours;
    bool expired;
  };
  // An age equal to the limit is already too old, and with a limit of 0 a minute is enough. Only
  // the ISO form that ToIsoUtc() writes is expected to be read; the other texts count as no date.
  const Case cases[] = {
      {"23 h old", platform::ToIsoUtc(now - 23h), 24, false},
      {"24 h old", platform::ToIsoUtc(now - 24h), 24, true},
      {"a minute old, limit 0", platform::ToIsoUtc(now - 1min), 0, true},
      {"no date", "", 24, true},
      {"unparsable", "Thursday noon", 24, true},
      {"the machine's date format", "12/31/2026 04:00:00 AM", 24, true},
      {"2 h in the future", platform::ToIsoUtc(now + 2h), 24, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CloudAdsBannerCollection collection;
    collection.savedDate = c.savedDate;
    EXPECT_EQ(collection.Expired(now, c.limitHours), c.expired);
  }
  testsupport::LogCapture log;
  EXPECT_TRUE(game::CachedAdsBannerCollection{}.Expired(now, 24));
  // Unreadable cache text does not fail the caller: it becomes a collection that counts as
  // expired, with a log line saying why the banners are fetched again.
  EXPECT_TRUE(CloudAdsBannerCollection::FromCache("{not json").Expired(now, 24));
  EXPECT_TRUE(log.Contains("fetching the banners again"));
  CloudAdsBannerCollection reply;
  reply.savedDate = "2000-01-01";
  const CloudAdsBannerCollection kept = CloudAdsBannerCollection::Received(reply, now);
  EXPECT_EQ(kept.savedDate, platform::ToIsoUtc(now)) << "the time of receipt, not the server's date";
  // The round trip through the stored text must keep the date readable, otherwise each start would
  // fetch.
  EXPECT_FALSE(CloudAdsBannerCollection::FromCache(kept.ToJsonText()).Expired(now, 24));
}

}  // namespace
