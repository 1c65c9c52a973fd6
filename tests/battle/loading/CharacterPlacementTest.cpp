// The chosen characters on the stage through the song loading: a changed in-use id replaces
// the map's character on a stage that allows it, in its place; the opponent's choice lasts
// one song; a slot that disagrees with its stored id loads the stored one.
#include <gtest/gtest.h>

#include "battle/controller/LoopFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/CharacterResource.h"
#include "frame/views/LevelController.h"
#include "songdata/maps/MapData.h"
#include "support/LogCapture.h"

namespace {

class Level final : public game::LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 0; }
};

class CharacterPlacementTest : public looptest::LoopTest {
 protected:
  CharacterPlacementTest() {
    level_ = &scene().Create("Level").AddComponent<Level>();
    game::LevelController::ins = level_;
    // Ids of the generated cast and of the built-in list alike.
    for (const char* id : {"rico", "pippa", "kestrel"}) {
      const std::string name = std::string("Characters/") + id;
      if (!eng().templates().Has(name))
        eng().templates().Register(name, [](engine::GameObject& o) { Dress(o); });
    }
    ClearSlots();
  }
  ~CharacterPlacementTest() override {
    game::LevelController::ins = nullptr;
    ClearSlots();
  }
  // A character drawn by one sprite renderer (its sorting order is the renderer's).
  static game::Character& Dress(engine::GameObject& o) {
    auto& c = o.AddComponent<game::Character>();
    c.spriteRenderer = &o.AddComponent<engine::SpriteRenderer>();
    return c;
  }
  static void ClearSlots() {
    game::SelectedCharacterResource::Hero.reset();
    game::SelectedCharacterResource::Partner.reset();
    game::SelectedCharacterResource::Opponent.reset();
  }

  game::Character* Stand(const char* name, engine::Vec3 at, int order) {
    auto& o = scene().Create(name);
    o.SetParent(map_ ? &map_->gameObject() : nullptr);
    auto* c = &Dress(o);
    c->SetPosition(at);
    c->SetSortingOrder(order);
    return c;
  }

  /// A map in the scene with a hero, an opponent and (optionally) a partner; then one song.
  void LoadSong(bool allowChange, bool withPartner) {
    map_ = &scene().Create("Map").AddComponent<game::MapData>();
    map_->isAllowChangeCharacter = allowChange;
    map_->myPlayer = Stand("stage-hero", {1.5f, -2, 0}, 7);
    map_->opPlayer = Stand("stage-op", {-1.5f, -2, 0}, 5);
    if (withPartner) map_->partnerPlayer = Stand("stage-partner", {0, -1, 0}, 3);
    gc->mapData = map_;
    auto song = std::make_shared<game::Song>();
    song->id = "placement";
    gc->StartRoutine(gc->LoadSongRoutine(song));
    Step(10);
  }
  std::string Name(const engine::Handle<game::Character>& c) const {
    return c ? c->gameObject().name() : std::string("none");
  }

  Level* level_;
  game::MapData* map_ = nullptr;
};

TEST_F(CharacterPlacementTest, AChangedHeroTakesTheStageOnlyWhereAllowed) {
  prefs.SetString("InUseCharacter", "rico");
  LoadSong(true, true);
  ASSERT_EQ(Name(map_->myPlayer), "Characters/rico");
  EXPECT_EQ(map_->myPlayer->GetFootPosition().x, 1.5f) << "the stage hero's foot point";
  EXPECT_EQ(map_->myPlayer->GetSortingOrder(), 7) << "and its sorting order";
  EXPECT_EQ(scene().Find("stage-hero"), nullptr) << "the stage's hero is gone";
  EXPECT_EQ(Name(map_->opPlayer), "stage-op") << "the default opponent stays";
  EXPECT_EQ(Name(map_->partnerPlayer), "stage-partner");
  EXPECT_TRUE(map_->myPlayer->gameObject().activeSelf());
}

TEST_F(CharacterPlacementTest, AForbiddingStageKeepsItsOwnCast) {
  prefs.SetString("InUseCharacter", "rico");
  prefs.SetString("OP-InUseCharacter", "kestrel");
  LoadSong(false, true);
  EXPECT_EQ(Name(map_->myPlayer), "stage-hero");
  EXPECT_EQ(Name(map_->opPlayer), "stage-op");
}

TEST_F(CharacterPlacementTest, NoPartnerOnTheStageNoPartnerLoad) {
  prefs.SetString("PT-InUseCharacter", "pippa");
  LoadSong(true, false);
  EXPECT_EQ(Name(map_->partnerPlayer), "none");
  EXPECT_EQ(scene().Find("Characters/pippa"), nullptr);
  EXPECT_EQ(prefs.GetString("PT-InUseCharacter", ""), "pippa") << "the partner choice stays";
}

TEST_F(CharacterPlacementTest, TheOpponentChoiceLastsOneSong) {
  prefs.SetString("OP-InUseCharacter", "kestrel");
  LoadSong(true, true);
  EXPECT_EQ(Name(map_->opPlayer), "Characters/kestrel");
  EXPECT_FALSE(prefs.HasKey("OP-InUseCharacter"));
  LoadSong(true, true);
  EXPECT_EQ(Name(map_->opPlayer), "stage-op") << "the next song has the stage's own opponent";
}

TEST_F(CharacterPlacementTest, ASlotThatDisagreesLoadsTheStoredId) {
  // A previewed character was left in the hero slot; the stored in-use id says rico.
  auto previewed = std::make_shared<game::CharacterResource>();
  previewed->id = "kestrel";
  game::SelectedCharacterResource::SetPlayer(previewed);
  prefs.SetString("InUseCharacter", "rico");
  LoadSong(true, true);
  EXPECT_EQ(Name(map_->myPlayer), "Characters/rico");
  EXPECT_EQ(game::SelectedCharacterResource::player().id, "rico");
}

TEST_F(CharacterPlacementTest, AnUnknownIdKeepsTheStageHeroAndSaysWhy) {
  testsupport::LogCapture log;
  prefs.SetString("InUseCharacter", "nobody-at-all");
  LoadSong(true, true);
  EXPECT_EQ(Name(map_->myPlayer), "stage-hero");
  EXPECT_TRUE(map_->myPlayer->gameObject().activeSelf()) << "shown again";
  EXPECT_TRUE(log.Contains("nobody-at-all"));
}

TEST_F(CharacterPlacementTest, ACharacterThatFailsToLoadLeavesTheStageOne) {
  // Listed in the cast but with no template anywhere (a missing or broken character file).
  testsupport::LogCapture log;
  prefs.SetString("OP-InUseCharacter", "mossy");
  LoadSong(true, true);
  ASSERT_NE(gc->mapData.get(), nullptr);
  EXPECT_EQ(Name(map_->opPlayer), "stage-op");
  EXPECT_TRUE(map_->opPlayer->gameObject().activeSelf()) << "shown again after the failed load";
  EXPECT_TRUE(log.Contains("mossy"));
}

}  // namespace
