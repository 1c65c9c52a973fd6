// The title and showcase screen "Boot": the game's title over a backdrop; its number keys open
// the showcase scenes and the back key returns from them. The game itself starts at
// kFirstScene; `--scene Boot` opens this one.
#pragma once

#include <array>
#include <string_view>

namespace engine { class SceneManager; }

namespace app {

inline constexpr const char* kBootScene = "Boot";
/// The scene a launch opens when no --scene is given.
inline constexpr const char* kFirstScene = "Home";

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

/// True for the scenes the title screen's number keys open.
constexpr bool IsShowcaseScene(std::string_view name) {
  for (const ShowcaseScene& s : kShowcaseScenes)
    if (s.scene == name) return true;
  return false;
}

void RegisterBootScene(engine::SceneManager& scenes);

}  // namespace app
