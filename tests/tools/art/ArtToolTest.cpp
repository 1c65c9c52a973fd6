// The generator's own parts: palette loading, the atlas packer, bad sources, determinism.
// Built only with the art generator (a build without GAME_ASSETS has no tools_art to test).
#ifdef ART_SOURCE_DIR
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "Atlas.h"
#include "Generator.h"
#include "Palette.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process only (test processes may run side by side).
fs::path TempDir(const std::string& name) {
  // Clearing the folder first means a second call with the same name starts empty, so the output
  // of one case cannot satisfy the file checks of the next.
  fs::path p = fs::temp_directory_path() / ("tempo_clash_art_" + name + "_" + std::to_string(getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// Binary mode keeps the bytes as stored. A file that cannot be opened reads as an empty string, so
// callers have to rule that out themselves.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(ArtPalette, RejectsBrokenFilesWithAReason) {
  struct Case { const char* text; const char* why; };
  const Case cases[] = {
      {"", "empty file"},
      {"{\"colors\": []}", "colors not an object"},
      {"{\"colors\": {\"red\": {\"hex\": \"#12345\"}}}", "short hex"},
      {"{\"colors\": {\"red\": {\"hex\": \"#ff0000\", \"shade\": \"maroon\"}}}", "unknown shade"},
  };
  const fs::path dir = TempDir("palette");
  for (const auto& c : cases) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it. Opening also truncates what the previous case wrote.
    std::ofstream(dir / "p.json") << c.text;
    art::Palette p;
    std::string error;
    EXPECT_FALSE(p.Load((dir / "p.json").string(), &error)) << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
    EXPECT_EQ(p.size(), 0u) << c.why;
  }
}

TEST(ArtPalette, TheGamePaletteShadesEveryColourWithinItself) {
  art::Palette p;
  std::string error;
  ASSERT_TRUE(p.Load(std::string(ART_SOURCE_DIR) + "/palette.json", &error)) << error;
  EXPECT_GE(p.size(), 16u);
  EXPECT_LE(p.size(), 24u);
  EXPECT_TRUE(p.Has("ink") && p.Has("white"));
}

// Paints one opaque red rectangle of dw by dh at (x, y) and leaves the rest of the w by h surface
// as MakeSurface returned it, so the margins a trim should find are known exactly.
art::Surface Dot(int w, int h, int x, int y, int dw, int dh) {
  art::Surface s = art::MakeSurface(w, h);
  cairo_t* c = cairo_create(s.get());
  cairo_set_source_rgb(c, 1, 0, 0);
  cairo_rectangle(c, x, y, dw, dh);
  cairo_fill(c);
  cairo_destroy(c);
  return s;
}

TEST(ArtAtlas, TrimsMarginsAndRecordsThemAsFrameOffsets) {
  const fs::path dir = TempDir("atlas");
  art::Atlas atlas;
  atlas.Add("a", Dot(100, 80, 30, 20, 10, 15));
  atlas.Add("tile", Dot(16, 16, 0, 0, 16, 16), false, true);
  std::string error;
  ASSERT_TRUE(atlas.Write(dir.string(), "t", &error)) << error;
  const auto& a = atlas.placed()[0];
  EXPECT_EQ(a.width, 10);
  EXPECT_EQ(a.height, 15);
  // The offsets are negative because they place the full frame relative to the trimmed image: 30
  // empty columns on the left and 20 empty rows above give -30 and -20.
  EXPECT_EQ(a.frameX, -30);
  EXPECT_EQ(a.frameY, -20);
  EXPECT_EQ(a.frameWidth, 100);
  EXPECT_EQ(a.frameHeight, 80);
  const auto& t = atlas.placed()[1];
  EXPECT_FALSE(t.trimmed);
  EXPECT_GE(t.x, art::Atlas::kPadding);
  const std::string xml = ReadAll(dir / "t.xml");
  // The closing quote after the number makes the match exact; without it x="1 would also match
  // x="12.
  EXPECT_NE(xml.find("name=\"a\" x=\"" + std::to_string(a.x) + "\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("frameX=\"-30\" frameY=\"-20\" frameWidth=\"100\" frameHeight=\"80\""), std::string::npos) << xml;
  EXPECT_TRUE(fs::exists(dir / "t.png"));
}

TEST(ArtAtlas, AnEmptyFrameKeepsOnePixelAndAFrameTooWideFails) {
  const fs::path dir = TempDir("atlas2");
  art::Atlas ok;
  ok.Add("blank", art::MakeSurface(40, 40));
  std::string error;
  ASSERT_TRUE(ok.Write(dir.string(), "blank", &error)) << error;
  // Nothing is painted on this surface, so trimming finds no content; the frame must still occupy
  // one pixel instead of shrinking to a zero size.
  EXPECT_EQ(ok.placed()[0].width, 1);
  EXPECT_EQ(ok.placed()[0].height, 1);

  art::Atlas tooBig;
  // The rectangle covers the full width, so there is no margin whose removal could bring the frame
  // under the limit.
  tooBig.Add("wide", Dot(art::Atlas::kMaxSize + 10, 4, 0, 0, art::Atlas::kMaxSize + 10, 4), false);
  EXPECT_FALSE(tooBig.Write(dir.string(), "wide", &error));
  EXPECT_NE(error.find("wide"), std::string::npos) << error;
}

TEST(ArtGenerator, AMissingSourceOrFontFailsWithAReason) {
  struct Case { std::string source, font, expected; };
  const std::string nowhere = (fs::temp_directory_path() / "tempo_clash_no_such_folder").string();
  // Each case breaks one input and keeps the other valid, so the expected word in the first error
  // shows which one was refused.
  const Case cases[] = {{nowhere, ART_FONT, "palette.json"},
                        {ART_SOURCE_DIR, nowhere + "/font.ttf", "font"}};
  for (const auto& c : cases) {
    art::GenerateOptions opt;
    opt.outDir = TempDir("nosource").string();
    opt.sourceDir = c.source;
    opt.fontPath = c.font;
    std::vector<std::string> errors;
    EXPECT_FALSE(art::GenerateAll(opt, &errors)) << c.expected;
    ASSERT_FALSE(errors.empty()) << c.expected;
    EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    EXPECT_FALSE(fs::exists(fs::path(opt.outDir) / "art" / "manifest.json")) << c.expected;
  }
}

TEST(ArtGenerator, TheSameSourcesGiveTheSameBytes) {
  const auto names = art::JobNames(ART_SOURCE_DIR);
  ASSERT_FALSE(names.empty());
  std::string files[2];
  for (int run = 0; run < 2; ++run) {
    art::GenerateOptions opt;
    opt.outDir = TempDir("det" + std::to_string(run)).string();
    opt.sourceDir = ART_SOURCE_DIR;
    opt.fontPath = ART_FONT;
    opt.only = {"noteskin:default-note", "ui:ratings"};
    opt.contactSheet = false;
    // The first run uses one thread and the second two, so equal bytes also show that the result
    // does not depend on how the jobs are divided.
    opt.threads = run + 1;
    std::vector<std::string> errors;
    ASSERT_TRUE(art::GenerateAll(opt, &errors)) << errors.front();
    for (const char* f : {"notes/default-note.png", "notes/default-note.xml", "ui/ratings.png", "ui/ratings.xml"}) {
      files[run] += ReadAll(fs::path(opt.outDir) / f);
    }
  }
  // Missing files read as empty strings and would compare equal; the size check keeps that from
  // passing.
  EXPECT_GT(files[0].size(), 1000u);
  // Compared inside EXPECT_TRUE so that a mismatch prints the short message and not the binary
  // contents.
  EXPECT_TRUE(files[0] == files[1]) << "two runs differ";
}

}  // namespace

#endif  // ART_SOURCE_DIR
