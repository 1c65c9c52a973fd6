// MapData: characters by tag, the character swap, the place exchange and the replacement of
// a character during play, on small hand-made stages.
#include <gtest/gtest.h>

#include <bit>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/state/GameStatic.h"
#include "frame/views/LevelController.h"
#include "songdata/maps/MapData.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace game {
namespace {

/// Stands in for the battle's game controller.
class FakeBattle : public engine::Component, public MapBattleHooks {
 public:
  // Names are kept in call order, so a test can check both which objects were announced and when.
  std::vector<std::string> beatObjects;
  int redraws = 0;
  void AddBeatObject(engine::GameObject& object) override { beatObjects.push_back(object.name()); }
  void RedrawHealthBar() override { ++redraws; }
};

class MapDataTest : public testsupport::EngineTest {
 protected:
  MapDataTest() : map(scene().Create("map").AddComponent<MapData>()) {}

  // A tag can be given alone, in the list, or in both places; the lookup has to find it in either.
  Character& Make(const std::string& name, engine::Vec3 at = {}, std::string tag = {},
                  std::vector<std::string> tags = {}, engine::GameObject* parent = nullptr) {
    auto& o = scene().Create(name, parent);
    o.transform().SetPosition(at);
    o.AddComponent<engine::SpriteRenderer>();
    auto& c = o.AddComponent<Character>();
    c.tag = std::move(tag);
    c.tags = std::move(tags);
    return c;
  }

  // Reads through each pointer, so a null in a lookup result would crash here; the lookups have to
  // leave absent characters out.
  static std::vector<std::string> Names(const std::vector<Character*>& list) {
    std::vector<std::string> names;
    for (const Character* c : list) names.push_back(c->gameObject().name());
    return names;
  }

  // A test that does not call this has no game controller, and the map's replacement methods then
  // do nothing. The bit_cast compiles only while both handle types have the same size and can be
  // copied bytewise.
  FakeBattle& InstallBattle() {
    auto& state = scene().Create("GameStatic").AddComponent<GameStatic>();
    auto& battle = scene().Create("GameController").AddComponent<FakeBattle>();
    // The battle's controller type lives further up; its handle is the same id.
    state.gameController = std::bit_cast<engine::Handle<GameController>>(engine::Handle<FakeBattle>(&battle));
    return battle;
  }

  MapData& map;
};

// A side answers with its active characters that carry the tag, or with its main player when there
// are none. "solo" finds nobody on my side, so hero stands in, while op-singer and op-choir both
// match and op is left out. GetPlayer joins my side, the opponents and the partner in that order.
TEST_F(MapDataTest, LookupByTag) {
  map.myPlayer = &Make("hero");
  map.opPlayer = &Make("op");
  map.partnerPlayer = &Make("partner");
  Character& singer = Make("op-singer", {}, "solo");
  // Carries "solo" in its list and not as its single tag, so the "solo" row covers both places.
  Character& choir = Make("op-choir", {}, "", {"choir", "solo"});
  Character& hidden = Make("op-hidden", {}, "hidden");
  // An inactive character must not count as a match: the "hidden" row falls back to op.
  hidden.gameObject().SetActive(false);
  map.opPlayers = {&singer, &choir, &hidden};
  map.myPlayers = {&Make("hero-choir", {}, "", {"choir"})};

  struct Case {
    const char* tag;
    std::vector<std::string> my, op, all;
  };
  const Case cases[] = {
      {"solo", {"hero"}, {"op-singer", "op-choir"}, {"hero", "op-singer", "op-choir", "partner"}},
      {"choir", {"hero-choir"}, {"op-choir"}, {"hero-choir", "op-choir", "partner"}},
      {"hidden", {"hero"}, {"op"}, {"hero", "op", "partner"}},  // only an inactive character carries it
      {"", {"hero"}, {"op"}, {"hero", "op", "partner"}},
      {"nobody", {"hero"}, {"op"}, {"hero", "op", "partner"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(Names(map.GetMyPlayer(c.tag)), c.my);
    EXPECT_EQ(Names(map.GetOpPlayer(c.tag)), c.op);
    EXPECT_EQ(Names(map.GetPlayer(c.tag)), c.all);
  }
  // An unset partner gives an empty list, not a list holding a null.
  map.partnerPlayer = nullptr;
  EXPECT_EQ(Names(map.GetPartnerPlayer("")), std::vector<std::string>{});
}

// Main players and extra lists change sides in every case, even when the level is not swapped.
// Places move only if the map allows it, and the characters' own flag is set only if the level is
// swapped as well.
TEST_F(MapDataTest, SwapExchangesRolesAndMovesOnlyWhenAllowed) {
  struct Case {
    bool allowPosition, levelSwap;
  };
  for (const Case c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
    SCOPED_TRACE(std::string(c.allowPosition ? "places too" : "roles only") + (c.levelSwap ? ", swapped" : ""));
    // Each pass makes fresh characters, so places and flags from the previous pass cannot carry
    // over.
    Character& hero = Make("hero", {2, -1, 0});
    Character& op = Make("op", {-2, -1, 0});
    Character& extra = Make("hero-extra");
    map.myPlayer = &hero;
    map.opPlayer = &op;
    map.myPlayers = {&extra};
    map.opPlayers = {};
    map.isAllowSwapPosition = c.allowPosition;
    map.SwapCharacter(c.levelSwap);
    EXPECT_EQ(map.myPlayer.get(), &op);
    EXPECT_EQ(map.opPlayer.get(), &hero);
    EXPECT_TRUE(map.myPlayers.empty());
    ASSERT_EQ(map.opPlayers.size(), 1u);
    EXPECT_EQ(map.opPlayers[0].get(), &extra);
    // The hero starts at x = 2 and the opponent at -2, so an exchange of places shows as a change
    // of sign.
    const float heroX = hero.gameObject().transform().position().x;
    EXPECT_FLOAT_EQ(heroX, c.allowPosition ? -2.f : 2.f);
    EXPECT_EQ(hero.isSwapCharacter, c.allowPosition && c.levelSwap);
    EXPECT_EQ(op.isSwapCharacter, c.allowPosition && c.levelSwap);
  }
}

// With the flag the sizes change hands: a takes 2 and b takes 1, each multiplied by its own
// selection scale over the other's. For 1.5 against 1 that makes 2 * 1.5 = 3 for a and 1 / 1.5 for
// b. Two heroes end with negative x, a hero and an opponent with positive x. Without the flag each
// keeps its size and its x changes sign.
TEST_F(MapDataTest, PlaceExchangeTable) {
  struct Case {
    const char* name;
    bool aHero, bHero;
    float aSelection, bSelection;
    bool withScale;
    engine::Vec3 aScale, bScale;  // after the exchange
  };
  // a starts with scale (1, 1), b with (-2, 2).
  const Case cases[] = {
      {"hero with hero, scaled", true, true, 1, 1, true, {-2, 2, 1}, {-1, 1, 1}},
      {"hero with opponent, scaled", true, false, 1, 1, true, {2, 2, 1}, {1, 1, 1}},
      {"selection 1.5 against 1", true, false, 1.5f, 1, true, {3, 3, 1}, {1 / 1.5f, 1 / 1.5f, 1}},
      {"without the flag", true, false, 1.5f, 1, false, {-1, 1, 1}, {2, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& stageA = scene().Create("stageA");
    auto& stageB = scene().Create("stageB");
    // The stages stand 10 apart, so a character that changed parent without being placed again
    // would miss the other's spot.
    stageB.transform().SetPosition({10, 0, 0});
    Character& a = Make("a", {1, 2, 0}, "", {}, &stageA);
    Character& b = Make("b", {13, -1, 0}, "", {}, &stageB);
    a.isHeroTemplate = c.aHero;
    b.isHeroTemplate = c.bHero;
    a.characterSelectionScale = c.aSelection;
    b.characterSelectionScale = c.bSelection;
    a.gameObject().transform().SetLocalScale({1, 1, 1});
    b.gameObject().transform().SetLocalScale({-2, 2, 1});
    a.SetSortingOrder(3);
    b.SetSortingOrder(8);
    // Both feet must be read before the exchange, which overwrites the places they are compared
    // with.
    const engine::Vec3 footA = a.GetFootPosition(), footB = b.GetFootPosition();

    MapData::SwapCharacter(a, b, c.withScale);

    EXPECT_EQ(a.gameObject().parent(), &stageB);
    EXPECT_EQ(b.gameObject().parent(), &stageA);
    // Feet are compared rather than transform positions, because the sizes change too and the
    // characters still have to stand on each other's spot.
    EXPECT_NEAR(a.GetFootPosition().x, footB.x, 1e-5);
    EXPECT_NEAR(a.GetFootPosition().y, footB.y, 1e-5);
    EXPECT_NEAR(b.GetFootPosition().x, footA.x, 1e-5);
    EXPECT_NEAR(b.GetFootPosition().y, footA.y, 1e-5);
    // The sorting order goes with the place: whoever takes the spot also takes its layer, so 3 and
    // 8 change hands.
    EXPECT_EQ(a.GetSortingOrder(), 8);
    EXPECT_EQ(b.GetSortingOrder(), 3);
    const engine::Vec3 sa = a.gameObject().transform().localScale(), sb = b.gameObject().transform().localScale();
    EXPECT_NEAR(sa.x, c.aScale.x, 1e-5);
    EXPECT_NEAR(sa.y, c.aScale.y, 1e-5);
    EXPECT_FLOAT_EQ(sa.z, 1);
    EXPECT_NEAR(sb.x, c.bScale.x, 1e-5);
    EXPECT_NEAR(sb.y, c.bScale.y, 1e-5);
  }
}

TEST_F(MapDataTest, ReplacementFollowsTheSwapAndReachesTheBattle) {
  FakeBattle& battle = InstallBattle();
  Character& hero = Make("hero");
  Character& op = Make("op");
  map.myPlayer = &hero;
  map.opPlayer = &op;

  Character& newHero = Make("new-hero");
  map.ChangeMyPlayerInMap(&newHero.gameObject(), true);  // sides swapped: replaces opPlayer
  EXPECT_EQ(map.opPlayer.get(), &newHero);
  EXPECT_EQ(map.myPlayer.get(), &hero);
  Character& ownSide = Make("own-side");
  map.ChangeMyPlayerInMap(&ownSide.gameObject(), false);  // not swapped: replaces myPlayer
  EXPECT_EQ(map.myPlayer.get(), &ownSide);
  EXPECT_EQ(map.opPlayer.get(), &newHero);
  // Puts the first hero back so that the failed replacements further down can be checked against a
  // known player.
  map.myPlayer = &hero;

  Character& newOp = Make("new-op");
  // With the sides not swapped, the opponent's replacement goes into opPlayer, which until now
  // held new-hero.
  map.ChangeOpPlayerInMap(&newOp.gameObject(), false);
  EXPECT_EQ(map.opPlayer.get(), &newOp);

  Character& partner = Make("partner");
  map.ChangePartnerInMap(&partner.gameObject());
  EXPECT_EQ(map.partnerPlayer.get(), &partner);

  // Each successful replacement hands the new object to the battle once, in the order of the
  // calls.
  EXPECT_EQ(battle.beatObjects, (std::vector<std::string>{"new-hero", "own-side", "new-op", "partner"}));
  // The three are new-hero, own-side and new-op.
  EXPECT_EQ(battle.redraws, 3);  // the partner does not redraw the health bar

  // An object without a Character is refused as a whole: the failure is logged, the map keeps its
  // player and the battle is told nothing, so the count stays at four.
  testsupport::LogCapture log;
  auto& plain = scene().Create("plain");
  map.ChangeMyPlayerInMap(&plain, false);
  EXPECT_TRUE(log.Contains("Doi nhan vat khong thanh cong - kiem tra lai - null"));
  EXPECT_EQ(map.myPlayer.get(), &hero);
  EXPECT_EQ(battle.beatObjects.size(), 4u);
  // A null object leaves the player as it was and must not crash.
  map.ChangeMyPlayerInMap(nullptr, false);
  EXPECT_EQ(map.myPlayer.get(), &hero);
}

// InstallBattle is not called here, so even valid characters must leave the map unchanged.
TEST_F(MapDataTest, ReplacementWithoutAGameControllerDoesNothing) {
  Character& hero = Make("hero");
  map.myPlayer = &hero;
  testsupport::LogCapture log;
  map.ChangeMyPlayerInMap(&Make("new-hero").gameObject(), false);
  map.ChangePartnerInMap(&Make("partner").gameObject());
  EXPECT_EQ(map.myPlayer.get(), &hero);
  EXPECT_FALSE(map.partnerPlayer);
  auto& plain = scene().Create("plain");
  map.ChangeOpPlayerInMap(&plain, false);
  // With a controller present, ChangeMyPlayerInMap logs such an object; without one, not even that
  // line may appear.
  EXPECT_FALSE(log.Contains("Doi nhan vat"));
}

TEST_F(MapDataTest, ShortFormsReadTheSwapFromTheLevelState) {
  FakeBattle& battle = InstallBattle();
  Character& hero = Make("hero", {2, 0, 0});
  Character& op = Make("op", {-2, 0, 0});
  map.myPlayer = &hero;
  map.opPlayer = &op;
  map.isAllowSwapPosition = true;
  // The roles are exchanged all the same, so hero is now opPlayer; a missing level state counts as
  // not swapped and leaves the flag off.
  map.SwapCharacter();  // no level state: not swapped
  EXPECT_FALSE(hero.isSwapCharacter);

  auto& level = scene().Create("LevelController").AddComponent<InTreeLevelController>();
  // Creating the component is enough to make it the current level controller, which the short
  // forms read.
  ASSERT_EQ(LevelController::ins.get(), &level);
  level.isSwapCharacter = true;
  // The second exchange brings hero back to myPlayer and op to opPlayer, this time with the flag
  // set on both.
  map.SwapCharacter();
  EXPECT_TRUE(hero.isSwapCharacter);
  EXPECT_TRUE(op.isSwapCharacter);
  Character& replacement = Make("replacement");
  const MapData::CharacterHandle before = map.myPlayer;
  // The level is swapped, so my replacement goes into opPlayer and myPlayer keeps the handle saved
  // above.
  map.ChangeMyPlayerInMap(&replacement.gameObject());
  EXPECT_EQ(map.opPlayer.get(), &replacement);
  EXPECT_EQ(map.myPlayer, before);
  // The mirror case: the opponent's replacement lands in myPlayer.
  map.ChangeOpPlayerInMap(&op.gameObject());
  EXPECT_EQ(map.myPlayer.get(), &op);
  // Only the two replacements reach the battle; the two role exchanges before them add nothing.
  EXPECT_EQ(battle.beatObjects.size(), 2u);
}

// In the values checked by name, easy differs from normal: damage ratio 0 against 1, and time
// between notes 0.2 against -1. Zero is a ratio in its own right here, so it must not be mixed up
// with the -1 entries. The loop then covers the four values that are alike in every mode.
TEST(MapDataConfig, NewConfigDefaults) {
  const MapDataConfig config;
  const auto easy = config.For(DifficultMode::easy);
  EXPECT_EQ(easy.heroDamageReceivedRatio, 0);  // no health lost when attacked on easy
  EXPECT_FLOAT_EQ(easy.minTimeBetweenTwoNote, 0.2f);
  const auto normal = config.For(DifficultMode::normal);
  EXPECT_EQ(normal.heroDamageReceivedRatio, 1);
  EXPECT_EQ(normal.minTimeBetweenTwoNote, -1);
  const auto hard = config.For(DifficultMode::hard);
  EXPECT_EQ(hard.heroDamageReceivedRatio, 1);
  for (const auto& v : {easy, normal, hard}) {
    EXPECT_EQ(v.minTimeBetweenTwoSpecialNote, -1);
    EXPECT_EQ(v.maxHealth, -1);
    EXPECT_EQ(v.damageReceivedWhenMissNote, -1);
    EXPECT_EQ(v.damageReceivedWhenPressWrongNote, -1);
  }
}

}  // namespace
}  // namespace game
