// Boosts in use in the current song and the factors they give; the lucky-item manager of a
// battle scene (none until the progression subsystem adds one).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

struct ActiveBoosts {
  static inline bool Health = false;
  static inline bool SpeedDown = false;
  static inline bool SpeedUp = false;
  static inline bool GhostTap = false;
  static inline bool LuckyStar = false;

  /// The health-boost factor while Health is in use, else 1.
  static float HealthMultiplier();
  /// 1, times the slow-down factor with SpeedDown, times the speed-up factor with SpeedUp.
  static float SpeedMultiplier();
  static void ClearAll();
};

enum class LuckyItemType { LuckyStar = 0, LuckyStarItemBoost = 1 };

class LuckyItemManager : public engine::Component {
 public:
  /// The battle scene's manager; empty while the scene has none.
  static inline engine::Handle<LuckyItemManager> ins{};
  virtual float GetScoreBoost() const { return 1.0f; }
  virtual bool IsNotLoseHpWhenMissNote() const { return false; }
  virtual bool IsNotLoseHpWhenTouchWrong() const { return false; }
  virtual void GenerateLuckyItem(LuckyItemType) {}
};

/// Tuning of the variant modes.
struct DnbGameConfig {
  static inline float defaultPlayerSensitivity = 2.7f;
};

}  // namespace game
