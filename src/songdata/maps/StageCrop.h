// StageCrop: a stage layer keeps only the part the battle camera can ever show. The layers are
// painted for a view much wider and taller than the battle's (the whole stage is seen only in
// the map preview), so the battle loads each one cropped to the rectangle its camera can reach
// (PictureCrop: the same pixels in the same place, fewer of them held).
//
// What the camera reaches: the battle view (StageView: the camera's half extents in the stage's
// units; the battle sets it, BattleStageView, before its map is built and cleared when it ends;
// without one every layer loads whole) around each point the camera can centre on: the stage at
// rest, and each character's focus points (its centre a little either side, as the camera frames
// a singer). Zoom pulses only magnify the map; a small margin takes the shakes. What falls outside
// that (a chart that zooms out, a script focusing another object, a rotation shake, a window
// made wider during the song) is caught by CroppedLayer, which watches the camera every frame and
// loads its layer whole the first time the view comes near the crop's edge.
//
// Main thread only (the arithmetic: any thread).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/PictureCrop.h"

namespace game {

struct MapFileDef;

/// The battle camera's half extents in the stage's own units at the map's resting scale.
struct StageView {
  float halfWidth = 0, halfHeight = 0;
};

/// The view the battle builds its maps for (none outside a battle).
class BattleStageView {
 public:
  static void Set(std::optional<StageView> view);
  static std::optional<StageView> Get();
};

/// Where the camera can centre on a map (map units, y up), and the margin kept around its view.
struct CameraReach {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  float margin = 0.5f;
};

/// How far either side of a character's feet the camera may centre on it: a focus frames its
/// sprite's centre (above the feet on the generated sheets) a unit aside, and a rig's parts or
/// a move may put the centre a little off the feet.
inline constexpr float kCharacterFocusReach = 2.0f;
/// The reach of a map: the stage at rest and each placed character's focus points.
CameraReach MapCameraReach(const MapFileDef& def);

/// The part of the map (its units, y up) the camera can show from `reach`.
engine::Rect ReachedArea(const StageView& view, const CameraReach& reach);

/// The crop of a `width` x `height` layer picture drawn centred on the map at `pixelsPerUnit`
/// that holds `area`, on the grid of the picture loaded at `scale` (AlignCrop); none when all
/// of it may show.
std::optional<engine::PictureCrop> LayerCrop(int width, int height, float pixelsPerUnit, const engine::Rect& area,
                                             float scale);
/// The pivot of a cropped layer's sprite that puts the crop where it sits in the whole picture
/// (whose pivot is its centre).
engine::Vec2 CroppedPivot(int width, int height, const engine::PictureCrop& crop);

/// The pixel size of a PNG file from its header; none when it is not a readable PNG.
std::optional<engine::Vec2> PngSize(const std::filesystem::path& file);

/// On a cropped stage layer: loads the whole picture the first frame the main camera's view
/// comes within `margin` of the crop's edge (or leaves it), and keeps it whole from then on.
class CroppedLayer : public engine::Component {
 public:
  std::string wholePath;  // the layer's texture name without its crop
  float pixelsPerUnit = 100;
  float margin = 0.25f;
  engine::PictureCrop crop;
  int pictureWidth = 0, pictureHeight = 0;

  void LateUpdate() override;
  /// Whether the view of the camera's size `halfWidth` x `halfHeight`, placed by `camera`, lies
  /// inside the crop, `margin` in from its edges (in the layer's own units).
  bool Holds(const engine::Affine& layerToWorld, const engine::Affine& camera, float halfWidth, float halfHeight) const;
  /// Replaces the layer's sprite with the whole picture.
  void ShowWhole();
  bool whole() const { return whole_; }

 private:
  bool whole_ = false;
};

}  // namespace game
