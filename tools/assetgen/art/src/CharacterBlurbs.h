// The pickers' line about each character: assets/art/character_blurbs.json, an object from
// character id to its description. Written into chars/collection.json beside the names.
#pragma once

#include <map>
#include <string>

namespace art {

// Id to description; empty (with *error) when the file is missing or is not such an object.
std::map<std::string, std::string> LoadCharacterBlurbs(const std::string& path, std::string* error);

}  // namespace art
