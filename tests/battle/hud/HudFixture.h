// A playable battle (the controller loop fixture) with a GameUI whose objects are plain
// stand-ins: a countdown of four images, the two revive panels, a game-over panel, a pause
// panel, a skip button, a health bar, a time bar and the information line. The HUD's sounds
// are recorded with the game time they played at.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "battle/controller/LoopFixture.h"
#include "battle/health/HealthBar.h"
#include "battle/hud/GameUI.h"
#include "battle/hud/MusicTimeBar.h"
#include "engine/core/Engine.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Text.h"
#include "frame/progress/ProgressPrefs.h"

namespace hudtest {

class RecordingGameUI : public game::GameUI {
 public:
  std::vector<std::pair<std::string, double>> sounds;
  void PlayHudSound(const std::string& name) override {
    sounds.emplace_back(name, engine::GameTime().time);
  }
};

class HudTest : public looptest::LoopTest {
 protected:
  HudTest() {
    game::ProgressPrefs::replayScreenShown = false;
    game::ProgressPrefs::isTutorialSong = false;
    canvas = &engine::ui::CreateCanvas("Canvas").gameObject();
    engine::GameObject& root = scene().Create("GameUI", canvas);
    hud = &root.AddComponent<RecordingGameUI>();
    hud->controller = gc;
    gc->gameUI = hud;
    countdown = &Child(root, "CountDown");
    hud->gStartGameCountDown = countdown;
    for (int i = 0; i < 4; ++i) hud->listCountDown.emplace_back(&Child(*countdown, "Image" + std::to_string(i)));
    hud->gReplayScreen = &Child(root, "Replay", false);
    hud->gReplayAutoScreen = &Child(root, "ReplayAuto", false);
    hud->gGameOver = &Child(root, "GameOver", false);
    hud->gPauseScreen = &Child(root, "Pause", false);
    hud->gGameResult = &Child(root, "Result", false);
    hud->gWeekClear = &Child(root, "WeekClear", false);
    hud->gButtonSkip = &Child(root, "Skip", false);
    healthBar = &Child(root, "HealthBar");
    healthBar->AddComponent<game::HealthBar>();
    timeBar = &Child(root, "TimeBar");
    timeBar->AddComponent<game::MusicTimeBar>().controller = gc;
    engine::ui::Text& info = engine::ui::CreateText(root, "Info", "");
    hud->textInfo = &info;
    infoObject = &info.gameObject();
    hud->listStartGame = {healthBar, timeBar, infoObject};
    Step();
  }

  engine::GameObject& Child(engine::GameObject& parent, const std::string& name, bool active = true) {
    engine::GameObject& o = scene().Create(name, &parent);
    o.SetActive(active);
    return o;
  }

  /// The index of the one countdown image shown, -1 for none, -2 for more than one.
  int ShownImage() const {
    int shown = -1;
    for (std::size_t i = 0; i < hud->listCountDown.size(); ++i)
      if (hud->listCountDown[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
  }

  engine::GameObject* canvas;
  RecordingGameUI* hud;
  engine::GameObject* countdown;
  engine::GameObject* healthBar;
  engine::GameObject* timeBar;
  engine::GameObject* infoObject;
};

}  // namespace hudtest
