// UiSystem: the UI service. The app creates one after the input system and the render
// system (engine::ui::UiSystem::Current() reaches it); tests create one with what they need.
//
// Every frame, once the input phase is over (InputSystem::inputReady), it lays out every
// canvas and routes the touches through its EventSystem; at the render overlay kUiOrder it
// lays out again (Update and tweens may have moved things) and draws the canvases. It keys
// text typed in SDL_TEXTINPUT events and editing keys to the selected input field, answers
// the 2D physics' touch blocker (a touch that begins over UI never reaches the boxes), and
// initialises SDL_ttf when nobody has. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Fonts.h"

union SDL_Event;

namespace engine {
class Engine;
class EventPump;
class InputSystem;
class RenderDevice;
class RenderSystem;
class Texture;
}  // namespace engine

namespace engine::ui {

struct UiStats {
  /// Text textures built since the system started.
  uint64_t textureUploads = 0;
  /// Quads and meshes of the last Draw.
  int drawCalls = 0;
};

class UiSystem {
 public:
  /// Any of input, render and pump may be null (no routing, no drawing, no typing). One at a
  /// time (asserts).
  UiSystem(Engine& engine, InputSystem* input, RenderSystem* render, EventPump* pump);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  /// The live UI system, or null.
  static UiSystem* Current();

  EventSystem& events() { return events_; }
  FontLibrary& fonts() { return fonts_; }
  const UiStats& stats() const { return stats_; }
  void CountTextureUpload() { ++stats_.textureUploads; }

  /// Screen size in pixels: the override, else the render device's output, else the input
  /// system's screen, else 540 x 960.
  Vec2 screenSize() const;
  void SetScreenSizeOverride(std::optional<Vec2> pixels) { screenOverride_ = pixels; }

  /// Root canvases in draw order.
  std::vector<Canvas*> canvases() const;
  void Register(Canvas& c);
  void Unregister(Canvas& c);

  /// Places every element of every canvas (runs layout groups and fitters).
  void Layout();
  /// Draws every canvas onto `device`'s current target (Layout first).
  void Draw(RenderDevice& device);
  /// The top-most raycast target under a screen point, or null.
  GameObject* Raycast(Vec2 screen) const;
  /// Every raycast target under the point, top-most first.
  std::vector<GameObject*> RaycastAll(Vec2 screen) const;
  /// Shorthand for events().IsPointerOverUI().
  bool IsPointerOverUI() const { return events_.IsPointerOverUI(); }

  /// A white disc texture with soft edges; 9-sliced at its middle it draws rounded corners of
  /// `radiusPixels` (the disc is the smallest of 8, 16 ... 256 pixels across that is at least
  /// the corner's size, so corners are never scaled much). Made on first use for `device`.
  const std::shared_ptr<Texture>& RoundedTexture(RenderDevice& device, float radiusPixels);

  /// Hands an SDL event to the selected input field (text input and editing keys).
  void HandleSdlEvent(const SDL_Event& e);

 private:
  void RouteInput();

  Engine& engine_;
  InputSystem* input_;
  RenderSystem* render_;
  EventSystem events_;
  FontLibrary fonts_;
  UiStats stats_;
  std::vector<Handle<Canvas>> canvases_;
  uint64_t nextSequence_ = 0;
  std::optional<Vec2> screenOverride_;
  Connection inputHook_, overlay_, pumpHook_;
  std::map<int, std::shared_ptr<Texture>> rounded_;  // by diameter
  RenderDevice* roundedDevice_ = nullptr;
  bool ownsTtf_ = false;
  bool blockerSet_ = false;
};

}  // namespace engine::ui
