// Sequence portraits load on demand: registering the sequences decodes no picture, and a
// portrait shows its sheet from the first frame it is on stage.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "battle/sequences/SequenceTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGenerated = [] {
  const char* env = std::getenv("TEMPO_CLASH_ASSETS");
  return fs::path(env && *env ? env : engine::GeneratedAssetsDir());
}();

using SequencePortraitTest = rendertest::RenderTest;

TEST_F(SequencePortraitTest, RegisteringDecodesNothingAndAPortraitShowsOnItsFirstFrame) {
  if (!fs::exists(kGenerated / "portraits" / "pim.xml")) GTEST_SKIP() << "portraits not generated (art_assets)";
  engine::Templates& templates = eng().templates();
  game::RegisterSequenceTemplates(templates, kGenerated);
  EXPECT_EQ(rs().textures().decodeCount(), 0u);
  EXPECT_FALSE(rs().textures().Contains("portraits/pim.png"));
  ASSERT_TRUE(templates.Has("Sequences/Portrait/pim/happy"));

  engine::GameObject* portrait = templates.Instantiate("Sequences/Portrait/pim/happy", nullptr);
  ASSERT_NE(portrait, nullptr);
  portrait->SetActive(true);
  Step();
  auto* renderer = portrait->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_TRUE(renderer->sprite);
  ASSERT_TRUE(renderer->sprite->texture);
  EXPECT_FALSE(renderer->sprite->texture->placeholder());
  EXPECT_EQ(rs().textures().decodeCount(), 1u);  // this one sheet only
  // A second copy reuses the decoded sheet.
  ASSERT_NE(templates.Instantiate("Sequences/Portrait/pim/sad", nullptr), nullptr);
  EXPECT_EQ(rs().textures().decodeCount(), 1u);
}

}  // namespace
