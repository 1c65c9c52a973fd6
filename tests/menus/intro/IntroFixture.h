// A headless engine for the intro tests: preferences in memory, a temp folder for the intro
// list, and the scene "Start" standing for the home screen: a screen canvas holding the home
// objects the intro hides (plus an inactive one) and the intro parts over a scripted player.
// Each LoadStart() is the next start of the game (the preferences are kept).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../../platform/files/TempFolder.h"
#include "ScriptedIntroPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/DefaultControls.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/storage/GameIntroStorage.h"
#include "menus/intro/GameIntroController.h"
#include "menus/intro/HomeIntro.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace introtest {

inline constexpr const char* kTwoIntros = R"({"listGameIntroData": [
  {"url": "Video/first.mp4", "startTime": 2, "endTime": 5},
  {"url": "https://cdn.example.com/second.webm?sig=1", "startTime": 0, "endTime": 0}]})";

class IntroTest : public testsupport::EngineTest {
 protected:
  IntroTest() : installPrefs_(prefs_) {
    WriteConfig(kTwoIntros);
    eng().scenes().Register("Start", [this](engine::Scene& scene) {
      engine::GameObject& canvas = game::scenes::MakeScreenCanvas(scene);
      for (const char* name : game::kHomeIntroHiddenObjects) engine::ui::CreateRect(canvas, name);
      canvas.Find("Title")->SetActive(false);  // as when the home backdrop carries the title
      game::HomeIntroDef def;
      def.configPath = configPath();
      def.makePlayer = [](engine::GameObject& view) -> game::YoutubeVideoPlayer& {
        return view.AddComponent<ScriptedIntroPlayer>();
      };
      game::BuildHomeIntro(scene, def);
    });
  }

  void WriteConfig(const std::string& text) { std::ofstream(configPath()) << text; }
  std::filesystem::path configPath() const { return folder_ / "intros.json"; }

  /// The next start: a fresh "Start" scene, its intro not yet asked for.
  game::GameIntroController& LoadStart() {
    eng().scenes().LoadScene("Start");
    Step();
    game::GameIntroController* c = game::GameIntroController::Instance();
    EXPECT_NE(c, nullptr);
    return *c;
  }
  game::GameIntroController& intro() { return *game::GameIntroController::Instance(); }
  ScriptedIntroPlayer& player() { return *dynamic_cast<ScriptedIntroPlayer*>(intro().youtubeVideoPlayer.get()); }
  engine::GameObject& container() { return *intro().gameIntroContainer.get(); }
  engine::GameObject& object(const std::string& name) { return *scene().Find("Canvas")->Find(name); }
  /// Every hidden-while-playing object is active (false: every one is hidden).
  bool ObjectsShown(bool shown) {
    bool all = true;
    for (const char* name : {"TapToStart", "Prompt", "Settings", "PrivacyPolicy"})
      all = all && object(name).activeSelf() == shown;
    return all;
  }
  bool Seen(const std::string& url) const { return prefs_.GetInt(game::GameIntroStorage::ShownKey(url), 0) == 1; }
  /// Steps whole frames for `seconds` of the virtual clock.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installPrefs_;
  testsupport::TempFolder folder_;
};

}  // namespace introtest
