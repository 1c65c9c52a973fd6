// ZorbSpriteConverter: cuts a sprite-sheet texture into sprites from its XML description and,
// when the component starts, previews the frames once on a sprite renderer.
//
// Convert reads every "SubTexture" element (anywhere in the document, "//SubTexture") in
// document order: "name", "x", "y", "width", "height" in texture pixels from the top-left
// corner. Numbers are read with a point as the decimal mark whatever the locale; an
// attribute that is not a number reads as absent (0). Frames whose whole-pixel x and y were
// met before share the first sprite cut there, so each position gives one sprite. A frame is
// cut over (x, H - y - height, width, height) with its pivot at the bottom centre and 100
// pixels a unit; a frame without a size gives a zero-size sprite. A rectangle reaching
// outside the texture is skipped with a warning naming the frame (its position is not
// remembered, so a later frame there can still be cut). Bad XML gives an empty list and one
// error line. Main thread only.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class ZorbSpriteConverter : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  engine::TexturePtr texture;
  std::string textAsset;  // the XML description
  float animTime = 0.1f;  // seconds a frame

  static std::vector<engine::SpritePtr> Convert(const engine::TexturePtr& texture, std::string_view xml);

  static std::string GetAttribute(const pugi::xml_node& node, const char* name, const std::string& fallback);
  /// The attribute as a number; `fallback` when absent or not a number.
  static float GetFloatAttribute(const pugi::xml_node& node, const char* name, float fallback);
  static bool HasAttribute(const pugi::xml_node& node, const char* name);

  /// Shows each converted frame for animTime seconds, once; the last frame stays.
  engine::Routine PlayFramesRoutine();

  void Start() override;
};

}  // namespace game
