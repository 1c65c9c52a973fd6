/*
 * Switches the two group-button objects through handles, skipping empty ones, and keeps the live
 * component reachable in `ins`.
 */
#include "battle/taparea/TapAreaGroupButton.h"

namespace game {
namespace {

void Show(const engine::Handle<engine::GameObject>& group, bool on) {
  if (engine::GameObject* o = group.get()) o->SetActive(on);
}

}  // namespace

void TapAreaGroupButton::Awake() {
  ins = this;
  SetGroupLeftActive(false);
  SetGroupRightActive(false);
}

void TapAreaGroupButton::OnDestroy() {
  // Cleared only while it still points here, so a component that woke later stays registered.
  if (ins.get() == this) ins = {};
}

void TapAreaGroupButton::SetGroupLeftActive(bool on) { Show(groupButtonLeft, on); }
void TapAreaGroupButton::SetGroupRightActive(bool on) { Show(groupButtonRight, on); }

}  // namespace game
