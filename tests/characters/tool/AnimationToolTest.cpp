// The animation tool on a small battle: the lose fixture's controller, level state and health
// bar, plus a stage (MapData) with three characters, a camera and the stage root, on the
// virtual clock. Calls go through OnMessage, as a clip or a callback list sends them. The costume
// change's own cases draw with the generated character art.
#include <gtest/gtest.h>

#include <any>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "battle/camera/CameraRules.h"
#include "battle/lose/LoseFixture.h"
#include "battle/lose/PreGameOverController.h"
#include "characters/tool/AnimationTool.h"
#include "engine/anim/Animator.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/CallbackList.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"
#include "frame/config/GameConfig.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/CharacterArt.h"
#include "songdata/maps/MapData.h"
#include "support/LogCapture.h"

namespace {

using game::AnimationTool;
using game::GameMode;

// The base fixture supplies the game controller, level state and health bar. Health starts at 50
// of 100, leaving room for both damage and healing before a limit hides the result.
class AnimationToolTest : public losetest::LoseTest {
 protected:
  AnimationToolTest() {
    bar->MAX_HEALTH = 100;
    bar->currentHealth = 50;
    map = &scene().Create("Map").AddComponent<game::MapData>();
    map->noteMappingData = std::make_shared<game::NoteMappingData>();
    gc->mapData = map;
    gc->heroDamageReceivedRatio = 0.5f;
    // Each pair holds the address of a slot in the map, so the loop can create the character and
    // store it in that slot. The object names matter: the focus test identifies characters by
    // them.
    for (auto [slot, name] : {std::pair{&map->myPlayer, "Hero"}, std::pair{&map->opPlayer, "Rival"},
                                 std::pair{&map->partnerPlayer, "Pal"}}) {
      auto& o = scene().Create(name, &map->gameObject());
      auto& c = o.AddComponent<game::Character>();
      // These animators start without a controller, so an outfit that arrives later is easy to
      // tell from the initial state.
      c.animator = &o.AddComponent<engine::Animator>();
      *slot = &c;
    }
    camera = &scene().Create("Camera").AddComponent<engine::Camera>();
    camera->orthographicSize = 6;
    gc->mainCamera = camera;
    gc->baseCameraSize = 6;
    gc->background = &scene().Create("background");
    gc->baseMapScale = 1;
    // The tool sits on the map's own object, which is where Send delivers its messages.
    tool = &map->gameObject().AddComponent<AnimationTool>();
  }

  // The argument travels as exactly the type T, and the tool treats types differently: an int and
  // a float can mean different operations. Text must be passed as std::string, because a bare
  // literal would arrive as a const char pointer.
  template <typename T>
  void Send(const char* op, T arg) { tool->gameObject().SendMessage(op, std::any(arg)); }
  void Send(const char* op) { tool->gameObject().SendMessage(op); }

  game::MapData* map = nullptr;
  engine::Camera* camera = nullptr;
  AnimationTool* tool = nullptr;
};

// Damage to the main player is scaled by the ratio, while healing is not: -10 at 0.5 gives -5, but
// +10 stays +10. Hero health has its sign flipped when the sides are swapped, before that rule
// applies: +10 becomes -10 and then -5, and -10 becomes a full +10. Food mode, and Challenge mode
// with the TwoJamber challenge, change nothing, and neither do NaN or infinity.
TEST_F(AnimationToolTest, HealthOperationsFollowTheRatioTheSidesAndTheIgnoredModes) {
  struct Case {
    const char* op;
    // Held as std::any so that one table can mix ints and floats. The type changes the result: -10
    // at ratio 0.55 gives -5 as an int but -5.5 as a float.
    std::any amount;
    float ratio;
    bool swapped;
    GameMode mode;
    GameMode challenge;
    float change;
  };
  const Case cases[] = {
      {"ChangeMainPlayerHealth", -10, 0.5f, false, GameMode::FreePlay, GameMode::FreePlay, -5},
      {"ChangeMainPlayerHealth", -10, 0.55f, false, GameMode::FreePlay, GameMode::FreePlay, -5},  // cut toward 0
      {"ChangeMainPlayerHealth", -10.0f, 0.55f, false, GameMode::FreePlay, GameMode::FreePlay, -5.5f},
      {"ChangeMainPlayerHealth", 10, 0.5f, false, GameMode::FreePlay, GameMode::FreePlay, 10},
      {"ChangeHeroHealth", 10.0f, 0.5f, true, GameMode::FreePlay, GameMode::FreePlay, -5},
      {"ChangeHeroHealth", -10.0f, 0.5f, true, GameMode::FreePlay, GameMode::FreePlay, 10},
      {"ChangeHeroHealth", -10.0f, 0.5f, false, GameMode::FreePlay, GameMode::FreePlay, -5},
      {"ChangeMainPlayerHealth", -10, 0.5f, false, GameMode::Food, GameMode::FreePlay, 0},
      {"ChangeMainPlayerHealth", -10.0f, 0.5f, false, GameMode::Challenge, GameMode::TwoJamber, 0},
      {"ChangeHeroHealth", -10.0f, 0.5f, false, GameMode::Food, GameMode::FreePlay, 0},
      {"ChangeHeroHealth", 10.0f, 0.5f, true, GameMode::Challenge, GameMode::TwoJamber, 0},
      {"ChangeMainPlayerHealth", std::numeric_limits<float>::quiet_NaN(), 0.5f, false, GameMode::FreePlay,
       GameMode::FreePlay, 0},
      {"ChangeHeroHealth", std::numeric_limits<float>::infinity(), 0.5f, false, GameMode::FreePlay, GameMode::FreePlay,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " mode " + std::to_string(static_cast<int>(c.mode)) + " ratio " +
                 std::to_string(c.ratio) + (c.swapped ? " swapped" : ""));
    // The bar and the level state are shared by all rows, so each row sets everything it depends
    // on.
    bar->currentHealth = 50;
    gc->heroDamageReceivedRatio = c.ratio;
    level->isSwapCharacter = c.swapped;
    level->gameMode = c.mode;
    level->gameModeChallenge = c.challenge;
    tool->gameObject().SendMessage(c.op, c.amount);
    EXPECT_NEAR(bar->currentHealth, 50 + c.change, 1e-4f);
  }
}

TEST_F(AnimationToolTest, DamageStopsAtTheStageFloorAndHeroHealthClearsTheLossReason) {
  auto& pre = scene().Create("PreGameOver").AddComponent<game::PreGameOverController>();
  game::PreGameOverController::Instance = &pre;
  // The halved damage would take 50 down to 0, so a result of 45 can come only from this floor.
  map->minHPRemainWhenEnemyDamage = 45;
  Send("ChangeMainPlayerHealth", -100);
  EXPECT_FLOAT_EQ(bar->currentHealth, 45);
  // Set after the first operation, so the cleared reason below is the work of the hero operation
  // alone.
  pre.gameOverReason = game::GameOverReason::MISS_NOTE;
  Send("ChangeHeroHealth", -100.0f);
  EXPECT_FLOAT_EQ(bar->currentHealth, 45);
  EXPECT_EQ(pre.gameOverReason, game::GameOverReason::NONE);
  Send("ChangeMinHPRemainWhenEnemyDamage", 0);
  EXPECT_EQ(map->minHPRemainWhenEnemyDamage, 0);
  // The instance is a global pointing at a component of this test's scene, so it is emptied before
  // the scene goes away.
  game::PreGameOverController::Instance = {};
}

// A float argument multiplies the score and an int argument adds to it. 1001 * 1.5 is 1501.5, cut
// to 1501, while -100 takes 50 to -50. Results beyond the int range stop at its ends instead of
// overflowing, and a NaN or infinite factor leaves the score as it was.
TEST_F(AnimationToolTest, ScoreIsMultipliedOrAddedAndClampedToTheIntRange) {
  struct Case {
    int score;
    std::any arg;
    int expected;
  };
  const Case cases[] = {
      {1001, 1.5f, 1501},
      {50, -100, -50},
      {1000, 1e12f, INT_MAX},
      {-1000, 1e12f, INT_MIN},
      {1000, std::numeric_limits<float>::quiet_NaN(), 1000},
      {1000, std::numeric_limits<float>::infinity(), 1000},
      {INT_MAX - 1, 100, INT_MAX},
      {INT_MIN + 1, -100, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    gc->score = c.score;
    tool->gameObject().SendMessage("AddGameScore", c.arg);
    EXPECT_EQ(gc->score, c.expected);
  }
}

// A negative configured value means unset. Missing a note then falls back to the game-wide tuning
// value; pressing a wrong note first tries the map's own number and takes the tuning value if that
// is negative too. In the first row the configured 6 wins over the map's 3.
TEST_F(AnimationToolTest, DamageValuesAreRestoredForTheDifficultyWithTheirFallbacks) {
  struct Case {
    float miss, wrong;
    int mapWrong;
    float expectMiss, expectWrong;
  };
  // Read from the config instead of written out, so the expected fallback follows any retuning.
  const float tuning = static_cast<float>(game::GameConfig::missDamage);
  const Case cases[] = {{4, 6, 3, 4, 6}, {-1, -1, 3, tuning, 3}, {-1, -1, -1, tuning, tuning}};
  level->gameDifficultMode = game::DifficultMode::hard;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.miss);
    map->mapDataConfig.damageReceivedWhenMissNoteHard = c.miss;
    map->mapDataConfig.damageReceivedWhenPressWrongNoteHard = c.wrong;
    map->mapDataConfig.damageReceivedWhenMissNoteNormal = 99;  // another difficulty's value is never read
    map->hpReduceWhenPressWrong = c.mapWrong;
    // Overwriting both values first makes the reset visible. The last two rows expect the same
    // miss damage, so without this a reset that did nothing would pass in the last one.
    Send("ChangeHPReduceWhenMissNote", 8.0f);
    Send("ChangeHPReduceWhenPressWrongNote", 9.0f);
    EXPECT_FLOAT_EQ(gc->damageReceivedWhenMissNote(), 8);
    EXPECT_FLOAT_EQ(gc->damageReceivedWhenPressWrongNote, 9);
    Send("ResetHPReduceWhenMissNote");
    Send("ResetHPReduceWhenPressWrongNote");
    EXPECT_FLOAT_EQ(gc->damageReceivedWhenMissNote(), c.expectMiss);
    EXPECT_FLOAT_EQ(gc->damageReceivedWhenPressWrongNote, c.expectWrong);
  }
  Send("ChangeHpBonusByLongNoteRatio", 3.0f);
  EXPECT_FLOAT_EQ(gc->hpBonusByLongNoteRatio(), 3);
  Send("ResetHpBonusByLongNoteRatio");
  EXPECT_FLOAT_EQ(gc->hpBonusByLongNoteRatio(), game::GameConfig::longNoteHealthBonusRatio);
}

TEST_F(AnimationToolTest, MappingMergeReplacesRulesForTheSameNoteAndKeepsOthers) {
  using Item = game::NoteMappingItem;
  // The stage's rules in use are in listRuntime, while the incoming ones are read from list. The
  // merge goes from the second to the first.
  map->noteMappingData->listRuntime = {Item{1, 5, "a", "", 0, 0}, Item{2, 6, "b", "", 0, 0}};
  auto rules = std::make_shared<game::NoteMappingData>();
  rules->list = {Item{1, 7, "a", "", 0, 0}};
  // std::any matches the exact type, so the pointer is converted to the const form before it is
  // sent.
  std::shared_ptr<const game::NoteMappingData> incoming = rules;
  Send("MappingNote", incoming);
  ASSERT_EQ(map->noteMappingData->listRuntime.size(), 2u);
  // The old rule for note 1 is removed and its replacement goes to the end, so the untouched rule
  // for note 2 moves up to the front.
  EXPECT_EQ(map->noteMappingData->listRuntime[0], (Item{2, 6, "b", "", 0, 0}));
  EXPECT_EQ(map->noteMappingData->listRuntime[1], (Item{1, 7, "a", "", 0, 0}));

  map->noteMappingData = nullptr;  // a stage without a mapping: nothing to merge into
  Send("MappingNote", incoming);
  EXPECT_EQ(map->noteMappingData, nullptr);
}

// 0 picks the partner whatever the swap, 1 the player's side, and any other number, such as 7, the
// opponent's side. Swapping exchanges who stands on the two sides: 1 then finds "Rival" and 2
// finds "Hero".
TEST_F(AnimationToolTest, FocusPicksThePartnerThePlayerSideOrTheOpponentSide) {
  struct Case {
    int who;
    bool swapped;
    const char* focused;
  };
  const Case cases[] = {{0, false, "Pal"}, {1, false, "Hero"}, {2, false, "Rival"}, {7, false, "Rival"},
                        {0, true, "Pal"},  {1, true, "Rival"}, {2, true, "Hero"},   {7, true, "Hero"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.who) + (c.swapped ? " swapped" : ""));
    level->isSwapCharacter = c.swapped;
    // Cleared for each row, so a call that focused nobody fails instead of passing on the previous
    // row's character.
    gc->focusedCharacter = {};
    Send("FocusCharacter", c.who);
    ASSERT_NE(gc->focusedCharacter.get(), nullptr);
    EXPECT_EQ(gc->focusedCharacter->gameObject().name(), c.focused);
  }
  Send("LockFocusCharacter");
  EXPECT_TRUE(gc->isFocusLocked);
  Send("UnlockFocusCharacter");
  EXPECT_FALSE(gc->isFocusLocked);
}

// With the sides swapped, the player's outfit goes to the character in the opponent slot and the
// opponent's outfit to the one in the player slot.
TEST_F(AnimationToolTest, OutfitChangesReachTheSideCharacterAndMissingStageChildrenChangeNothing) {
  auto outfit = std::make_shared<const engine::AnimatorController>();
  level->isSwapCharacter = true;
  tool->ChangeMyPlayer(outfit);
  EXPECT_EQ(map->opPlayer->animator->controller(), outfit);
  // Checked before the second change, which gives this character the same outfit.
  EXPECT_NE(map->myPlayer->animator->controller(), outfit);
  tool->ChangeOpponentPlayer(outfit);
  EXPECT_EQ(map->myPlayer->animator->controller(), outfit);
  Send("ChangeOpponentPlayer", engine::AssetName{"nobody/none"});  // a missing art: nothing, logged

  game::Character* before = map->myPlayer.get();
  level->isSwapCharacter = false;
  Send("ChangeMyPlayerInMap", std::string("nobody"));
  EXPECT_EQ(map->myPlayer.get(), before);
  // The cast gives the argument the type of an object pointer; a plain nullptr would travel as a
  // different type and not test a null object.
  Send("ChangeMyPlayerInMap", static_cast<engine::GameObject*>(nullptr));
  EXPECT_EQ(map->myPlayer.get(), before);
}

// A costume change mid-song (a stage script's "ChangeOpponentPlayer" with an art): the body
// and the health bar's icon show the new costume at once, and the old costume's sheet lets its
// pixels go, unless something shown still draws with it (here a second character wearing it).
class CostumeChangeTest : public AnimationToolTest, public testing::WithParamInterface<bool> {
 protected:
  static std::filesystem::path Generated() {
    const char* env = std::getenv("TEMPO_CLASH_ASSETS");
    return env && *env ? env : engine::GeneratedAssetsDir();
  }
  // The canvas must stay declared before the render system, which is built on its device.
  CostumeChangeTest() : canvas_(360, 640), rs_(canvas_.device(), {Generated()}) {}
  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
};

// Runs twice, without and with a second character in the old costume. The wearer takes the
// opponent slot, and the swap is then made through the same message a stage script would send.
TEST_P(CostumeChangeTest, TheBodyAndTheHealthBarShowTheNewCostumeAndTheOldSheetGoesUnlessShown) {
  const bool shownElsewhere = GetParam();
  game::CharacterArt vela = game::LoadCharacterArt(rs_.textures(), "vela");
  // Both costumes are needed, the one worn at first and the one changed to, so the test skips when
  // either is not built.
  if (vela.missing || !std::filesystem::exists(Generated() / "chars" / "vela-gala.png"))
    GTEST_SKIP() << "generated content not built (target assets)";
  ASSERT_TRUE(vela.icon && vela.icon->texture);
  // Kept to ask about eviction afterwards. The old sheet is expected to be evicted even while this
  // pointer is held, so holding the texture does not count as showing it.
  const engine::TexturePtr oldSheet = vela.icon->texture;
  auto& wearer = scene().Create("Vela", &map->gameObject());
  game::BuildCharacter(wearer, vela);
  game::Character& rival = *wearer.GetComponent<game::Character>();
  map->opPlayer = &rival;
  if (shownElsewhere) game::BuildCharacter(scene().Create("Twin"), vela);
  vela = {};  // from here only what draws with it holds the sheet
  auto& icon = scene().Create("OpponentIcon").AddComponent<engine::ui::Image>();
  bar->opIcon = &icon;
  // Puts the old costume's icon on the bar first; the check after the change would otherwise not
  // prove that the bar was updated.
  gc->RedrawHealthBar();
  ASSERT_TRUE(icon.sprite);
  ASSERT_EQ(icon.sprite->texture, oldSheet);

  Send("ChangeOpponentPlayer", engine::AssetName{"chars/vela-gala"});
  const auto* body = wearer.GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(body && body->sprite && rival.icon && rival.iconDie);
  const engine::TexturePtr newSheet = body->sprite->texture;
  EXPECT_NE(newSheet, oldSheet);
  EXPECT_EQ(rival.icon->texture, newSheet);
  EXPECT_EQ(rival.iconDie->texture, newSheet);
  EXPECT_EQ(icon.sprite, rival.icon) << "the bar shows the new costume's icon at once";
  // Evicted exactly when no twin is wearing the old costume.
  EXPECT_EQ(oldSheet->evicted(), !shownElsewhere);
  EXPECT_FALSE(newSheet->evicted());
}

// testing::Bool() supplies false and true. The generator gives each run a readable name, which
// GoogleTest requires to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(OldSheet, CostumeChangeTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "StillShownElsewhere" : "ShownNowhereElse";
});

// Spaces and negative numbers parse; a missing half, a third part, words and NaN do not. "1e40" is
// refused as well, because it is beyond the range of a float, which ends near 3.4e38.
TEST_F(AnimationToolTest, ZoomAndShakeTextsNeedExactlyTwoNumbers) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {{"0.2:0.5", true}, {" 0.2 : -3", true}, {"0.2", false}, {"a:b", false}, {"", false},
                        {"0.2:0.5:9", false}, {"0.2:", false}, {"nan:1", false}, {"1e40:1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(game::ParseTwoFloats(c.text).has_value(), c.valid);
  }
  // The split is at the colon alone, so the commas inside each half survive for a later step.
  const auto shake = game::SplitTwo("0.3,0.05:0.3,0.02");
  ASSERT_TRUE(shake);
  EXPECT_EQ(shake->first, "0.3,0.05");
  EXPECT_EQ(shake->second, "0.3,0.02");
  EXPECT_FALSE(game::SplitTwo("0.3,0.05"));

  // The second number is the duration in seconds. At 60 steps a second the zoom of 0.5 s is
  // halfway after 15 steps and finished after 30, so the 45 steps taken in all leave a margin.
  Send("SetMapZoom", std::string("0.2:0.5"));
  Step(15);  // a quarter second: on the way
  const float target = *game::MapZoomScale(1, 0.2f);
  EXPECT_GT(map->transform().localScale().x, 1);
  EXPECT_LT(map->transform().localScale().x, target);
  Step(30);
  EXPECT_NEAR(map->transform().localScale().x, target, 1e-4f);

  // "-1:0.5" does parse as two numbers, so it has to be turned down by the zoom itself. The 40
  // steps outlast its half second, so a zoom that had wrongly started would show.
  for (const char* bad : {"0.2", "a:b", "", "-1:0.5"}) {
    SCOPED_TRACE(bad);
    Send("SetMapZoom", std::string(bad));
    Send("SetCameraZoom", std::string(bad));
    Step(40);
    EXPECT_NEAR(map->transform().localScale().x, target, 1e-4f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6);
  }
  Send("SetCameraZoom", std::string("0.5:-2"));  // negative seconds: at once
  Step(1);
  EXPECT_NEAR(camera->orthographicSize, 4, 1e-4f);
  // A position away from the origin shows that a refused shake leaves the stage where it was and
  // does not move it to zero.
  map->transform().SetLocalPosition({1, 2, 0});
  Send("ScreenShakePosition", std::string("0.3,0.05"));  // one part only: no shake
  Step(3);
  EXPECT_EQ(map->transform().localPosition(), (engine::Vec3{1, 2, 0}));
  Send("ScreenShakePosition", std::string("0.3,0.05:0.3,0.02"));
  Step(3);
  const engine::Vec3 moving = map->transform().localPosition();
  // Either axis may have moved, so the check does not depend on the direction the shake takes.
  EXPECT_TRUE(moving.x != 1 || moving.y != 2) << "the stage part shakes the stage";
}

// The update flag stands for the whole operation: the same text is ignored in free play and raises
// the flag in story mode.
TEST_F(AnimationToolTest, StoryListChangesOnlyInStoryModes) {
  level->gameMode = GameMode::FreePlay;
  level->needUpdateListSong = false;
  Send("ChangeListSongWeekStoryMode", std::string("week1:a,b"));
  EXPECT_FALSE(level->needUpdateListSong);
  level->gameMode = GameMode::StoryMode;
  Send("ChangeListSongWeekStoryMode", std::string("week1:a,b"));
  EXPECT_TRUE(level->needUpdateListSong);
}

TEST_F(AnimationToolTest, NothingHappensOutsideAGameScene) {
  // Empties the global through which the running game is found. The controller and the bar still
  // exist, so the test can read them directly and see that they were left alone.
  game::GameController::THIS = {};
  gc->score = 10;
  Send("AddGameScore", 5);
  Send("ChangeMainPlayerHealth", -10);
  Send("FireActionEvent", std::string("scripted"));
  EXPECT_EQ(gc->score, 10);
  EXPECT_FLOAT_EQ(bar->currentHealth, 50);
}

TEST_F(AnimationToolTest, UnknownOperationsAndWrongArgumentsAreLoggedOnceAndSkipped) {
  testsupport::LogCapture log;
  // An unknown name that arrives with a clip's event was meant for the tool and is reported. The
  // same kind of name with a plain int, as further down, may belong to another component and is
  // passed over silently.
  engine::AnimationEvent unknown;
  unknown.function = "DanceWildly";
  EXPECT_FALSE(tool->OnMessage("DanceWildly", std::any(unknown)));
  EXPECT_FALSE(tool->OnMessage("DanceWildly", std::any(unknown)));
  EXPECT_EQ(log.Count("DanceWildly: is not an operation"), 1);
  EXPECT_FALSE(tool->OnMessage("SomeoneElsesMessage", std::any(3))) << "left to other components, unlogged";
  EXPECT_FALSE(log.Contains("SomeoneElsesMessage"));

  gc->score = 7;
  // Sent twice to show that the complaint about the argument's type is logged the first time and
  // not repeated.
  for (int i = 0; i < 2; ++i) Send("AddGameScore", std::string("lots"));
  EXPECT_EQ(gc->score, 7);
  EXPECT_EQ(log.Count("AddGameScore: needs an int"), 1);
}

// A looping clip with an event at frame 10 calls the tool once per pass of the clip.
class AnimationToolClipTest : public AnimationToolTest {
 protected:
  engine::SurfaceCanvas canvas_{4, 4};
};

TEST_F(AnimationToolClipTest, AFrameEventReachesTheToolOncePerLoop) {
  // The atlas names twelve 1 x 1 pixel frames, f0 to f11, side by side in a 12 x 1 image. They
  // match the clip's prefix "f", and at 12 frames a second one pass lasts exactly 1 s.
  std::string xml = "<TextureAtlas>";
  for (int f = 0; f < 12; ++f)
    xml += "<SubTexture name=\"f" + std::to_string(f) + "\" x=\"" + std::to_string(f) + "\" y=\"0\" width=\"1\" height=\"1\"/>";
  xml += "</TextureAtlas>";
  auto tex = engine::Texture::FromImage(canvas_.device(), engine::Image(12, 1), "frames");
  const auto sheet = engine::SpriteSheet::FromXml(tex, xml);
  ASSERT_TRUE(sheet);
  auto controller = engine::AnimatorController::FromJsonText(
      R"({"clips": [ {"name": "script", "prefix": "f", "frameRate": 12, "loop": true,
                      "events": [ {"frame": 10, "function": "AddGameScore", "int": 5} ]} ],
          "states": [ {"name": "Script", "clip": "script"} ], "defaultState": "Script"})",
      *sheet, "script");
  ASSERT_TRUE(controller) << controller.error;
  // Starts from zero so that the score divided by 5 is the number of times the event arrived.
  gc->score = 0;
  // The animator goes on the same object as the tool, which is how the clip's event reaches it.
  tool->gameObject().AddComponent<engine::Animator>(std::make_shared<const engine::AnimatorController>(std::move(*controller)));
  Step(55);  // 0.92 s: frame 10 (at 0.83 s) reached once
  EXPECT_EQ(gc->score, 5);
  // The 175 steps make 2.92 s in all. Frame 10 is passed at 0.83, 1.83 and 2.83 s, so three calls
  // of 5 give 15.
  Step(120);  // two more passes of one second
  EXPECT_EQ(gc->score, 15);
}

}  // namespace
