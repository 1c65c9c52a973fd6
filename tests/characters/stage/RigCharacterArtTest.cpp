// The generated rig character through its template: the parts under one object, posed by the
// animator from the art's own controller, and a broken rig section drawn as the placeholder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "characters/stage/RigCharacterArt.h"
#include "characters/stage/SkeletalCharacter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "engine/core/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset, so the generated assets folder is used in both
// cases.
const fs::path kGenerated = [] {
  const char* env = std::getenv("TEMPO_CLASH_ASSETS");
  return fs::path(env && *env ? env : engine::GeneratedAssetsDir());
}();

// The render system takes the canvas's device, so the canvas has to stay declared before it:
// members are built in declaration order and destroyed in reverse. The roots argument lets a
// derived fixture load from another folder.
class RigArtTest : public testsupport::EngineTest {
 public:
  explicit RigArtTest(std::vector<fs::path> roots = {kGenerated}) : canvas_(240, 320), rs_(canvas_.device(), std::move(roots)) {}
  engine::RenderSystem& rs() { return rs_; }

 private:
  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
};

TEST_F(RigArtTest, GeneratedRigSingsWithItsParts) {
  const std::vector<std::string> ids = game::FindRigCharacters();
  if (ids.empty()) GTEST_SKIP() << "generated art not built (target art_assets)";
  game::RegisterRigCharacterTemplates(eng().templates(), ids);
  engine::GameObject* o = eng().templates().Instantiate("Characters/" + ids.front(), engine::Vec3{0, 0, 0}, 0);
  ASSERT_NE(o, nullptr);
  auto* c = o->GetComponent<game::SkeletalCharacter>();
  auto* rig = o->GetComponent<engine::SkeletonRig>();
  ASSERT_TRUE(c && rig);
  EXPECT_EQ(rig->parts.size(), 5u) << "legs, torso, two arms, head";
  EXPECT_NE(c->icon, nullptr);
  EXPECT_NE(c->iconDie, nullptr);
  // Fatal on a wrong size, because the next line indexes into the list.
  ASSERT_EQ(c->singLongClip.size(), 8u);
  EXPECT_NE(c->singLongClip[2], nullptr);
  Step();
  // Standing on its feet: the parts reach from about the foot point up more than a unit.
  const engine::Rect b = rig->bounds();
  EXPECT_NEAR(b.y, 0, 0.3f);
  EXPECT_GT(b.height, 2.0f);

  const engine::GameObject* arm = rig->parts[2].object.get();
  // The rest angle is read before the note is sung, so the later check measures the turn from the
  // rest pose and not from zero.
  const float restTurn = arm->transform().localEulerAngles().z;
  c->Sing(2);  // up: the left arm goes to the sky
  Step(3);
  EXPECT_EQ(c->animator->GetCurrentAnimatorStateInfo().name, "SingUp");
  EXPECT_GT(std::abs(arm->transform().localEulerAngles().z - restTurn), 45);
  c->MissNote(1);
  Step(2);
  EXPECT_EQ(c->animator->GetCurrentAnimatorStateInfo().name, "MissDown");
  EXPECT_EQ(rig->color(), c->colorChangeWhenMiss);
}

class BrokenRigTest : public RigArtTest {
 public:
  // Scratch() has to be static: it is called for the base constructor's argument, before this
  // object's own part exists.
  BrokenRigTest() : RigArtTest({Scratch()}) {}
  static fs::path Scratch() {
    static const fs::path dir = fs::temp_directory_path() / "tempo-clash-broken-rig";
    return dir;
  }
};

TEST_F(BrokenRigTest, ABadRigSectionDrawsThePlaceholder) {
  const std::vector<std::string> ids = game::FindRigCharacters();
  const fs::path art = kGenerated / "rigs";
  if (ids.empty() || !fs::exists(art / (ids.front() + ".png"))) GTEST_SKIP() << "generated art not built";
  // The art is copied under the name "broken" with its picture and atlas intact, so the frame name
  // changed below is the one difference from a working rig. Overwriting lets the test run again
  // over an earlier run's folder.
  fs::create_directories(Scratch() / "rigs");
  for (const char* ext : {".png", ".xml"})
    fs::copy_file(art / (ids.front() + ext), Scratch() / "rigs" / (std::string("broken") + ext),
                  fs::copy_options::overwrite_existing);
  std::ifstream in(art / (ids.front() + ".json"));
  nlohmann::json j = nlohmann::json::parse(in);
  j["rig"]["parts"][0]["frame"] = "no-such-frame";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the loader reads it.
  std::ofstream(Scratch() / "rigs" / "broken.json") << j.dump();

  // The capture must exist before the load, since the complaint about the frame is logged during
  // it.
  testsupport::LogCapture log;
  const game::RigCharacterArt rig = game::LoadRigCharacterArt(rs().textures(), "broken");
  EXPECT_TRUE(rig.art.missing);
  EXPECT_TRUE(log.Contains("no-such-frame"));
  auto& o = scene().Create("broken");
  game::BuildRigCharacter(o, rig);
  EXPECT_EQ(o.GetComponent<engine::SkeletonRig>(), nullptr);
  // The placeholder still carries a Character, so callers can send it notes without checking
  // whether its art loaded.
  auto* c = o.GetComponent<game::Character>();
  ASSERT_NE(c, nullptr);
  c->Sing(0);  // no controller: nothing to trigger, nothing breaks
}

}  // namespace
