// A playable battle (the controller loop fixture) ready to be lost: a level state, a health
// bar whose emptying starts the lose flow, a HUD stand-in that records the panels it is asked
// to open, and a gameplay tracker that records failures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/controller/GameHud.h"
#include "battle/controller/LoopFixture.h"
#include "battle/health/HealthBar.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"

namespace losetest {

/// Opens nothing; counts what it was asked for and answers as told.
class PanelsHud : public engine::Component, public game::GameHud {
 public:
  bool hasGameOverPanel = true;
  bool hasReplayPanel = true;
  int gameOverPanels = 0;
  int replayPanels = 0;
  int countIns = 0;
  engine::GameObject* lastMapAnimation = nullptr;
  void UpdateScoreInfo() override {}
  void StartGameCount() override { ++countIns; }
  void StartAnimation() override {}
  void EndAnimation() override {}
  bool ShowGameOverScreen(engine::GameObject* mapAnimation) override {
    lastMapAnimation = mapAnimation;
    if (hasGameOverPanel) ++gameOverPanels;
    return hasGameOverPanel;
  }
  bool ShowReplayScreen() override {
    if (hasReplayPanel) ++replayPanels;
    return hasReplayPanel;
  }
};

class FailTracker : public game::IGameplayTracker {
 public:
  std::vector<std::pair<std::string, int>> fails;
  void Start(std::string_view) override {}
  void Complete(std::string_view, int) override {}
  void Fail(std::string_view key, int score) override { fails.emplace_back(std::string(key), score); }
  void OnCollectedAchievement(std::string_view) override {}
};

class LoseTest : public looptest::LoopTest {
 protected:
  static constexpr float kMaxHealth = 10;

  LoseTest() {
    game::ProgressPrefs::isTutorialSong = false;
    game::ProgressPrefs::replayScreenShown = false;
    level = &scene().Create("Level").AddComponent<game::InTreeLevelController>();
    level->gameMode = game::GameMode::FreePlay;
    level->currentSongId = 1;
    level->numRevival = 0;
    auto& barObject = scene().Create("HealthBar");
    bar = &barObject.AddComponent<game::HealthBar>();
    bar->MAX_HEALTH = kMaxHealth;
    bar->currentHealth = kMaxHealth;
    gc->healthBar = bar;
    died = bar->onDie.Subscribe([this] { gc->PreGameOver(); });
    hud = &scene().Create("Hud").AddComponent<PanelsHud>();
    gc->gameUI = hud;
    tracker = std::make_shared<FailTracker>();
    game::AnalyticsTrackers::SetGameplay(tracker);
    Step();
  }
  ~LoseTest() override {
    game::AnalyticsTrackers::SetGameplay(nullptr);
    game::GameConfig::maxRevivals = 2;
    game::ProgressPrefs::replayScreenShown = false;
    engine::GameTime().timeScale = 1;
  }

  using State = game::GameController::GameState;
  State state() const { return gc->gameState; }

  /// Starts the song and plays until the music reaches `seconds`.
  void PlayUntil(double seconds) {
    gc->startGame(1);
    ASSERT_GE(FramesUntil([&] { return player->playing && player->time >= seconds; }, 60 * 60), 0);
  }

  /// Health out through the controller's own damage path.
  void LoseAllHealth() { gc->DecreaseHP(kMaxHealth * 2, 0); }

  game::InTreeLevelController* level;
  game::HealthBar* bar;
  engine::Connection died;
  PanelsHud* hud;
  std::shared_ptr<FailTracker> tracker;
};

}  // namespace losetest
