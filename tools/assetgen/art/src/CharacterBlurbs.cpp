/*
 * Loads a JSON object of character descriptions into a map, reporting an unreadable file or a
 * wrong top-level type through *error.
 */
#include "CharacterBlurbs.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace art {

std::map<std::string, std::string> LoadCharacterBlurbs(const std::string& path, std::string* error) {
  std::map<std::string, std::string> blurbs;
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read " + path;
    return blurbs;
  }
  // Parsing without exceptions yields a discarded value on bad syntax, which the is_object test
  // also catches.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) {
    *error = path + " is not an object of id to description";
    return blurbs;
  }
  for (const auto& [id, text] : j.items())
    if (text.is_string()) blurbs[id] = text.get<std::string>();
  return blurbs;
}

}  // namespace art
