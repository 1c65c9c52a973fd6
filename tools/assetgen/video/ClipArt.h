// What the generated clips share: the portrait frame size, the cast read from the art sources,
// easing curves and the stage pieces drawn in the house style (backdrop, spotlight beams, the
// stage floor, lane arrows, name plates), and the copy of a drawn frame into an image.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Character.h"
#include "Palette.h"
#include "Text.h"
#include "engine/render/Image.h"

namespace clipart {

inline constexpr int kWidth = 360;
inline constexpr int kHeight = 640;
inline constexpr int kRate = 48000;
// Name plates sit above the bottom 110 pixels, where the player's skip button is drawn.
inline constexpr double kPlateY = 470;

struct Cast {
  art::Palette palette;
  std::vector<art::CharacterDesign> designs;
  const art::CharacterDesign* Find(const std::string& id) const;
};

double Ease(double t);
// A springy pop: overshoots a little, then settles at 1.
double Pop(double t);

art::Shape Rect(double x, double y, double w, double h);
void Backdrop(art::Painter& p, const char* color);
// Spotlight beams from the top, starting right of the clear top-left corner.
void Beams(art::Painter& p, double t, double alpha);
// The stage floor with its wooden front edge, its top at `y`.
void Floor(art::Painter& p, double y);
// An arrow of the lanes (0 left .. 3 right) in its lane colour, `k` its scale.
void LaneArrow(art::Painter& p, int lane, double cx, double cy, double k);
// A text on a rounded plate, the house lettering (nothing while too small to carry it).
void Plate(art::Painter& p, const art::Font& font, const std::string& text, double cx, double cy, double w,
           const char* plate, const char* fill, double size);

// Copies a cairo ARGB32 (premultiplied) surface of kWidth x kHeight into an opaque image.
engine::Image ToImage(cairo_surface_t* s);

// Encodes `frames` frames of `draw` at `fps` with the stereo sound `pcm` (cut into one
// frame's share each, silence past its end) into `out`; false with a line on stderr.
bool WriteClip(const std::filesystem::path& out, int fps, int frames, const std::function<engine::Image(int)>& draw,
               const std::vector<float>& pcm);

}  // namespace clipart
