// The first scene: the game's title over a backdrop, until the frame's own scenes exist. Its
// number keys open the showcase scenes; the back key returns from them.
#pragma once

#include <array>
#include <string_view>

namespace engine { class SceneManager; }

namespace app {

inline constexpr const char* kBootScene = "Boot";

struct ShowcaseScene {
  std::string_view scene;
  std::string_view label;
};
inline constexpr std::array<ShowcaseScene, 5> kShowcaseScenes{{
    {"RenderDemo", "stage and characters"},
    {"TweenDemo", "motion"},
    {"WidgetGallery", "interface"},
    {"VideoDemo", "video"},
    {"Settings", "settings"},
}};

void RegisterBootScene(engine::SceneManager& scenes);

}  // namespace app
