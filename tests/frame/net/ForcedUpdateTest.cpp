// The forced-update overlay: drawn over everything, black with the centred notice, and every
// tap opens the banner's link.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "frame/net/FrcUpdt.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/device/DeviceAccess.h"
#include "support/EngineFixture.h"

namespace {

// Stands in for the device so that no browser opens. OpenUrl appends each address and reports
// success, so repeated taps show up as repeated entries. The other answers are fixed and play no
// part in the checks.
class LinkRecorder final : public platform::IDevice {
 public:
  std::string deviceId() override { return "test"; }
  std::string playerId() override { return "test-player"; }
  const std::string& packageId() const override { return id_; }
  const std::string& version() const override { return id_; }
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  void Haptic(platform::HapticKind) override {}
  void RequestStoreReview() override {}
  bool SignIn() override { return false; }
  std::vector<std::string> opened;

 private:
  std::string id_ = "com.tempoclash.game";
};

class ForcedUpdateTest : public testsupport::EngineTest {
 protected:
  static constexpr int kW = 270, kH = 480;
  // Members are built in the order they are declared, so the canvas exists before the render
  // system that draws on its device, and links_ and recorder_ exist before the installations that
  // take them. Keep that order when adding members.
  ForcedUpdateTest() : canvas_(kW, kH), rs_(canvas_.device()), device_(links_), analytics_(recorder_) {
    ui_.emplace(eng(), nullptr, &rs_, nullptr);
  }
  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
  std::optional<engine::ui::UiSystem> ui_;
  LinkRecorder links_;
  platform::DeviceInstallation device_;
  platform::AnalyticsRecorder recorder_;
  platform::AnalyticsInstallation analytics_;
};

// The margin of 8 out of 255 a channel lets near-black pixels pass. Alpha is ignored.
bool IsBlack(engine::Rgba8 p) { return p.r < 8 && p.g < 8 && p.b < 8; }

TEST_F(ForcedUpdateTest, CoversTheScreenInBlackWithTheCentredNotice) {
  engine::GameObject& screen = scene().Create("Screen");
  engine::ui::MakeCanvas(screen, 10);
  // A full red panel on a canvas of order 10 makes the pixels clearly not black, so black later on
  // can only come from the overlay, whose canvas has order 100.
  engine::ui::CreatePanel(screen, "Red", engine::Color{1, 0, 0, 1}, 0).rectTransform().Stretch();
  auto& update = scene().Create("FrcUpdt").AddComponent<game::FrcUpdt>();
  Step();
  EXPECT_FALSE(IsBlack(rs_.Capture().at(5, 5))) << "inert until it is given a banner";
  game::BannerData banner;
  banner.url = "https://example.org/store";
  banner.adsId = "7";
  update.SetData(banner);
  EXPECT_TRUE(update.isOverlayShown);
  EXPECT_EQ(update.gameObject().GetComponent<engine::ui::Canvas>()->sortingOrder, 100);
  Step(2);
  const engine::Image shot = rs_.Capture();
  // Samples lie two pixels in from each corner, plus (135, 40) near the top, clear of the notice
  // in the middle.
  for (auto [x, y] : {std::pair{2, 2}, {kW - 3, 2}, {2, kH - 3}, {kW - 3, kH - 3}, {kW / 2, 40}})
    EXPECT_TRUE(IsBlack(shot.at(x, y))) << x << "," << y;
  int lit = 0;
  // Counts non-black pixels in a box around the centre: x 67 to 201 and y 228 to 251, which is 135
  // * 24 = 3240 pixels. More than 40 must be lit, enough to show that something is drawn without
  // fixing its font or wording.
  for (int x = kW / 4; x < 3 * kW / 4; ++x)
    for (int y = kH / 2 - 12; y < kH / 2 + 12; ++y) lit += IsBlack(shot.at(x, y)) ? 0 : 1;
  EXPECT_GT(lit, 40) << "the notice is drawn in the middle";
  const char* dir = std::getenv("FORCED_UPDATE_SHOT_DIR");
  // With the environment variable set, the picture is kept in that directory for a look by eye.
  // Otherwise it goes to the temporary directory and is removed below.
  const auto file = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
                    "forced-update.png";
  EXPECT_TRUE(shot.SavePng(file));
  if (!dir) std::filesystem::remove(file);
}

TEST_F(ForcedUpdateTest, EveryTapOpensTheLinkAndReportsTheBanner) {
  auto& update = scene().Create("FrcUpdt").AddComponent<game::FrcUpdt>();
  game::BannerData banner;
  banner.url = "https://example.org/store";
  banner.adsId = "42";
  update.SetData(banner);
  auto* button = update.gameObject().GetComponentInChildren<engine::ui::Button>();
  ASSERT_NE(button, nullptr);
  // Two presses must give two openings and two events, which rules out a button that works only
  // once.
  button->Press();
  button->Press();
  EXPECT_EQ(links_.opened, (std::vector<std::string>{"https://example.org/store", "https://example.org/store"}));
  const auto ids = recorder_.designIds();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "BannerAds:Click-42"), 2);
}

}  // namespace
