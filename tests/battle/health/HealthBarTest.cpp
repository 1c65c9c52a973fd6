// The health bar's rules: decreases with and without a floor, the maximum at reset, the icon
// table, redraws and their tweens, and values the bar never expects.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/health/HealthBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/views/Boosts.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::HealthBar;

// Pins down the arithmetic of the health bar and what it shows after each change. The fixture
// wires a bar by hand with a fill, a slider, two icons and a text, and counts deaths and redraws
// through the bar's callbacks. Sprites have no texture and are told apart by name. Every test
// calls Reset first, because that sets the maximum, the characters and the starting health, and
// then changes health and reads the bar back. The configured maximum and the health boost are
// static, so tests that change them must not leave them changed.
engine::SpritePtr NamedSprite(const char* name) {
  return engine::Sprite::Create(nullptr, {0, 0, 100, 80}, {0.5f, 0.5f}, 100, name);
}

class HealthBarTest : public testsupport::EngineTest {
 protected:
  HealthBarTest() : tweens_(eng()) {
    // Boosts outlive a single test, so they are cleared here and again in the destructor; a health
    // boost left on would double every maximum below.
    game::ActiveBoosts::Reset();
    engine::GameObject& root = scene().Create("Hud");
    engine::ui::MakeCanvas(root);
    engine::GameObject& go = engine::ui::CreateRect(root, "Bar").gameObject();
    bar_ = &go.AddComponent<HealthBar>();
    auto& fill = engine::ui::CreatePanel(go, "Fill");
    fill.type = engine::ui::ImageType::Filled;
    bar_->fillImage = &fill;
    bar_->iconSlider = &engine::ui::CreateRect(go, "Slider").gameObject().AddComponent<engine::ui::Slider>();
    bar_->myIcon = &engine::ui::CreatePanel(go, "MyIcon");
    bar_->opIcon = &engine::ui::CreatePanel(go, "OpIcon");
    bar_->txtHealth = &engine::ui::CreateText(go, "Text", "");
    hero_ = MakeCharacter("Hero", "hero");
    foe_ = MakeCharacter("Foe", "foe");
    died_ = bar_->onDie.Subscribe([this] { ++deaths_; });
    bar_->onRedrawn = [this](game::Character*, game::Character*) { ++redraws_; };
  }
  ~HealthBarTest() override { game::ActiveBoosts::Reset(); }

  game::Character* MakeCharacter(const char* name, const char* prefix) {
    auto& c = scene().Create(name).AddComponent<game::Character>();
    c.icon = NamedSprite((std::string(prefix) + "-icon").c_str());
    c.iconDie = NamedSprite((std::string(prefix) + "-die").c_str());
    return &c;
  }
  // With the default of 0 the map sets no maximum of its own, and Reset falls through to the
  // configured one unless a controller value is passed.
  game::HealthBarMap Map(int maxHealth = 0) { return {maxHealth, hero_, foe_}; }
  // A missing image or sprite gives an empty name, so a failed check reports a mismatch instead of
  // dereferencing null.
  std::string IconName(const engine::Handle<engine::ui::Image>& icon) const {
    return icon.get() && icon.get()->sprite ? icon.get()->sprite->name : "";
  }
  std::string Text() const { return bar_->txtHealth.get()->text(); }

  engine::TweenManager tweens_;
  HealthBar* bar_ = nullptr;
  game::Character* hero_ = nullptr;
  game::Character* foe_ = nullptr;
  engine::Connection died_;
  int deaths_ = 0;
  int redraws_ = 0;
};

TEST_F(HealthBarTest, DecreaseWithFloorKeepsTheLowerOfFloorAndHeldHealth) {
  struct Row {
    float start, amount, floor, expected;
    bool dies;
  };
  // The result is the larger of start minus amount and a bound, where the bound is the smaller of
  // the floor and the whole part of start. For 8.7 losing 5 with floor 10, the plain result is 3.7
  // and the bound is min(10, 8) = 8, so 8 is kept. For 20 losing -4, the plain result 24 is above
  // the bound of 10 and stands.
  const Row rows[] = {
      {12, 5, 10, 10, false},  // the floor holds
      {8, 5, 10, 8, false},    // already below the floor: min(8, 10)
      {8.7f, 5, 10, 8, false}, // the bound uses the whole part of the health held
      {3, 5, 0, 0, true},      // no floor: empty, onDie without a redraw
      {20, -4, 10, 24, false}, // a gain (long-note hold) is never lowered by the bound
  };
  bar_->Reset(Map(30), 0);
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "start " << r.start << " amount " << r.amount << " floor " << r.floor);
    // Writing the field directly gives each row its exact start without a redraw or a death, so
    // the counters below see only the Decrease.
    bar_->currentHealth = r.start;
    deaths_ = redraws_ = 0;
    bar_->Decrease(r.amount, r.floor);
    EXPECT_FLOAT_EQ(bar_->currentHealth, r.expected);
    EXPECT_EQ(deaths_, r.dies ? 1 : 0);
    EXPECT_EQ(redraws_, r.dies ? 0 : 1);
  }
}

TEST_F(HealthBarTest, PlainDecreaseEmptiesAndRaisesOnDieWithoutRedraw) {
  bar_->Reset(Map(30), 0);
  const std::string before = Text();
  redraws_ = 0;
  // Health is 15 here, so taking 100 must stop at 0 and not go to -85.
  bar_->Decrease(100);
  EXPECT_EQ(bar_->currentHealth, 0);
  EXPECT_EQ(deaths_, 1);
  EXPECT_EQ(redraws_, 0);
  EXPECT_EQ(Text(), before) << "the number is not redrawn on death";
  bar_->SetPlayerHealth(0);
  bar_->RefillFull();
  EXPECT_EQ(deaths_, 1) << "SetPlayerHealth and RefillFull never raise onDie";
  EXPECT_EQ(bar_->currentHealth, 30);
}

TEST_F(HealthBarTest, ResetPicksTheMaximumAndStartsAtHalf) {
  struct Row {
    float controllerMax;
    int mapMax;
    int remoteMax;
    bool boost;
    float expectedMax;
  };
  // The maximum is picked first and doubled afterwards: 40 from the controller with the boost
  // gives 80, and health starts at 40. A controller value of -1 counts as unset. A maximum of 1
  // starts at 0.5, which the text shows as 0 because only the whole part is printed.
  const Row rows[] = {
      {40, 20, 30, false, 40},  // the controller's value wins
      {0, 20, 30, false, 20},   // else the map's, when at least 1
      {0, 0, 30, false, 30},    // else "MAXHEL"
      {-1, 1, 30, false, 1},
      {0, 0, 25, false, 25},
      {40, 20, 30, true, 80},   // doubled by the health boost
      {0, 0, 30, true, 60},
  };
  const int savedRemote = game::GameConfig::maxHealth;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "controller " << r.controllerMax << " map " << r.mapMax << " remote "
                                    << r.remoteMax << " boost " << r.boost);
    // Reset reads both the configured maximum and the boost, so they have to be set before it is
    // called.
    game::GameConfig::maxHealth = r.remoteMax;
    game::ActiveBoosts::Health = r.boost;
    bar_->Reset(Map(r.mapMax), r.controllerMax);
    EXPECT_FLOAT_EQ(bar_->MAX_HEALTH, r.expectedMax);
    EXPECT_FLOAT_EQ(bar_->currentHealth, r.expectedMax / 2);
    EXPECT_EQ(Text(), std::to_string(static_cast<int>(r.expectedMax / 2)));
  }
  game::GameConfig::maxHealth = savedRemote;
}

TEST_F(HealthBarTest, UnusableMaximumFallsBackToThirtyLoggedOnce) {
  testsupport::LogCapture log;
  const int savedRemote = game::GameConfig::maxHealth;
  game::GameConfig::maxHealth = 0;  // a remote value of 0, with a negative map value
  // All three sources fail at once: 0 from the controller, -5 from the map and 0 from the
  // configuration.
  bar_->Reset(Map(-5), 0);
  EXPECT_FLOAT_EQ(bar_->MAX_HEALTH, 30);
  EXPECT_FLOAT_EQ(bar_->currentHealth, 15);
  EXPECT_TRUE(log.Contains("not usable"));
  // Makes the bar redraw with the fallback; with a maximum of 0 the share of health would be a
  // division by zero.
  bar_->Decrease(1);
  EXPECT_TRUE(std::isfinite(bar_->fillImage.get()->fillAmount()));
  game::GameConfig::maxHealth = savedRemote;
}

TEST_F(HealthBarTest, NonFiniteAmountsAreIgnored) {
  testsupport::LogCapture log;
  bar_->Reset(Map(30), 0);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  bar_->Decrease(nan);
  bar_->Decrease(inf, 10);
  // The amount is fine and only the floor is NaN, yet the whole call is dropped: health stays at
  // 15 and does not go to 13.
  bar_->Decrease(2, nan);
  bar_->Increase(inf);
  bar_->SetPlayerHealth(nan);
  EXPECT_FLOAT_EQ(bar_->currentHealth, 15);
  EXPECT_EQ(deaths_, 0);
  EXPECT_TRUE(log.Contains("non-finite"));
}

TEST_F(HealthBarTest, IncreaseUsesTheRatioClampsAtFullAndStillRedraws) {
  bar_->Reset(Map(30), 0);
  // The ratio multiplies the gain, so 15 + 3 * 2 = 21.
  bar_->ChangeHealthIncreaseRatio(2);
  bar_->Increase(3);
  EXPECT_FLOAT_EQ(bar_->currentHealth, 21);
  bar_->ResetHealthIncreaseRatio();
  EXPECT_FLOAT_EQ(bar_->healthIncreaseRatio, static_cast<float>(game::GameConfig::healthIncreaseRatio));
  bar_->RefillFull();
  redraws_ = 0;
  bar_->Increase(1);
  EXPECT_FLOAT_EQ(bar_->currentHealth, 30);
  EXPECT_EQ(redraws_, 1) << "an increase at full still redraws";
}

TEST_F(HealthBarTest, IconsFollowTheHealthTable) {
  struct Row {
    float health;
    const char* mine;
    const char* theirs;
  };
  // Both limits are inclusive. With a maximum of 30, 7.5 is a share of exactly 0.25 and gives the
  // player the die icon, while 7.6 is just above it and does not; 22.5 is 0.75 and gives it to the
  // opponent.
  const Row rows[] = {
      {6, "hero-die", "foe-icon"},    // 20 %
      {7.5f, "hero-die", "foe-icon"}, // exactly 25 %: the die icon
      {7.6f, "hero-icon", "foe-icon"},
      {15, "hero-icon", "foe-icon"},  // 50 %
      {22.5f, "hero-icon", "foe-die"},// exactly 75 %
      {24, "hero-icon", "foe-die"},   // 80 %
  };
  bar_->Reset(Map(30), 0);
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "health " << r.health);
    bar_->SetPlayerHealth(r.health);
    EXPECT_EQ(IconName(bar_->myIcon), r.mine);
    EXPECT_EQ(IconName(bar_->opIcon), r.theirs);
  }
}

TEST_F(HealthBarTest, MissingSpriteKeepsTheIconItHad) {
  bar_->Reset(Map(30), 0);
  hero_->iconDie = nullptr;
  // 3 of 30 is 10 %, which asks for the die icon; as that sprite is missing, the picture set by
  // Reset stays.
  bar_->SetPlayerHealth(3);
  EXPECT_EQ(IconName(bar_->myIcon), "hero-icon");
  foe_->iconDie = nullptr;
  bar_->map.opPlayer = nullptr;  // no opponent at all: skipped
  bar_->SetPlayerHealth(29);
  EXPECT_EQ(IconName(bar_->opIcon), "foe-icon");
}

TEST_F(HealthBarTest, RedrawTweensFillAndSliderAndHeadsForTheLatestValue) {
  bar_->Reset(Map(40), 0);
  // Lets the tweens started by Reset finish, so that the midway reading starts from a known 0.5.
  Step(40);  // > 0.5 s
  EXPECT_NEAR(bar_->fillImage.get()->fillAmount(), 0.5f, 1e-4);
  EXPECT_NEAR(bar_->iconSlider.get()->value(), 0.5f, 1e-4);
  bar_->SetPlayerHealth(40);
  Step(10);
  const float midway = bar_->iconSlider.get()->value();
  EXPECT_GT(midway, 0.5f);
  EXPECT_LT(midway, 1.0f) << "the bar moves over 0.5 s, not at once";
  // Given while the bar is still on its way to full. If the earlier tweens went on running, they
  // would pull the values towards 40 of 40.
  bar_->SetPlayerHealth(10);  // a new redraw kills the running tweens
  Step(40);
  // The fill shows the opponent's share and the slider the player's: 10 of 40 gives 1 - 0.25 =
  // 0.75 and 0.25. At half health the two agree, so only an uneven value tells them apart.
  EXPECT_NEAR(bar_->fillImage.get()->fillAmount(), 0.75f, 1e-4);
  EXPECT_NEAR(bar_->iconSlider.get()->value(), 0.25f, 1e-4);
  EXPECT_EQ(Text(), "10");
}

TEST_F(HealthBarTest, CopyTakesHealthAndMaximum) {
  bar_->Reset(Map(50), 0);
  // 33.5 is neither half of 50 nor a whole number, so a copy that restarted at 25 or cut off the
  // fraction would be noticed.
  bar_->SetPlayerHealth(33.5f);
  auto& other = scene().Create("Other").AddComponent<HealthBar>();
  other.Copy(*bar_);
  EXPECT_FLOAT_EQ(other.MAX_HEALTH, 50);
  EXPECT_FLOAT_EQ(other.currentHealth, 33.5f);
}

}  // namespace
