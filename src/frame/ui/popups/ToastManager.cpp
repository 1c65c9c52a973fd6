/*
 * Puts each toast on the current holder, taking an object from the pool or making one from the
 * template. Toast then runs the showing and hands the object back through backToCache, which frees
 * it for reuse. Texts kept for the next screen wait in a list until a holder starts.
 */
#include "frame/ui/popups/ToastManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "frame/ui/popups/Toast.h"
#include "frame/ui/popups/ToastHolder.h"

namespace game {

void ToastManager::OnSingletonCreated() { toastPool_ = ObjectPool{}; }

void ToastManager::showToast(const std::string& text, bool /*flag*/, std::function<void()> onDone) {
  ToastHolder* holder = ToastHolder::Instance.get();
  if (!holder) {
    engine::Log().error("Can not find toast holder. Please add one");
    return;
  }
  engine::GameObject* object = toastPool_.Take();
  if (!object) {
    object = engine::Engine::Get().templates().Instantiate(kTemplateName);
    if (!object) {
      if (!std::exchange(templateMissingLogged_, true)) engine::Log().error("toast: no template '{}'", kTemplateName);
      return;
    }
    toastPool_.AddInUse(*object);
  }
  Toast* toast = object->GetComponent<Toast>();
  if (!toast) {
    engine::Log().error("toast: template '{}' has no Toast", kTemplateName);
    engine::Engine::Get().world().Destroy(object);
    return;
  }
  // A reused object comes back inactive, because Toast::OnComplete switched it off.
  object->SetActive(true);
  object->SetParent(&holder->gameObject(), false);
  object->transform().SetLocalScale({1, 1, 1});
  object->transform().SetLocalPosition({0, 0, 0});
  toast->showToast(this, text, std::move(onDone));
}

void ToastManager::ShowToastOnNextScreen(const std::string& text, std::function<void()> onDone) {
  pending_.push_back({text, std::move(onDone)});
}

void ToastManager::ShowPendingToasts() {
  if (pending_.empty() || !ToastHolder::Instance) return;
  // The list is emptied before the loop, so a toast kept by an onDone that runs during it lands in
  // a fresh list and waits for the next holder.
  for (Pending& p : std::exchange(pending_, {})) showToast(p.text, false, std::move(p.onDone));
}

void ToastManager::backToCache(engine::GameObject& object) { toastPool_.Release(object); }

}  // namespace game
