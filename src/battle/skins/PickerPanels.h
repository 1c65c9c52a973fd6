// Pieces the picker screens (the note-skin screen, the characters panel) build their column
// from: a kit panel placed from the column's bottom, its rise-in, the show window the world
// camera is seen through, the "In use" plate, the ad mark on an unlock button, and the world
// behind the window (a camera covering itself with the dimmed menu backdrop). Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
namespace ui {
class Button;
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace game {

namespace screens {
class ScreenArt;
}

/// A kit panel `width` wide and `height` high, its bottom `bottom` above the column's.
engine::ui::Image& PickerColumnPanel(engine::GameObject& column, const std::string& name, const screens::ScreenArt& art,
                                     std::string_view frame, float width, float bottom, float height);
/// The panel rises `distance` from below over `seconds` each time it is shown, after `delay`.
void PickerRisesIn(engine::GameObject& panel, float delay, float seconds = 0.35f, float distance = 420);
/// The window frame (the kit's dark panel, clear inside, fading in) from `bottom` above the
/// column's bottom to `top` below its top; returns the inside the models are fitted into.
engine::ui::RectTransform& PickerShowWindow(engine::GameObject& column, const std::string& name,
                                            const screens::ScreenArt& art, float width, float bottom, float top);
/// The "In use" plate (a check mark and the words), hidden, centred `y` above the parent's bottom.
engine::GameObject& PickerInUsePlate(engine::GameObject& parent, const std::string& name, const screens::ScreenArt& art,
                                     float y);
/// The ad mark at the left of an unlock button (its object named `name`), the label moved
/// right of it. Nothing without the icon.
void PickerAdMark(engine::ui::Button& button, const screens::ScreenArt& art, const std::string& name = "Icon");

/// The world camera of a picker screen (under `parent` when given) and the menu backdrop it
/// covers itself with, behind everything.
engine::Camera& PickerWorldCamera(engine::Scene& scene, const std::string& name, engine::GameObject* parent = nullptr);

}  // namespace game
