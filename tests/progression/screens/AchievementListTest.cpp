// The achievement list: collected rows first, then the others, each in catalogue order;
// hidden achievements only once collected; rebuilt (not added to) on every Show, from the top;
// an empty list for a catalogue that is not there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/screens/AchievementScreensFixture.h"
#include "progression/screens/achievements/AchievementCatalogues.h"
#include "progression/screens/achievements/AchievementCenterController.h"
#include "progression/screens/achievements/AchievementItemController.h"
#include "progression/screens/achievements/AchievementListController.h"
#include "support/LogCapture.h"

namespace screenstest {
namespace {

// The tests' own catalogue key, which keeps the expected rows independent of the installed
// achievements.
constexpr const char* kPath = "test/achievements";

// Catalogue() stores the entries under kPath and List() points the mode select screen's list at
// that path. Rows are built by Show(), so both come before it, and a test steps some frames before
// it reads Rows().
class AchievementListTest : public AchievementScreensTest {
 protected:
  AchievementListTest() { Open(scenes::SCENE_MODE_SELECT); }
  // The catalogue store is static and outlives the test, so the entry is replaced by null here to
  // keep it from reaching later tests.
  ~AchievementListTest() override { game::AchievementCatalogues::Put(kPath, nullptr); }

  void Catalogue(std::vector<std::shared_ptr<game::BaseAchievement>> entries) {
    auto c = std::make_shared<game::AchievementCollection>();
    c->allAchievements = std::move(entries);
    game::AchievementCatalogues::Put(kPath, std::move(c));
  }

  game::AchievementListController& List() {
    game::ModeSelectController* modeSelect = ModeSelect();
    EXPECT_NE(modeSelect, nullptr);
    auto* center = modeSelect->achievement->GetComponent<game::AchievementCenterController>();
    game::AchievementListController& list = *center->achievementListController;
    // Show() reads the path, so a test that wants another one sets it after calling List().
    list.collectionResourcePath = kPath;
    return list;
  }

  /// The ids of the shown rows, top to bottom.
  std::vector<std::string> Rows(game::AchievementListController& list) {
    std::vector<std::string> ids;
    // Child order is the order on screen. Children without a row controller and inactive ones are
    // skipped, so only visible rows count.
    for (engine::GameObject* child : list.achievementContainer->children())
      if (auto* row = child->GetComponent<game::AchievementItemController>(); row && child->activeSelf())
        ids.push_back(row->achievement()->Id());
    return ids;
  }
};

TEST_F(AchievementListTest, CollectedFirstThenTheRestInCatalogueOrder) {
  Catalogue({Achievement("first"), Achievement("second"), Achievement("third")});
  Collect("third");
  game::AchievementListController& list = List();
  list.Show();
  Step(2);
  // "third" is last in the catalogue but the only one collected, so it moves ahead of the other
  // two.
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"third", "first", "second"}));

  Collect("first");
  list.Show();
  Step(2);
  // "third" was collected earlier, yet "first" stands above it: the collected group follows the
  // catalogue, not the order of collecting.
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"first", "third", "second"})) << "rebuilt, not added to";
  // childCount also includes inactive children, which Rows() would skip, so leftovers from the
  // first Show() would make this 6.
  EXPECT_EQ(list.achievementContainer->childCount(), 3u) << "the old rows are gone";
}

TEST_F(AchievementListTest, HiddenAchievementsAppearOnceCollected) {
  auto hidden = Achievement<game::HiddenAchievement>("secret");
  auto unlisted = Achievement("unlisted");
  // An ordinary achievement can be kept out too, through its show flag; it is not collected in
  // this test.
  unlisted->show = false;
  Catalogue({Achievement("open"), hidden, unlisted});
  game::AchievementListController& list = List();
  list.Show();
  Step(2);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"open"})) << "the built-ins are never listed either";
  // Collecting does more than reveal the entry: it also puts it in the collected group, above
  // "open".
  Collect("secret");
  list.Show();
  Step(2);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"secret", "open"}));
}

TEST_F(AchievementListTest, NoCatalogueGivesAnEmptyList) {
  game::AchievementListController& list = List();
  // Overrides the path List() has just set, so the lookup finds nothing.
  list.collectionResourcePath = "test/nothing-here";
  testsupport::LogCapture log;
  list.Show();
  Step(2);
  EXPECT_TRUE(Rows(list).empty());
  EXPECT_TRUE(log.Contains("no catalogue at 'test/nothing-here'"));
}

TEST_F(AchievementListTest, TheInstalledCatalogueIsTheOneTheHandlersCount) {
  // Compares addresses: the list and the handlers must share one object, since an equal copy could
  // drift apart from it.
  EXPECT_EQ(game::AchievementCatalogues::Load(game::AchievementCatalogues::kInstalled).get(),
            &game::AchievementCollection::Shared());
}

TEST_F(AchievementListTest, EveryOpenStartsAtTheTop) {
  std::vector<std::shared_ptr<game::BaseAchievement>> many;
  for (int i = 0; i < 12; ++i) many.push_back(Achievement("a" + std::to_string(i)));
  Catalogue(many);
  game::AchievementListController& list = List();
  game::ModeSelectController* modeSelect = ModeSelect();
  auto* center = modeSelect->achievement->GetComponent<game::AchievementCenterController>();
  // Opens through the center, as the reset has to survive a full hide and reopen and not just a
  // second Show().
  center->ShowAchievementList();
  Step(2);
  engine::ui::ScrollRect& scroll = *list.scroll;
  scroll.content->SetAnchoredPosition({0, 640});  // where a drag left it
  center->Hide();
  center->ShowAchievementList();
  Step(2);
  // An offset of 0 is the top; without a reset the content would still stand at 640.
  EXPECT_FLOAT_EQ(scroll.content->anchoredPosition().y, 0);
  // The second open rebuilt the rows: 12, not 24.
  EXPECT_EQ(Rows(list).size(), 12u);
}

}  // namespace
}  // namespace screenstest
