// A playable battle (the loop fixture) on the game screen, with a small level state of three
// songs in two weeks, counted placeholder scenes for every place navigation can lead to, the
// loading overlay, and a HUD that counts what the controller asks of it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/controller/GameHud.h"
#include "battle/controller/LoopFixture.h"
#include "engine/core/Component.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/scenes/SceneNames.h"
#include "frame/state/GameStatic.h"
#include "frame/views/Boosts.h"
#include "frame/views/LevelController.h"

namespace navtest {

class CountingHud : public engine::Component, public game::GameHud {
 public:
  int counts = 0, pauseCloses = 0, weekClears = 0;
  bool hasWeekClear = true;
  void UpdateScoreInfo() override {}
  void StartGameCount() override { ++counts; }
  void StartAnimation() override {}
  void EndAnimation() override {}
  void ClosePauseScreen() override { ++pauseCloses; }
  bool ShowWeekClearScreen() override {
    if (hasWeekClear) ++weekClears;
    return hasWeekClear;
  }
};

inline game::SongPtr MakeSong(const std::string& id, int week) {
  auto s = std::make_shared<game::Song>();
  s->id = id;
  s->songName = "Song " + id;
  s->singer = "Nova";
  s->week = week;
  s->isIncludeInBuild = true;
  return s;
}

class NavigationTest : public looptest::LoopTest {
 protected:
  NavigationTest() {
    game::RegisterLoadingTemplates(eng().templates());
    for (std::string_view name : {game::scenes::SCENE_GAME, game::scenes::SCENE_GAME_NOTE_UP,
                                  game::scenes::SCENE_LEVEL_SELECT, game::scenes::SCENE_MODE_SELECT,
                                  std::string_view{kEventScene}}) {
      const std::string scene(name);
      eng().scenes().Register(scene, [this, scene](engine::Scene&) { ++builds[scene]; });
    }
    level = &scene().Create("Level").AddComponent<game::InTreeLevelController>();
    game::SongData data;
    data.listSong = {MakeSong("one", 1), MakeSong("two", 1), MakeSong("three", 2)};
    level->SetCatalogue(std::move(data));
    level->currentSongId = 0;
    level->currentWeek = 1;
    state = &scene().Create("GameStatic").AddComponent<game::GameStatic>();
    state->currentScreen = game::ScreenKind::GAME_SCREEN;
    hud = &scene().Create("Hud").AddComponent<CountingHud>();
    gc->gameUI = hud;
    Step();
  }
  ~NavigationTest() override {
    game::ActiveBoosts::Reset();
    eng().time().timeScale = 1;
  }

  /// Steps until the active scene is no longer the test's own, at most `max` frames; the
  /// scene reached (the test scene's name when none).
  std::string Reached(int max = 600) {
    const std::string start = eng().scenes().activeSceneName();
    for (int i = 0; i < max && eng().scenes().activeSceneName() == start; ++i) Step();
    return eng().scenes().activeSceneName();
  }

  /// Plays into the song until the music is `seconds` in.
  void PlayTo(double seconds) {
    gc->timeMoving = 1;
    gc->startGame(1);
    ASSERT_GE(FramesUntil([&] { return player->time > seconds; }), 0);
  }

  int BuildsOf(std::string_view name) const {
    auto it = builds.find(std::string(name));
    return it == builds.end() ? 0 : it->second;
  }

  static constexpr const char* kEventScene = "EventWorld";
  std::map<std::string, int> builds;
  game::InTreeLevelController* level;
  game::GameStatic* state;
  CountingHud* hud;
};

}  // namespace navtest
