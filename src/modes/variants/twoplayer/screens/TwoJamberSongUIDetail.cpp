/*
 * Shows a cell's song to both players, records who plays which character and passes Play back to
 * the cell. Show remembers the cell, and PlaySong and RefreshNoteCounts work from it later. Each
 * choice, tapped or random, goes through Select, which keeps the level state, the marks and the
 * pictures' turns in step. While `isPicking` is set, the public choice methods and PlaySong return
 * at once.
 */
#include "modes/variants/twoplayer/screens/TwoJamberSongUIDetail.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/util/UiHelpers.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Pickers.h"
#include "modes/variants/twoplayer/scoring/TwoJamberChartStats.h"
#include "modes/variants/twoplayer/screens/TwoJamberSongUI.h"
#include "songdata/chart/LevelData.h"
#include "songdata/chart/TextResources.h"

namespace game {
namespace {

void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get()) t->SetText(text);
}

void ShowObject(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

// Sets the z angle outright and keeps x and y, so repeated calls do not add up.
void Turn(const engine::Handle<engine::ui::Image>& image, float degrees) {
  if (engine::ui::Image* i = image.get()) {
    const engine::Vec3 e = i->transform().localEulerAngles();
    i->transform().SetLocalEulerAngles({e.x, e.y, degrees});
  }
}

/// The song's character picture, fitted in height to its aspect; a missing one leaves the
/// image as it was.
void ShowPicture(const engine::Handle<engine::ui::Image>& image, const std::string& icon) {
  engine::ui::Image* i = image.get();
  if (!i) return;
  engine::SpritePtr sprite = SongIconSprite(icon);
  if (!sprite) {
    engine::Log().warn("Two players: no picture \"{}\"; the panel keeps the last one", icon);
    return;
  }
  // The sprite is assigned before the fit, because the fitted height depends on it.
  i->sprite = std::move(sprite);
  i->preserveAspect = true;
  UiHelpers::FitHeightToSprite(i);
}

}  // namespace

void TwoJamberSongUIDetail::Awake() { ins = this; }

void TwoJamberSongUIDetail::OnDestroy() {
  // Clears the shared handle only while it still points here, so a panel that registered later is
  // not lost.
  if (ins.get() == this) ins = nullptr;
}

// The cell is stored first because RefreshNoteCounts reads it. The container is shown last, when
// pictures, marks and counts are already in place.
void TwoJamberSongUIDetail::Show(TwoJamberSongUI& cell) {
  currentSongUI = &cell;
  if (const Song* song = cell.song.get()) {
    ShowPicture(character1, song->myCharacterIcon);
    ShowPicture(character2, song->opCharacterIcon);
  }
  const LevelController* level = LevelController::ins.get();
  // The choice from the last song is kept; without a level state character 1 is chosen.
  Select(!level || level->isSelectPlayer1);
  RefreshNoteCounts();
  ShowObject(container, true);
}

void TwoJamberSongUIDetail::Hide() { ShowObject(container, false); }

bool TwoJamberSongUIDetail::IsShown() const {
  const engine::GameObject* o = container.get();
  return o && o->activeSelf();
}

void TwoJamberSongUIDetail::SelectCharacter1() {
  if (!isPicking) Select(true);
}

void TwoJamberSongUIDetail::SelectCharacter2() {
  if (!isPicking) Select(false);
}

// Has no `isPicking` check of its own, since PickRoutine calls it while that flag is set. Taps
// come in through SelectCharacter1 and SelectCharacter2, which do check.
void TwoJamberSongUIDetail::Select(bool player1) {
  if (LevelController* level = LevelController::ins.get()) level->isSelectPlayer1 = player1;
  ShowObject(selectCharacter1, player1);
  ShowObject(selectCharacter2, !player1);
  // The chosen character faces the person at the bottom, the other one the person opposite.
  Turn(character1, player1 ? 0.f : 180.f);
  Turn(character2, player1 ? 180.f : 0.f);
}

void TwoJamberSongUIDetail::SelectRandomCharacter() {
  if (isPicking) return;
  // Set before the routine starts, so a second tap cannot start another one beside it.
  isPicking = true;
  // The upper bound is exclusive, hence the + 1 that lets 30 steps come up.
  const int steps = engine::Engine::Get().random().Range(kMinPickSteps, kMaxPickSteps + 1);
  StartRoutine(PickRoutine(steps));
}

engine::Routine TwoJamberSongUIDetail::PickRoutine(int steps) {
  for (int step = 1; step <= steps; ++step) {
    // Odd steps choose character 1 and even ones character 2, so the step count alone decides the
    // result: 15 steps end on character 1, 16 on character 2. Of the 16 possible counts 8 are odd
    // and 8 even. With the settling time, 15 steps take about 15 * 0.1 + 0.5 = 2 seconds.
    Select(step % 2 == 1);  // the first step takes character 1
    co_await engine::Seconds{kPickStepSeconds};
  }
  co_await engine::Seconds{kPickSettleSeconds};
  isPicking = false;
}

void TwoJamberSongUIDetail::PlaySong() {
  if (isPicking) return;
  if (TwoJamberSongUI* cell = currentSongUI.get()) cell->StartPlaySong();
}

void TwoJamberSongUIDetail::RefreshNoteCounts() {
  const TwoJamberSongUI* cell = currentSongUI.get();
  const Song* song = cell ? cell->song.get() : nullptr;
  if (!song) return;
  // One chart loader stays on the panel's object and is initialised again for each song.
  auto* chart = gameObject().GetComponent<LevelData>();
  if (!chart) chart = &gameObject().AddComponent<LevelData>();
  const LevelController* level = LevelController::ins.get();
  const DifficultMode difficulty = level ? level->gameDifficultMode : DifficultMode::normal;
  const std::string fileName = song->GetAudioBaseName() + LevelController::GetDifficultyText(difficulty);
  chart->Init(song->id, fileName, chartSources ? chartSources() : GameChartSources({}), difficulty, GameMode::TwoJamber);
  // No battle runs here: the default note speed and no mapping.
  const TwoJamberChartStats stats(*chart, nullptr, GameConfig::defaultNoteSpeed);
  const std::string player = fmt::format("{} Notes", stats.playerUnits);
  const std::string opponent = fmt::format("{} Notes", stats.opponentUnits);
  // In the label names the first digit is the part (1 player, 2 opponent) and the second the block
  // (1 bottom, 2 top), so each text is written twice.
  SetText(numNotesText11, player);
  SetText(numNotesText12, player);
  SetText(numNotesText21, opponent);
  SetText(numNotesText22, opponent);
  const std::string playerRatio = fmt::format("Score x{}", stats.playerRatio);
  const std::string opponentRatio = fmt::format("Score x{}", stats.opponentRatio);
  SetText(scoreRatioText11, playerRatio);
  SetText(scoreRatioText12, playerRatio);
  SetText(scoreRatioText21, opponentRatio);
  SetText(scoreRatioText22, opponentRatio);
}

}  // namespace game
