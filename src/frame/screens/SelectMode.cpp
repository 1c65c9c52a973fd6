/*
 * Steps the chosen difficulty forwards and backwards in a ring and keeps the visible label in step
 * with it. Both directions end in Changed, which updates the labels and then calls the ad manager;
 * Start only updates the labels, so opening the screen asks for no ad.
 */
#include "frame/screens/SelectMode.h"

#include "engine/core/GameObject.h"
#include "frame/views/AdsManager.h"
#include "frame/views/LevelController.h"

namespace game {

namespace {
constexpr int kDifficulties = 3;
}

const char* DifficultyLabel(DifficultMode mode) {
  switch (mode) {
    case DifficultMode::easy: return "Easy";
    case DifficultMode::hard: return "Hard";
    // Any value other than easy and hard reads as "Normal".
    default: return "Normal";
  }
}

void SelectMode::Start() {
  // Without a level controller the field keeps the value it already has, normal by default.
  if (const LevelController* level = LevelController::ins.get()) currentDifficultMode = level->gameDifficultMode;
  RefreshDifficulty();
}

void SelectMode::NextMode() {
  currentDifficultMode = static_cast<DifficultMode>((static_cast<int>(currentDifficultMode) + 1) % kDifficulties);
  Changed();
}

void SelectMode::PreviousMode() {
  // Adding kDifficulties keeps the sum from going negative, as -1 % 3 is -1 in C++: from index 0,
  // (0 + 3 - 1) % 3 gives 2.
  currentDifficultMode =
      static_cast<DifficultMode>((static_cast<int>(currentDifficultMode) + kDifficulties - 1) % kDifficulties);
  Changed();
}

void SelectMode::Changed() {
  RefreshDifficulty();
  AdsManager::ShowAdsAndLoading(false, nullptr, nullptr);
}

void SelectMode::RefreshDifficulty() {
  // The list order must match the enum values, because the index is compared with the mode; empty
  // handles are skipped.
  for (std::size_t i = 0; i < listDifficultMode.size(); ++i)
    if (engine::GameObject* label = listDifficultMode[i].get())
      label->SetActive(static_cast<int>(i) == static_cast<int>(currentDifficultMode));
}

}  // namespace game
