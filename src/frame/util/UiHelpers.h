// Placement helpers for screen code: fit an image's height to its sprite, make a child from a
// template and place it under a parent (UI elements by anchored position, others by local
// position), load a picture from the web or a file onto a raw image, and clear a button's
// listeners. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class RawImage;
class Button;
}  // namespace ui
}  // namespace engine

namespace game {

struct UiHelpers {
  /// Keeps the width and sets height = width x sprite height / sprite width; nothing without
  /// an image, a sprite or a sprite with no width or height.
  static void FitHeightToSprite(engine::ui::Image* image);
  /// Instantiates the template at the origin, then PlaceUnder. Null for an unknown template.
  static engine::GameObject* CreateChild(const std::string& templateName, engine::Vec3 position, engine::Vec3 scale,
                                         engine::GameObject* parent, bool keepWorldPosition = false);
  /// Parents `object`, sets its local scale; a UI element gets its anchored position (and a
  /// zero size offset when it stretches over its parent), another object its local position.
  static engine::GameObject& PlaceUnder(engine::GameObject& object, engine::Vec3 position, engine::Vec3 scale,
                                        engine::GameObject* parent, bool keepWorldPosition = false);
  /// A routine (start it on the component it belongs to): with showLoading the fade overlay
  /// fades in (0.5 s) and out again (0.5 s) once the picture has come; the picture at `path`
  /// (an http(s) address through the HTTP client, else a file path, "file://" allowed) is
  /// decoded (PNG or JPEG), put on `rawImage` as a texture of its size, and the raw image's
  /// preferred layout height becomes its width / picture width x picture height; then
  /// onComplete. A failed download, bytes that are not a picture, no HTTP client or renderer,
  /// or a raw image gone meanwhile: logged with the path, onFail, and the overlay ends.
  static engine::Routine LoadImageRoutine(engine::Handle<engine::ui::RawImage> rawImage, std::string path,
                                          std::function<void()> onComplete, std::function<void()> onFail,
                                          bool showLoading);
};

struct ButtonHelpers {
  /// Removes every listener of the button's click (ours are all added at run time).
  static void ClearButtonListeners(engine::ui::Button* button);
};

}  // namespace game
