/*
 * Turns overlaps between box colliders into single trigger runs. Detectors join the manager's list
 * when enabled and leave it when disabled, and each fixed step the manager compares the listed
 * pairs. The `otherColliders` of a detector remembers which partners it is already touching, so
 * triggers fire only on the change from apart to overlapping.
 */
#include "frame/ui/layout/UIColliderDetector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "frame/views/characters/Triggers.h"

namespace game {

void UIColliderDetector::Start() {
  if (!boxCollider) boxCollider = gameObject().GetComponent<engine::BoxCollider2D>();
}

void UIColliderDetector::OnEnable() {
  if (UIColliderDetectorManager* m = UIColliderDetectorManager::Instance()) {
    m->RegistorDetector(*this);
    // Remembers the manager that took the registration, so OnDisable leaves that same one without
    // asking Instance() again. With no manager at enable time the detector stays untested until
    // its next enable.
    registered_ = m;
  }
}

void UIColliderDetector::OnDisable() {
  if (UIColliderDetectorManager* m = registered_.get()) m->UnRegistorDetector(*this);
  registered_.reset();
}

void UIColliderDetector::FireTriggers() {
  for (auto& t : triggers)
    if (DoTrigger* trigger = t.get()) trigger->Trigger();
}

bool UIColliderDetector::Lists(std::string_view id) const {
  return std::find(otherIDs.begin(), otherIDs.end(), id) != otherIDs.end();
}

engine::BoxCollider2D* UIColliderDetector::Box() {
  if (!boxCollider) boxCollider = gameObject().GetComponent<engine::BoxCollider2D>();
  engine::BoxCollider2D* box = boxCollider.get();
  if (!box && !warnedNoBox_) engine::Log().warn("UIColliderDetector '{}' has no box collider", gameObject().name());
  warnedNoBox_ = warnedNoBox_ || !box;
  return box;
}

bool UIColliderDetector::Touching(const UIColliderDetector& other) const {
  return std::find(otherColliders.begin(), otherColliders.end(), engine::Handle<UIColliderDetector>(&other)) !=
         otherColliders.end();
}

void UIColliderDetectorManager::RegistorDetector(UIColliderDetector& detector) {
  engine::Handle<UIColliderDetector> h(&detector);
  // The search makes a second registration harmless; a duplicate handle would have its pairs
  // tested twice per step.
  if (std::find(detectors.begin(), detectors.end(), h) == detectors.end()) detectors.push_back(h);
}

void UIColliderDetectorManager::UnRegistorDetector(UIColliderDetector& detector) {
  engine::Handle<UIColliderDetector> h(&detector);
  std::erase(detectors, h);
  // Partners forget it, so coming back while still overlapping is a new contact.
  for (auto& other : detectors)
    if (UIColliderDetector* d = other.get()) std::erase(d->otherColliders, h);
  detector.otherColliders.clear();
}

void UIColliderDetectorManager::FixedUpdate() { TestPairs(); }

void UIColliderDetectorManager::TestPairs() {
  std::erase_if(detectors, [](const auto& h) { return !h.get(); });
  const auto list = detectors;  // triggers may enable or disable detectors
  for (const auto& hi : list) {
    // Handles are resolved again for each pair, since a trigger fired earlier in this pass may
    // have destroyed a detector in the copied list.
    UIColliderDetector* a = hi.get();
    if (!a || a->triggers.empty()) continue;
    for (const auto& hj : list) {
      UIColliderDetector* b = hj.get();
      // Listing is one-way: if A lists B's id but B does not list A's, only A fires.
      if (!b || b == a || !a->Lists(b->myID)) continue;
      engine::BoxCollider2D* boxA = a->Box();
      engine::BoxCollider2D* boxB = b->Box();
      const bool overlap = boxA && boxB && engine::RectsOverlap(boxA->bounds(), boxB->bounds());
      // Over five steps of apart, overlap, overlap, apart, overlap, the triggers fire at steps two
      // and five. A missing box counts as apart, so it also ends a contact.
      if (overlap && !a->Touching(*b)) {
        a->FireTriggers();
        a->otherColliders.push_back(hj);
      } else if (!overlap) {
        std::erase(a->otherColliders, hj);
      }
    }
  }
}

}  // namespace game
