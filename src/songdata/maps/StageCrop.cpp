/*
 * Works out which pixels of a stage layer the camera can show, and swaps in the full picture when
 * that estimate is exceeded. MapCameraReach gives the camera's centre range, ReachedArea widens it
 * by the view, LayerCrop turns it into pixels and CroppedPivot keeps the cut piece in place. At
 * run time CroppedLayer tests the real camera view against the crop, and the change to the whole
 * picture is one way. The battle's view is shared through one file-level value.
 */
#include "songdata/maps/StageCrop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FolderScales.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "songdata/maps/MapFile.h"

namespace game {
namespace {
std::optional<StageView> battleView;
}  // namespace

void BattleStageView::Set(std::optional<StageView> view) { battleView = view; }
std::optional<StageView> BattleStageView::Get() { return battleView; }

CameraReach MapCameraReach(const MapFileDef& def) {
  // Starting from zero means characters can only widen the range. One at x = -5 gives minX -7 and
  // leaves maxX at 0; minY and maxY are not touched here.
  CameraReach reach;  // the stage at rest: centred on 0
  auto add = [&reach](const MapCharacterDef& c) {
    reach.minX = std::min(reach.minX, c.position.x - kCharacterFocusReach);
    reach.maxX = std::max(reach.maxX, c.position.x + kCharacterFocusReach);
  };
  for (const auto* c : {&def.myPlayer, &def.opPlayer, &def.partnerPlayer})
    if (*c) add(**c);
  for (const auto* list : {&def.myPlayers, &def.opPlayers, &def.partnerPlayers})
    for (const auto& c : *list) add(c);
  return reach;
}

engine::Rect ReachedArea(const StageView& view, const CameraReach& reach) {
  // With half width 8, margin 0.5 and a reach of -7 to 0, hw is 8.5, so the area starts at x =
  // -15.5 and is 24 wide, ending at 8.5.
  const float hw = view.halfWidth + reach.margin, hh = view.halfHeight + reach.margin;
  return {reach.minX - hw, reach.minY - hh, reach.maxX - reach.minX + 2 * hw, reach.maxY - reach.minY + 2 * hh};
}

std::optional<engine::PictureCrop> LayerCrop(int width, int height, float pixelsPerUnit, const engine::Rect& area,
                                             float scale) {
  // The negated comparisons also turn away NaN, which a plain "<= 0" would let through.
  if (width <= 0 || height <= 0 || !(pixelsPerUnit > 0) || !(area.width > 0) || !(area.height > 0)) return std::nullopt;
  // The picture's pixels from its top left; the map's units from the picture's centre, y up.
  const float left = width / 2.0f + area.x * pixelsPerUnit;
  const float right = width / 2.0f + (area.x + area.width) * pixelsPerUnit;
  // The y axis flips here, so the area's upper edge gives the smaller row. For a height of 1000 at
  // 100 pixels per unit, an area from y = -3 to 3 gives rows 200 to 800.
  const float top = height / 2.0f - (area.y + area.height) * pixelsPerUnit;
  const float bottom = height / 2.0f - area.y * pixelsPerUnit;
  // Clamping comes before the cast because converting a float outside int's range is undefined.
  // The floor and ceil below round outward, so partly covered pixels are kept.
  auto px = [](float v, int size) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(size))); };
  const int x0 = px(std::floor(left), width), x1 = px(std::ceil(right), width);
  const int y0 = px(std::floor(top), height), y1 = px(std::ceil(bottom), height);
  // An area that misses the picture altogether also gives none, never an empty crop.
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return engine::AlignCrop({x0, y0, x1 - x0, y1 - y0}, width, height, scale);
}

// The result may lie outside 0 to 1. For a picture 1000 wide and a crop at x = 600, 200 wide, the
// pivot's x is (500 - 600) / 200 = -0.5, half a crop width left of the piece.
engine::Vec2 CroppedPivot(int width, int height, const engine::PictureCrop& crop) {
  // A sprite's pivot counts from its bottom left.
  return {(width / 2.0f - crop.x) / crop.width, (crop.y + crop.height - height / 2.0f) / crop.height};
}

std::optional<engine::Vec2> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Covers the 8 signature bytes, the first chunk's length and type (4 each), then the width at
  // byte 16 and the height at byte 20, both big-endian.
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin()) ||
      !std::equal(head.begin() + 12, head.begin() + 16, "IHDR"))
    return std::nullopt;
  auto be = [&head](int at) {
    return static_cast<float>((static_cast<uint32_t>(head[at]) << 24) | (static_cast<uint32_t>(head[at + 1]) << 16) |
                              (static_cast<uint32_t>(head[at + 2]) << 8) | head[at + 3]);
  };
  const float w = be(16), h = be(20);
  if (!(w > 0 && h > 0)) return std::nullopt;
  return engine::Vec2{w, h};
}

bool CroppedLayer::Holds(const engine::Affine& layerToWorld, const engine::Affine& camera, float halfWidth,
                         float halfHeight) const {
  // The crop in the layer's own units (its sprite's rectangle, the whole picture's centre at 0).
  const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  // The margin moves each edge inward. A picture 1000 wide with a crop from 200 to 800 at 100
  // pixels per unit and margin 0.25 allows x from -2.75 to 2.75.
  const float left = (crop.x - pictureWidth / 2.0f) / ppu + margin;
  const float right = (crop.x + crop.width - pictureWidth / 2.0f) / ppu - margin;
  const float top = (pictureHeight / 2.0f - crop.y) / ppu - margin;
  const float bottom = (pictureHeight / 2.0f - crop.y - crop.height) / ppu + margin;
  const engine::Affine toLayer = layerToWorld.inverse();
  // Testing the four corners is enough: an affine transform keeps the view a parallelogram, and if
  // its corners are inside a rectangle, all of it is.
  for (const float sx : {-1.0f, 1.0f})
    for (const float sy : {-1.0f, 1.0f}) {
      const engine::Vec3 p = toLayer.apply(camera.apply({sx * halfWidth, sy * halfHeight, 0}));
      // The finite test is needed because NaN makes all four comparisons false and would otherwise
      // count as inside.
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < left || p.x > right || p.y < bottom || p.y > top)
        return false;
    }
  return true;
}

void CroppedLayer::LateUpdate() {
  if (whole_) return;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // The camera's place and turn (its scale does not change what it shows).
  const engine::Transform& t = camera->transform();
  const engine::Vec3 at = t.position();
  const float turn = t.eulerAngles().z * 3.14159265f / 180.0f;
  const engine::Affine view{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), at.x, at.y, 0, 1};
  const float halfHeight = camera->orthographicSize;
  const float aspect = camera->aspect();
  if (!(aspect > 0)) return;
  if (!Holds(transform().localToWorld(), view, halfHeight * aspect, halfHeight)) ShowWhole();
}

void CroppedLayer::ShowWhole() {
  if (whole_) return;
  // Set before the load, so it is tried once. If no renderer or texture is found, the current
  // sprite stays and LateUpdate no longer checks.
  whole_ = true;
  auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!sprite || !engine::RenderSystem::Exists()) return;
  engine::Log().info("Stage layer {}: the camera reaches past its crop; loading it whole", wholePath);
  if (auto texture = engine::RenderSystem::Get().textures().Find(wholePath))
    sprite->sprite = engine::Sprite::WholeTexture(texture, {0.5f, 0.5f}, pixelsPerUnit);
}

}  // namespace game
