// Replay and next from the result scene: the held load of the game scene, the boost offer
// before the replay of a lost song (which boosts, the pick, the scene waiting for the answer),
// the replay guard, and the failures that must leave the result usable.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/result/BoostOffer.h"
#include "battle/result/GameResultSceneController.h"
#include "battle/result/ZorbGameResult.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/core/DataTransaction.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/loading/SceneLoading.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/AdsManager.h"
#include "support/AdsFixture.h"
#include "frame/views/Boosts.h"
#include "frame/views/LevelController.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace {

using game::GameMode;
using game::BoostType;
namespace names = game::scenes;

game::SongPtr MakeSong(const std::string& id) {
  auto s = std::make_shared<game::Song>();
  s->id = id;
  s->songName = "Song " + id;
  s->singer = "Nova";
  return s;
}

// The rule is tried as plain input and output, with no scene or controller, so a failing row here
// points at the choice of boosts and not at the popups or the load.
TEST(BoostOfferRules, EachBoostOnlyWhenNotInUseAndGhostAndStarNeedTheirItem) {
  struct Row {
    bool health, ghost, star;       // in use
    bool ghostItem, starItem;       // the mode has the item
    std::vector<BoostType> offered;
  };
  // The lists are vectors, so the comparison checks order too: Health, GhostTap, LuckyStar, with
  // the ruled-out ones missing. Health depends on its own flag alone: with neither item in the
  // mode it is still offered, and the list is empty once Health is in use as well.
  const Row rows[] = {
      {false, false, false, true, true, {BoostType::Health, BoostType::GhostTap, BoostType::LuckyStar}},
      {true, false, false, true, true, {BoostType::GhostTap, BoostType::LuckyStar}},
      {false, true, false, true, true, {BoostType::Health, BoostType::LuckyStar}},
      {false, false, true, true, true, {BoostType::Health, BoostType::GhostTap}},
      {false, false, false, false, true, {BoostType::Health, BoostType::LuckyStar}},
      {false, false, false, true, false, {BoostType::Health, BoostType::GhostTap}},
      {false, false, false, false, false, {BoostType::Health}},
      {true, false, false, false, false, {}},
      {true, true, true, true, true, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "in use " << r.health << r.ghost << r.star << " items " << r.ghostItem
                                    << r.starItem);
    game::result::BoostOfferInput in;
    in.healthInUse = r.health;
    in.ghostTapInUse = r.ghost;
    in.luckyStarInUse = r.star;
    in.hasGhostTapItem = r.ghostItem;
    in.hasLuckyStarItem = r.starItem;
    EXPECT_EQ(game::result::EligibleBoosts(in), r.offered);
  }
}

// Builds a lost result by hand from the controller, panel and popups, with scripted ads and game
// scenes that only count how often they are built. The tests press buttons, step frames and read
// which scene became active.
class ResultReplayTest : public testsupport::EngineTest {
 protected:
  // The base fixture's engine must exist before ads_, and ads_ before nets_, which keeps its
  // address. The initialisers follow the declaration order of the members, so reordering those
  // would break this chain.
  ResultReplayTest() : ads_(eng(), "primary"), nets_{&ads_, nullptr}, installNets_(nets_) {
    // Only rewarded ads fill (as scripted by each test); no interstitial gets in the way.
    ads_.SetDefault(platform::AdKind::Interstitial, platform::AdScript{.fill = false});
    ads_.SetDefault(platform::AdKind::RewardedInterstitial, platform::AdScript{.fill = false});
    game::RegisterLoadingTemplates(eng().templates());
    // Each builder adds one to its own counter, so a test can tell a load that is held (0) from
    // one activated once (1) or twice (2). The name is copied into a std::string that the lambda
    // captures by value, because the lambda outlives the loop.
    for (std::string_view name : {names::SCENE_GAME, names::SCENE_GAME_SHOTTING_GAME, names::SCENE_LEVEL_SELECT,
                                  names::SCENE_MODE_SELECT}) {
      const std::string scene(name);
      eng().scenes().Register(scene, [this, scene](engine::Scene&) { ++builds[scene]; });
    }
    level = &scene().Create("Level").AddComponent<game::InTreeLevelController>();
    game::SongData data;
    data.listSong = {MakeSong("one"), MakeSong("two")};
    level->SetCatalogue(std::move(data));
    level->currentSongId = 0;
    // The hand-over object is shared by the whole process, so the result is set anew for each
    // test. LOSE is the starting point because a lost song is what brings up the boost offer;
    // tests that want a clear run to the game scene change it to WIN.
    game::DataTransaction& hand = *game::DataTransaction::Instance();
    hand.matchRecorder = std::make_shared<game::PlaySession>();
    hand.gameResult = game::GameResultType::LOSE;
    MakeResultScene();
  }
  // The recorder and the boost flags live outside the fixture. Left set, a boost turned on by a
  // watched ad would count as in use in the next test and shrink its list of eligible boosts.
  ~ResultReplayTest() override {
    game::DataTransaction::Instance()->matchRecorder = nullptr;
    game::ActiveBoosts::Reset();
  }

  /// A result scene: the controller, the three offer popups (closed) and the result panel.
  void MakeResultScene() {
    controller = &scene().Create("Controller").AddComponent<game::GameResultSceneController>();
    // Pairs each boost with the address of the controller's slot for it, so the loop below can
    // fill the controller's handles and the fixture's own map in one pass.
    const std::pair<BoostType, engine::Handle<engine::GameObject>*> popups[] = {
        {BoostType::Health, &controller->itemBoostUseAutoPopup},
        {BoostType::GhostTap, &controller->itemGhostTappingBoostUseAutoPopup},
        {BoostType::LuckyStar, &controller->itemLuckyStarBoostUseAutoPopup}};
    for (const auto& [type, slot] : popups) {
      // Every popup starts inactive, so OfferOpen turns true only when the controller opens one.
      // Calling this again for a new scene overwrites the entries in offers, and the map then
      // points at the new popups.
      engine::GameObject& go = scene().Create("Offer");
      auto& popup = go.AddComponent<game::BoostOfferPopup>();
      popup.boost = type;
      popup.controller = controller;
      go.SetActive(false);
      *slot = &go;
      offers[type] = &popup;
    }
    panel = &scene().Create("Panel").AddComponent<game::ZorbGameResult>();
    panel->controller = controller;
    // One frame passes with everything wired before a test presses a button.
    Step();
  }

  /// Steps until the active scene changes (at most `max` frames); the scene reached.
  std::string Reached(int max = 600) {
    // The starting name is read at the call, so call this before the switch can happen; called
    // later, it would wait for a further change. If the limit runs out, the unchanged name is
    // returned and the caller's comparison fails. At 60 frames a second, 600 frames are ten
    // seconds.
    const std::string start = eng().scenes().activeSceneName();
    for (int i = 0; i < max && eng().scenes().activeSceneName() == start; ++i) Step();
    return eng().scenes().activeSceneName();
  }

  // False for a boost without a popup, for a popup whose object has gone, and for one that is
  // closed. The handle is tested before it is followed, so asking is allowed after the result
  // scene has been unloaded.
  bool OfferOpen(BoostType type) const {
    const auto it = offers.find(type);
    return it != offers.end() && it->second.get() && it->second->gameObject().activeSelf();
  }

  /// Presses Use on the open offer with the rewarded ad scripted to end as `script` says.
  void UseWithAd(platform::AdScript script) {
    // The order matters: the held ad is dropped first, then the outcome is scripted, and only then
    // is the manager made fresh. An ad still held from earlier would otherwise be shown with its
    // old outcome. The caller must have checked that offeredBoost is set, because it is
    // dereferenced below.
    ads_.Release(platform::AdKind::Rewarded);  // any rewarded ad held so far
    ads_.Script(platform::AdKind::Rewarded, script);
    testsupport::FreshAdsManager([this](int n) { Step(n); });
    offers[*controller->offeredBoost]->OnBtnUseClick();
    offers[*controller->offeredBoost]->OnBtnUseClick();  // a second press while the ad shows
  }

  // Declaration order is a lifetime rule here: the network, the set that points to it, then the
  // installation of that set. Destruction runs backwards, so the installation is gone before the
  // things it refers to. prefs and install below follow the same pattern.
  platform::ScriptedAdNetwork ads_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  std::map<std::string, int> builds;
  game::InTreeLevelController* level;
  // This and panel are plain pointers into the current result scene. They are good only until that
  // scene is unloaded, so tests copy what they need before calling Reached.
  game::GameResultSceneController* controller;
  game::ZorbGameResult* panel;
  // Handles and not pointers, because a popup can go away with its scene while the map stays.
  std::map<BoostType, engine::Handle<game::BoostOfferPopup>> offers;
};

TEST_F(ResultReplayTest, ALostSongsReplayOffersABoostAndTheSceneWaitsForTheAnswer) {
  panel->OnClickBtnReplay();
  EXPECT_TRUE(controller->sceneLoadOperation) << "the held load starts with the press";
  // This makes 106 frames, just past the point where the offer appears. The other tests step 120
  // for the same wait and need no exact count.
  Step(60 + 36 + 10);  // the second, the reload's 0.6 s, the interstitial's report
  ASSERT_TRUE(controller->offeredBoost.has_value());
  const BoostType offered = *controller->offeredBoost;
  EXPECT_TRUE(OfferOpen(offered));
  // Existing is asked instead of creating an overlay, so a null here means that the replay never
  // put one up.
  const game::SceneLoading* overlay = game::SceneLoading::Existing();
  ASSERT_NE(overlay, nullptr);
  Step(30);
  EXPECT_FALSE(overlay->showing()) << "the overlay ends for the offer";
  // Five more seconds without an answer: a load that was merely slow would have activated by now,
  // so a count of 0 shows that it is being held.
  Step(300);
  EXPECT_EQ(builds[std::string(names::SCENE_GAME)], 0) << "held until the offer is answered";

  UseWithAd({.outcome = platform::AdShowEnd::Completed});
  EXPECT_EQ(Reached(), names::SCENE_GAME);
  EXPECT_TRUE(game::ActiveBoosts::Flag(offered)) << "a watched ad turns the boost on for the next try";
  EXPECT_EQ(builds[std::string(names::SCENE_GAME)], 1);
  // UseWithAd pressed Use twice, so a count of one shows that the second press did not start
  // another ad.
  EXPECT_EQ(ads_.shows(platform::AdKind::Rewarded), 1);
}

TEST_F(ResultReplayTest, ASkippedAdLeavesTheBoostOffAndTheReplayGoesOn) {
  panel->OnClickBtnReplay();
  Step(120);
  ASSERT_TRUE(controller->offeredBoost.has_value());
  // Copied now because Reached below ends with the controller's scene unloaded, and the flag is
  // looked up after that.
  const BoostType offered = *controller->offeredBoost;  // the result scene goes with the replay
  UseWithAd({.outcome = platform::AdShowEnd::Skipped});
  EXPECT_EQ(Reached(), names::SCENE_GAME);
  EXPECT_FALSE(game::ActiveBoosts::Flag(offered));
  EXPECT_EQ(builds[std::string(names::SCENE_GAME)], 1) << "activated once";
}

TEST_F(ResultReplayTest, NoAdToShowLeavesTheBoostOffAndTheReplayGoesOn) {
  // The default refuses too, so rewarded ads are unavailable from the start of the test and not
  // just for the request scripted in UseWithAd.
  ads_.SetDefault(platform::AdKind::Rewarded, {.fill = false});
  panel->OnClickBtnReplay();
  Step(120);
  ASSERT_TRUE(controller->offeredBoost.has_value());
  const BoostType offered = *controller->offeredBoost;  // the result scene goes with the replay
  UseWithAd({.fill = false});
  EXPECT_FALSE(OfferOpen(offered)) << "a failed ad never leaves the offer stuck";
  EXPECT_EQ(Reached(), names::SCENE_GAME);
  EXPECT_FALSE(game::ActiveBoosts::Flag(offered));
  EXPECT_EQ(builds[std::string(names::SCENE_GAME)], 1) << "activated once";
}

TEST_F(ResultReplayTest, DecliningTheOfferAlsoLetsTheReplayGoOn) {
  panel->OnClickBtnReplay();
  Step(120);
  ASSERT_TRUE(controller->offeredBoost.has_value());
  offers[*controller->offeredBoost]->OnBtnSkipClick();
  offers[*controller->offeredBoost]->OnBtnSkipClick();  // a second click finds it closed
  // Read before Reached, while the controller still exists. The double skip must not have turned
  // the boost on either.
  EXPECT_FALSE(game::ActiveBoosts::Flag(*controller->offeredBoost));
  EXPECT_EQ(Reached(), names::SCENE_GAME);
  EXPECT_EQ(builds[std::string(names::SCENE_GAME)], 1);
}

// Runs the offer step directly, many times over, because the pick varies from run to run. No frame
// is stepped in the loop, so the held load cannot replace the scene and the controller stays
// usable.
TEST_F(ResultReplayTest, TheOfferIsOneOfTheEligibleBoostsAndEachOfThemComesUp) {
  struct Row {
    const char* what;
    GameMode mode;
    bool ghostInUse;
    std::set<BoostType> eligible;
  };
  const Row rows[] = {
      {"free play", GameMode::FreePlay, false, {BoostType::Health, BoostType::GhostTap, BoostType::LuckyStar}},
      {"ghost tap in use", GameMode::FreePlay, true, {BoostType::Health, BoostType::LuckyStar}},
      {"shooting mode has no ghost tap", GameMode::FreePlayShottingGame, false, {BoostType::Health, BoostType::LuckyStar}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    level->SetGameMode(r.mode);
    game::ActiveBoosts::GhostTap = r.ghostInUse;
    std::set<BoostType> seen;
    // Forty rounds make a missed boost very unlikely. If three boosts are picked evenly, the
    // chance that one of them never comes up is about 3 × (2/3)^40, roughly 3 in ten million.
    for (int i = 0; i < 40; ++i) {
      // Puts the controller back to the moment after a replay press: flag set, no offer chosen,
      // popups closed. Without the reset, the previous round's offer would satisfy the checks
      // below.
      controller->isReplayPress = true;
      controller->offeredBoost.reset();
      for (auto& [type, popup] : offers) popup->gameObject().SetActive(false);
      controller->StartLoadNextLevel();
      controller->NextLevelCorFinish();
      ASSERT_TRUE(controller->offeredBoost.has_value());
      EXPECT_EQ(r.eligible.count(*controller->offeredBoost), 1u);
      EXPECT_TRUE(OfferOpen(*controller->offeredBoost));
      seen.insert(*controller->offeredBoost);
    }
    // The check inside the loop shows that nothing outside the set is offered; equality here adds
    // that nothing in the set is left out.
    EXPECT_EQ(seen, r.eligible) << "every eligible boost is picked sometimes";
  }
}

TEST_F(ResultReplayTest, NoOfferWhenNothingIsEligibleOrTheSongWasWon) {
  struct Row {
    const char* what;
    bool won;
    bool allInUse;
  };
  // Each row removes one reason for an offer and keeps the other: the first is a lost song with no
  // boost left, the second a won song with all boosts free.
  const Row rows[] = {{"all boosts in use", false, true}, {"a won song", true, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    builds.clear();
    eng().scenes().Register("Result", [](engine::Scene&) {});
    // The previous row ended in the game scene, so a new result scene is needed. The load and one
    // frame come before MakeResultScene, so that its objects are created in the new scene and not
    // in the old one.
    eng().scenes().LoadScene("Result");
    Step();
    MakeResultScene();
    game::DataTransaction::Instance()->gameResult = r.won ? game::GameResultType::WIN : game::GameResultType::LOSE;
    game::ActiveBoosts::Health = game::ActiveBoosts::GhostTap = game::ActiveBoosts::LuckyStar = r.allInUse;
    panel->OnClickBtnReplay();
    // Watched frame by frame: the controller goes with its scene.
    const engine::Handle<game::GameResultSceneController> live = controller;
    const std::string start = eng().scenes().activeSceneName();
    bool offered = false;
    // The handle is checked before each frame because the step that switches scenes also destroys
    // the controller. Looking only at the end would find nothing to ask.
    for (int i = 0; i < 600 && eng().scenes().activeSceneName() == start; ++i) {
      if (live.get() && live->offeredBoost) offered = true;
      Step();
    }
    EXPECT_EQ(eng().scenes().activeSceneName(), names::SCENE_GAME);
    EXPECT_FALSE(offered);
  }
}

TEST_F(ResultReplayTest, ASecondQuickReplayPressDoesNothing) {
  panel->OnClickBtnReplay();
  Step(10);
  // Keeps the operation of the first press for comparison: a press that got past the guard would
  // have replaced it with a new load.
  const auto held = controller->sceneLoadOperation;
  panel->OnClickBtnReplay();
  controller->OnBtnReplayClick();  // the game-over panel's Replay, pressed as well
  EXPECT_EQ(controller->sceneLoadOperation, held);
  Step(120);
  ASSERT_TRUE(controller->offeredBoost.has_value());
  const BoostType first = *controller->offeredBoost;
  Step(200);
  EXPECT_EQ(*controller->offeredBoost, first) << "no second offer";
  offers[first]->OnBtnSkipClick();
  EXPECT_EQ(Reached(), names::SCENE_GAME);
  // Time for a second load, had one been started, to activate and raise the count to 2.
  Step(120);
  EXPECT_EQ(builds[std::string(names::SCENE_GAME)], 1);
}

TEST_F(ResultReplayTest, TheGameOverPanelsReplayReachesTheGameScene) {
  game::DataTransaction::Instance()->gameResult = game::GameResultType::WIN;  // no offer on the way
  // The second song, not the first, so that a replay which fell back to index 0 or moved on would
  // show in the last check.
  level->currentSongId = 1;
  controller->OnBtnReplayClick();
  EXPECT_TRUE(controller->isReplayPress);
  EXPECT_EQ(Reached(), names::SCENE_GAME);
  EXPECT_EQ(level->currentSongId, 1);
}

TEST_F(ResultReplayTest, FailuresLeaveTheResultUsableOrGoHome) {
  // A game scene that cannot load: the overlay ends and Replay can be pressed again.
  level->SetGameMode(GameMode::TwoJamber);
  panel->OnClickBtnReplay();
  Step(120);
  EXPECT_FALSE(controller->isReplayPress);
  const game::SceneLoading* overlay = game::SceneLoading::Existing();
  EXPECT_TRUE(!overlay || !overlay->showing());
  level->SetGameMode(GameMode::FreePlay);
  // A win, so that the second press goes straight to the game scene without waiting for an offer
  // to be answered.
  game::DataTransaction::Instance()->gameResult = game::GameResultType::WIN;
  panel->OnClickBtnReplay();
  EXPECT_TRUE(controller->isReplayPress);
  EXPECT_EQ(Reached(), names::SCENE_GAME);

  // The level state cannot replay (a story week without songs): home, the held load dropped.
  eng().scenes().Register("Result2", [](engine::Scene&) {});
  eng().scenes().LoadScene("Result2");
  Step();
  MakeResultScene();
  // The first half of the test built the game scene once; the count restarts so that the final 0
  // speaks for this half alone.
  builds.clear();
  level->SetGameMode(GameMode::StoryMode);
  // The catalogue holds only a song list, so there are no songs for this week to replay.
  level->currentWeek = 9;
  panel->OnClickBtnReplay();
  EXPECT_EQ(Reached(), names::SCENE_MODE_SELECT);
  // Two more seconds at home: a held load that was kept instead of dropped would have a chance to
  // activate and be counted.
  Step(120);
  EXPECT_EQ(builds[std::string(names::SCENE_GAME)], 0);
}

}  // namespace
