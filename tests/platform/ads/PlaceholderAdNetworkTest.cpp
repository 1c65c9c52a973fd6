/*
 * Drives a simulated ad network inside a headless engine and reads back what its callbacks report.
 * The settings fix the odds and timings, so a rate of 0 or 1 turns a random outcome into a certain
 * one. Loads and shows are answered while frames are stepped, so the tests initialize a network,
 * step, load, step, show and step again before they look at a result. The last test puts the
 * overlay on top and checks pixels and button presses against the state of the network.
 */
#include "platform/ads/PlaceholderAdNetwork.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstring>
#include <fstream>
#include <unistd.h>

#include "engine/core/EventPump.h"
#include "platform/ads/PlaceholderAdOverlay.h"
#include "support/EngineFixture.h"

namespace {

using platform::AdKind;
using platform::AdShowEnd;

// The nonzero seed gives the network its own random sequence, apart from the engine's. At 60
// frames a second a load takes about 3 frames and a countdown 30, and the frame counts stepped in
// the tests rest on these two numbers.
platform::PlaceholderAdSettings Quick() {
  platform::PlaceholderAdSettings s;
  s.seed = 1;
  for (auto& k : s.kinds) {
    k.fillRate = 1;  // every load fills unless a test says otherwise
    k.loadDelaySeconds = 0.05;
    k.adSeconds = 0.5;
  }
  return s;
}

class PlaceholderAdTest : public testsupport::EngineTest {
 protected:
  // The network is returned as a temporary and so built directly in the caller's variable, without
  // a copy or a move.
  platform::PlaceholderAdNetwork Make(platform::PlaceholderAdSettings s = Quick()) {
    return platform::PlaceholderAdNetwork(eng(), "primary", s);
  }
  platform::AdLoadResult LoadNow(platform::PlaceholderAdNetwork& net, AdKind kind) {
    // A callback that does not come leaves ok false with a message no real failure uses. The
    // callback writes to this local by reference, so the load delay must stay within the ten
    // frames stepped below, about 0.17 s.
    platform::AdLoadResult out{false, "never"};
    net.Load(kind, "unit", [&](const platform::AdLoadResult& r) { out = r; });
    Step(10);
    return out;
  }
};

TEST(PlaceholderAdDefaultsTest, FullScreenCardsOnlyNowAndThen) {
  const platform::PlaceholderAdSettings s;
  // The two full-screen kinds are only held below one half, so their defaults can be tuned under
  // it, while Rewarded is pinned to exactly 1.
  EXPECT_LT(s.For(AdKind::Interstitial).fillRate, 0.5);
  EXPECT_LT(s.For(AdKind::AppOpen).fillRate, 0.5);
  EXPECT_EQ(s.For(AdKind::Rewarded).fillRate, 1) << "a reward the player asked for always comes";
}

TEST_F(PlaceholderAdTest, SettingsDecideHowLoadsAndShowsGo) {
  auto s = Quick();
  // The array is indexed by the enum's value. Each kind gets one changed rate and keeps Quick's
  // values for the rest, so each failure below has a single cause.
  s.kinds[static_cast<int>(AdKind::Interstitial)].fillRate = 0;
  s.kinds[static_cast<int>(AdKind::Rewarded)].loadFailRate = 1;
  s.kinds[static_cast<int>(AdKind::AppOpen)].showFailRate = 1;
  auto net = Make(s);
  net.Initialize(nullptr);
  Step(2);
  EXPECT_EQ(LoadNow(net, AdKind::Interstitial).message, "no fill");
  EXPECT_EQ(LoadNow(net, AdKind::Rewarded).message, "network error");
  // showFailRate leaves the load alone: the ad loads, and the failure comes only through onEnd.
  ASSERT_TRUE(LoadNow(net, AdKind::AppOpen).ok);
  platform::AdShowResult r;
  net.Show(AdKind::AppOpen, {.onEnd = [&](const platform::AdShowResult& x) { r = x; }});
  Step(2);
  EXPECT_EQ(r.end, AdShowEnd::FailedToShow);
}

TEST_F(PlaceholderAdTest, CloseWorksOnlyAfterTheCountdownSkipOnlyForRewards) {
  auto net = Make();
  net.Initialize(nullptr);
  Step(2);
  // Ads of different kinds are held side by side, so showing the interstitial first does not use
  // up the rewarded one.
  ASSERT_TRUE(LoadNow(net, AdKind::Rewarded).ok);
  ASSERT_TRUE(LoadNow(net, AdKind::Interstitial).ok);

  std::vector<platform::AdShowResult> ends;
  auto onEnd = [&](const platform::AdShowResult& r) { ends.push_back(r); };
  net.Show(AdKind::Interstitial, {.onEnd = onEnd});
  Step();
  EXPECT_GT(net.secondsLeft(), 0);
  net.PressClose();
  net.PressSkip();
  Step(2);
  EXPECT_TRUE(net.showing()) << "close waits for the countdown; interstitials have no skip";
  // With the 3 frames already stepped this makes 43, past the 30 that the countdown needs.
  Step(40);  // 0.5 s at 60 frames a second
  EXPECT_TRUE(net.closeEnabled());
  net.PressClose();
  Step(2);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].end, AdShowEnd::Completed);
  EXPECT_FALSE(ends[0].rewarded);

  // Here the skip comes during the countdown and is accepted, but the view then ends without a
  // reward.
  net.Show(AdKind::Rewarded, {.onEnd = onEnd});
  Step();
  net.PressSkip();
  Step(2);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[1].end, AdShowEnd::Skipped);
  EXPECT_FALSE(ends[1].rewarded);
}

TEST_F(PlaceholderAdTest, AutoCloseEndsTheViewWithItsReward) {
  auto s = Quick();
  s.autoClose = true;
  auto net = Make(s);
  net.Initialize(nullptr);
  Step(2);
  ASSERT_TRUE(LoadNow(net, AdKind::RewardedInterstitial).ok);
  int rewards = 0;
  platform::AdShowResult end;
  net.Show(AdKind::RewardedInterstitial, {.onReward = [&] { ++rewards; }, .onEnd = [&](const platform::AdShowResult& r) { end = r; }});
  // Nobody presses a button: 60 frames are twice the countdown, which leaves time for a second
  // reward or end to show up if there were one.
  Step(60);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(end.end, AdShowEnd::Completed);
  EXPECT_TRUE(end.rewarded);
}

TEST_F(PlaceholderAdTest, WithoutItsOwnSeedANetworkFillsAsTheRunsSeedSays) {
  // A headless run with a given seed must play out the same each time, and the app-open ad
  // at start decides what Home shows on its first frames.
  auto fills = [&](uint64_t runSeed, const char* name) {
    // The engine is seeded before the network is built, so whatever the network draws from it
    // starts from runSeed.
    eng().random().Seed(runSeed);
    auto s = Quick();
    // Zero means no seed of its own, so the fills follow from the run seed and the network's name.
    s.seed = 0;
    s.kinds[static_cast<int>(AdKind::Interstitial)].fillRate = 0.5;
    platform::PlaceholderAdNetwork net(eng(), name, s);
    net.Initialize(nullptr);
    Step(2);
    std::string out;
    // One letter for each load. At a fill rate of 0.5 two unrelated patterns of 24 agree about
    // once in 17 million, so the inequality checks below can rely on a difference.
    for (int i = 0; i < 24; ++i) out += LoadNow(net, AdKind::Interstitial).ok ? 'F' : '-';
    return out;
  };
  const std::string first = fills(7, "primary");
  EXPECT_EQ(fills(7, "primary"), first) << "the same run seed, the same fills";
  EXPECT_NE(fills(8, "primary"), first) << "another run seed, other fills";
  EXPECT_NE(fills(7, "secondary"), first) << "the other network draws apart";
  // A network that filled all loads or none would pass the equality check too, so both letters
  // must occur.
  EXPECT_NE(first.find('F'), std::string::npos);
  EXPECT_NE(first.find('-'), std::string::npos);
}

TEST_F(PlaceholderAdTest, SettingsFileGivesEachNetworkAndKindItsValues) {
  // The process id keeps test processes that run at the same time off each other's file.
  const auto file = std::filesystem::temp_directory_path() / ("ads-" + std::to_string(::getpid()) + ".json");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load reads it.
  std::ofstream(file) << R"({"seed": 9, "primary": {"fillRate": 0.5, "adSeconds": 3,
      "kinds": {"banner": {"loadFailRate": 1}}}, "secondary": {"showFailRate": 2}})";
  // Values are layered: a kind's own entry wins over its network's entry, which wins over the
  // defaults. Banner in primary takes fillRate 0.5 from the network and loadFailRate 1 from its
  // own entry.
  const auto p = platform::PlaceholderAdSettings::Load(file, "primary");
  const auto s = platform::PlaceholderAdSettings::Load(file, "secondary");
  const auto other = platform::PlaceholderAdSettings::Load(file, "third");
  std::filesystem::remove(file);
  EXPECT_EQ(p.seed, 9u);
  EXPECT_DOUBLE_EQ(p.For(AdKind::Interstitial).fillRate, 0.5);
  EXPECT_DOUBLE_EQ(p.For(AdKind::Banner).fillRate, 0.5) << "a kind inherits the network's values";
  EXPECT_DOUBLE_EQ(p.For(AdKind::Banner).loadFailRate, 1);
  EXPECT_DOUBLE_EQ(p.For(AdKind::Rewarded).adSeconds, 3);
  EXPECT_DOUBLE_EQ(s.For(AdKind::Rewarded).showFailRate, 1) << "rates are clamped";
  // The file has no entry for this name, so the default for Rewarded stands.
  EXPECT_DOUBLE_EQ(other.For(AdKind::Rewarded).fillRate, 1);
}

// The card and the banner, drawn headless into a software renderer, and clicked.
TEST_F(PlaceholderAdTest, OverlayDrawsTheCardAndItsButtonsWork) {
  TTF_Init();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    // The pump, network and overlay live in this block so that they are gone before the renderer
    // and surface are freed.
    engine::EventPump pump(eng());
    auto net = Make();
    net.Initialize(nullptr);
    Step(2);
    ASSERT_TRUE(LoadNow(net, AdKind::Rewarded).ok);
    ASSERT_TRUE(LoadNow(net, AdKind::Banner).ok);
    net.SetBannerVisible(true);
    platform::PlaceholderAdOverlay overlay(renderer, pump, {&net});
    auto pixel = [&](int x, int y) {
      // Rows are pitch bytes apart, which may be more than width times 4. SDL_GetRGB unpacks the
      // value by the surface's format, so the channel order in memory does not matter here.
      const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
      uint32_t v;
      std::memcpy(&v, row + x * 4, 4);
      uint8_t r, g, b;
      SDL_GetRGB(v, surface->format, &r, &g, &b);
      return std::array<int, 3>{r, g, b};
    };

    overlay.Draw();
    const std::array<int, 3> strip{250, 250, 245};
    EXPECT_EQ(pixel(180, 636), strip) << "banner strip at the bottom";
    // As wide as the window, in the shape the network reports: 360 * 50 / 320 = 56 pixels,
    // capped at 8 % of the 640-pixel height: 51.
    EXPECT_EQ(net.bannerSize(), (std::pair{360, 51}));
    EXPECT_EQ(pixel(1, 620), strip);
    EXPECT_EQ(pixel(358, 620), strip);
    // The strip fills rows 589 to 639: row 592 lies just inside it and row 587 just above.
    EXPECT_EQ(pixel(180, 640 - 51 + 3), strip);
    EXPECT_EQ(pixel(180, 640 - 53), (std::array<int, 3>{0, 0, 0})) << "nothing above the strip";
    EXPECT_EQ(overlay.closeButton().w, 0) << "no card while nothing shows";

    platform::AdShowResult end;
    net.Show(AdKind::Rewarded, {.onEnd = [&](const platform::AdShowResult& r) { end = r; }});
    Step();
    // Without this wipe the strip from the first Draw would still be on the surface, and the check
    // at row 636 could not tell whether it was drawn again.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    overlay.Draw();
    EXPECT_EQ(pixel(180, 320 - 100), (std::array<int, 3>{245, 196, 64})) << "the card covers the middle";
    EXPECT_LT(pixel(180, 636)[0], 20) << "a full-screen ad covers the banner: only the dark backdrop there";
    const SDL_Rect skip = overlay.skipButton();
    ASSERT_GT(skip.w, 0);
    const SDL_Rect close = overlay.closeButton();
    // Press tells whether a button took the click, so a point inside a button that is not ready
    // yet still gives false.
    EXPECT_FALSE(overlay.Press(close.x + 1, close.y + 1)) << "close is not ready during the countdown";
    EXPECT_TRUE(overlay.Press(skip.x + skip.w / 2, skip.y + skip.h / 2));
    Step(2);
    EXPECT_EQ(end.end, AdShowEnd::Skipped);
    EXPECT_FALSE(net.showing());
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
}

}  // namespace
