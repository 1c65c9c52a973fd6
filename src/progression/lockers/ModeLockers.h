// The lockers of the six modes that open with story progress, one per mode-select button:
// each needs the week of its tuning value (capped by the catalogue's last week) and warns
// with "Clear <week> in STORY MODE to unlock." over a line of hyphens and the mode's own
// description in green.
#pragma once

#include "progression/lockers/ModeLocker.h"

namespace game {

/// Two players on one screen ("TFMUW").
class TwoJamberModeLocker final : public ModeLocker {
 public:
  int GetRequiredWeek() const override;
  void ShowLockedWarning() override;
};

/// The bouncing ball ("THMUW").
class GlimberModeLocker final : public ModeLocker {
 public:
  int GetRequiredWeek() const override;
  void ShowLockedWarning() override;
};

/// The shooting mode ("SGMUW").
class ShottingGameModeLocker final : public ModeLocker {
 public:
  int GetRequiredWeek() const override;
  void ShowLockedWarning() override;
};

/// Notes rising from the bottom ("NUMUW").
class NodeUpModeLocker final : public ModeLocker {
 public:
  int GetRequiredWeek() const override;
  void ShowLockedWarning() override;
};

/// The challenges ("CHMUW").
class ChallengeModeLocker final : public ModeLocker {
 public:
  int GetRequiredWeek() const override;
  void ShowLockedWarning() override;
};

/// The character test ("CTMUW"; open from the start by default).
class CharacterTestModeLocker final : public ModeLocker {
 public:
  int GetRequiredWeek() const override;
  void ShowLockedWarning() override;
};

}  // namespace game
