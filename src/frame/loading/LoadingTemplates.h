// The code-built templates of the two loading overlays: "SceneLoadingCanvas" (a full-screen
// opaque background, the loading picture as large as the window holds, and on it a turning
// spinner with the percent under it) and "AlphaLoadingCanvas" (a dimmed background with a
// turning spinner and the percent under it). Both canvases sort above every screen and keep
// the screens' scale matching, so the spinner and the percent never meet on any window shape.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Templates;
class TextureCache;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace game {

/// Canvas order of the overlays: above every screen canvas and popup.
inline constexpr int kLoadingSortingOrder = 30000;

/// A loading picture's frame, as large as its parent holds at the picture's shape (1080 x
/// 1920), with the picture and, on it, a turning spinner on an opaque plate (so a spinner
/// painted into the picture does not show through). Texts go under the spinner: from
/// kUnderSpinner units above the frame's bottom edge downwards. Without `picture` the frame
/// shows the spinner alone.
struct LoadingFrame {
  engine::ui::RectTransform* frame;
  engine::ui::Image* picture;
  engine::ui::Image* plate;
  engine::ui::Image* spinner;
};
LoadingFrame MakeLoadingFrame(engine::GameObject& parent, const engine::SpritePtr& picture);
inline constexpr float kUnderSpinner = 258;

/// Keeps a loading canvas at the screens' scale (reference width on tall windows, height on
/// wide ones), so a picture and what sits on it keep their proportions.
void FitLoadingCanvas(engine::GameObject& canvas);

/// Registers both templates. `pictures` are the loading pictures to choose from; none (a
/// missing picture) shows the overlay without one.
void RegisterLoadingTemplates(engine::Templates& templates, std::vector<engine::SpritePtr> pictures = {});
/// The same with pictures looked up when the loading overlay is first built (and kept from then
/// on), so the game's start does not wait for their decodes.
void RegisterLoadingTemplates(engine::Templates& templates, std::function<std::vector<engine::SpritePtr>()> pictures);

/// The texture name of the spinner's ring cut from the kit, as the first loading screen draws
/// it (see SpriteSheet::CutFrame), for decoding ahead; empty when the kit's description is
/// missing.
std::string LoadingSpinnerPicture();

/// The loading pictures of the interface art: "ui/loading.png", then "ui/loading2.png",
/// "ui/loading3.png"... while they exist. Empty (logged once) when there is none.
std::vector<engine::SpritePtr> LoadLoadingPictures(engine::TextureCache& textures);

}  // namespace game
