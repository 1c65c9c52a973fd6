// The game's fixed palette: named flat colours, each with the name of its one shade step.
// Loaded once from assets/art/palette.json; every picture is drawn from these colours only.
#pragma once

#include <map>
#include <string>

namespace art {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

struct PaletteEntry {
  Rgb color;
  std::string shade;  // name of the colour one shade step darker
};

class Palette {
 public:
  // Reads palette.json; returns false (and leaves the palette empty) when the file is missing
  // or malformed, with the reason in *error.
  bool Load(const std::string& path, std::string* error);

  // The colour of a name; an unknown name is an authoring bug and asserts.
  Rgb operator[](const std::string& name) const;
  // The shade step of a colour (the colour itself for "ink").
  Rgb Shade(const std::string& name) const;
  const std::string& ShadeName(const std::string& name) const;
  bool Has(const std::string& name) const { return entries_.count(name) != 0; }
  size_t size() const { return entries_.size(); }

 private:
  std::map<std::string, PaletteEntry> entries_;
};

}  // namespace art
