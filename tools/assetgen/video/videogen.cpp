// videogen: the intro clips. The funk week's (--clip funk, the default) is 4 seconds of 360x640 at 30 frames a second, drawn
// with the game's own art library (palette, characters, lettering), one shot a second:
//   0  the concert hall lights up and Duke Marrow slides in from the right
//   1  Duke up close, shades flashing, his name on a plate
//   2  Rico and Duke face each other around a "VS" badge
//   3  the four lane arrows drop in on the beat under "FUNK NIGHT!"
// Each shot has its own flat backdrop colour (kShots), solid in the top-left corner, which no
// shape crosses. The sound is a count tone at every whole second over a soft low hum.
//
// --clip title writes the game's own intro instead (TitleClip.h), and --intro-config FILE
// the home screen's list of both intros (the title clip first).
//
// With --music FILE it writes a stage clip instead: as long as that song's audio, which is its
// sound track, at 15 frames a second. A light show on the song: the backdrop steps through
// the palette every 8 seconds, spotlight beams sway, an equaliser and the four lane arrows
// pulse with the music's loudness.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "ClipArt.h"
#include "TitleClip.h"
#include "engine/audio/AudioDecoder.h"

namespace {

using clipart::Backdrop;
using clipart::Beams;
using clipart::Cast;
using clipart::Ease;
using clipart::Floor;
using clipart::kHeight;
using clipart::kPlateY;
using clipart::kRate;
using clipart::kWidth;
using clipart::LaneArrow;
using clipart::Plate;
using clipart::Pop;
using clipart::Rect;
using engine::Image;

constexpr int kFps = 30;
constexpr int kSeconds = 4;
// The backdrop of each shot, from the palette.
const char* const kShots[kSeconds] = {"navy", "plum", "violet", "crimson"};
// Nothing is drawn above this line on the left (the backdrop stays readable there).
constexpr double kClearCorner = 40;

void ShotEntrance(art::Painter& p, const Cast& cast, const art::Font& font, double t) {
  const art::CharacterDesign* duke = cast.Find("duke");
  Backdrop(p, kShots[0]);
  Beams(p, t, 0.12 + 0.1 * Ease(t * 2));
  Floor(p, 410);
  // the hall's big screen, an equaliser bouncing on the beat
  p.SetOutline(5);
  p.Shaded({art::RoundRect(70, 70, 250, 150, 16)}, "ink");
  for (int i = 0; i < 8; ++i) {
    const double h = 30 + 80 * std::fabs(std::sin(t * 6.3 + i * 0.9));
    p.Flat({art::RoundRect(86 + i * 29, 205 - h, 20, h, 5)}, i % 3 == 0 ? "pink" : i % 3 == 1 ? "sky" : "mint");
  }
  if (duke) {
    const double x = 420 - 230 * Ease(t * 1.6);
    art::Pose pose = art::IdleFrames()[static_cast<std::size_t>(t * 8) % 4];
    art::DrawCharacter(p, *duke, pose, x, 420, 0.5);
  }
  Plate(p, font, "WEEK 3", kWidth / 2.0, kPlateY + 20, 200 * Pop(t * 2.2), "yellow", "white", 40);
}

void ShotCloseUp(art::Painter& p, const Cast& cast, const art::Font& font, double t) {
  const art::CharacterDesign* duke = cast.Find("duke");
  Backdrop(p, kShots[1]);
  // a round sunburst behind the head (its radius keeps it off the top-left corner)
  for (int i = 0; i < 12; ++i) {
    const double a0 = i * std::numbers::pi / 6 + t * 0.8, a1 = a0 + std::numbers::pi / 12;
    const double cx = 180, cy = 300, r = 320;
    p.Flat({art::Polygon({{cx, cy}, {cx + std::cos(a0) * r, cy + std::sin(a0) * r}, {cx + std::cos(a1) * r, cy + std::sin(a1) * r}})},
           "crimson", 0.55);
  }
  if (duke) {
    art::Face face = art::ExpressionFace("smug", std::fmod(t * 4, 1.0) < 0.5);
    art::DrawHead(p, *duke, face, 180, 300 + 12 * (1 - Ease(t * 3)), 1.15 * (0.9 + 0.1 * Pop(t * 2.5)), -4);
  }
  // the shades flash once
  const double glint = std::clamp(1 - std::fabs(t - 0.55) * 8, 0.0, 1.0);
  if (glint > 0) {
    p.Line([](cairo_t* c) {
      cairo_move_to(c, 134, 300); cairo_line_to(c, 166, 300);
      cairo_move_to(c, 150, 284); cairo_line_to(c, 150, 316);
    }, "white", 5, glint);
  }
  Plate(p, font, "DUKE MARROW", kWidth / 2.0, kPlateY, 290 * Pop(t * 2), "yellow", "white", 36);
}

void ShotFaceOff(art::Painter& p, const Cast& cast, const art::Font& font, double t) {
  const art::CharacterDesign* duke = cast.Find("duke");
  const art::CharacterDesign* hero = cast.Find("rico");
  Backdrop(p, kShots[2]);
  Beams(p, t + 1, 0.14);
  Floor(p, 450);
  const double in = Ease(t * 2);
  if (duke) art::DrawCharacter(p, *duke, art::SingFrames(3)[1], -60 + 160 * in, 460, 0.42);
  if (hero) art::DrawCharacter(p, *hero, art::SingFrames(0)[1], 420 - 160 * in, 460, 0.42);
  // the badge between them, with a jagged burst
  const double k = Pop(std::max(0.0, t - 0.25) * 2.5);
  if (k > 0.01) {
    std::vector<std::pair<double, double>> burst;
    for (int i = 0; i < 16; ++i) {
      const double a = i * std::numbers::pi / 8, r = (i % 2 ? 52 : 78) * k;
      burst.push_back({180 + std::cos(a) * r, 250 + std::sin(a) * r});
    }
    p.SetOutline(5);
    p.Shaded({art::Polygon(burst)}, "yellow");
    art::TextStyle st;
    st.size = 54 * k;
    st.fill = "red";
    st.outlineWidth = 7;
    if (st.size >= art::kMinTextSize) art::DrawText(p, font, "VS", 180, 252, st);
  }
  Plate(p, font, "RICO  vs  DUKE", kWidth / 2.0, kPlateY + 25, 280, "purple", "yellow", 32);
}

void ShotLanes(art::Painter& p, const Cast&, const art::Font& font, double t) {
  Backdrop(p, kShots[3]);
  // stripes sliding down, a beat's worth a second
  for (int i = -1; i < 9; ++i) {
    const double y = 120 + i * 70 + std::fmod(t * 140, 70);
    p.Flat({art::Polygon({{0, y}, {kWidth, y - 60}, {kWidth, y - 30}, {0, y + 30}})}, "red", 0.35);
  }
  p.Flat({Rect(0, 0, kClearCorner, kClearCorner)}, kShots[3]);
  // the lane arrows drop in one per beat (two beats a second), the last lands on the button
  for (int lane = 0; lane < 4; ++lane) {
    const double start = lane * 0.18, k = Ease((t - start) * 4);
    if (t < start) continue;
    const double x = 60 + lane * 80, y = 330 - 160 * (1 - k);
    LaneArrow(p, lane, x, y, 0.45 * Pop((t - start) * 4));
  }
  art::TextStyle st;
  st.size = 58 * Pop(t * 2);
  st.fill = "yellow";
  st.shade = "orange";
  st.outlineWidth = 9;
  if (st.size >= art::kMinTextSize) art::DrawTextFit(p, font, "FUNK NIGHT!", kWidth / 2.0, 190, 320, st);
  Plate(p, font, "GET READY", kWidth / 2.0, kPlateY, 220 * Pop((t - 0.4) * 3), "mint", "white", 36);
}

Image DrawFrame(const Cast& cast, const art::Font& font, int index) {
  const int shot = std::min(index / kFps, kSeconds - 1);
  const double t = static_cast<double>(index - shot * kFps) / kFps;  // 0..1 within the shot
  art::Surface surface = art::MakeSurface(kWidth, kHeight);
  {
    art::Painter p(surface.get(), cast.palette);
    switch (shot) {
      case 0: ShotEntrance(p, cast, font, t); break;
      case 1: ShotCloseUp(p, cast, font, t); break;
      case 2: ShotFaceOff(p, cast, font, t); break;
      default: ShotLanes(p, cast, font, t); break;
    }
  }
  return clipart::ToImage(surface.get());
}

// Interleaved stereo: a 880 Hz count tone of 0.12 s at each whole second, a quiet 110 Hz hum.
std::vector<float> MakeSound() {
  const int frames = kRate * kSeconds;
  std::vector<float> pcm(static_cast<std::size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double inBeep = std::fmod(t, 1.0);
    double v = 0.08 * std::sin(2 * std::numbers::pi * 110 * t);
    if (inBeep < 0.12) v += 0.5 * std::sin(2 * std::numbers::pi * 880 * t) * (1 - inBeep / 0.12);
    pcm[static_cast<std::size_t>(i) * 2] = pcm[static_cast<std::size_t>(i) * 2 + 1] = static_cast<float>(v);
  }
  return pcm;
}

// The stage clip ---------------------------------------------------------------------------

constexpr int kStageFps = 15;
const char* const kStageBackdrops[] = {"navy", "plum", "violet", "ink"};
constexpr double kBackdropSeconds = 8;

// Loudness (0..1, RMS scaled) of the `seconds` of a stereo track from `t`; 0 past the end.
double Loudness(const std::vector<float>& pcm, double t, double seconds) {
  const auto begin = static_cast<std::size_t>(std::max(0.0, t) * kRate) * 2;
  const auto end = std::min(pcm.size(), begin + static_cast<std::size_t>(seconds * kRate) * 2);
  if (begin >= end) return 0;
  double sum = 0;
  for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(pcm[i]) * pcm[i];
  return std::clamp(std::sqrt(sum / static_cast<double>(end - begin)) * 3.0, 0.0, 1.0);
}

Image DrawStageFrame(const Cast& cast, const std::vector<float>& pcm, int index) {
  const double t = static_cast<double>(index) / kStageFps;
  const double loud = Loudness(pcm, t, 1.0 / kStageFps);
  art::Surface surface = art::MakeSurface(kWidth, kHeight);
  {
    art::Painter p(surface.get(), cast.palette);
    const auto shot = static_cast<std::size_t>(t / kBackdropSeconds) % std::size(kStageBackdrops);
    Backdrop(p, kStageBackdrops[shot]);
    Beams(p, t, 0.1 + 0.25 * loud);
    // an equaliser across the middle: each bar a slice of the last half second
    p.SetOutline(4);
    for (int i = 0; i < 10; ++i) {
      const double level = Loudness(pcm, t - i * 0.05, 0.05);
      const double h = 20 + 220 * level;
      p.Flat({art::RoundRect(24 + i * 32, 380 - h, 24, h, 6)}, i % 3 == 0 ? "pink" : i % 3 == 1 ? "sky" : "mint");
    }
    Floor(p, 420);
    for (int lane = 0; lane < 4; ++lane) LaneArrow(p, lane, 60 + lane * 80, 540, 0.32 + 0.12 * loud);
  }
  return clipart::ToImage(surface.get());
}

int WriteStageClip(const Cast& cast, const std::filesystem::path& music, const std::filesystem::path& out) {
  const engine::DecodeResult decoded = engine::DecodeAudioFile(music, music.stem().string(), kRate);
  if (!decoded || decoded.clip->channels() != 2) {
    std::fprintf(stderr, "videogen: cannot read %s: %s\n", music.c_str(),
                 decoded ? "not stereo" : decoded.error.c_str());
    return 1;
  }
  const std::vector<float>& pcm = decoded.clip->pcm();
  const std::size_t perFrame = kRate / kStageFps * 2;
  const auto frames = static_cast<int>((pcm.size() + perFrame - 1) / perFrame);
  const bool ok = clipart::WriteClip(out, kStageFps, frames, [&](int f) { return DrawStageFrame(cast, pcm, f); }, pcm);
  return ok ? 0 : 1;
}

// The home screen's intro list: the title clip first, then the funk week's.
bool WriteIntroConfig(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    std::fprintf(stderr, "videogen: cannot write %s\n", path.c_str());
    return false;
  }
  std::fputs("{\"listGameIntroData\": [\n"
             "  {\"url\": \"Video/title_intro.mp4\", \"startTime\": 0, \"endTime\": 0},\n"
             "  {\"url\": \"Video/intro.mp4\", \"startTime\": 0, \"endTime\": 0}\n"
             "]}\n",
             f);
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Generates the intro videos"};
  std::filesystem::path out;
  std::string source = ART_SOURCE_DIR, fontPath = ART_FONT;
  app.add_option("--out", out, "output .mp4 or .webm")->required();
  app.add_option("--source", source, "the art sources (palette.json, characters.json)");
  app.add_option("--font", fontPath, "the lettering's font file");
  std::string clip = "funk";
  app.add_option("--clip", clip, "which intro: funk (the funk week's) or title (the game's)")
      ->check(CLI::IsMember({"funk", "title"}));
  std::filesystem::path music;
  app.add_option("--music", music, "write a stage clip with this song audio as its sound instead");
  std::filesystem::path config;
  app.add_option("--intro-config", config, "also write the home screen's intro list here");
  std::filesystem::path stills;
  app.add_option("--stills", stills, "also write the middle frame of each shot here as shot<N>.png, for review");
  CLI11_PARSE(app, argc, argv);
  Cast cast;
  std::string error;
  if (!cast.palette.Load(source + "/palette.json", &error) ||
      !art::LoadCharacterDesigns(source + "/characters.json", &cast.designs, &error)) {
    std::fprintf(stderr, "videogen: %s\n", error.c_str());
    return 1;
  }
  for (const char* id : {"rico", "pippa", "duke", "vela", "bitsy", "grit"}) {
    if (!cast.Find(id)) {
      std::fprintf(stderr, "videogen: %s/characters.json lacks %s\n", source.c_str(), id);
      return 1;
    }
  }
  art::Font font(fontPath);
  if (!font.ok()) {
    std::fprintf(stderr, "videogen: cannot open the font %s\n", fontPath.c_str());
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(out.parent_path(), ec);
  if (!config.empty() && !WriteIntroConfig(config)) return 1;
  if (!music.empty()) return WriteStageClip(cast, music, out);
  const bool title = clip == "title";
  const int fps = title ? kTitleFps : kFps, seconds = title ? kTitleSeconds : kSeconds;
  auto draw = [&](int f) { return title ? DrawTitleFrame(cast, font, f) : DrawFrame(cast, font, f); };
  if (!stills.empty()) {
    std::filesystem::create_directories(stills, ec);
    for (int shot = 0; shot < seconds; ++shot) {
      const auto file = stills / ("shot" + std::to_string(shot) + ".png");
      if (!draw(shot * fps + fps / 2).SavePng(file)) {
        std::fprintf(stderr, "videogen: cannot write %s\n", file.c_str());
        return 1;
      }
    }
  }
  return clipart::WriteClip(out, fps, fps * seconds, draw, title ? MakeTitleSound() : MakeSound()) ? 0 : 1;
}
