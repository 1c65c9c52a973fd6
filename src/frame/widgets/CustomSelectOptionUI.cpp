/*
 * Turns button clicks into moves of one index, then redraws the options and the end buttons from
 * that index. Start must run first, because it takes the option count that every later step is
 * checked against.
 */
#include "frame/widgets/CustomSelectOptionUI.h"

#include "engine/core/GameObject.h"

namespace game {
namespace {

// Clearing first means a second Start cannot make one click step twice.
void Bind(const engine::Handle<engine::ui::Button>& button, std::function<void()> fn) {
  if (auto* b = button.get()) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(fn));
  }
}

void Show(const engine::Handle<engine::ui::Button>& button, bool shown) {
  if (auto* b = button.get()) b->gameObject().SetActive(shown);
}

}  // namespace

void CustomSelectOptionUI::Start() {
  optionCount_ = static_cast<int>(optionObjs.size());
  Bind(btnNext, [this] { Next(); });
  Bind(btnPrevious, [this] { Previous(); });
  Bind(btnSelection, [this] { Next(); });
  // The index is still -1 here, so option 0 passes the already-shown check; with no options the
  // call is ignored and the index stays -1.
  SetCurrentSelection(0);
}

void CustomSelectOptionUI::SetCurrentSelection(int index) {
  if (index < 0 || index >= optionCount_ || index == currentIndex_) return;
  currentIndex_ = index;
  RefreshOptions();
  RefreshButtons();
}

void CustomSelectOptionUI::Next() {
  if (optionCount_ == 0) return;
  if (!isCircleLoop && currentIndex_ >= optionCount_ - 1) return;
  // With three options in a circular selector, index 2 goes to 0; otherwise the check above has
  // already returned at 2.
  currentIndex_ = currentIndex_ + 1 >= optionCount_ ? 0 : currentIndex_ + 1;
  RefreshButtons();
  RefreshOptions();
  if (onNextAction) onNextAction(currentIndex_);
}

void CustomSelectOptionUI::Previous() {
  if (optionCount_ == 0) return;
  if (!isCircleLoop && currentIndex_ <= 0) return;
  // The mirror case: with three options, stepping back from 0 gives 2.
  currentIndex_ = currentIndex_ - 1 < 0 ? optionCount_ - 1 : currentIndex_ - 1;
  RefreshButtons();
  RefreshOptions();
  if (onPreviousAction) onPreviousAction(currentIndex_);
}

void CustomSelectOptionUI::RefreshOptions() {
  for (int i = 0; i < optionCount_; ++i)
    if (auto* o = optionObjs[static_cast<std::size_t>(i)].get()) o->SetActive(i == currentIndex_);
}

void CustomSelectOptionUI::RefreshButtons() {
  if (isCircleLoop) return;
  Show(btnNext, currentIndex_ < optionCount_ - 1);
  Show(btnPrevious, currentIndex_ > 0);
}

}  // namespace game
