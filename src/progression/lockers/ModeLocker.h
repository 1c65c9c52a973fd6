// ModeLocker: keeps one mode-select button locked until the player has cleared the story week
// that opens its mode. It sits on the button's object; when its scene starts it looks at the
// unlocked week once: a locked mode shows `lockIcon`, its button turns grey and its click
// actions are replaced by the warning on `modeWarning` (titled kWarningTitle), which names
// the week to clear. An open mode keeps its button as it is. A week cleared later counts at
// the next visit.
//
// Each mode has its own locker (ModeLockers.h): the week it needs and its warning text.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class SomethingWentWrong;

class ModeLocker : public engine::Component {
 public:
  /// Shown while the mode is locked.
  engine::Handle<engine::GameObject> lockIcon;
  /// Also shown while the mode is locked, where it cannot sit under `lockIcon` (the badge's
  /// locked look lives inside the badge, so it keeps the badge's size when the grid shrinks
  /// its tiles); none is fine.
  engine::Handle<engine::GameObject> lockedBadge;
  /// The panel the warning goes to.
  engine::Handle<SomethingWentWrong> modeWarning;
  /// The warning's title.
  static constexpr const char* kWarningTitle = "Mode locked";

  /// The story week whose clearing opens the mode.
  virtual int GetRequiredWeek() const = 0;
  /// "Clear " + the week's label + " in STORY MODE to unlock this mode" on the warning panel.
  virtual void ShowLockedWarning();

  /// The required week is not below the player's unlocked story week (the first week not yet
  /// cleared, 0 on a fresh install), as the profile keeps it under the level state's event id;
  /// note-up progress does not count.
  bool IsLocked() const;
  /// The singer of the required week's first song in the level state's list, or "Week " + the
  /// week as an ordinal when the week has no songs.
  std::string GetWeekLabel() const;

  void Start() override;

 protected:
  /// The smaller of a tuned week and the catalogue's last week (banner weeks included).
  static int CappedWeek(int tunedWeek);
  /// "Clear <label> in STORY MODE to unlock.", a rule and the mode's description in green.
  std::string StoryWarning(std::string_view description) const;
  void ShowWarningText(const std::string& text);
};

}  // namespace game
