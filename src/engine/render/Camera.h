// Camera: the view through which renderers are drawn. Orthographic by default: the view is
// 2 * orthographicSize world units high and aspect times that wide, centred on the camera's
// position (its z rotation turns the view; its scale is ignored). In perspective mode the
// camera looks along +z from its position and projects each point by its distance, so
// quads drawn far to near make a 3D floor out of 2D drawing.
//
// Screen points are in output pixels with (0, 0) the top-left corner and y going down (as
// SDL's mouse and touch positions are); their z is the distance in front of the camera.
// `rect` is the viewport as fractions of the output, also from the top-left corner: the
// top half of a split screen is {0, 0, 1, 0.5}.
//
// The render system tells every camera the output size before each frame; a camera used
// before any frame (or without a render system) uses SetOutputSize's size (540 x 960 at
// first). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

enum class CameraClear { SolidColor, Nothing };

class Camera : public Component {
 public:
  bool orthographic = true;
  /// Half the view height in world units (orthographic).
  float orthographicSize = 5;
  /// Vertical field of view in degrees (perspective).
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  CameraClear clearFlags = CameraClear::SolidColor;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  /// Viewport as fractions of the output, from the top-left corner.
  Rect rect{0, 0, 1, 1};
  /// Cameras draw in ascending depth (ties: creation order).
  int depth = 0;
  /// Bit n set: objects on layer n are drawn.
  uint32_t cullingMask = 0xffffffffu;
  /// Draw into this texture instead of the output (a RenderTexture's texture); null: output.
  std::shared_ptr<Texture> targetTexture;

  void Awake() override;

  /// The output size the viewport is a part of (pixels).
  void SetOutputSize(int width, int height);
  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }
  /// The viewport in output pixels (top-left origin).
  Rect pixelRect() const;
  float aspect() const;

  /// World point -> screen pixels; z is the distance in front of the camera (negative:
  /// behind it; a perspective projection of such a point is meaningless).
  Vec3 WorldToScreenPoint(Vec3 world) const;
  /// Screen pixels -> world point; `screen.z` is the distance in front of the camera
  /// (an orthographic camera puts the point at its own z + screen.z).
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// Fractions of the viewport (0..1 from its top-left) <-> screen pixels.
  Vec2 ViewportToScreenPoint(Vec2 viewport) const;
  Vec2 ScreenToViewportPoint(Vec2 screen) const;
  /// Pixels per world unit at distance `distance` (orthographic: everywhere).
  float PixelsPerUnit(float distance = 1) const;
  /// The world rectangle an unrotated orthographic camera sees.
  Rect orthographicBounds() const;

  /// The first active camera tagged "MainCamera", else the first active camera; null when
  /// there is none.
  static Camera* main();

 private:
  Vec2 CameraLocal(Vec3 world) const;
  int outputWidth_ = 540;
  int outputHeight_ = 960;
};

}  // namespace engine
