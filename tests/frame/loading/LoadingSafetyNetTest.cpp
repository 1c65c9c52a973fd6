// The loading screen's safety net: a scene activated behind the loading screen that never ends
// it gets it ended for it a few seconds later, with a warning naming the scene; a scene that
// ends it, starts a loading of its own or reports on the wait, is left alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/loading/SceneLoading.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

/// Runs `onStart` on its first frame.
class StartHook : public engine::Component {
 public:
  std::function<void()> onStart;
  void Start() override {
    if (onStart) onStart();
  }
};

class LoadingSafetyNetTest : public testsupport::EngineTest {
 protected:
  LoadingSafetyNetTest() : tweens_(eng()) {
    game::RegisterLoadingTemplates(eng().templates());
    Scene("Stuck", nullptr);
    Scene("Ready", [] { game::SceneLoading::Existing()->EndLoading(); });
    Scene("OwnLoading", [] { game::SceneLoading::Existing()->StartLoading(); });
    Scene("Downloading", [] { game::SceneLoading::Existing()->ShowCustomLoadingText("Downloading data...5%"); });
    overlay = game::SceneLoading::Instance();
  }

  void Scene(const std::string& name, std::function<void()> onStart) {
    eng().scenes().Register(name, [onStart](engine::Scene& s) {
      s.Create("Controller").AddComponent<StartHook>().onStart = onStart;
    });
  }
  /// Frames in `seconds` of the virtual clock.
  static int Frames(double seconds) { return static_cast<int>(seconds * 60); }

  engine::TweenManager tweens_;
  game::SceneLoading* overlay = nullptr;
};

TEST_F(LoadingSafetyNetTest, AStuckSceneHasTheOverlayEndedWithAWarningNamingIt) {
  testsupport::LogCapture log;
  overlay->StartLoading();
  eng().scenes().LoadScene("Stuck");
  Step(Frames(game::SceneLoading::kSceneEndTimeout) - 30);
  EXPECT_TRUE(overlay->showing()) << "the scene has a few seconds to end it itself";
  EXPECT_EQ(overlay->watchedScene(), "Stuck");
  Step(60);
  EXPECT_FALSE(overlay->showing());
  EXPECT_EQ(overlay->percent(), 100);
  EXPECT_TRUE(log.Contains("scene 'Stuck' never ended the loading screen"));
  EXPECT_TRUE(overlay->watchedScene().empty());
}

TEST_F(LoadingSafetyNetTest, ScenesThatEndTheOverlayOrHaveTheirOwnAreLeftAlone) {
  struct Row {
    const char* scene;
    bool overlayUpBefore;
    bool showingAfter;
  };
  const Row rows[] = {
      {"Ready", true, false},       // ends it itself: no warning
      {"OwnLoading", true, true},   // its own loading: not the net's to end
      {"Downloading", true, true},  // reports on the wait (a pack download)
      {"Stuck", false, false},      // nothing was up when it came
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.scene);
    overlay->EndLoading();
    Step(30);
    testsupport::LogCapture log;
    if (r.overlayUpBefore) overlay->StartLoading();
    eng().scenes().LoadScene(r.scene);
    Step(Frames(game::SceneLoading::kSceneEndTimeout * 3));
    EXPECT_EQ(overlay->showing(), r.showingAfter);
    EXPECT_FALSE(log.Contains("never ended the loading screen"));
  }
}

TEST_F(LoadingSafetyNetTest, TheWaitStartsAgainWithEachScene) {
  testsupport::LogCapture log;
  overlay->StartLoading();
  eng().scenes().LoadScene("Stuck");
  Step(Frames(game::SceneLoading::kSceneEndTimeout) - 60);
  overlay->StartLoading();  // the stuck screen changes scene: a new scene change
  eng().scenes().Register("Stuck2", [](engine::Scene& s) { s.Create("Nothing"); });
  eng().scenes().LoadScene("Stuck2");
  Step(Frames(game::SceneLoading::kSceneEndTimeout) - 60);
  EXPECT_TRUE(overlay->showing()) << "the second scene has its own few seconds";
  Step(90);
  EXPECT_FALSE(overlay->showing());
  EXPECT_TRUE(log.Contains("scene 'Stuck2' never ended"));
  EXPECT_FALSE(log.Contains("scene 'Stuck' never ended"));
}

}  // namespace
