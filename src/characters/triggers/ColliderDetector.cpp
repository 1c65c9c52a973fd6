/*
 * Funnels the four contact callbacks into OnContactBegin, which compares ids and fires the
 * triggers.
 */
#include "characters/triggers/ColliderDetector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {

void ColliderDetector::OnContactBegin(const engine::GameObject& other) {
  const auto* detector = other.GetComponent<ColliderDetector>();
  // The test is one-sided: if A lists "b" but B does not list "a", their contact fires A's
  // triggers and not B's.
  if (!detector || std::find(otherIDs.begin(), otherIDs.end(), detector->myID) == otherIDs.end()) return;
  DoTrigger::FireAll(triggers);
}

void ColliderDetector::OnCollisionEnter2D(engine::BoxCollider2D& other) { OnContactBegin(other.gameObject()); }
void ColliderDetector::OnTriggerEnter2D(engine::BoxCollider2D& other) { OnContactBegin(other.gameObject()); }
void ColliderDetector::OnCollisionEnter(const engine::Contact3D& contact) { OnContactBegin(contact.otherObject()); }
void ColliderDetector::OnTriggerEnter(const engine::Contact3D& contact) { OnContactBegin(contact.otherObject()); }

}  // namespace game
