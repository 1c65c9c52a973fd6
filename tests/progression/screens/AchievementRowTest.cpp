// A row of the achievement list filled from an achievement: the lock, blur and progress bar by
// state and count, the reward text under the tuning switch, the character face, the default
// badge for a missing icon, and the height of a row without texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/screens/ScreenArt.h"
#include "platform/files/DataFolders.h"
#include "progression/achievements/AchievementIcons.h"
#include "progression/screens/AchievementScreensFixture.h"
#include "progression/screens/achievements/AchievementItemController.h"
#include "progression/screens/achievements/AchievementPictures.h"
#include "progression/screens/achievements/AchievementScreen.h"
#include "support/LogCapture.h"

namespace screenstest {
namespace {

// Every test here runs with mode select open and builds its own rows through Row(), so a row is
// checked as Show() fills it, apart from the screen that lists it.
class AchievementRowTest : public AchievementScreensTest {
 protected:
  // The art member has been loaded by the time this body runs, because members are initialised
  // before it.
  AchievementRowTest() { Open(scenes::SCENE_MODE_SELECT); }
  // The reward switch is shared by the whole process, so a test that set it to 0 would otherwise
  // pass that on to the tests after it.
  ~AchievementRowTest() override { game::GameConfig::achievementRewardsEnabled = 1; }

  // Each call makes a canvas and a row of its own and fills it at once. Whatever a row depends on
  // (the collected mark, the switch, the icon name) must therefore be set before the call, and two
  // calls with one achievement give two separate rows.
  game::AchievementItemController& Row(const game::AchievementPtr& a) {
    engine::GameObject& canvas = engine::ui::CreateCanvas("Rows").gameObject();
    game::AchievementItemController& row = game::achievementscreen::MakeRow(canvas, art, 520);
    row.Show(a);
    return row;
  }
  // An empty handle counts as not shown, so a part the row doesn't have reads the same as a hidden
  // one.
  static bool Shown(const engine::Handle<engine::GameObject>& o) { return o.get() && o->activeSelf(); }

  game::screens::ScreenArt art = game::screens::ScreenArt::Load();
};

TEST_F(AchievementRowTest, LockBlurAndProgressByStateAndCount) {
  struct Case {
    const char* name;
    bool collected;
    game::FilterList filters;
    // The fill and detail below are compared only when this is true; the other cases carry 0 and
    // "" as fillers.
    bool bar;
    float fill;
    const char* detail;
  };
  // Groups add up before the division: 1 of 2 and 2 of 4 give 3 / 6, a fill of 0.5. With 5 of 3
  // the fill stops at 1 while the text keeps the real count.
  const std::vector<Case> cases = {
      {"collected, counting", true, {Counting(1, 3)}, false, 0, ""},
      {"uncollected, not counting", false, {SongIs("alpha")}, false, 0, ""},
      {"uncollected, 1 of 3", false, {Counting(1, 3)}, true, 1.0f / 3, "1 / 3"},
      {"uncollected, 5 of 3", false, {Counting(5, 3)}, true, 1, "5 / 3"},
      {"two counting groups add up", false, {Counting(1, 2), Counting(2, 4)}, true, 0.5f, "3 / 6"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh id for each case (row0, row1, ...) keeps the collected mark stored for the first
    // case from applying to the later ones.
    const std::string id = "row" + std::to_string(n++);
    if (c.collected) Collect(id);
    game::AchievementItemController& row = Row(Achievement(id, c.filters));
    EXPECT_EQ(Shown(row.locked), !c.collected);
    EXPECT_EQ(Shown(row.blur), !c.collected);
    EXPECT_EQ(Shown(row.progressContainer), c.bar);
    if (c.bar) {
      // A third has no exact float value, hence the tolerance.
      EXPECT_NEAR(row.progress->fillAmount(), c.fill, 1e-5);
      EXPECT_EQ(row.txtProgressDetail->text(), c.detail);
    }
    EXPECT_EQ(row.txtTitle->text(), "Title of " + id);
    EXPECT_EQ(row.txtContent->text(), "Content of " + id);
  }
}

TEST_F(AchievementRowTest, RewardTextFollowsTheSwitch) {
  auto rewarded = Achievement("rewarded");
  // The descriptions must come out in the order of this list, one to a line.
  rewarded->rewards = {game::RewardData("a", game::RewardType::UNLOCK_NOTE, 1),
                       game::RewardData("b", game::RewardType::UNLOCK_BACKGROUND, 1)};
  rewarded->rewards[0].description = "A new note skin";
  rewarded->rewards[1].description = "The picnic stage";
  struct Case {
    int rewardsSwitch;
    game::AchievementPtr achievement;
    const char* text;
  };
  // The same achievement goes through both switch values, so only the switch can account for the
  // difference. The plain one shows that the "Reward:" heading needs at least one reward, even
  // with the switch on.
  const std::vector<Case> cases = {
      {0, rewarded, ""},
      {1, rewarded, "Reward:\nA new note skin\nThe picnic stage"},
      {1, Achievement("plain"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.achievement->Id()) + " ISRAE " + std::to_string(c.rewardsSwitch));
    // Set before Row(), which fills the text while it builds the row.
    game::GameConfig::achievementRewardsEnabled = c.rewardsSwitch;
    game::AchievementItemController& row = Row(c.achievement);
    EXPECT_EQ(row.txtReward->text(), c.text);
    // An empty text must also switch its object off, as an active one would still take up a line
    // in the layout.
    EXPECT_EQ(row.txtReward->gameObject().activeSelf(), *c.text != '\0') << "no empty line left in the row";
  }
}

TEST_F(AchievementRowTest, TheFaceShowsOnlyForAnAvatarAchievement) {
  struct Case {
    const char* name;
    bool usedSongOrWeekSprite;
    game::FilterList filters;
    bool face;
  };
  // The face needs both the flag and a filter that can supply one: a song filter does, a counting
  // group without targets doesn't.
  const std::vector<Case> cases = {
      {"song face asked for", true, {SongIs("alpha")}, true},
      {"asked for, no filter gives one", true, {Counting(0, 2)}, false},
      {"not asked for", false, {SongIs("alpha")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto a = Achievement(c.name, c.filters);
    a->usedSongOrWeekSprite = c.usedSongOrWeekSprite;
    // Capturing starts before the row is built, so a warning logged while it is being filled is
    // caught.
    testsupport::LogCapture log;
    EXPECT_EQ(Row(a).secondaryIcon->gameObject().activeSelf(), c.face);
    EXPECT_FALSE(log.Contains("doesn't have any avatar achievement filter")) << "asked only when it has one";
  }
}

TEST_F(AchievementRowTest, ARowWithoutTextsKeepsItsHeight) {
  auto a = Achievement("blank");
  a->title.clear();
  a->content.clear();
  game::AchievementItemController& row = Row(a);
  // The height is checked twice: as the size of the row itself and as the preferred height that a
  // layout group around it works with.
  EXPECT_FLOAT_EQ(engine::ui::RectOf(row.gameObject()).sizeDelta().y, game::achievementscreen::kRowMinHeight);
  auto* element = row.gameObject().GetComponent<engine::ui::LayoutElement>();
  ASSERT_NE(element, nullptr);
  EXPECT_FLOAT_EQ(element->preferredHeight, game::achievementscreen::kRowMinHeight);
}

TEST_F(AchievementRowTest, AMissingIconShowsTheDefaultBadgeAndSaysSoOnce) {
  const std::filesystem::path assets = platform::InstalledAssetsFolder();
  // One known picture stands for the whole generated set; without it the sprites below could not
  // load, so the test is skipped rather than failed.
  if (!std::filesystem::exists(assets / "achievements" / "unlock_mode_icon.png")) GTEST_SKIP() << "no generated assets";
  engine::SurfaceCanvas canvas(64, 64);
  // Declared after the canvas because it uses the canvas's device, and so destroyed before it.
  engine::RenderSystem render(canvas.device(), {assets});
  auto a = Achievement("no-icon");
  a->iconName = "progression/badges/badge_none";
  testsupport::LogCapture log;
  const engine::SpritePtr badge = game::AchievementIcons::Load(game::AchievementPictures::kDefaultBadge);
  // Without this stop, a failed load would let the sprite comparisons below pass as null against
  // null.
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(Row(a).icon->sprite, badge);
  // A second row for the same achievement gets the same badge, yet the log count below must stay
  // at one.
  EXPECT_EQ(Row(a).icon->sprite, badge);
  EXPECT_EQ(log.Count("the default badge stands in"), 1);

  // The counterpart: an icon name that does have a picture must not end up with the default badge.
  auto own = Achievement("own-icon");
  own->iconName = "progression/badges/badge_song";
  EXPECT_EQ(Row(own).icon->sprite, game::AchievementIcons::Load("progression/badges/badge_song"));
}

}  // namespace
}  // namespace screenstest
