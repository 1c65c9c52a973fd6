/*
 * Reads named colours from JSON and answers lookups by name. Load works in two passes, first the
 * colours and then their shade links, so after a successful load Shade can look up a known name
 * and then its shade without missing. ShadeName returns a reference into the map for a known name,
 * and the next Load invalidates it.
 */
#include "Palette.h"

#include <cassert>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace art {
namespace {

// Channels come out between 0 and 1: "#ff8000" gives 1, 128/255 and 0.
bool ParseHex(const std::string& text, Rgb* out) {
  unsigned v = 0;
  if (text.size() != 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%6x", &v) != 1) {
    return false;
  }
  *out = {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
  return true;
}

}  // namespace

bool Palette::Load(const std::string& path, std::string* error) {
  entries_.clear();
  std::ifstream in(path);
  if (!in) {
    *error = "cannot open " + path;
    return false;
  }
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  // The document is mutable, so [] adds a missing "colors" as null, which then fails is_object.
  if (!doc.is_object() || !doc["colors"].is_object()) {
    *error = path + ": expected an object with \"colors\"";
    return false;
  }
  for (const auto& [name, value] : doc["colors"].items()) {
    PaletteEntry e;
    if (!value.is_object() || !ParseHex(value.value("hex", ""), &e.color)) {
      *error = path + ": colour \"" + name + "\" needs \"hex\": \"#rrggbb\"";
      entries_.clear();
      return false;
    }
    e.shade = value.value("shade", name);
    entries_[name] = e;
  }
  // Has to wait for the full map, since a colour may shade to one listed later.
  for (const auto& [name, e] : entries_) {
    if (!entries_.count(e.shade)) {
      *error = path + ": colour \"" + name + "\" shades to unknown \"" + e.shade + "\"";
      entries_.clear();
      return false;
    }
  }
  return true;
}

Rgb Palette::operator[](const std::string& name) const {
  auto it = entries_.find(name);
  assert(it != entries_.end() && "unknown palette colour");
  // With asserts compiled out, an unknown name shows up as magenta.
  return it == entries_.end() ? Rgb{1, 0, 1} : it->second.color;
}

const std::string& Palette::ShadeName(const std::string& name) const {
  auto it = entries_.find(name);
  assert(it != entries_.end() && "unknown palette colour");
  return it == entries_.end() ? name : it->second.shade;
}

Rgb Palette::Shade(const std::string& name) const { return (*this)[ShadeName(name)]; }

}  // namespace art
