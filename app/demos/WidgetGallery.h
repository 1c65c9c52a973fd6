// "WidgetGallery": every UI widget on one screen: English and Vietnamese text, colour tags,
// outlines and best fit, buttons (one disabled), filled and sliced images, toggles in a
// group, a slider, an input field, a drop-down, a horizontal scroll view of chips and a
// 10,000-row recycling list. Opens with `--scene WidgetGallery`.
#pragma once

namespace engine { class SceneManager; }

namespace app {

inline constexpr const char* kWidgetGalleryScene = "WidgetGallery";

void RegisterWidgetGallery(engine::SceneManager& scenes);

}  // namespace app
