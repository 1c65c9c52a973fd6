// The challenge screens over the challenge protocol's small world: a road map built by hand
// (start "a" -> "b" -> fork "c", "d", "e"; "e" -> "f"), each node with one goal "<id>-goal" on
// the song w1a, the map screen (view and goal detail) built on a canvas of the test scene, the
// toast templates, and a counting stand-in for each challenge game scene.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/DefaultControls.h"
#include "frame/loading/SceneLoading.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "frame/ui/popups/Toast.h"
#include "frame/ui/popups/ToastHolder.h"
#include "frame/screens/ScreenArt.h"
#include "progression/challenge/ChallengeFixture.h"
#include "progression/challenge/ChallengeTree.h"
#include "progression/screens/challenge/ChallengeAchievementDetail.h"
#include "progression/screens/challenge/ChallengeAchievementItemController.h"
#include "progression/screens/challenge/ChallengeItemController.h"
#include "progression/screens/challenge/ChallengeMapScreen.h"
#include "progression/screens/challenge/ChallengeMapView.h"

namespace challengetest {

class ChallengeScreensTest : public ChallengeTest {
 protected:
  ChallengeScreensTest() {
    game::RegisterPopupTemplates(eng().templates());
    game::CreateToastHolder();
    for (const char* name : {"GameChallenge", "GameChallengeDownToUp"})
      eng().scenes().Register(name, [this, name](engine::Scene&) { gameLoads.push_back(name); });
    for (const char* id : {"a", "b", "c", "d", "e", "f"}) tree.nodes.push_back(MakeNode(id));
    Link("a", {"b"});
    Link("b", {"c", "d", "e"});
    Link("e", {"f"});
    tree.start = tree.FindNode("a");
  }
  ~ChallengeScreensTest() override {
    game::BaseChallenge::VerticalMapScrollValue = 1;
    // Some cases link the nodes into a loop by hand (the loader refuses one); the nodes hold
    // their successors, so the links go before the nodes can.
    for (const auto& node : tree.nodes) node->nextChallenges.clear();
  }

  static std::shared_ptr<game::BaseChallenge> MakeNode(const std::string& id, const std::string& song = "w1a") {
    auto g = std::make_shared<game::ChallengeAchievement>();
    g->id = id + "-goal";
    g->title = "Goal " + id;
    g->songFilter->songId = song;
    g->songFilter->targetSpecificSong = true;
    g->difficultMode = game::DifficultMode::hard;
    g->filters = {Misses(2, game::CompareOperator::LESS_THAN)};
    auto n = std::make_shared<game::GeneralChallenge>();
    n->id = id;
    n->challengeAchievements = {g};
    return n;
  }
  void Link(const std::string& from, const std::vector<std::string>& to) {
    for (const std::string& id : to) tree.FindNode(from)->nextChallenges.push_back(tree.FindNode(id));
  }
  game::ChallengeAchievement& GoalOf(const std::string& node) { return *tree.FindNode(node)->challengeAchievements.front(); }

  /// Builds the map screen on a fresh canvas and shows the map.
  void OpenMap() {
    engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas").gameObject();
    map = game::challengemap::BuildChallengeMap(canvas, game::screens::ScreenArt::Load());
    map.view->challengeRoadMap = &tree;
    map.view->Show();
    Step();
  }
  game::ChallengeItemController& Card(const std::string& id) {
    game::ChallengeItemController* item = map.view->ItemOf(id);
    EXPECT_NE(item, nullptr) << id;
    return *item;
  }
  bool Locked(const std::string& id) { return Card(id).lockObject->activeSelf(); }
  game::ChallengeAchievementItemController& GoalIcon(const std::string& id) {
    return *Card(id).challengeAchievementContainer->GetComponentInChildren<game::ChallengeAchievementItemController>(true);
  }
  game::ChallengeAchievementDetail& Detail() { return *map.detail; }

  std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (game::Toast* t : world().FindObjectsOfType<game::Toast>()) texts.push_back(t->infoText);
    return texts;
  }
  bool Toasted(const std::string& text) {
    const auto toasts = Toasts();
    return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
  }
  bool OverlayShowing() {
    game::SceneLoading* overlay = game::SceneLoading::Existing();
    return overlay && overlay->showing();
  }

  game::ChallengeTree tree;
  game::challengemap::ChallengeMap map;
  std::vector<std::string> gameLoads;
};

}  // namespace challengetest
