// Mode select's story start asks the network first when the tuning table requires it: a
// failing check (the loopback server answers 500) shows the toast and changes nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "frame/config/GameConfig.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/net/NetworkConnectionStatus.h"
#include "frame/screens/ModeSelectScreen.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "frame/views/LevelController.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace {

// A level with fixed answers. UpdateListSong does nothing, so the song list set by the fixture
// stays as it is, and the unlocked week of 5 lies above the song's week of 1.
class OneWeekLevel final : public game::LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 5; }
};

class ToastRecorder final : public game::ModeSelectController {
 public:
  // Static because the scene builder creates the controller and the test cannot pass it anything.
  // It points at the fixture's list while a test runs and is null otherwise.
  static inline std::vector<std::string>* toasts = nullptr;

 protected:
  void ShowToast(const std::string& text) override {
    if (toasts) toasts->push_back(text);
  }
  void StopMusic() override { ++stops; }

 public:
  static inline int stops = 0;
};

class StoryNetworkCheckTest : public testsupport::EngineTest {
 protected:
  StoryNetworkCheckTest() : tweens_(eng()), install_(prefs_) {
    http_.AttachTo(eng());
    game::RegisterLoadingTemplates(eng().templates());
    game::RegisterPopupTemplates(eng().templates());
    // The level lives in the persistent scene, so loading the mode select scene does not remove
    // it. It has to be in place, with its song, before that scene loads.
    auto& levelObject = world().persistentScene().Create("Level");
    auto& level = levelObject.AddComponent<OneWeekLevel>();
    game::LevelController::ins = engine::Handle<game::LevelController>(&level);
    auto song = std::make_shared<game::Song>();
    song->id = "alpha";
    song->week = 1;
    level.listSong = {song};
    level.currentWeek = 1;
    // The old mode is kept for the destructor. The value 1 makes the story start ask the network
    // first.
    previous_ = game::GameConfig::onlineCheckMode;
    game::GameConfig::onlineCheckMode = 1;
    ToastRecorder::toasts = &toasts_;
    ToastRecorder::stops = 0;
    // Builds the real scene with the recording controller in place of the usual one.
    eng().scenes().Register("ModeSelect2", game::BuildModeSelectSceneAs<ToastRecorder>);
    // An empty target scene, so that a story start that wrongly went ahead would change the active
    // scene name.
    eng().scenes().Register("Game", [](engine::Scene& s) { s.Create("Game"); });
    eng().scenes().LoadScene("ModeSelect2");
    Step(2);
  }
  ~StoryNetworkCheckTest() override {
    game::GameConfig::onlineCheckMode = previous_;
    // The list is a member of this fixture, so the static pointer must not outlive it.
    ToastRecorder::toasts = nullptr;
  }

  engine::TweenManager tweens_;
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation install_;
  testsupport::LoopbackServer server_;
  platform::HttpClient http_;
  std::vector<std::string> toasts_;
  int previous_ = 0;
};

TEST_F(StoryNetworkCheckTest, AFailingCheckShowsTheToastAndNothingElseChanges) {
  server_.Route("/ping", testsupport::LoopbackReply{.status = 500, .body = "down", .contentType = "text/plain"});
  auto* status = game::NetworkConnectionStatus::ins.get();
  ASSERT_NE(status, nullptr) << "mode select holds the network status";
  // Set after the scene has loaded, as the status object is created with it, and before the click
  // that reads it.
  status->checkNetworkURL = server_.url("/ping");
  auto* controller = dynamic_cast<game::ModeSelectController*>(game::SceneController::ins.get());
  ASSERT_NE(controller, nullptr);
  controller->OnClickStartStoryMode();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (toasts_.empty() && std::chrono::steady_clock::now() < until) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // After the toast, 30 more frames give a scene change time to happen before the test says that
  // none did.
  Step(30);
  EXPECT_EQ(toasts_, std::vector<std::string>{game::ModeSelectController::kNoNetwork});
  EXPECT_EQ(eng().scenes().activeSceneName(), "ModeSelect2");
  EXPECT_FALSE(controller->isLeaving);
  EXPECT_FALSE(controller->isChangingScene);
  EXPECT_EQ(ToastRecorder::stops, 0) << "the music plays on";
  // One click asks once: a failed check is not repeated.
  EXPECT_EQ(server_.requests().size(), 1u);
}

}  // namespace
