// CustomSelectOptionUI: an option selector showing one of `optionObjs` at a time, stepped by
// a next and a previous button (and optionally a button on the option itself that steps
// forward). Not circular: stepping stops at the ends and the buttons hide there; circular:
// stepping wraps and the buttons stay as placed. Start binds the buttons (clearing their
// earlier listeners) and selects option 0. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace engine { class GameObject; }

namespace game {

class CustomSelectOptionUI final : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> optionObjs;
  bool isCircleLoop = false;
  engine::Handle<engine::ui::Button> btnNext;
  engine::Handle<engine::ui::Button> btnPrevious;
  engine::Handle<engine::ui::Button> btnSelection;
  std::function<void(int)> onNextAction;
  std::function<void(int)> onPreviousAction;

  void Start() override;

  /// -1 before the first selection.
  int GetCurrentSelection() const { return currentIndex_; }
  /// Shows option `index`; ignored when out of range or already shown. Raises no callback.
  void SetCurrentSelection(int index);
  void Next();
  void Previous();
  int optionCount() const { return optionCount_; }

 private:
  void RefreshOptions();
  void RefreshButtons();

  int optionCount_ = 0;
  int currentIndex_ = -1;
};

}  // namespace game
