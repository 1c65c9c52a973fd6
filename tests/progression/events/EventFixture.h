// A live event "summer" over the game's real screens in a headless engine: a story catalogue
// (the tutorial in week 0, "w1" in week 1) and an event catalogue of three weeks - week 0
// ("Night One", easy) with two songs and two rewards (a hero and a note skin), week 1
// ("Night Two", hard) with a partner, week 2 without a setting with an opponent - read by the
// game's own reader into the catalogue level state. Preferences live on a "disk" the test
// owns (a restart reopens it); reward items come from the reward tests' small sources; the
// battle of the event mode is a bare stand-in scene.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/FrameScreens.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/Prefs.h"
#include "progression/events/EventController.h"
#include "progression/events/EventScene.h"
#include "progression/events/WeekEventItem.h"
#include "progression/rewards/RewardFixture.h"
#include "songdata/catalogue/SongCatalogueReader.h"
#include "songdata/level/CatalogueLevelController.h"
#include "support/DiskPrefs.h"
#include "support/EngineFixture.h"

namespace eventtest {

namespace scenes = game::scenes;
using game::GameMode;

inline constexpr const char* kEvent = "summer";
inline constexpr const char* kBattle = "GameEventMode";

inline game::SongData Catalogue(const std::vector<std::pair<std::string, int>>& songs,
                                const nlohmann::json& eventData = nullptr) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [id, week] : songs)
    list.push_back({{"id", id}, {"week", week}, {"songName", "Song " + id}, {"singer", "singer of " + id}});
  return game::SongCatalogueReader::FromJson({{"listSong", list}, {"eventData", eventData}}, "test");
}

inline nlohmann::json EventData() {
  const auto reward = [](int week, int type, const std::string& id) {
    return nlohmann::json{{"weekIndex", week}, {"rewardType", type}, {"rewardId", id}, {"rewardName", id},
                          {"rewardIcon", "chars/" + id + "/icon"}, {"number", 1}};
  };
  return {{"eventId", kEvent},
          {"eventName", "Summer Nights"},
          {"listEventReward", {reward(0, 0, "h1"), reward(0, 3, "n1"), reward(1, 1, "p1"), reward(2, 2, "o1")}},
          {"listWeekSetting",
           {{{"index", 0}, {"weekName", "Night One"}, {"hardMode", 0}},
            {{"index", 1}, {"weekName", "Night Two"}, {"hardMode", 2}}}}};
}

class EventTest : public testsupport::EngineTest {
 protected:
  EventTest() {
    game::RegisterLoadingTemplates(eng().templates());
    game::RegisterPopupTemplates(eng().templates());
    level = &game::CatalogueLevelController::Create(
        Catalogue({{"tutorial", 0}, {"w1", 1}}),
        Catalogue({{"e0-a", 0}, {"e0-b", 0}, {"e1", 1}, {"e2", 2}}, EventData()));
    game::EventController::itemSources = [] { return rewardtest::Sources(); };
    engine::SceneManager& s = eng().scenes();
    game::RegisterFrameScreens(s);
    scenes::RegisterScene(s, kEvent, game::BuildEventScene);
    s.Register(kBattle, [](engine::Scene& scene) { scene.Create("Battle"); });
    scenes::RegisterPlaceholderScenes(s);
  }
  ~EventTest() override {
    game::EventController::itemSources = nullptr;
    game::LevelController::ins = nullptr;
  }

  /// The event's unlocked week, as clearing weeks stores it.
  void Unlocked(int week) { prefs.SetInt(std::string(kEvent) + "current-week-unlock", week); }
  void Claimed(int week) { prefs.SetInt(std::string(kEvent) + "_reward_" + std::to_string(week), 1); }

  void Open(const std::string& name) {
    ASSERT_TRUE(eng().scenes().LoadScene(name));
    Step(2);
  }
  /// Frames for `seconds` of game time and two more.
  void Wait(double seconds) { Step(static_cast<int>(seconds * 60) + 2); }
  std::string Active() { return eng().scenes().activeSceneName(); }

  game::EventController* Controller() {
    engine::GameObject* holder = scene().Find("SceneController");
    return holder ? holder->GetComponent<game::EventController>() : nullptr;
  }
  /// The rows of the list, in order.
  std::vector<game::WeekEventItem*> Rows() {
    std::vector<game::WeekEventItem*> rows;
    game::EventController* c = Controller();
    engine::GameObject* holder = c ? c->tListHolder.get() : nullptr;
    if (!holder) return rows;
    for (engine::GameObject* child : holder->children())
      if (auto* row = child->GetComponent<game::WeekEventItem>()) rows.push_back(row);
    return rows;
  }
  /// The reward row of `week`; null when there is none.
  game::WeekEventItem* RewardRow(int week) {
    for (game::WeekEventItem* row : Rows())
      if (row->type == game::WeekEventItem::Type::reward && row->rewards().front().weekIndex == week) return row;
    return nullptr;
  }
  void Play() { Controller()->btnNext->onClick.Invoke(); }
  void Quit() { Controller()->btnQuit->onClick.Invoke(); }
  bool Sent(const std::string& id) const {
    for (const std::string& d : analytics.designIds())
      if (d == id) return true;
    return false;
  }
  static bool Shown(const engine::Handle<engine::GameObject>& go) { return go.get() && go->activeSelf(); }

  testsupport::DiskPrefs::Disk disk;
  testsupport::DiskPrefs prefs{disk};
  platform::PrefsInstallation installPrefs{prefs};
  platform::AnalyticsRecorder analytics;
  platform::AnalyticsInstallation installAnalytics{analytics};
  game::LevelController* level = nullptr;
};

}  // namespace eventtest
