// Dropdown: a button showing the selected option; pressing it opens the list of options over
// everything on its canvas (a full-screen blocker behind the list closes it when pressed).
// Picking an option sets `value` and closes the list; onValueChanged runs for every change of
// value, also from SetValue (SetValueWithoutNotify is silent). A value outside the options
// is clamped to them (-1 with no options). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

struct OptionData {
  std::string text;
};

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  Handle<Text> captionText;
  UiEvent<int> onValueChanged;

  const std::vector<OptionData>& options() const { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();

  int value() const { return value_; }
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void RefreshShownValue();

  /// Opens / closes the list.
  void Show();
  void Hide();
  bool IsExpanded() const { return list_.get() != nullptr; }
  /// The list's option buttons while open (in option order).
  std::vector<GameObject*> optionObjects() const;

  void OnPointerClick(PointerEventData& e) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Set(int v, bool notify);
  std::vector<OptionData> options_;
  int value_ = 0;
  Handle<GameObject> list_, blocker_;
};

}  // namespace engine::ui
