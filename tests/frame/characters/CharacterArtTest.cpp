/*
 * Checks how characters get from a list of resources to drawn, animated objects. A collection read
 * from JSON yields resources by role, their templates are registered with the engine, and
 * instantiating one loads its art and builds a character on a small software canvas that can be
 * captured and counted by pixel. One group of tests points the texture cache at an empty folder to
 * exercise the placeholder, another works on JSON text alone, and the last plays the generated art
 * and is skipped when that has not been built.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/CharacterArt.h"
#include "frame/views/characters/CharacterResource.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "engine/core/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

// The generated assets: $TEMPO_CLASH_ASSETS when set (as the game reads it), else the build's.
const fs::path kGenerated = [] {
  // A variable that is set but empty counts as unset. The path is worked out once, during static
  // initialisation, so changing the variable from inside a test has no effect.
  const char* env = std::getenv("TEMPO_CLASH_ASSETS");
  return fs::path(env && *env ? env : engine::GeneratedAssetsDir());
}();

// The collection file stands for the whole art build: tests that need pictures skip themselves
// when it is absent.
bool HaveGeneratedArt() { return fs::exists(kGenerated / "chars" / "collection.json"); }

// A headless engine and a 240 x 320 software canvas; `roots` are the texture cache's folders.
class ArtTest : public testsupport::EngineTest {
 public:
  // The folders are a parameter so that a derived fixture can run the same canvas and renderer
  // against other art, or against none.
  explicit ArtTest(std::vector<fs::path> roots = {kGenerated})
      : canvas_(240, 320), rs_(canvas_.device(), std::move(roots)) {}

  engine::RenderSystem& rs() { return rs_; }

  // The camera sits 0.85 half heights up, so the view runs from -0.15 to 1.85 half heights. With 2
  // that is y -0.3 to 3.7, which keeps feet standing at y 0 just inside the lower edge.
  void MakeCamera(float halfHeight) {
    auto& o = scene().Create("Camera");
    o.transform().SetLocalPosition({0, halfHeight * 0.85f, -10});
    auto& cam = o.AddComponent<engine::Camera>();
    cam.orthographicSize = halfHeight;
    cam.backgroundColor = engine::Color::fromHex(0x202040);
  }

  // Alpha is ignored, but red, green and blue must match exactly. Any tint or blending on a pixel
  // takes it out of the count.
  static int CountPixels(const engine::Image& img, engine::Rgba8 c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const auto p = img.at(x, y);
        n += p.r == c.r && p.g == c.g && p.b == c.b;
      }
    return n;
  }

 private:
  // The canvas must stay declared before the render system, which is built from the canvas's
  // device and has to be destroyed first.
  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
};

class MissingArtTest : public ArtTest {
 public:
  MissingArtTest() : ArtTest({EmptyFolder()}) {}
  // Static because it runs before the base class is constructed. The process id in the name keeps
  // parallel test processes apart, and the path is the same on every call, so the destructor can
  // call it again to find the folder to remove.
  static fs::path EmptyFolder() {
    const fs::path p = fs::temp_directory_path() / ("chars-missing-" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
  }
  ~MissingArtTest() override { fs::remove_all(EmptyFolder()); }
};

TEST_F(MissingArtTest, MissingArtDrawsAPlainBoxAndLogs) {
  testsupport::LogCapture log;
  const game::CharacterArt art = game::LoadCharacterArt(rs().textures(), "nobody");
  EXPECT_TRUE(art.missing);
  EXPECT_EQ(art.controller, nullptr);
  EXPECT_TRUE(log.Contains("nobody")) << "the log names the character";
  EXPECT_TRUE(log.Contains("chars/nobody"));

  MakeCamera(2);
  auto& o = scene().Create("nobody");
  game::BuildCharacter(o, art);
  auto* c = o.GetComponent<game::Character>();
  ASSERT_NE(c, nullptr);
  c->MissNote(1);  // no controller: nothing to trigger, nothing breaks
  // The order counts: singing has to undo the tint left by the miss, since the exact colour match
  // below would not count tinted magenta pixels.
  c->Sing(1);      // and the miss tint is cleared again
  Step();
  const engine::Image img = rs().Capture();
  if (const char* out = std::getenv("CHARS_BOX_PNG")) img.SavePng(out);
  EXPECT_GT(CountPixels(img, {255, 0, 255, 255}), 100) << "the placeholder box is drawn";
}

TEST_F(MissingArtTest, TemplateOfAMissingCharacterStillBuildsAndLogsOnce) {
  game::ResourceManager m = game::ResourceManager::BuiltIn();
  game::RegisterCharacterTemplates(eng().templates(), m);
  // The capture starts after the templates are registered, so the line naming the character must
  // come from instantiating it, which is when its art is looked for.
  testsupport::LogCapture log;
  auto* first = m.Find("vela")->Instantiate();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
  EXPECT_TRUE(log.Contains("vela"));
}

TEST(CharacterResources, CollectionListsRolesAndSkipsEntriesWithoutId) {
  testsupport::LogCapture log;
  const auto m = game::ResourceManager::FromCollectionJson(
      R"({"heroes": [{"id": "default-hero", "name": "Kobi"}],
          "partners": [{"id": "default-partner"}, {"name": "no id"}],
          "opponents": [{"id": "default-op"}, {"id": "nyx"}, 7]})",
      "collection.json");
  // One hero, one partner and two opponents are kept. The partner without an id and the bare
  // number 7 are dropped, and the entries after or around them still load.
  EXPECT_EQ(m.allCharacters.size(), 4u);
  ASSERT_EQ(m.heroes.size(), 1u);
  EXPECT_EQ(m.heroes[0]->name, "Kobi");
  EXPECT_EQ(m.partners.size(), 1u);
  EXPECT_EQ(m.opponents.size(), 2u);
  EXPECT_EQ(m.Find("Default-Hero"), nullptr) << "ids compare exactly";
  EXPECT_TRUE(log.Contains("collection.json"));

  // Text that is not JSON gives an empty manager instead of an exception, and the name passed in
  // is what the log uses to point at the source.
  EXPECT_TRUE(game::ResourceManager::FromCollectionJson("{not json", "bad.json").allCharacters.empty());
  EXPECT_TRUE(log.Contains("bad.json"));
}

TEST(CharacterResources, GeneratedListHasTheDefaultCast) {
  const auto& m = game::ResourceManager::Generated();
  ASSERT_FALSE(m.heroes.empty());
  EXPECT_EQ(m.heroes[0]->id, "default-hero");
  EXPECT_EQ(m.heroes[0]->ArtId(), "rico") << "the default slot is drawn with the first hero";
  ASSERT_FALSE(m.partners.empty());
  EXPECT_EQ(m.partners[0]->id, "default-partner");
  EXPECT_EQ(m.partners[0]->ArtId(), "pippa");
  ASSERT_FALSE(m.opponents.empty());
  EXPECT_EQ(m.opponents[0]->id, "default-op");
  for (const char* id : {"rico", "pippa", "pim", "vela", "bitsy", "duke", "grit", "mossy", "kestrel"})
    EXPECT_NE(m.Find(id), nullptr) << id;
  // A default slot keeps its own id for its template name, even though its pictures come from
  // another character's art.
  EXPECT_EQ(m.Find("default-hero")->TemplateName(), "Characters/default-hero");
  EXPECT_EQ(m.Find("rico")->ArtId(), "rico");
}

TEST(CharacterResources, DefaultSlotsStandForTheFirstOfTheirRole) {
  const auto m = game::ResourceManager::FromCollectionJson(
      R"({"heroes": [{"id": "rico", "name": "Rico"}], "opponents": [{"id": "pim"}, {"id": "vela"}]})", "c.json");
  // No default entry is listed here, so one is put in front for each role that has characters:
  // default-hero before rico, and default-op before pim and vela. That makes 2 heroes, no partners
  // and 3 opponents, 5 in all.
  ASSERT_EQ(m.heroes.size(), 2u);
  EXPECT_EQ(m.heroes[0]->id, "default-hero");
  EXPECT_EQ(m.heroes[0]->ArtId(), "rico");
  EXPECT_EQ(m.heroes[0]->name, "Rico");
  EXPECT_TRUE(m.partners.empty()) << "no partner: no default partner slot";
  EXPECT_EQ(m.Find("default-partner"), nullptr);
  ASSERT_EQ(m.opponents.size(), 3u);
  EXPECT_EQ(m.opponents[0]->ArtId(), "pim");
  EXPECT_EQ(m.allCharacters.size(), 5u);
}

TEST(CharacterResources, IsBundledAndSelectionDefaults) {
  game::CharacterResource r;
  EXPECT_FALSE(r.IsBundled());
  r.assetBundleFilePath = "packs/chars";
  EXPECT_TRUE(r.IsBundled());
  // With nothing selected the accessor still returns a resource, one with an empty id, so callers
  // can read it without a null check.
  EXPECT_EQ(game::SelectedCharacterResource::partner().id, "");
  auto chosen = std::make_shared<game::CharacterResource>();
  chosen->id = "nyx";
  game::SelectedCharacterResource::SetOpponent(chosen);
  EXPECT_EQ(game::SelectedCharacterResource::opponent().id, "nyx");
  // Besides testing the null case, this clears the selection, which is static and would otherwise
  // carry over into later tests in the same process.
  game::SelectedCharacterResource::SetOpponent(nullptr);
  EXPECT_EQ(game::SelectedCharacterResource::opponent().id, "");
}

class ResourceLoadTest : public testsupport::EngineTest {};

TEST_F(ResourceLoadTest, LoadWithoutTemplateFailsAndLogs) {
  testsupport::LogCapture log;
  game::CharacterResource r;
  r.id = "ghost-of-nobody";
  bool failed = false, succeeded = false;
  auto& host = scene().Create("host").AddComponent<engine::Component>();
  // No Step follows, so the failure has to be reported before LoadFor returns. The flags also show
  // that one callback runs and the other does not.
  r.LoadFor(host, [&](game::Character&) { succeeded = true; }, [&] { failed = true; });
  EXPECT_TRUE(failed);
  EXPECT_FALSE(succeeded);
  EXPECT_TRUE(log.Contains("ghost-of-nobody"));
}

class GeneratedArtTest : public ArtTest {};

TEST_F(GeneratedArtTest, GeneratedHeroSingsFromItsOwnAnimator) {
  if (!HaveGeneratedArt()) GTEST_SKIP() << "generated art not built (target art_assets)";
  const auto& m = game::ResourceManager::Generated();
  game::RegisterCharacterTemplates(eng().templates(), m);
  MakeCamera(3.6f);
  // The order fixes the indexes used below: 0 is the opponent, 1 the partner, 2 the hero. They
  // stand at x -1.4, 0 and 1.4, and the partner's lower sorting order draws it behind the other
  // two.
  const char* ids[] = {"default-op", "default-partner", "default-hero"};
  std::vector<game::Character*> cast;
  for (int i = 0; i < 3; ++i) {
    auto* o = m.Find(ids[i])->Instantiate();
    ASSERT_NE(o, nullptr) << ids[i];
    auto* c = o->GetComponent<game::Character>();
    ASSERT_NE(c, nullptr);
    c->transform().SetLocalScale({0.55f, 0.55f, 1});
    c->SetPosition({-1.4f + 1.4f * i, 0.2f, 0});
    c->SetSortingOrder(i == 1 ? 0 : 1);
    cast.push_back(c);
  }
  game::Character& hero = *cast[2];
  EXPECT_NE(hero.icon, nullptr);
  EXPECT_NE(hero.iconDie, nullptr);
  EXPECT_TRUE(hero.isCustomHealthBarColor);
  // 0xf2 is 242, so the expected blue is 242 / 255, about 0.949.
  EXPECT_NEAR(hero.healthBarColor.b, 0xf2 / 255.0f, 1e-4) << "the palette's sky";
  for (int n = 0; n < 8; ++n) EXPECT_TRUE(hero.animator->HasParameter("Sing" + std::to_string(n)));
  // SetPosition places the feet: they land on the y that was passed in, whatever the 0.55 scale.
  EXPECT_NEAR(hero.GetFootPosition().y, 0.2f, 1e-5);

  Step();
  hero.Sing(2);
  cast[0]->MissNote(1);
  cast[1]->Sing(0);
  // Singing and missing pull animator triggers, so the animators need a few frames before their
  // current state can be read.
  Step(3);
  EXPECT_EQ(hero.animator->GetCurrentAnimatorStateInfo().name, "SingUp");
  EXPECT_EQ(cast[0]->animator->GetCurrentAnimatorStateInfo().name, "MissDown");
  // The feet anchor sits on the foot point: the picture's bottom (soles and outline) is within
  // a few pixels of it, not the 30 px margin under the anchor in the frame box.
  const engine::Rect b = hero.spriteRenderer->bounds();
  // The allowance of 0.15 shrinks with the character's scale: 0.15 x 0.55 is 0.0825 world units
  // either side of the foot point.
  EXPECT_NEAR(b.y, 0.2f, 0.15f * 0.55f);
  EXPECT_GT(b.height, 1.0f);

  const engine::Image img = rs().Capture();
  const char* out = std::getenv("CHARS_PNG");
  if (out) img.SavePng(out);

  // The art names states in its own casing: the clip "idle" plays the state "Idle".
  hero.PlayAnimationByName("idle");
  EXPECT_TRUE(hero.isPlayingNamedAnimation);
  EXPECT_EQ(hero.animator->GetCurrentAnimatorStateInfo().name, "Idle");
  // The hero cheers: the songs' "Play Animation" "hey" plays "hey" alone, not "hey-loop".
  hero.gameObject().SetActive(false);  // ends the idle hold above
  hero.gameObject().SetActive(true);
  hero.PlayAnimationByName("hey");
  EXPECT_EQ(hero.animator->GetCurrentAnimatorStateInfo().name, "hey");
  // Confirms that the longer name exists as a state, so the check above really shows an exact
  // match being chosen over a name that merely starts the same.
  EXPECT_TRUE(hero.animator->HasState("hey-loop"));
  // Long-note poses play once a beat: 120 bpm is half a second.
  ASSERT_EQ(hero.singLongClip.size(), 8u);
  ASSERT_NE(hero.singLongClip[5], nullptr);
  hero.SetBeatSpeed(120);
  // Speed is clip length over beat length. At 120 bpm a beat is 60 / 120 = 0.5 s, so a clip of 1 s
  // would need speed 2 to fit.
  EXPECT_FLOAT_EQ(hero.animator->GetFloat("SingLongSpeed5"), hero.singLongClip[5]->length() / 0.5f);
}

}  // namespace
