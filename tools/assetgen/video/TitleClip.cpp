#include "TitleClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using clipart::Backdrop;
using clipart::Ease;
using clipart::kHeight;
using clipart::kPlateY;
using clipart::kRate;
using clipart::kWidth;
using clipart::Pop;
using clipart::Rect;

namespace {

// Nothing is drawn above this line on the left (the backdrop stays readable there).
constexpr double kClearCorner = 40;
constexpr double kPi = std::numbers::pi;

// Shot 0: the lane arrows drop in one after another onto a dark stage, a ring flashing as each
// lands.
void ShotArrows(art::Painter& p, const art::Font& font, double t) {
  Backdrop(p, kTitleShots[0]);
  clipart::Beams(p, t, 0.06 + 0.08 * Ease(t * 2));
  clipart::Floor(p, 430);
  for (int lane = 0; lane < 4; ++lane) {
    const double start = lane * 0.15;
    if (t < start) continue;
    const double k = Ease((t - start) * 5), x = 60 + lane * 80, y = 330 - 260 * (1 - k);
    const double ring = std::clamp(1 - (t - start - 0.2) * 4, 0.0, 1.0);
    if (k >= 1 && ring > 0) {
      p.Line([x](cairo_t* c) { cairo_arc(c, x, 330, 48, 0, 2 * kPi); }, "white", 4, ring);
    }
    clipart::LaneArrow(p, lane, x, y, 0.42 * Pop((t - start) * 4));
  }
  clipart::Plate(p, font, "FOUR LANES", kWidth / 2.0, kPlateY + 20, 250 * Pop((t - 0.45) * 3), "sky", "white", 36);
}

// Shot 1: the hero and the partner step into the spotlight from both sides.
void ShotDuo(art::Painter& p, const clipart::Cast& cast, const art::Font& font, double t) {
  Backdrop(p, kTitleShots[1]);
  // one wide spotlight cone from the top middle
  p.Flat({art::Polygon({{150, 0}, {210, 0}, {330, 470}, {30, 470}})}, "sky", 0.25 + 0.1 * std::sin(t * 9));
  clipart::Floor(p, 450);
  const double in = Ease(t * 2.2);
  const auto frame = static_cast<std::size_t>(t * 8) % 4;
  if (const auto* pippa = cast.Find("pippa"))
    art::DrawCharacter(p, *pippa, art::IdleFrames()[frame], 420 - 175 * in, 460, 0.36);
  if (const auto* rico = cast.Find("rico"))
    art::DrawCharacter(p, *rico, art::SingFrames(static_cast<int>(t * 4) % 4)[1], -60 + 170 * in, 460, 0.42);
  clipart::Plate(p, font, "RICO & PIPPA", kWidth / 2.0, kPlateY + 25, 280 * Pop((t - 0.3) * 2.5), "yellow", "white", 34);
}

// Shot 2: the rivals' heads pop up two by two, one every eighth of a second.
void ShotRivals(art::Painter& p, const clipart::Cast& cast, const art::Font& font, double t) {
  Backdrop(p, kTitleShots[2]);
  // diagonal stripes sliding up
  for (int i = -1; i < 10; ++i) {
    const double y = 100 + i * 64 - std::fmod(t * 128, 64);
    p.Flat({art::Polygon({{0, y + 40}, {kWidth, y - 20}, {kWidth, y + 6}, {0, y + 66}})}, "mint", 0.22);
  }
  p.Flat({Rect(0, 0, kClearCorner, kClearCorner)}, kTitleShots[2]);
  struct Seat {
    const char* id;
    double x, y, scale;
    const char* mood;
  };
  const Seat seats[] = {{"vela", 95, 170, 0.72, "smug"}, {"bitsy", 265, 170, 0.72, "happy"},
                        {"grit", 95, 345, 0.72, "angry"}, {"duke", 265, 345, 0.72, "smug"}};
  for (std::size_t i = 0; i < std::size(seats); ++i) {
    const Seat& s = seats[i];
    const double start = static_cast<double>(i) * 0.12;
    if (t < start) continue;
    const auto* design = cast.Find(s.id);
    if (!design) continue;
    const double k = Pop((t - start) * 3.5);
    art::Face face = art::ExpressionFace(s.mood, std::fmod(t * 4 + static_cast<double>(i) * 0.5, 1.0) < 0.5);
    art::DrawHead(p, *design, face, s.x, s.y, s.scale * k, i % 2 ? 5 : -5);
  }
  clipart::Plate(p, font, "FACE THE RIVALS", kWidth / 2.0, kPlateY + 10, 300 * Pop((t - 0.4) * 3), "red", "white", 32);
}

// Shot 3: the game's name bursts in over a spinning sunburst.
void ShotTitle(art::Painter& p, const art::Font& font, double t) {
  Backdrop(p, kTitleShots[3]);
  for (int i = 0; i < 14; ++i) {
    const double a0 = i * kPi / 7 + t * 0.9, a1 = a0 + kPi / 14;
    const double cx = 180, cy = 250, r = 210;  // stays off the top-left corner
    p.Flat({art::Polygon({{cx, cy}, {cx + std::cos(a0) * r, cy + std::sin(a0) * r}, {cx + std::cos(a1) * r, cy + std::sin(a1) * r}})},
           "purple", 0.6);
  }
  const double k = Pop(t * 2.4);
  art::TextStyle st;
  st.fill = "yellow";
  st.shade = "orange";
  st.outlineWidth = 9;
  st.size = 70 * k;
  if (st.size >= art::kMinTextSize) art::DrawTextFit(p, font, "TEMPO", kWidth / 2.0, 205, 320, st);
  st.fill = "pink";
  st.shade = "crimson";
  st.size = 70 * Pop((t - 0.12) * 2.4);
  if (st.size >= art::kMinTextSize) art::DrawTextFit(p, font, "CLASH", kWidth / 2.0, 285, 320, st);
  for (int lane = 0; lane < 4; ++lane) clipart::LaneArrow(p, lane, 72 + lane * 72, 385, 0.3 * Pop((t - 0.2 - lane * 0.05) * 4));
  clipart::Plate(p, font, "LET'S PLAY!", kWidth / 2.0, kPlateY + 10, 240 * Pop((t - 0.35) * 3), "mint", "white", 36);
}

}  // namespace

engine::Image DrawTitleFrame(const clipart::Cast& cast, const art::Font& font, int index) {
  const int shot = std::min(index / kTitleFps, kTitleSeconds - 1);
  const double t = static_cast<double>(index - shot * kTitleFps) / kTitleFps;  // 0..1 within the shot
  art::Surface surface = art::MakeSurface(kWidth, kHeight);
  {
    art::Painter p(surface.get(), cast.palette);
    switch (shot) {
      case 0: ShotArrows(p, font, t); break;
      case 1: ShotDuo(p, cast, font, t); break;
      case 2: ShotRivals(p, cast, font, t); break;
      default: ShotTitle(p, font, t); break;
    }
  }
  return clipart::ToImage(surface.get());
}

std::vector<float> MakeTitleSound() {
  const int frames = kRate * kTitleSeconds;
  std::vector<float> pcm(static_cast<std::size_t>(frames) * 2);
  // C major climbing an octave per shot; the last second holds its chord.
  const double notes[4] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const int second = std::min(static_cast<int>(t), kTitleSeconds - 1);
    double left = 0, right = 0;
    // a soft kick on every beat: a falling sine burst
    const double inBeat = std::fmod(t, 0.5);
    if (inBeat < 0.15) {
      const double f = 110 - 300 * inBeat;
      const double kick = 0.45 * std::sin(2 * kPi * f * inBeat) * std::exp(-inBeat * 30);
      left += kick;
      right += kick;
    }
    if (second < kTitleSeconds - 1) {
      // the arpeggio: a note every quarter second, panned across, each fading out
      const int step = static_cast<int>(std::fmod(t, 1.0) * 4);
      const double inNote = std::fmod(t, 0.25);
      const double freq = notes[step] * std::pow(2.0, second / 12.0 * 5);  // each shot a fourth higher
      const double tone = 0.22 * std::sin(2 * kPi * freq * t) * std::exp(-inNote * 14);
      const double pan = step / 3.0;
      left += tone * (1 - 0.5 * pan);
      right += tone * (0.5 + 0.5 * pan);
    } else {
      // the held chord, fading out over the last second
      const double inChord = t - second;
      double chord = 0;
      for (double n : notes) chord += std::sin(2 * kPi * n * t);
      chord *= 0.09 * std::exp(-inChord * 2.2) * std::min(1.0, inChord * 200);
      left += chord;
      right += chord;
    }
    pcm[static_cast<std::size_t>(i) * 2] = static_cast<float>(left);
    pcm[static_cast<std::size_t>(i) * 2 + 1] = static_cast<float>(right);
  }
  return pcm;
}
