/*
 * Decides once, in Start, whether a mode is locked, and if so rewires its button to a warning. The
 * week comes from the subclass through GetRequiredWeek, which both the lock test and the week
 * label use, so the warning names the very week that is tested. ShowLockedWarning is virtual, so
 * the click shows the subclass's text.
 */
#include "progression/lockers/ModeLocker.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "frame/storage/StorageHub.h"
#include "frame/ui/popups/SomethingWentWrong.h"
#include "frame/util/CommonExtensions.h"
#include "frame/util/UiHelpers.h"
#include "frame/views/LevelController.h"

namespace game {

namespace {

constexpr engine::Color kLockedGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

bool ModeLocker::IsLocked() const {
  // Equality still locks: with required week 3, an unlocked week of 3 means it is not yet cleared,
  // and 4 opens the mode.
  return GetRequiredWeek() >= StorageHub::Instance().GetPlayerProfileStorage().GetCurrentWeekUnlock();
}

// Keeps the requirement within the catalogue: a tuned week of 10 with a last week of 7 gives 7.
// Without a level state the tuned week passes unchanged.
int ModeLocker::CappedWeek(int tunedWeek) {
  const LevelController* level = LevelController::ins.get();
  return level ? std::min(tunedWeek, level->GetMaxWeek()) : tunedWeek;
}

std::string ModeLocker::GetWeekLabel() const {
  const int week = GetRequiredWeek();
  if (const LevelController* level = LevelController::ins.get()) {
    const std::vector<SongPtr> songs = level->GetWeekSong(week);
    if (!songs.empty()) return songs.front()->singer;
  }
  // A week past the local ones (a banner week) has no songs here.
  engine::Log().warn("mode locker: week {} has no songs; the warning names it by number", week);
  return "Week " + CommonExtensions::OrdinalText(week);
}

std::string ModeLocker::StoryWarning(std::string_view description) const {
  return "Clear " + GetWeekLabel() + " in STORY MODE to unlock.\n----------------\n<color=#1AA200>" +
         std::string(description) + "</color>";
}

void ModeLocker::ShowWarningText(const std::string& text) {
  if (SomethingWentWrong* warning = modeWarning.get())
    warning->ShowWarning(text, kWarningTitle);
  else
    engine::Log().error("mode locker on \"{}\": no warning panel for \"{}\"", gameObject().name(), text);
}

void ModeLocker::ShowLockedWarning() {
  ShowWarningText("Clear " + GetWeekLabel() + " in STORY MODE to unlock this mode");
}

void ModeLocker::Start() {
  engine::ui::Button* button = gameObject().GetComponent<engine::ui::Button>();
  const bool locked = IsLocked();
  if (engine::GameObject* icon = lockIcon.get()) icon->SetActive(locked);
  if (engine::GameObject* badge = lockedBadge.get()) badge->SetActive(locked);
  // The markers are set before this return, so they are right even on an object without a button.
  if (!locked || !button) return;
  button->colors.normalColor = kLockedGrey;
  // The mode's own click actions must go first, or the click would still open the mode besides
  // showing the warning.
  ButtonHelpers::ClearButtonListeners(button);
  const engine::Handle<ModeLocker> self(this);
  button->onClick.AddListener([self] {
    if (ModeLocker* locker = self.get()) locker->ShowLockedWarning();
  });
}

}  // namespace game
