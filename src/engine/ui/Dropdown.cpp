/*
 * Keeps an option list and a selected index, and shows the choice in the caption. Value changes go
 * through Set, which clamps, refreshes the caption and may notify. Show builds a blocker and a
 * list of buttons on the topmost canvas, and Hide destroys both. The list handle is also the open
 * state, so it must be cleared whenever the list goes.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"

namespace engine::ui {
namespace {

// Walks to the top without stopping at the first match, so with nested canvases the outermost one
// wins.
GameObject* RootCanvasObject(GameObject& go) {
  GameObject* found = nullptr;
  for (GameObject* o = &go; o; o = o->parent())
    if (o->GetComponent<Canvas>()) found = o;
  return found;
}

}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  // Fits the old index to the new options: 4 with three options left becomes 2 and notifies. An
  // index still in range stays, even if its text is now another.
  Set(value_, true);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.push_back({t});
  Set(value_, true);
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = -1;
  RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
  const int n = static_cast<int>(options_.size());
  v = n == 0 ? -1 : std::clamp(v, 0, n - 1);
  if (n == 0) { value_ = -1; RefreshShownValue(); return; }
  // An unchanged value raises no event, but its text may have changed, so the caption is still
  // refreshed.
  if (v == value_) { RefreshShownValue(); return; }
  value_ = v;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  if (Text* t = captionText.get())
    t->SetText(value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(value_)].text : "");
}

void Dropdown::Show() {
  if (IsExpanded() || !IsInteractable() || options_.empty()) return;
  GameObject* canvas = RootCanvasObject(gameObject());
  if (!canvas) return;
  RectTransform& canvasRect = RectOf(*canvas);
  RectTransform& self = RectOf(gameObject());
  // The blocker: everything behind the list; pressing it closes the list.
  Image& blocker = CreatePanel(*canvas, "Blocker", Color::clear(), 0);
  blocker.rectTransform().Stretch();
  // The listeners hold a handle and test it before use, since the buttons live outside this
  // object's tree.
  Handle<Dropdown> me(this);
  blocker.gameObject().AddComponent<Button>().onClick.AddListener([me] { if (me) me->Hide(); });
  blocker_ = &blocker.gameObject();
  // The list, just below the drop-down.
  const Rect sr = self.screenRect();
  // This is the drop-down's bottom left corner, where the list's top left goes: screen y grows
  // downwards, so the height is added.
  const Vec2 topLeft = canvasRect.ScreenToLocal({sr.x, sr.y + sr.height});
  const float width = self.size().x, rowHeight = self.size().y;
  Image& list = CreatePanel(*canvas, "Dropdown List", theme::kPanelLight);
  // One row height per option plus 8: three options at 64 give 200.
  list.rectTransform().Place({0.5f, 0.5f}, {width, rowHeight * static_cast<float>(options_.size()) + 8},
                             {topLeft.x, topLeft.y - 4}, {0, 1});
  list_ = &list.gameObject();
  for (std::size_t i = 0; i < options_.size(); ++i) {
    const bool selected = static_cast<int>(i) == value_;
    Button& item = CreateButton(list.gameObject(), "Item " + std::to_string(i), options_[i].text,
                                selected ? theme::kAccent : theme::kPanelLight);
    // Rows are 4 shorter than their pitch, which leaves the gaps. At 64 the tops lie at -4, -68
    // and -132, each row 60 high.
    RectOf(item.gameObject()).Place({0, 1}, {width - 8, rowHeight - 4}, {4, -4 - rowHeight * static_cast<float>(i)}, {0, 1});
    if (auto* label = item.gameObject().GetComponentInChildren<Text>()) {
      label->fontStyle = FontStyle::Normal;
      label->alignment = TextAnchor::MiddleLeft;
      RectOf(label->gameObject()).Stretch(14);
    }
    const int index = static_cast<int>(i);
    item.onClick.AddListener([me, index] {
      if (!me) return;
      // The value is set first, so onValueChanged listeners run while the list is still open.
      me->SetValue(index);
      me->Hide();
    });
  }
}

void Dropdown::Hide() {
  if (GameObject* l = list_.get()) engine::Destroy(l);
  if (GameObject* b = blocker_.get()) engine::Destroy(b);
  // Makes IsExpanded false by the time this returns. A second call finds empty handles and does
  // nothing.
  list_ = nullptr;
  blocker_ = nullptr;
}

std::vector<GameObject*> Dropdown::optionObjects() const {
  std::vector<GameObject*> out;
  if (GameObject* l = list_.get())
    for (GameObject* c : l->children()) out.push_back(c);
  return out;
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  e.used = true;
  if (IsExpanded()) Hide(); else Show();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list and blocker are children of the canvas, not of this object, so they would stay on
  // screen if not removed here.
  Hide();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine::ui
