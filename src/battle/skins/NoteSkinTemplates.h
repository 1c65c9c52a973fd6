// The note skins as templates, built in code from the generated skins (notes/collection.json):
// for each skin id,
//   "notes/<id>"          the skin: NoteThemeData and its three parts shown side by side
//                         (children "TapArea", "ShortNote", "LongNote")
//   "notes/<id>/TapArea"  its tap area (TapAreaTemplates.h)
//   "notes/<id>/Short", "notes/<id>/Long"  its note templates (the skin for both sides)
// Main thread only.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Templates;
}  // namespace engine

namespace game {

/// Registers the templates of one skin id (pictures read when a template is first built,
/// through the render system's texture cache when there is one).
void RegisterNoteSkin(engine::Templates& templates, const std::string& id);

/// Registers every skin of the installed list; returns their ids.
std::vector<std::string> RegisterInstalledNoteSkins(engine::Templates& templates);

/// Fills `root` as a skin whose parts are the templates `tapArea`, `shortNote`, `longNote`
/// (shown as children); parts whose template is missing are left out.
void BuildNoteSkin(engine::GameObject& root, const std::string& tapArea, const std::string& shortNote,
                   const std::string& longNote);

}  // namespace game
