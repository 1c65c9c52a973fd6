/*
 * Turns a pack folder's manifest into a PackManifest: read the text, parse it within size and
 * depth limits, then check and copy the fields. A missing name or a bad file path ends the load
 * with an error that begins with the manifest's path, while unusable song ids and sizes are passed
 * over.
 */
#include "platform/packs/PackManifest.h"

#include "platform/files/Files.h"
#include "platform/json/JsonParse.h"

namespace platform {

Result<PackManifest> LoadPackManifest(const std::filesystem::path& folder) {
  const auto file = folder / "manifest.json";
  Files files;
  auto text = files.ReadText(file);
  if (!text) return Fail(file.string() + ": " + text.error());
  auto json = ParseJson(text.value(), {.maxBytes = 4u << 20, .maxDepth = 16});
  if (!json) return Fail(file.string() + ": " + json.error());
  const auto& j = json.value();
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
    return Fail(file.string() + ": no pack name");
  PackManifest m;
  m.name = j["name"].get<std::string>();
  if (auto s = j.find("songs"); s != j.end() && s->is_array())
    for (const auto& id : *s)
      if (id.is_string()) m.songs.push_back(id.get<std::string>());
  uint64_t sum = 0;
  if (auto f = j.find("files"); f != j.end() && f->is_array()) {
    for (const auto& entry : *f) {
      if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string())
        return Fail(file.string() + ": a file entry without a path");
      PackFile pf{entry["path"].get<std::string>(), 0};
      // One path that leaves the folder rejects the whole manifest, so a loaded one holds only
      // paths that passed this check.
      if (!SafeJoin(folder, pf.path)) return Fail(file.string() + ": file path leaves the pack: " + pf.path);
      // A missing, negative or fractional size stays 0 and adds nothing to the sum.
      if (auto size = entry.find("size"); size != entry.end() && size->is_number_unsigned())
        pf.size = size->get<uint64_t>();
      sum += pf.size;
      m.files.push_back(std::move(pf));
    }
  }
  const auto total = j.find("totalSize");
  // A stated total wins even when it differs: files of 100 and 50 give 150, but with totalSize 200
  // the result is 200.
  m.totalSize = total != j.end() && total->is_number_unsigned() ? total->get<uint64_t>() : sum;
  return m;
}

}  // namespace platform
