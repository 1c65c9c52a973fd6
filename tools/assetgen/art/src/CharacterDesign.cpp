/*
 * Reads character designs from a JSON file into a list and finds one by role. The loader opens and
 * parses the file, checks its outer shape, then fills one design per array entry. Failure to open
 * or parse, a wrong value type or a missing id or name gives false and a message in error.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "Character.h"

namespace art {
namespace {

// An absent key leaves the field at its default. A present key of the wrong type throws, which the
// loader's catch turns into an error.
template <typename T>
void Read(const nlohmann::json& j, const char* key, T* field) {
  if (j.contains(key)) *field = j[key].get<T>();
}

}  // namespace

// The first match in list order wins, and null means none has the role. The pointer aims into
// designs, so it lasts only while that vector is unchanged.
const CharacterDesign* FirstOfRole(const std::vector<CharacterDesign>& designs, const std::string& role) {
  for (const auto& d : designs) {
    if (d.role == role) return &d;
  }
  return nullptr;
}

bool LoadCharacterDesigns(const std::string& path, std::vector<CharacterDesign>* out,
                          std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot open " + path;
    return false;
  }
  // With exceptions off, bad JSON yields a discarded value that fails is_object. That test must
  // stay first, because looking up a key in an array throws.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object() || !doc["characters"].is_array()) {
    *error = path + ": expected an object with a \"characters\" array";
    return false;
  }
  // Clearing waits until the outer shape is valid; a bad entry later leaves the earlier ones in
  // out.
  out->clear();
  try {
    for (const auto& j : doc["characters"]) {
      CharacterDesign d;
      Read(j, "id", &d.id); Read(j, "name", &d.name); Read(j, "role", &d.role);
      Read(j, "body", &d.body); Read(j, "hair", &d.hair); Read(j, "head", &d.head);
      Read(j, "legLen", &d.legLen); Read(j, "legW", &d.legW);
      Read(j, "footSpread", &d.footSpread); Read(j, "hipW", &d.hipW);
      Read(j, "torsoH", &d.torsoH); Read(j, "torsoTopW", &d.torsoTopW);
      Read(j, "torsoBotW", &d.torsoBotW); Read(j, "headR", &d.headR); Read(j, "headRy", &d.headRy);
      Read(j, "upperArm", &d.upperArm); Read(j, "foreArm", &d.foreArm);
      Read(j, "armW", &d.armW); Read(j, "handR", &d.handR);
      Read(j, "skin", &d.skin); Read(j, "hairColor", &d.hairColor); Read(j, "top", &d.top);
      Read(j, "accent", &d.accent); Read(j, "bottom", &d.bottom); Read(j, "shoes", &d.shoes);
      Read(j, "eyes", &d.eyes); Read(j, "eyeStyle", &d.eyeStyle); Read(j, "healthColor", &d.healthColor);
      Read(j, "mustache", &d.mustache);
      Read(j, "assetBundleFilePath", &d.assetBundleFilePath);
      Read(j, "canUnlockByAds", &d.canUnlockByAds);
      Read(j, "headphones", &d.headphones); Read(j, "shades", &d.shades); Read(j, "mic", &d.mic);
      Read(j, "hey", &d.hey); Read(j, "rig", &d.rig);
      if (d.id.empty() || d.name.empty()) {
        *error = path + ": every character needs an \"id\" and a \"name\"";
        return false;
      }
      out->push_back(d);
    }
  } catch (const nlohmann::json::exception& e) {
    *error = path + ": " + e.what();
    return false;
  }
  return true;
}

}  // namespace art
