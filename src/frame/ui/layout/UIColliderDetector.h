// UI overlap triggers. A UIColliderDetector (with a BoxCollider2D on its object) names itself
// `myID` and the ids it reacts to (`otherIDs`); the manager tests every ordered pair of enabled
// detectors each fixed step: when a listed partner first overlaps, the detector fires its
// `triggers` in order, and not again until they have parted. A detector registers itself while
// enabled; a detector that is disabled is forgotten by its partners (coming back is a new
// contact). Without a box a detector never overlaps (logged once). Main thread only.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "frame/core/Singleton.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class DoTrigger;
class UIColliderDetectorManager;

class UIColliderDetector final : public engine::Component {
 public:
  engine::Handle<engine::BoxCollider2D> boxCollider;
  std::string myID;
  std::vector<std::string> otherIDs;
  std::vector<engine::Handle<DoTrigger>> triggers;
  std::vector<engine::Handle<UIColliderDetector>> otherColliders;
  /// Kept for scenes that read it; not used.
  bool isCollided = false;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Fires every live trigger of `triggers` in order.
  void FireTriggers();
  bool Lists(std::string_view id) const;
  bool Touching(const UIColliderDetector& other) const;

 private:
  friend class UIColliderDetectorManager;
  engine::BoxCollider2D* Box();
  engine::Handle<UIColliderDetectorManager> registered_;
  bool warnedNoBox_ = false;
};

class UIColliderDetectorManager final : public Singleton<UIColliderDetectorManager> {
 public:
  static constexpr std::string_view kTypeName = "UIColliderDetectorManager";

  std::vector<engine::Handle<UIColliderDetector>> detectors;

  void RegistorDetector(UIColliderDetector& detector);
  void UnRegistorDetector(UIColliderDetector& detector);
  void FixedUpdate() override;
  /// One pass over every ordered pair (what each fixed step does).
  void TestPairs();
};

}  // namespace game
