// The note-up battle on the virtual clock with its real loop, feed and autoplayer: the rising
// notes meet the top line at their music times from the start, after a pause and resume, and
// after a revive (the container's placement from the clock, with the direction's sign).
#include <gtest/gtest.h>

#include <vector>

#include "battle/autoplay/AutoPlayer.h"
#include "battle/controller/GameScene.h"
#include "battle/lose/LoseFixture.h"
#include "battle/notes/NoteTemplates.h"
#include "frame/settings/SettingOptions.h"
#include "modes/variants/noteup/DTUGameController.h"

namespace {

using game::BattleLayout;
using State = game::GameController::GameState;

// Only Start is replaced, because the fixture sets up the battle itself. Update stays the real
// one, since the placement it gives the notes is what the test measures.
class LoopNoteUp : public game::DTUGameController {
 public:
  void Start() override {}
};

// The note's lane is its note_id, and mustHitSection makes it the player's note.
game::BoxBaseData PlayerNote(float start, int lane) {
  game::BoxBaseData n;
  n.start_time = start;
  n.note_id = lane;
  n.mustHitSection = true;
  return n;
}

// Wires a whole battle by hand: a player on the virtual clock, chart, lanes, lines, health bar and
// autoplayer. The autoplayer presses the notes and records how far each was from the line, and the
// test reads its counts.
class NoteUpClockTest : public testsupport::EngineTest {
 protected:
  static constexpr float kMaxHealth = 10;

  NoteUpClockTest() {
    game::RegisterNoteTemplates(eng().templates(), "default", "default");
    auto& music = scene().Create("Music");
    player = &music.AddComponent<looptest::ClockPlayer>();
    mc = &music.AddComponent<game::MusicController>();
    chart = &music.AddComponent<game::LevelData>();
    mc->musicPlayer = player;
    mc->levelData = chart;
    gc = &scene().Create("GameController").AddComponent<LoopNoteUp>();
    gc->isNoteDownToUp = true;
    gc->boxsContainer = &scene().Create("BoxsContainer");
    gc->boxSquarePrefab = "Notes/Short";
    gc->boxSquareLongPrefab = "Notes/Long";
    for (int lane = 0; lane < BattleLayout::kLanes; ++lane) {
      auto& a = scene().Create("Lane" + std::to_string(lane));
      // The lanes begin at y -6.7, and the notes rise from there.
      a.transform().SetLocalPosition({BattleLayout::LaneX(lane), -6.7f, 0});
      gc->defaulBoxPos.emplace_back(&a);
    }
    auto place = [&](const char* name, float y) {
      auto& o = scene().Create(name);
      o.transform().SetLocalPosition({0, y, 0});
      return &o;
    };
    gc->tTapArea = place("tTapArea", game::GameConfig::bottomLineY);
    gc->tTapArea2 = place("tTapArea2", game::GameConfig::perfectLineY);
    gc->bottom1Transform = place("Bottom1", 7.5f);
    gc->musicController = mc;
    mc->gameController = gc;
    gc->minTimeBetweenTwoNote = -1;
    level = &scene().Create("Level").AddComponent<game::InTreeLevelController>();
    level->gameMode = game::GameMode::FreePlayNoteUp;
    level->numRevival = 0;
    bar = &scene().Create("HealthBar").AddComponent<game::HealthBar>();
    bar->MAX_HEALTH = kMaxHealth;
    bar->currentHealth = kMaxHealth;
    gc->healthBar = bar;
    // An empty bar reaches the controller only through this subscription. The connection is kept
    // in a member so that it lasts as long as the fixture.
    died = bar->onDie.Subscribe([this] { gc->PreGameOver(); });
    hud = &scene().Create("Hud").AddComponent<losetest::PanelsHud>();
    gc->gameUI = hud;
    autoPlayer = &scene().Create("AutoPlayer").AddComponent<game::AutoPlayer>();
    autoPlayer->SetUpdateOrder(game::GameController::kAutoPlayOrder);
    autoPlayer->battle = gc;
    autoPlayer->musicTime = [this] { return gc->MusicTime(); };
    // Gives the latency in seconds. The player's own note delay is stored in milliseconds, hence
    // the division: a setting of 20 adds 0.02.
    autoPlayer->lineLatency = [] {
      return game::GameConfig::musicDelay + game::GameConfig::touchTimingOffset +
             game::SettingOptions::timeNoteDelay() / 1000.0;
    };
    Step();
    gc->ApplySpeedSettings();
    gc->CalculateDistanceMoving();
    gc->resetSpeed();
    gc->ResetPlay();
    gc->isAnimationDone = true;
    mc->SetCanStartGame(true);
    // A note every half second on the four lanes in turn, for 20 seconds.
    for (int i = 0; i < 40; ++i) notes.push_back(PlayerNote(1.0f + 0.5f * static_cast<float>(i), i % 4));
    // The 40 notes run from 1.0 to 20.5 seconds, so note 5 is due at 3.5 on lane 1. The chart has
    // to be filled before resetData is called.
    chart->boxes = notes;
    chart->numNote = static_cast<int>(notes.size());
    mc->resetData();
    mc->canGenerateNextNote = true;
  }
  // The time scale belongs to the engine's clock, so it is put back to 1 in case a test ends while
  // the game is still paused.
  ~NoteUpClockTest() override { engine::GameTime().timeScale = 1; }

  /// Frames until the music reaches `seconds` (false when it never does).
  bool PlayUntil(double seconds) {
    // At most 7200 frames, two minutes at 60 a second, so music that never starts fails the test
    // instead of hanging it.
    for (int i = 0; i < 60 * 120; ++i) {
      // The time alone is not enough: a stopped player may already stand past the mark, so the
      // music must be playing as well.
      if (player->playing && player->time >= seconds) return true;
      Step();
    }
    return false;
  }

  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  looptest::ClockPlayer* player;
  game::MusicController* mc;
  game::LevelData* chart;
  LoopNoteUp* gc;
  game::InTreeLevelController* level;
  game::HealthBar* bar;
  engine::Connection died;
  losetest::PanelsHud* hud;
  game::AutoPlayer* autoPlayer;
  std::vector<game::BoxBaseData> notes;
};

TEST_F(NoteUpClockTest, NotesRiseAndMeetTheTopLineOnTimeAcrossAPauseAndARevive) {
  gc->startGame(1);
  ASSERT_TRUE(PlayUntil(4));
  const int beforePause = autoPlayer->pressed();
  EXPECT_GT(beforePause, 0) << "the notes rose to the top line";
  // The limit is one millisecond, far below the length of a frame.
  EXPECT_LT(autoPlayer->worstLineOffset(), 1e-3);

  gc->PauseGame();
  ASSERT_EQ(gc->gameState, State::PAUSE);
  // 90 frames are 1.5 seconds, three times the gap between two notes, so notes that kept rising
  // during the pause would be far off the line.
  Step(90);
  gc->ResumeGame();
  ASSERT_TRUE(PlayUntil(8));
  EXPECT_GT(autoPlayer->pressed(), beforePause);
  // As on time as before the pause: a music started a frame off the notes would be 17 ms off.
  EXPECT_LT(autoPlayer->worstLineOffset(), 1e-3) << "on time after the resume";

  // Twice the full health empties the bar whatever it has left, and its onDie then takes the
  // battle to GAME_OVER.
  gc->DecreaseHP(kMaxHealth * 2, 0);
  ASSERT_EQ(gc->gameState, State::GAME_OVER);
  gc->CheckAndShowRevivalPopup();
  const int beforeRevive = autoPlayer->pressed();
  gc->Revival(true);
  // The goal is four seconds on from where the music stands after the revive, not a fixed time,
  // and it still lies well inside the chart.
  ASSERT_TRUE(PlayUntil(player->time + 4));
  EXPECT_GT(autoPlayer->pressed(), beforeRevive);
  EXPECT_LT(autoPlayer->worstLineOffset(), 1e-3) << "on time after the revive";
  // A single miss before the pause, after it or after the revive would show here.
  EXPECT_EQ(gc->missCount, 0);
}

}  // namespace
