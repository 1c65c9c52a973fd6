// ToastHolder: where the toasts of a screen are shown. The common scene builder puts one on
// every screen (its own canvas, above the screen's dialogs, below the loading overlays).
// `Instance` names the holder created last; toasts asked for while no screen could show them
// (a reload pending) appear on the next holder when it starts. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class ToastHolder : public engine::Component {
 public:
  static inline engine::Handle<ToastHolder> Instance{};

  /// Canvas order of a screen's toast canvas.
  static constexpr int kSortingOrder = 20000;

  void Awake() override;
  /// Shows the toasts kept for the next screen.
  void Start() override;
  void OnDestroy() override;
};

/// A toast canvas "Toasts" with a ToastHolder, at the root of the scene being built.
ToastHolder& CreateToastHolder();

}  // namespace game
