// Stage dressing described in data: fields by name, references by path, written calls, and
// what a bad description does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "characters/animation/ImageScaleTick.h"
#include "characters/animation/ShowAnimationTranform.h"
#include "characters/triggers/AnimationTriggers.h"
#include "characters/triggers/ButtonTrigger.h"
#include "characters/triggers/DressingTemplates.h"
#include "characters/triggers/LogicTrigger.h"
#include "characters/triggers/ObjectRotationAnimation.h"
#include "characters/triggers/PlaySoundTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "frame/views/characters/CharacterArt.h"
#include "frame/views/characters/Triggers.h"
#include "platform/files/TempFolder.h"
#include "support/EngineFixture.h"
#include "songdata/maps/ArtDrawScale.h"
#include "support/LogCapture.h"

namespace {

// Good and bad entries stand side by side: "Nobody" is a path to no child, "Sparkles" is no
// component type, and "Lights" is named as an animator though it has none. The test expects a log
// entry for each of these while the rest of the tree is still built.
constexpr const char* kCheer = R"({
  "name": "Crowd", "position": [1.5, -2], "scale": 0.5,
  "components": [{"type": "ImageScaleTick", "scale": [1.2, 1.1], "time": 0.1}],
  "children": [
    {"name": "Cheer", "components": [
      {"type": "TimeMusicTrigger", "timeTrigger": 92.5, "numTriggerRandom": 2,
       "listTrigger": ["Cheer", "Fans", "Nobody"]},
      {"type": "PlaySoundTrigger", "listAudioClip": ["cheeringppl"]}]},
    {"name": "Fans", "components": [
      {"type": "AnimationClipTrigger", "animations": ["Fan", "Fan"], "numAnimationRandom": 1},
      {"type": "Sparkles"}]},
    {"name": "Fan", "components": [{"type": "LegacyAnimation", "clip": "SingUp"}]},
    {"name": "Disc", "rotation": 15, "components": [
      {"type": "LogicTrigger",
       "OnStart": [{"target": "Disc", "message": "RotateObject", "argument": {"text": "0,0,-360:4:-1"}}]},
      {"type": "ObjectRotationAnimation", "logicTrigger": "Disc"},
      {"type": "ButtonTrigger", "key": "Space", "listTrigger": [""]},
      {"type": "ShowAnimationTranform", "showAnimType": "MOVE_FROM_LEFT", "maxWidth": 4}]},
    {"name": "Lights", "active": false, "components": [
      {"type": "AnimationTick", "triggerName": "flash", "animators": ["Lights"], "time": "soon"}]}
  ]})";

class DressingTest : public testsupport::EngineTest {
 protected:
  // Runs the tweens of the disc's rotation. As a member of the derived fixture it is built after
  // the engine in the base and destroyed before it.
  engine::TweenManager tweens_{eng()};
};

TEST_F(DressingTest, FieldsReferencesAndCallsComeFromTheDescription) {
  testsupport::LogCapture log;
  ASSERT_TRUE(game::RegisterDressingTemplate(eng().templates(), "test/crowd", kCheer));
  engine::GameObject* root = eng().templates().Instantiate("Dressing/test/crowd", &scene().Create("Map"));
  ASSERT_NE(root, nullptr);
  // A position of two numbers leaves z at 0, and the single scale number 0.5 applies to x and y
  // while z stays 1.
  EXPECT_EQ(root->transform().localPosition(), (engine::Vec3{1.5f, -2, 0}));
  EXPECT_EQ(root->transform().localScale(), (engine::Vec3{0.5f, 0.5f, 1}));
  auto* pulse = root->GetComponent<game::ImageScaleTick>();
  ASSERT_NE(pulse, nullptr);
  EXPECT_EQ(pulse->scale, (engine::Vec2{1.2f, 1.1f}));
  EXPECT_FLOAT_EQ(pulse->time, 0.1f);

  auto* timed = root->Find("Cheer")->GetComponent<game::TimeMusicTrigger>();
  ASSERT_NE(timed, nullptr);
  EXPECT_FLOAT_EQ(timed->timeTrigger, 92.5f);
  EXPECT_EQ(timed->numTriggerRandom, 2);
  // Three paths were written and two resolve. The survivors keep their written order, and the
  // assertion protects the indexing below.
  ASSERT_EQ(timed->listTrigger.size(), 2u) << "the path that finds nothing is dropped";
  // "Cheer" names the very object that holds the list. The reference resolves to the sound trigger
  // on it, not to the TimeMusicTrigger that does the listing.
  EXPECT_EQ(timed->listTrigger[0].get(), root->Find("Cheer")->GetComponent<game::PlaySoundTrigger>());
  EXPECT_EQ(timed->listTrigger[1].get(), root->Find("Fans")->GetComponent<game::AnimationClipTrigger>());
  EXPECT_EQ(root->Find("Cheer")->GetComponent<game::PlaySoundTrigger>()->listAudioClip,
            std::vector<std::string>{"cheeringppl"});
  auto* fans = root->Find("Fans")->GetComponent<game::AnimationClipTrigger>();
  // The description names "Fan" twice and both entries stay: references are not merged when they
  // point to the same component.
  ASSERT_EQ(fans->animations.size(), 2u);
  EXPECT_EQ(fans->animations[0].get(), root->Find("Fan")->GetComponent<game::LegacyAnimation>());
  EXPECT_EQ(fans->numAnimationRandom, 1);

  engine::GameObject* disc = root->Find("Disc");
  auto* rotation = disc->GetComponent<game::ObjectRotationAnimation>();
  // A component can refer to another one on its own object by writing that object's path.
  EXPECT_EQ(rotation->logicTrigger.get(), disc->GetComponent<game::LogicTrigger>());
  EXPECT_EQ(disc->GetComponent<game::ButtonTrigger>()->key, SDLK_SPACE);
  auto* show = disc->GetComponent<game::ShowAnimationTranform>();
  EXPECT_EQ(show->showAnimType, game::ShowTransformAnimType::MOVE_FROM_LEFT);
  EXPECT_FLOAT_EQ(show->maxWidth, 4);
  // An inactive object is still built, can be found by name and has its fields filled in.
  EXPECT_FALSE(root->Find("Lights")->activeSelf());
  EXPECT_EQ(root->Find("Lights")->GetComponent<game::AnimationTick>()->triggerName, "flash");

  // The unknown type costs only its own entry: the AnimationClipTrigger beside it on "Fans" was
  // built and checked above.
  EXPECT_TRUE(log.Contains("\"Sparkles\" is not a known type"));
  EXPECT_TRUE(log.Contains("\"Nobody\""));
  EXPECT_TRUE(log.Contains("animators"));  // "Lights" has no animator
  // The disc starts turning through its written start call.
  Step(2);
  // The tween is looked up by the disc's transform, so this holds only if the start call reached
  // RotateObject on the same object.
  EXPECT_TRUE(engine::tween::IsTweening(engine::TweenId(disc->transform())));
  Step(60);
  // The text asks for -360 degrees in 4 seconds, without end. About one second has passed, so z is
  // part of the way down from 0 and has not completed a turn.
  EXPECT_LT(disc->transform().localEulerAngles().z, 0);

  // The log messages carry the template's name, so this count takes in the warnings of the first
  // build. A second build of the same template must leave it unchanged.
  const int warnings = log.Count("Dressing test/crowd");
  eng().templates().Instantiate("Dressing/test/crowd");
  EXPECT_EQ(log.Count("Dressing test/crowd"), warnings) << "warnings come with the first build only";
}

TEST_F(DressingTest, AFileThatIsNotAnObjectRegistersNothing) {
  testsupport::TempFolder dir;
  std::filesystem::create_directories(dir.path() / "dressing" / "stage");
  // Each stream is a temporary that is closed at the end of its statement, so the contents are on
  // disk before the registration reads them.
  std::ofstream(dir.path() / "dressing" / "stage" / "good.json") << R"({"name": "Good"})";
  std::ofstream(dir.path() / "dressing" / "stage" / "list.json") << "[1, 2]";
  std::ofstream(dir.path() / "dressing" / "broken.json") << "{ not json";
  testsupport::LogCapture log;
  const auto names = game::RegisterDressingTemplates(eng().templates(), {dir.path()});
  // The registered name is the path below "dressing" without its extension, so stage/good.json
  // becomes "stage/good".
  EXPECT_EQ(names, std::vector<std::string>{"stage/good"});
  EXPECT_TRUE(eng().templates().Has("Dressing/stage/good"));
  EXPECT_FALSE(eng().templates().Has("Dressing/stage/list"));
  // One file parses but holds an array, the other does not parse at all. Both are reported with
  // the same message, hence two.
  EXPECT_EQ(log.Count("not a JSON object"), 2);
}

// Registering the dressing reads each dressing file once, and the sheets each names go on to the
// maps: registered with them, the maps fetch the same sheets ahead as maps that read the files
// themselves, with the files gone.
TEST_F(DressingTest, TheSheetsEachDressingNamesGoOnToTheMapsWhichReadNoDressingFileAgain) {
  namespace fs = std::filesystem;
  // The expected sheets stand in the order the description is walked: "crowd" names one on a child
  // and one on a grandchild, so "chars/mossy" comes before "chars/pim". "timer" is a valid
  // dressing without a sheet.
  const struct {
    const char* file;
    const char* text;
    std::vector<std::string> arts;
  } cases[] = {
      {"lights", R"({"art": "props/lamps"})", {"props/lamps"}},
      {"crowd", R"({"children": [{"art": "chars/mossy"}, {"children": [{"name": "B", "art": "chars/pim"}]}]})",
       {"chars/mossy", "chars/pim"}},
      {"timer", R"({"name": "Timer"})", {}},
      {"list", "[1, 2]", {}},  // not an object: registered nowhere, read by neither
  };
  testsupport::TempFolder dir;
  fs::create_directories(dir.path() / "dressing" / "hall");
  fs::create_directories(dir.path() / "maps");
  std::string list;
  std::vector<std::string> sheets;
  for (const auto& c : cases) {
    std::ofstream(dir.path() / "dressing" / "hall" / (std::string(c.file) + ".json")) << c.text;
    // Builds the map's list as quoted names separated by commas, with no comma before the first.
    // The map also names "Dressing/hall/list", which must add no picture and must not stop the
    // others.
    list += std::string(list.empty() ? "" : ", ") + "\"Dressing/hall/" + c.file + "\"";
    // The maps list a sheet as a file name marked with the dressing's use, so the expected names
    // are built the same way. Over all the cases this gives lamps, mossy and pim, in that order.
    for (const std::string& art : c.arts) sheets.push_back(engine::UseName(art + ".png", game::kDressingArtUse));
  }
  const std::string map = R"({"listTick": [)" + list + "]}";
  std::ofstream(dir.path() / "maps" / "song.json") << map;
  testsupport::LogCapture log;
  // The baseline: this map is built without shared reads while the dressing files still exist, so
  // it has to gather the sheets from them.
  const auto alone = game::MakeMapTemplate(eng().templates(), "alone", map, dir.path());
  ASSERT_NE(alone, nullptr);
  ASSERT_EQ(alone->pictures, sheets);

  game::MapSharedReads read;
  game::RegisterDressingTemplates(eng().templates(), {dir.path()}, &read);
  // Three of the four files count: "timer" has an entry although it names no sheet, and "list" has
  // none. The check has to come before the reads are moved away below.
  EXPECT_EQ(read.dressingArts.size(), 3u);
  // Must happen after the registration and before the maps are built. With the files gone, the
  // pictures compared below can only come from the shared reads.
  fs::remove_all(dir.path() / "dressing");
  const auto maps = game::RegisterMapTemplates(eng().templates(), dir.path(), std::move(read));
  // Checked first because at() throws for a missing key.
  ASSERT_EQ(maps.count("song"), 1u);
  EXPECT_EQ(maps.at("song")->pictures, sheets);
}

}  // namespace

// A character drawn in the crowd is a sheet far smaller than the same character singing: the
// dressing's sprite loads at the dressing's scale, the singer's art at the singers', and both
// stand for the whole sheet (generated content).
TEST_F(DressingTest, ABackgroundDancersSheetLoadsAtTheDressingsScale) {
  const std::filesystem::path generated = engine::GeneratedAssetsDir();
  if (!std::filesystem::exists(generated / "chars" / "mossy.png")) GTEST_SKIP() << "generated content not built";
  engine::SurfaceCanvas canvas(36, 64);
  engine::RenderSystem rs(canvas.device(), {generated});
  // Set before the dressing is instantiated and the singer's art is loaded, so both sheets load
  // with the window's scales in force.
  game::ScaleArtToWindow(rs.textures(), 960);
  ASSERT_TRUE(game::RegisterDressingTemplate(eng().templates(), "test/dancers",
                                             R"({"children": [{"name": "Dancer", "art": "chars/mossy", "animated": true}]})"));
  engine::GameObject* root = eng().templates().Instantiate("Dressing/test/dancers", &scene().Create("Map"));
  ASSERT_NE(root, nullptr);
  const engine::GameObject* dancer = root->GetChild(0);
  ASSERT_NE(dancer, nullptr);
  const auto* renderer = dancer->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(renderer && renderer->sprite);
  const game::CharacterArt singer = game::LoadCharacterArt(rs.textures(), "mossy");
  ASSERT_TRUE(singer.sheet);
  // The name is the one the texture cache knows the picture by. Both cases come from the same
  // file, but the dancer's name carries the dressing's use, and ScaleFor is asked with that full
  // name.
  struct Case {
    std::string use;
    engine::TexturePtr texture;
    std::string name;
  };
  const std::vector<Case> cases = {
      {"dancer", renderer->sprite->texture, engine::UseName("chars/mossy.png", game::kDressingArtUse)},
      {"singer", singer.sheet->texture(), "chars/mossy.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.use);
    // A placeholder would have sizes of its own and make the ratios below meaningless.
    ASSERT_TRUE(c.texture && !c.texture->placeholder());
    const float scale = rs.textures().ScaleFor(c.name);
    // Pixel sizes are whole numbers, so the stored ratio can miss the scale slightly. A sheet 1001
    // high at scale 0.5 would need 500.5 pixels; with 500 the ratio is off by about 0.0005, within
    // the tolerance of 1/1001.
    EXPECT_NEAR(static_cast<float>(c.texture->pixelHeight()) / c.texture->height(), scale, 1.0f / c.texture->height());
    EXPECT_NEAR(static_cast<float>(c.texture->pixelWidth()) / c.texture->width(), scale, 1.0f / c.texture->width());
  }
  // width() speaks for the whole sheet and is equal for both, so code that places frames by it
  // need not know the scale. Only the pixel width differs, by more than a factor of two.
  EXPECT_EQ(cases[0].texture->width(), cases[1].texture->width());
  EXPECT_LT(cases[0].texture->pixelWidth(), cases[1].texture->pixelWidth() / 2);
  // The object lives in the fixture's scene, which outlasts this function, while the render system
  // and the canvas are locals. Destroying it and stepping once removes it while they still exist.
  engine::Destroy(root);
  Step();
}
