// Toggle: an on/off switch. A click flips isOn (a toggle in a group that does not allow
// switching off stays on); onValueChanged runs for every change, also a change made from
// code with SetIsOn (SetIsOnWithoutNotify changes silently). The `graphic` (a checkmark) is
// shown while on. ToggleGroup: at most one of its toggles is on. Main thread only.
#pragma once

#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Handle<Graphic> graphic;
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  /// Joins `group` (null leaves the current one); a toggle that is on turns the others off.
  void SetGroup(ToggleGroup* group);
  ToggleGroup* group() const;

  void OnPointerClick(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  bool isOn_ = false;
  Handle<Component> group_;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  /// The toggles of the group that are on (at most one).
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
  void SetAllTogglesOff();
  const std::vector<Handle<Toggle>>& toggles() const { return toggles_; }

 private:
  friend class Toggle;
  void Add(Toggle& t);
  void Remove(Toggle& t);
  void TurnOthersOff(Toggle& keep);
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine::ui
