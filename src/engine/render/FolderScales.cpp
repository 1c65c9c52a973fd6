/*
 * Keeps one flat list of folder, use and scale entries and scans it on every lookup. For splits
 * the name, looks among the entries of its use, then falls back to those without one.
 */
#include "engine/render/FolderScales.h"

#include <algorithm>

namespace engine {

std::string UseName(std::string_view path, std::string_view use) {
  std::string name(path);
  if (!use.empty()) name.append("#").append(use);
  return name;
}

NamedUse SplitUse(std::string_view name) {
  // A use is a plain word after the file's name: a '#' inside a folder's name is part of it.
  const std::size_t mark = name.rfind('#');
  // "ui#2/a.png" has a slash after its last '#', so all of it is the path; "a.png#big" splits into
  // "a.png" and "big".
  if (mark == std::string_view::npos || name.find_first_of("/.", mark) != std::string_view::npos) return {name, {}};
  return {name.substr(0, mark), name.substr(mark + 1)};
}

void FolderScales::Set(const std::string& folder, float scale, const std::string& use) {
  if (folder.empty()) return;
  scale = std::clamp(scale, 0.05f, 1.0f);
  // Dropping the old entry first keeps one scale per folder and use, so the last Set wins.
  std::erase_if(scales_, [&](const Entry& e) { return e.folder == folder && e.use == use; });
  scales_.push_back({folder, use, scale});
}

const FolderScales::Entry* FolderScales::Longest(std::string_view path, std::string_view use) const {
  const Entry* longest = nullptr;
  for (const Entry& e : scales_)
    if (e.use == use && (!longest || e.folder.size() > longest->folder.size()) && path.starts_with(e.folder))
      longest = &e;
  return longest;
}

float FolderScales::For(std::string_view name) const {
  const NamedUse named = SplitUse(name);
  const Entry* entry = named.use.empty() ? nullptr : Longest(named.path, named.use);
  if (!entry) entry = Longest(named.path, {});
  return entry ? entry->scale : 1.0f;
}

}  // namespace engine
