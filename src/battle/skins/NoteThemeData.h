// Note skins: the skin records of the picker and the component on a skin's template.
//
// A skin "notes/<id>" is a template (see NoteSkinTemplates.h) whose root carries NoteThemeData:
// the names of its tap-area, short-note and long-note templates, and the three parts shown
// on the skin's own object (the picker's preview tints them; the battle copies the tap area's
// pictures from the shown one). Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class TextureCache;
}

namespace game {

/// One skin of the picker list.
struct NoteThemeDataResource {
  std::string id;  // the skin template is "notes/" + id
  engine::SpritePtr iconSprite;
  /// False marks a skin that only events give.
  bool canUnlockByAds = true;
};

/// The picker's list of skins (the resource "ListNoteResourceCollection").
struct ListNoteResourceCollection {
  std::vector<NoteThemeDataResource> listNotesThemeData;

  /// Reads `folder`/notes/collection.json ({"skins": [{"id", "atlas", "icon",
  /// "canUnlockByAds"}]}); icons come through `textures` when given. A missing or broken
  /// file gives an empty list (logged); a broken entry is skipped (logged).
  static ListNoteResourceCollection Load(const std::filesystem::path& folder, engine::TextureCache* textures);
  /// The same from the installed content, icons through the render system when there is one.
  static ListNoteResourceCollection LoadInstalled();
  /// The pictures (skin sheets) the icons of `folder`'s list come from, once each: what a load
  /// of the picker fetches ahead, so its first frame only uploads them.
  static std::vector<std::string> IconPictures(const std::filesystem::path& folder);
};

class NoteThemeData : public engine::Component {
 public:
  /// Template names.
  std::string tapArea, shortNote, longNote;
  /// The parts shown under the skin's object.
  engine::Handle<engine::GameObject> tapAreaShown, shortNoteShown, longNoteShown;

  /// Empty when the skin is whole: its three templates are registered, the shown tap area
  /// carries a TapAreaController and both shown notes a BoxBase. Else what is missing.
  std::string Problem() const;
};

}  // namespace game
