// ToastManager: shows toasts on the current screen's ToastHolder, reusing toast objects from a
// pool (made with the manager, which lives for the whole run). Several toasts may be up at
// once; there is no queue. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/core/Singleton.h"
#include "frame/pool/ObjectPool.h"
#include "frame/ui/popups/IToastCache.h"

namespace game {

class ToastManager final : public Singleton<ToastManager>, public IToastCache {
 public:
  static constexpr std::string_view kTypeName = "ToastManager";
  static constexpr const char* kTemplateName = "Toast";

  /// Shows `text` on ToastHolder::Instance. `flag` changes nothing (callers pass false).
  /// No holder: logs "Can not find toast holder. Please add one" and shows nothing (onDone
  /// is not called). No "Toast" template: logged once, nothing shown. onDone runs once, when
  /// the toast's rise has ended; never when the toast went with its screen first.
  void showToast(const std::string& text, bool flag = false, std::function<void()> onDone = nullptr);
  /// For a toast asked for just before the screen is replaced (a reload, a scene change): it
  /// is kept and shown once on the next holder that starts.
  void ShowToastOnNextScreen(const std::string& text, std::function<void()> onDone = nullptr);
  /// Shows the kept toasts on the current holder (ToastHolder calls this when it starts).
  void ShowPendingToasts();
  std::size_t pendingCount() const { return pending_.size(); }

  void backToCache(engine::GameObject& object) override;

  const ObjectPool& pool() const { return toastPool_; }

 protected:
  void OnSingletonCreated() override;

 private:
  struct Pending {
    std::string text;
    std::function<void()> onDone;
  };
  ObjectPool toastPool_;
  std::vector<Pending> pending_;
  bool templateMissingLogged_ = false;
};

}  // namespace game
