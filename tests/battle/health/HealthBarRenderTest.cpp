// The built-in bar drawn headless with the generated art at 20, 50 and 80 % health: the right
// icons, the opponent's colour over the left share, the player's over the rest. The pictures
// are kept in HEALTH_SHOT_DIR when it is set. Skipped when the art has not been generated.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "battle/health/HealthBar.h"
#include "battle/health/HealthBarView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/CharacterArt.h"
#include "support/EngineFixture.h"
#include "engine/core/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGenerated = [] {
  const char* env = std::getenv("TEMPO_CLASH_ASSETS");
  return fs::path(env && *env ? env : engine::GeneratedAssetsDir());
}();

class HealthBarRenderTest : public testsupport::EngineTest {
 protected:
  static constexpr int kW = 360, kH = 640;
  HealthBarRenderTest() : canvas_(kW, kH), rs_(canvas_.device(), {kGenerated}), tweens_(eng()) {
    ui_.emplace(eng(), nullptr, &rs_, nullptr);
  }
  game::Character& MakeCharacter(const std::string& id) {
    art_.push_back(game::LoadCharacterArt(rs_.textures(), id));
    engine::GameObject& go = scene().Create(id);
    game::BuildCharacter(go, art_.back());
    go.SetActive(false);  // only its icons are drawn here
    return *go.GetComponent<game::Character>();
  }
  static bool Near(engine::Rgba8 p, engine::Color c) {
    auto close = [](int a, float b) { return std::abs(a - static_cast<int>(b * 255)) < 40; };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
  }

  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
  engine::TweenManager tweens_;
  std::optional<engine::ui::UiSystem> ui_;
  std::vector<game::CharacterArt> art_;
};

TEST_F(HealthBarRenderTest, BarAtTwentyFiftyAndEightyPercent) {
  if (!fs::exists(kGenerated / "ui" / "kit.png") || !fs::exists(kGenerated / "chars" / "rico.png"))
    GTEST_SKIP() << "generated art not found in " << kGenerated;
  game::Character& hero = MakeCharacter("rico");
  game::Character& foe = MakeCharacter("vela");
  ASSERT_TRUE(hero.icon && hero.iconDie && foe.icon && foe.iconDie);

  engine::GameObject& hud = scene().Create("Hud");
  engine::ui::MakeCanvas(hud);
  engine::ui::CreatePanel(hud, "Backdrop", engine::Color::fromHex(0x2a2f4a), 0).rectTransform().Stretch();
  game::HealthBar& bar = game::BuildHealthBar(hud);
  bar.Reset({30, &hero, &foe}, 0);

  struct Row {
    float health;
    const engine::Sprite* mine;
    const engine::Sprite* theirs;
    const char* file;
  };
  const Row rows[] = {
      {6, hero.iconDie.get(), foe.icon.get(), "health-20.png"},
      {15, hero.icon.get(), foe.icon.get(), "health-50.png"},
      {24, hero.icon.get(), foe.iconDie.get(), "health-80.png"},
  };
  const char* dir = std::getenv("HEALTH_SHOT_DIR");
  // The bar: 460 x 34 canvas units, centred 96 below the top of a 640 x 1137.78 reference.
  const float unit = kW / 640.0f;
  const int barY = static_cast<int>(96 * unit);
  const int left = static_cast<int>(kW / 2 - 230 * unit), width = static_cast<int>(460 * unit);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    bar.SetPlayerHealth(r.health);
    Step(45);  // past the 0.5 s tweens
    EXPECT_EQ(bar.myIcon.get()->sprite.get(), r.mine);
    EXPECT_EQ(bar.opIcon.get()->sprite.get(), r.theirs);
    EXPECT_EQ(bar.txtHealth.get()->text(), std::to_string(static_cast<int>(r.health)));
    const engine::Image shot = rs_.Capture();
    // Each side is sampled halfway along it when it is wide enough to show past the icons,
    // which straddle the border by about 50 pixels either way here.
    const int border = left + static_cast<int>(width * (1 - r.health / 30));
    if (border - left > 120) {
      EXPECT_TRUE(Near(shot.at((left + border) / 2, barY), bar.opHealthImage.get()->color())) << "opponent's side";
    }
    if (left + width - border > 120) {
      EXPECT_TRUE(Near(shot.at((border + left + width) / 2, barY), bar.myHealthImage.get()->color())) << "player's side";
    }
    if (dir) { EXPECT_TRUE(shot.SavePng(fs::path(dir) / r.file)); }
  }
}

}  // namespace
