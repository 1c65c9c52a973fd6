// Entering a song of a pack week through the scene change, with the delivery service over the
// local pack store: the loading overlay counts the download up, then the game scene opens; a
// store scripted to fail leaves the player on the screen with the failure toast.
#include <gtest/gtest.h>

#include <regex>

#include "engine/tween/TweenManager.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/loading/SceneLoading.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneController.h"
#include "frame/scenes/SceneNames.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "frame/ui/popups/ToastHolder.h"
#include "PackFixture.h"
#include "support/LogCapture.h"

namespace packtest {
namespace {

class SongEntryTest : public PackDeliveryTest {
 protected:
  SongEntryTest() : tweens_(eng()) {
    game::RegisterLoadingTemplates(eng().templates());
    game::RegisterPopupTemplates(eng().templates());
    game::ProgressPrefs::SetGamePlayCount(1);  // too early for an interstitial
    for (std::string_view name : {game::scenes::SCENE_HOME, game::scenes::SCENE_GAME})
      eng().scenes().Register(std::string(name), [this, name](engine::Scene& s) {
        built_.push_back(std::string(name));
        s.Create("Controller").AddComponent<game::SceneController>();
        game::CreateToastHolder();
      });
    eng().scenes().LoadScene(std::string(game::scenes::SCENE_HOME));
    Step();
    built_.clear();
    service();
  }
  game::SceneController& controller() { return *game::SceneController::ins.get(); }
  const std::string& active() { return eng().scenes().activeSceneName(); }

  /// Enters `song` from the home screen; the percents the overlay showed, in order (repeats
  /// dropped), over at most `frames` frames.
  std::vector<int> Enter(const game::SongPtr& song, int frames = 200) {
    controller().EnterGame(song, game::GameMode::FreePlay, game::DifficultMode::normal, false, true);
    const std::regex format(R"(Downloading data\.\.\.(\d+)%)");
    std::vector<int> percents;
    for (int i = 0; i < frames; ++i) {
      Step();
      const game::SceneLoading* overlay = game::SceneLoading::Existing();
      std::smatch m;
      const std::string text = overlay ? overlay->shownText() : "";
      if (overlay && overlay->showing() && std::regex_match(text, m, format)) {
        const int percent = std::stoi(m[1]);
        if (percents.empty() || percents.back() != percent) percents.push_back(percent);
      }
    }
    return percents;
  }

  engine::TweenManager tweens_;
  std::vector<std::string> built_;
};

TEST_F(SongEntryTest, PackSongDownloadsBehindTheOverlayThenPlays) {
  const auto song = MakeSong("song-b", "week4", false);
  const std::vector<int> percents = Enter(song);
  ASSERT_GE(percents.size(), 5u) << "the percent rises on the overlay";
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_EQ(built_, std::vector<std::string>{"Game"});
  EXPECT_EQ(active(), "Game");
  EXPECT_TRUE(game::AssetDeliveryDownload::Instance()->IsLoaded(*song)) << "the pack stays open for the battle";
  EXPECT_NE(game::AssetDeliveryDownload::Instance()->GetMap(*song), nullptr);
}

TEST_F(SongEntryTest, FailingStoreShowsTheToastAndTheGameGoesOn) {
  store().settings().packs["week4"] = {.failAt = 0.4, .failWith = platform::PackError::NetworkError};
  testsupport::LogCapture log;
  const std::vector<int> percents = Enter(MakeSong("song-b", "week4", false));
  EXPECT_FALSE(percents.empty());
  EXPECT_EQ(log.Count("Couldn't load pack week4 : NetworkError"), 1);
  EXPECT_TRUE(log.Contains("Load asset fail, please try again!"));
  EXPECT_EQ(built_, std::vector<std::string>{"Home"}) << "the screen is reloaded, no game scene";
  EXPECT_FALSE(game::SceneLoading::Existing()->showing());
  EXPECT_FALSE(controller().isChangingScene) << "the next tap works";

  store().settings().packs.erase("week4");
  built_.clear();
  Enter(MakeSong("song-b", "week4", false));
  EXPECT_EQ(active(), "Game") << "trying again works";
}

}  // namespace
}  // namespace packtest
