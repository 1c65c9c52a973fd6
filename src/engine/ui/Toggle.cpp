/*
 * Switches a toggle's state and keeps its group consistent. Clicks and the public setters end in
 * Set, which may refuse, then stores the state, turns the others in the group off, updates the
 * graphic and notifies. Toggle and group refer to each other through handles, and SetGroup keeps
 * both sides in step.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group();
  if (!on && g && !g->allowSwitchOff && notify) {
    // The last toggle of a group that must keep one on stays on.
    bool otherOn = false;
    for (Toggle* t : g->ActiveToggles()) otherOn = otherOn || t != this;
    if (!otherOn) return;
  }
  // Stored before the others are turned off: their own Set looks for another active toggle in the
  // group and would refuse if this one were not on yet.
  isOn_ = on;
  if (on && g) g->TurnOthersOff(*this);
  if (Graphic* gr = graphic.get()) gr->SetEnabled(isOn_);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group()) old->Remove(*this);
  group_ = g;
  if (g) {
    g->Add(*this);
    if (isOn_) g->TurnOthersOff(*this);
  }
}

ToggleGroup* Toggle::group() const { return static_cast<ToggleGroup*>(group_.get()); }

void Toggle::OnPointerClick(PointerEventData& e) {
  if (!IsInteractable()) return;
  e.used = true;
  SetIsOn(!isOn_);
}

void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  // Catches a graphic assigned or switched elsewhere since the last Set.
  if (Graphic* gr = graphic.get(); gr && gr->enabled() != isOn_) gr->SetEnabled(isOn_);
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& h : toggles_)
    if (Toggle* t = h.get(); t && t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff() {
  // Lifts the keep-one-on rule for the loop; otherwise Set would refuse the last toggle.
  const bool keep = allowSwitchOff;
  allowSwitchOff = true;
  for (const auto& h : toggles_)
    if (Toggle* t = h.get()) t->SetIsOn(false);
  allowSwitchOff = keep;
}

void ToggleGroup::Add(Toggle& t) {
  if (std::find(toggles_.begin(), toggles_.end(), Handle<Toggle>(&t)) == toggles_.end()) toggles_.emplace_back(&t);
}

void ToggleGroup::Remove(Toggle& t) {
  std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h.get() || h.get() == &t; });
}

void ToggleGroup::TurnOthersOff(Toggle& keep) {
  for (const auto& h : toggles_)
    if (Toggle* t = h.get(); t && t != &keep && t->isOn()) t->Set(false, true);
}

}  // namespace engine::ui
