// Scene changes release the textures only the old scene used and keep those the new one uses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/RenderFixture.h"
#include "engine/resources/SceneChangeUpkeep.h"

namespace {

namespace fs = std::filesystem;

class SceneChangeUpkeepTest : public rendertest::RenderTest {
 public:
  SceneChangeUpkeepTest() : dir_(fs::temp_directory_path() / ("scene-upkeep-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    for (const auto& [name, shade] : {std::pair{"a", 40}, {"b", 120}, {"shared", 200}})
      EXPECT_TRUE(engine::Image(8, 8, {static_cast<uint8_t>(shade), 0, 0, 255}).SavePng(dir_ / (std::string(name) + ".png")));
  }
  ~SceneChangeUpkeepTest() override { fs::remove_all(dir_); }

  /// A scene showing one sprite per picture.
  void RegisterScene(const std::string& name, std::vector<std::string> pictures) {
    eng().scenes().Register(name, [this, pictures](engine::Scene& scene) {
      for (const auto& p : pictures)
        scene.Create(p).AddComponent<engine::SpriteRenderer>(engine::Sprite::WholeTexture(cache_.Get(p)));
    });
  }
  engine::TextureCache& cache() { return cache_; }

 private:
  fs::path dir_;
  engine::TextureCache cache_{device(), {dir_}};
};

TEST_F(SceneChangeUpkeepTest, TheNewSceneKeepsWhatItUsesAndTheRestGoes) {
  engine::SceneChangeUpkeep upkeep(eng(), &cache());
  RegisterScene("First", {"a.png", "shared.png"});
  RegisterScene("Second", {"shared.png", "b.png"});
  ASSERT_TRUE(eng().scenes().LoadScene("First"));
  Step();
  const auto shared = cache().Find("shared.png");
  EXPECT_EQ(cache().liveTextures(), 2u);
  ASSERT_TRUE(eng().scenes().LoadScene("Second"));
  Step();
  EXPECT_EQ(upkeep.lastReleased(), 1u);  // a.png
  EXPECT_EQ(cache().liveTextures(), 2u);
  EXPECT_FALSE(cache().Contains("a.png"));
  EXPECT_EQ(cache().Find("shared.png"), shared);  // never decoded again
  EXPECT_EQ(cache().decodeCount(), 3u);
  // A scene with no pictures: everything goes.
  RegisterScene("Empty", {});
  ASSERT_TRUE(eng().scenes().LoadScene("Empty"));
  Step();
  EXPECT_EQ(cache().liveTextures(), 1u);  // only the handle held here
  EXPECT_EQ(upkeep.lastReleased(), 1u);   // b.png
}

}  // namespace
