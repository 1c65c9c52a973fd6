// The pictures the content names: a picture of its own, a frame of a sheet, and names that
// resolve to nothing (no picture, one log line). Read from the generated assets.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "platform/files/DataFolders.h"
#include "progression/achievements/AchievementIcons.h"
#include "progression/achievements/AchievementKinds.h"
#include "support/LogCapture.h"

namespace {

TEST(AchievementIcons, PicturesAndSheetFramesByName) {
  const std::filesystem::path assets = platform::InstalledAssetsFolder();
  if (!std::filesystem::exists(assets / "progression" / "badges.xml")) GTEST_SKIP() << "no generated assets";
  EXPECT_EQ(game::AchievementIcons::Load("achievements/unlock_mode_icon"), nullptr) << "no renderer, no picture";
  engine::SurfaceCanvas canvas(64, 64);
  engine::RenderSystem render(canvas.device(), {assets});

  const engine::SpritePtr own = game::AchievementIcons::Load("achievements/unlock_mode_icon");
  ASSERT_NE(own, nullptr);
  EXPECT_GT(own->rect.width, 0);
  EXPECT_EQ(game::GeneralAchievement::TwoJamberModeAchievement()->Icon(), own) << "shared while it is held";
  const engine::SpritePtr frame = game::AchievementIcons::Load("progression/badges/badge_song");
  ASSERT_NE(frame, nullptr);
  EXPECT_NE(frame, game::AchievementIcons::Load("progression/badges/badge_week"));

  for (const char* missing : {"progression/badges/badge_none", "achievements/none", "none", ""}) {
    testsupport::LogCapture log;
    EXPECT_EQ(game::AchievementIcons::Load(missing), nullptr) << missing;
    EXPECT_EQ(game::AchievementIcons::Load(missing), nullptr) << missing;
    EXPECT_EQ(log.Count("no picture"), *missing ? 1 : 0) << missing << ": said once";
  }
}

}  // namespace
