// Boosts and lucky items as the frame and the battle see them: the boosts in use in the current
// song with the factors they give, the kinds of boost and of lucky item, and the view of a
// battle scene's lucky-item manager (the progression subsystem adds the real one; a scene
// without one has no lucky items).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

/// The kind of a boost item.
enum class BoostType { Health = 0, SpeedDown = 1, SpeedUp = 2, GhostTap = 3, LuckyStar = 4 };

/// Member name ("Health", "SpeedDown" ...); "?" outside the enum.
std::string_view ToString(BoostType type);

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
  /// Clears all five flags (a song ended, was lost, or was left).
  static void Reset();
  /// The flag of a boost kind.
  static bool& Flag(BoostType type);
};

enum class LuckyItemType { LuckyStar = 0, LuckyStarItemBoost = 1 };

/// The battle scene's lucky-item manager, as the battle calls it.
class LuckyItemManagerView : public engine::Component {
 public:
  /// The current scene's manager; empty while the scene has none (cleared when it goes).
  static inline engine::Handle<LuckyItemManagerView> ins{};

  /// Asks the first controller of that kind for an item (it may decline); true when one was
  /// made.
  virtual bool GenerateLuckyItem(LuckyItemType type) = 0;
  /// An active item keeps misses from costing health.
  virtual bool IsNotLoseHpWhenMissNote() const = 0;
  /// An active item keeps wrong presses from costing health.
  virtual bool IsNotLoseHpWhenTouchWrong() const = 0;
  /// 1 + the score boost of every active item.
  virtual float GetScoreBoost() const = 0;
  /// Offers a press at world point `point` to the items: the lowest touched item that waits
  /// for a tap (the highest when notes travel upwards) is activated; true when one was.
  virtual bool HandleTouch(engine::Vec2 point, bool isNoteDownToUp) = 0;
};

/// One boost offer (a button): while its boost is in use its mark shows. A click asks for a
/// rewarded ad; a watched ad turns the boost on (OnActive). Whatever the ad's outcome, the mark
/// then shows exactly when the boost's flag is set, and onAnswered runs.
class BoostItem : public engine::Component {
 public:
  engine::Handle<engine::GameObject> gInUse{};
  engine::Handle<engine::ui::Text> txtInfo{};
  BoostType boostType = BoostType::Health;
  /// After every ad outcome (the result screen's offer lets its held scene go on).
  std::function<void()> onAnswered;

  /// Whether the boost can be offered in the current mode: `availability` when set (the
  /// progression subsystem sets the level state's lucky-star and ghost-tapping checks), else
  /// always.
  static bool IsAvailable(BoostType type);
  static inline std::function<bool(BoostType)> availability{};
  /// "x" + the factor for Health, SpeedDown and SpeedUp ("x2", "x0.8"); empty for the others.
  static std::string InfoText(BoostType type);

  /// Hidden when not available; else the factor text, the mark, and the click.
  void Start() override;
  void OnBtnClick();
  /// Shows the mark, sets the flag, sends "BoostItem:" + kind + ":" + the current song's id.
  void OnActive();
  /// The mark follows the flag.
  void RefreshMark();

 private:
  bool asking_ = false;
};

/// The row of boost offers: shown except in the character-test modes.
class BoostItemUI : public engine::Component {
 public:
  void Start() override;
};

/// Lane-change thresholds of the bouncing-ball road for a range of player experience
/// (exp_from <= experience < exp_to): the least gap, in seconds, for a step of 4, 3 or 2
/// lanes. time_change_1_lane is carried but not read.
struct DNBChangeLaneConfig {
  int exp_from = 0;
  int exp_to = 0;
  float time_change_4_lane = 0;
  float time_change_3_lane = 0;
  float time_change_2_lane = 0;
  float time_change_1_lane = 0;
};

/// Tuning of the bouncing-ball mode.
struct DnbGameConfig {
  static inline float defaultPlayerSensitivity = 2.7f;
  static inline float ballBaseSpeed = 15;
  static inline float perfectDistance = 0.6f;
  static inline float goodDistance = 0.8f;
  static inline float coolDistance = 1.2f;
  static inline float minNoteGap = 0.15f;      // notes closer to the last platform are skipped
  static inline float movingGapAfter = 0.5f;   // least gap to the next note of a moving platform
  static inline float movingGapBefore = 0.5f;  // and from the previous platform
  static inline int movingChanceStep = 30;
  static inline float repositionLead = 0.2f;
  static inline float altRepositionLead = 0.3f;
  static inline float longNotePieceLength = 0.2f;
  static inline std::vector<DNBChangeLaneConfig> laneConfigs{{0, 9999999, 0.8f, 0.6f, 0.15f, 0.1f}};
  /// The colours a run of the mode is themed in (one per run, never the same twice in a row).
  static inline std::vector<engine::Color> themeColors{{33 / 255.f, 111 / 255.f, 106 / 255.f, 1},
                                                       {93 / 255.f, 35 / 255.f, 222 / 255.f, 1},
                                                       {4 / 255.f, 64 / 255.f, 255 / 255.f, 1},
                                                       {179 / 255.f, 39 / 255.f, 57 / 255.f, 1}};

  /// altRepositionLead for a non-zero flag, else repositionLead.
  static float GetRepositionFactor(int flag) { return flag != 0 ? altRepositionLead : repositionLead; }
};

}  // namespace game
