// The frame's view of song packs: Instance() makes the in-tree stand-in when nothing is
// installed, and the stand-in hands out the resource store's maps (the difficulty name first,
// the plain id on easy and hard).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "frame/views/AssetDelivery.h"
#include "frame/views/LevelController.h"
#include "support/EngineFixture.h"

namespace {

class OnlyDifficulty final : public game::LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 0; }
};

class AssetDeliveryViewTest : public testsupport::EngineTest {};

TEST_F(AssetDeliveryViewTest, InstanceMakesTheStandInOnceAndKeepsIt) {
  game::AssetDeliveryDownload* first = game::AssetDeliveryDownload::Instance();
  ASSERT_NE(dynamic_cast<game::InTreeAssetDelivery*>(first), nullptr);
  EXPECT_EQ(first->gameObject().name(), "(singleton) AssetDeliveryDownload");
  // A scene change must not take the singleton with it, so the same pointer has to come back after
  // the new scene has loaded.
  eng().scenes().Register("Other", [](engine::Scene&) {});
  eng().scenes().LoadScene("Other");
  Step(2);
  EXPECT_EQ(game::AssetDeliveryDownload::Instance(), first);
  engine::Destroy(&first->gameObject());
  Step();
  EXPECT_EQ(game::AssetDeliveryDownload::ins.get(), nullptr);
  EXPECT_NE(game::AssetDeliveryDownload::Instance(), nullptr) << "made again after it went";
}

TEST_F(AssetDeliveryViewTest, StandInReadsTheResourceStoreWithThePlainIdOnEasyAndHard) {
  auto& level = world().persistentScene().Create("Level").AddComponent<OnlyDifficulty>();
  // The level is put into the static handle by hand, so the difficulty set on it below is the one
  // GetMap works with.
  game::LevelController::ins = engine::Handle<game::LevelController>(&level);
  for (const char* name : {"maps/a", "maps/a-easy", "maps/b-hard"})
    eng().templates().Register(name, [](engine::GameObject&) {});
  // Song a has a plain and an easy map, b only a hard one. So a on hard finds no maps/a-hard and
  // falls back to maps/a, while b on easy finds neither maps/b-easy nor maps/b and gives null.
  const struct {
    const char* id;
    game::DifficultMode difficulty;
    const char* expected;  // null: none
  } rows[] = {
      {"a", game::DifficultMode::easy, "maps/a-easy"}, {"a", game::DifficultMode::hard, "maps/a"},
      {"a", game::DifficultMode::normal, "maps/a"},    {"b", game::DifficultMode::hard, "maps/b-hard"},
      {"b", game::DifficultMode::easy, nullptr},       {"b", game::DifficultMode::normal, nullptr},
  };
  game::AssetDeliveryDownload* view = game::AssetDeliveryDownload::Instance();
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " " << static_cast<int>(r.difficulty));
    level.gameDifficultMode = r.difficulty;
    game::Song song;
    song.id = r.id;
    const auto map = view->GetMap(song);
    if (r.expected) {
      ASSERT_NE(map, nullptr);
      EXPECT_EQ(map->name(), r.expected);
    } else {
      EXPECT_EQ(map, nullptr);
    }
  }
}

}  // namespace
