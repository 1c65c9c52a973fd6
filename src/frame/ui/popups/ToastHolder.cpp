/*
 * Registers the current screen's toast parent in Awake, so that ShowPendingToasts, called from
 * Start, already finds it.
 */
#include "frame/ui/popups/ToastHolder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "frame/ui/popups/ToastManager.h"

namespace game {

void ToastHolder::Awake() { Instance = engine::Handle<ToastHolder>(this); }

void ToastHolder::Start() {
  if (ToastManager* manager = ToastManager::Instance()) manager->ShowPendingToasts();
}

// Clears only its own entry: a newer holder may have registered before this one goes.
void ToastHolder::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

ToastHolder& CreateToastHolder() {
  engine::ui::Canvas& canvas = engine::ui::CreateCanvas("Toasts", ToastHolder::kSortingOrder);
  return canvas.gameObject().AddComponent<ToastHolder>();
}

}  // namespace game
