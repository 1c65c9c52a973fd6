// A scene's listed pictures are decoded while its background load is under way, so neither its
// build nor a part that takes one in its first Update decodes (whole or loaded scaled); what
// it never takes goes at the next scene change; a load at once decodes as before.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderFixture.h"
#include "engine/resources/SceneChangeUpkeep.h"
#include "engine/resources/ScenePictures.h"

namespace {

namespace fs = std::filesystem;

// Takes its picture in its first Update, counting the decodes that took.
struct TakesInUpdate : engine::Component {
  std::string path;
  engine::TexturePtr taken;
  std::size_t decodes = 0;
  void Update() override {
    if (taken) return;
    engine::TextureCache& textures = engine::RenderSystem::Get().textures();
    const std::size_t before = textures.decodeCount();
    taken = textures.Get(path);
    decodes = textures.decodeCount() - before;
  }
};

class ScenePicturesTest : public rendertest::RenderTest {
 public:
  ScenePicturesTest() : dir_(fs::temp_directory_path() / ("scene-pictures-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    for (const auto& [name, shade] : {std::pair{"built", 40}, {"later", 120}, {"unused", 200}})
      EXPECT_TRUE(engine::Image(8, 8, {static_cast<uint8_t>(shade), 0, 0, 255}).SavePng(Path(name)));
    eng().scenes().Register("Other", [](engine::Scene&) {});
    // "Menu" takes one picture as it is built and one in its first Update.
    eng().scenes().Register("Menu", [this](engine::Scene& scene) {
      const std::size_t before = textures().decodeCount();
      scene.Create("Built").AddComponent<engine::SpriteRenderer>(engine::Sprite::WholeTexture(textures().Get(Path("built"))));
      buildDecodes_ = textures().decodeCount() - before;
      scene.Create("Later").AddComponent<TakesInUpdate>().path = Path("later");
    });
    engine::PrefetchForScene(eng().scenes(), "Menu", [this] {
      return std::vector<std::string>{Path("built"), Path("later"), Path("unused")};
    });
  }
  ~ScenePicturesTest() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / (name + ".png")).string(); }
  std::string Folder() const { return dir_.string() + "/"; }
  engine::TextureCache& textures() { return rs().textures(); }
  std::size_t buildDecodes() const { return buildDecodes_; }

 private:
  fs::path dir_;
  std::size_t buildDecodes_ = 0;
};

TEST_F(ScenePicturesTest, ABackgroundLoadDecodesTheScenesPicturesBeforeItsBuild) {
  engine::SceneChangeUpkeep upkeep(eng(), &textures());
  struct Case {
    const char* name;
    bool background;
    float scale;  // the pictures' folder loads at this share of their size
  };
  for (const Case c : {Case{"a background load", true, 1}, Case{"a load at once", false, 1},
                       Case{"a background load of scaled pictures", true, 0.5f},
                       Case{"a load at once of scaled pictures", false, 0.5f}}) {
    SCOPED_TRACE(c.name);
    textures().DrawAtScale(Folder(), c.scale);
    ASSERT_TRUE(eng().scenes().LoadScene("Other"));
    Step();
    ASSERT_EQ(textures().liveTextures(), 0u);
    const std::size_t start = textures().decodeCount();
    if (c.background) {
      auto op = eng().scenes().LoadSceneAsync("Menu");
      for (int i = 0; i < 5000 && !op->isDone(); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      ASSERT_TRUE(op->isDone());
    } else {
      ASSERT_TRUE(eng().scenes().LoadScene("Menu"));
    }
    Step();  // the first Update
    const auto* later = world().Find("Later")->GetComponent<TakesInUpdate>();
    ASSERT_TRUE(later->taken && !later->taken->placeholder());
    EXPECT_EQ(later->taken->pixelWidth(), c.scale < 1 ? 4 : 8);
    // Decoded during the load, all three; taken without a decode.
    EXPECT_EQ(buildDecodes(), c.background ? 0u : 1u);
    EXPECT_EQ(later->decodes, c.background ? 0u : 1u);
    EXPECT_EQ(textures().decodeCount() - start, c.background ? 3u : 2u);
    // The unused one outlived the release after the build, and goes at the next change.
    EXPECT_EQ(textures().liveTextures(), c.background ? 3u : 2u);
    Step(3);
    EXPECT_EQ(textures().liveTextures(), c.background ? 3u : 2u);
    ASSERT_TRUE(eng().scenes().LoadScene("Other"));
    Step();
    EXPECT_EQ(textures().liveTextures(), 0u);
  }
}

}  // namespace
