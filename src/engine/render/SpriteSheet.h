// SpriteSheet: one texture plus an XML description of its frames, cut into named sprites.
//
// The description holds "SubTexture" elements anywhere in the document, each with "name",
// "x", "y", "width", "height" (texture pixels, from the top-left corner) and optionally
// "frameX", "frameY", "frameWidth", "frameHeight" (where the trimmed picture sits in its
// untrimmed frame: frameX = -3 means the picture starts 3 pixels into the frame). Numbers
// use a point as the decimal mark. Each sprite's rect is turned into the texture's bottom-up
// y, and its pivot is placed on the untrimmed frame (bottom centre by default), so frames of
// one animation line up however they were trimmed.
//
// Frames at the same position (whole-pixel x and y) share the first sprite cut there.
// An entry with zero size, a rectangle reaching outside the texture or a number that does
// not read is skipped with a warning naming the sheet; malformed XML is an error result.
// Frames are grouped into animations by name prefix: the name without its trailing digits
// ("run0003" belongs to "run"), ordered by that number.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class TextureCache;

/// One "SubTexture" entry as read, before it is checked against the texture.
struct SheetEntry {
  std::string name;
  float x = 0, y = 0, width = 0, height = 0;
  float frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;  // frame size 0: untrimmed
};

struct SheetOptions {
  /// Pivot as a fraction of the untrimmed frame, (0, 0) its bottom-left corner.
  Vec2 pivot{0.5f, 0.0f};
  float pixelsPerUnit = 100;
};

class SpriteSheet;

/// A value or the reason there is none.
template <typename T>
struct LoadResult {
  std::optional<T> value;
  std::string error;
  explicit operator bool() const { return value.has_value(); }
  T& operator*() { return *value; }
  const T& operator*() const { return *value; }
  T* operator->() { return &*value; }
  const T* operator->() const { return &*value; }
};

class SpriteSheet {
 public:
  SpriteSheet() = default;

  /// Reads the entries of a description in document order. Entries whose numbers do not
  /// read are left out (warned, naming `where`); malformed XML gives an error.
  static LoadResult<std::vector<SheetEntry>> ParseEntries(std::string_view xml, std::string_view where = "sheet");
  /// Cuts `texture` by the description.
  static LoadResult<SpriteSheet> FromXml(TexturePtr texture, std::string_view xml, std::string name = "sheet",
                                         SheetOptions options = {});
  /// Loads the texture through `cache` (a missing texture gives the placeholder, whose
  /// frames then fall outside it and are skipped) and reads the XML file next to it.
  static LoadResult<SpriteSheet> Load(TextureCache& cache, const std::string& texturePath,
                                      const std::string& xmlPath, SheetOptions options = {});

  /// Frame `frameName` as a sprite of a texture of its own, cut from the sheet's picture
  /// through `cache`: the frame's rectangle and a pixel of the picture around it (so it is
  /// drawn from the same pixels as on the sheet), with the rect, pivot and pixels per unit the
  /// sheet gives the frame. For a screen that shows one frame of a big sheet: it neither waits
  /// for the whole picture's texture nor holds it. Null (logged) when the description, the
  /// frame or the picture is missing.
  static SpritePtr CutFrame(TextureCache& cache, const std::string& texturePath, const std::string& xmlPath,
                            std::string_view frameName, SheetOptions options = {});
  /// The texture name CutFrame loads for that frame of description `xml` (the picture's path
  /// with the cut as its crop, see PictureCrop), to decode it ahead; empty without the frame.
  static std::string FrameCutName(const std::string& texturePath, std::string_view xml, std::string_view frameName);

  const std::string& name() const { return name_; }
  const TexturePtr& texture() const { return texture_; }
  /// One sprite per distinct position, in document order.
  const std::vector<SpritePtr>& sprites() const { return sprites_; }
  /// Frame names in document order (several may share a sprite).
  const std::vector<std::string>& frameNames() const { return frameNames_; }
  /// The sprite of a frame by its full name; null when absent.
  SpritePtr Find(std::string_view frameName) const;
  /// The frames of an animation (see the prefix rule above); empty when absent.
  std::vector<SpritePtr> Animation(std::string_view prefix) const;
  std::vector<std::string> animationNames() const;
  /// Entries skipped as bad.
  int skipped() const { return skipped_; }

  /// "run0003" -> "run"; a name of digits only keeps its digits.
  static std::string PrefixOf(std::string_view frameName);

 private:
  std::string name_;
  TexturePtr texture_;
  std::vector<SpritePtr> sprites_;
  std::vector<std::string> frameNames_;
  std::map<std::string, SpritePtr, std::less<>> byName_;
  std::map<std::string, std::vector<std::pair<long, SpritePtr>>, std::less<>> animations_;
  int skipped_ = 0;
};

}  // namespace engine
