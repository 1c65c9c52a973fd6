// DialoguePictures: the pictures a story dialogue box shows for a script (its speakers'
// portrait sheets), so that a song's load fetches them on the picture workers with the map's
// own and the box shows its first row without decoding a sheet in that frame. The module that
// builds the box (the menus) sets the reader as it registers the box; the battle, below it,
// asks through here. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

/// The pictures of the script named `resource`, in the order its speakers first speak.
using DialoguePicturesReader = std::function<std::vector<std::string>(const std::string& resource)>;

/// Sets the reader (null: every script has none).
void SetDialoguePictures(DialoguePicturesReader reader);

/// The pictures the box shows for the script `resource` ("maps/<song>Dialogue"); none without
/// a reader or without such a script.
std::vector<std::string> DialoguePictures(const std::string& resource);

}  // namespace game
