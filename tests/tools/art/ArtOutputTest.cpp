// Checks the generated pictures as the game will load them: every sheet's XML, every frame
// rectangle, every character's animations and the feet anchor of its frames.
// Built only with the art generator (a build without GAME_ASSETS has no tools_art to test).
#ifdef ART_SOURCE_DIR
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <unistd.h>

#include "Generator.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Png = std::unique_ptr<cairo_surface_t, SurfaceFree>;

// Cairo reports a failed load through the surface's status, not through a null pointer. Turning
// that into nullptr lets the tests check the result directly.
Png LoadPng(const fs::path& path) {
  Png png(cairo_image_surface_create_from_png(path.c_str()));
  if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return png;
}

// One packed picture: x, y, w, h is its rectangle in the sheet, fw and fh the size of the frame
// before trimming, and fx, fy the trimmed margin as zero or negative numbers. With fx -10, w 50
// and fw 80, the picture has 10 empty columns on its left and 20 on its right.
struct Frame {
  std::string name;
  int x, y, w, h, fx, fy, fw, fh;
};

// The generated assets: the build's own output when it is there, else a fresh run.
class ArtOutput : public ::testing::Test {
 protected:
  // Runs once for the suite, so the tests share one output folder and one parsed manifest through
  // the static members and must leave both as they are.
  static void SetUpTestSuite() {
    root_ = ART_OUTPUT_DIR;
    if (!fs::exists(root_ / "art" / ".stamp")) {
      // The process id keeps test processes that run side by side out of each other's folder.
      root_ = fs::temp_directory_path() / ("tempo_clash_art_test_" + std::to_string(getpid()));
      // Set before anything is written, so that the teardown also removes the remains of a run
      // that failed halfway.
      generated_ = true;
      fs::remove_all(root_);
      art::GenerateOptions opt;
      opt.outDir = root_.string();
      opt.sourceDir = ART_SOURCE_DIR;
      opt.fontPath = ART_FONT;
      std::vector<std::string> errors;
      ASSERT_TRUE(art::GenerateAll(opt, &errors)) << (errors.empty() ? "" : errors.front());
    }
    std::ifstream in(root_ / "art" / "manifest.json");
    // A missing or malformed manifest gives a discarded value instead of an exception;
    // ManifestListsTheWholeSet reports it.
    manifest_ = json::parse(in, nullptr, false);
  }

  static void TearDownTestSuite() {
    // The build's own output is left alone; only a folder made by this process is deleted.
    if (generated_) fs::remove_all(root_);
  }

  // An empty kind selects all sheets. The result holds copies, so callers may keep it.
  static std::vector<json> Sheets(const std::string& kind) {
    std::vector<json> out;
    for (const auto& s : manifest_["sheets"]) {
      if (kind.empty() || s["kind"] == kind) out.push_back(s);
    }
    return out;
  }

  // Parses an atlas and checks its own invariants; returns its frames by name.
  static std::map<std::string, Frame> ReadAtlas(const json& sheet) {
    // Uses EXPECT throughout, because ASSERT works only in a function that returns void. Faults
    // are recorded and reading goes on, except without a picture, whose size the later checks
    // need.
    std::map<std::string, Frame> frames;
    const fs::path xmlPath = root_ / sheet["xml"].get<std::string>();
    const fs::path pngPath = root_ / sheet["png"].get<std::string>();
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(xmlPath.c_str())) << xmlPath;
    Png png = LoadPng(pngPath);
    EXPECT_TRUE(png) << pngPath;
    if (!png) return frames;
    const int W = cairo_image_surface_get_width(png.get()), H = cairo_image_surface_get_height(png.get());
    auto atlas = doc.child("TextureAtlas");
    EXPECT_EQ(atlas.attribute("imagePath").value(), pngPath.filename().string()) << xmlPath;
    EXPECT_EQ(atlas.attribute("width").as_int(), W) << xmlPath;
    EXPECT_EQ(atlas.attribute("height").as_int(), H) << xmlPath;
    std::vector<Frame> list;
    for (auto node : doc.select_nodes("//SubTexture")) {
      auto n = node.node();
      // The defaults make gaps visible: a missing x or y becomes -1 and a missing width or height
      // 0, and both fail the checks below. Missing frame attributes are legal and mean an
      // untrimmed picture, whose frame is as large as its rectangle.
      Frame f{n.attribute("name").value(), n.attribute("x").as_int(-1), n.attribute("y").as_int(-1),
              n.attribute("width").as_int(), n.attribute("height").as_int(),
              n.attribute("frameX").as_int(0), n.attribute("frameY").as_int(0),
              n.attribute("frameWidth").as_int(n.attribute("width").as_int()),
              n.attribute("frameHeight").as_int(n.attribute("height").as_int())};
      const std::string where = xmlPath.string() + " " + f.name;
      EXPECT_FALSE(f.name.empty()) << where;
      EXPECT_GT(f.w, 0) << where;
      EXPECT_GT(f.h, 0) << where;
      EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.x + f.w <= W && f.y + f.h <= H) << where << " outside the sheet";
      // The left margin plus the picture must fit in the frame: with fx -10, w 50 and fw 80, 10 +
      // 50 = 60 is within 80. Rows work the same way.
      EXPECT_TRUE(f.fx <= 0 && f.fy <= 0 && -f.fx + f.w <= f.fw && -f.fy + f.h <= f.fh) << where << " outside its frame";
      // emplace refuses a name that is already there, which exposes duplicates. The list below
      // still gets both, so the overlap check covers them.
      EXPECT_TRUE(frames.emplace(f.name, f).second) << where << " twice";
      list.push_back(f);
    }
    EXPECT_FALSE(list.empty()) << xmlPath;
    // no two rectangles overlap, and at least one pixel of padding separates them
    for (size_t i = 0; i < list.size(); ++i) {
      for (size_t j = i + 1; j < list.size(); ++j) {
        const Frame &a = list[i], &b = list[j];
        // Being clear on one axis is enough. If a starts at x 0 and is 10 wide, b must start at 11
        // or later, which leaves column 10 empty between them.
        const bool apart = a.x + a.w + 1 <= b.x || b.x + b.w + 1 <= a.x || a.y + a.h + 1 <= b.y ||
                           b.y + b.h + 1 <= a.y;
        EXPECT_TRUE(apart) << xmlPath << ": " << a.name << " touches " << b.name;
      }
    }
    return frames;
  }

  static fs::path root_;
  static json manifest_;
  static bool generated_;
};

fs::path ArtOutput::root_;
json ArtOutput::manifest_;
bool ArtOutput::generated_ = false;

TEST_F(ArtOutput, ManifestListsTheWholeSet) {
  ASSERT_TRUE(manifest_.is_object()) << "no manifest under " << root_;
  std::map<std::string, std::set<std::string>> ids;
  for (const auto& s : Sheets("")) {
    // Groups the ids by kind, to compare them with the required names below.
    ids[s["kind"]].insert(s["id"].get<std::string>());
    EXPECT_TRUE(fs::exists(root_ / s["png"].get<std::string>())) << s.dump();
  }
  const std::map<std::string, std::vector<std::string>> required = {
      // the singers of the song catalogue, and the partner
      {"character", {"rico", "pippa", "pim", "vela", "bitsy", "duke", "grit", "mossy", "kestrel"}},
      {"portrait", {"rico", "pippa", "vela"}},
      {"noteskin", {"default-note"}},
      {"stage", {"default-map"}},
      {"ui", {"kit", "icons", "ratings", "modes", "title", "loading", "unlock_mode_icon", "characters"}},
      {"banner", {"Default", "tutorial", "week1", "week2", "week3", "freeplay"}},
      {"mode", {"food", "guns", "ball", "letters", "lucky"}},
      {"progression", {"badges", "pieces"}},
      {"props", {"stage-props"}}};
  for (const auto& [kind, names] : required) {
    // Looking up a kind that the manifest lacks creates an empty set, so the test names each
    // missing id instead of stopping at the first.
    for (const auto& n : names) EXPECT_TRUE(ids[kind].count(n)) << kind << " " << n;
  }
  EXPECT_GE(ids["character"].size(), 6u);
  // One note skin and one stage are required by name above; the counts ask for at least two more
  // of both, whatever they are called.
  EXPECT_GE(ids["noteskin"].size(), 3u);
  EXPECT_GE(ids["stage"].size(), 3u);
  EXPECT_TRUE(fs::exists(root_ / "art" / "contact_sheet.png"));
}

// The sample cross-promotion list names only pictures that were written, and has a banner of
// every kind the game shows.
TEST_F(ArtOutput, PromotionListNamesWrittenPictures) {
  std::ifstream in(root_ / "promo" / "cloud_banners.json");
  const json list = json::parse(in, nullptr, false);
  ASSERT_TRUE(list.is_object() && list.contains("banners")) << "no promo/cloud_banners.json";
  std::set<std::string> kinds;
  for (const json& banner : list["banners"]) {
    // An entry without "adsId" adds an empty string, which breaks the comparison at the end. That
    // comparison is exact, so an unexpected kind fails as surely as a missing one.
    kinds.insert(banner.value("adsId", ""));
    EXPECT_TRUE(banner.value("url", "").starts_with("https://")) << banner.dump();
    for (const char* key : {"imageUrl", "bgUrl"}) {
      const std::string name = banner.value(key, "");
      // A banner may leave out either picture; one that it does name must load as a PNG, not
      // merely exist.
      if (name.empty()) continue;
      EXPECT_NE(LoadPng(root_ / "promo" / name), nullptr) << banner.value("id", "") << " names " << name;
    }
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"home-fullscreen", "home-banner", "support", "force-update"}));
}

// The story list's week items name banners and characters that were written, and its two
// banner weeks are named records with a link and a picture that was written.
TEST_F(ArtOutput, WeekItemsAndBannerWeeksNameWrittenArt) {
  for (const char* week : {"Default", "tutorial", "week1", "week2", "week3", "freeplay"}) {
    SCOPED_TRACE(week);
    std::ifstream in(root_ / "weekselect" / (std::string(week) + ".json"));
    const json item = json::parse(in, nullptr, false);
    ASSERT_TRUE(item.is_object());
    EXPECT_NE(LoadPng(root_ / item.value("art", "")), nullptr);
    const std::string character = item.value("character", "");
    // Comparing two truth values checks both directions: "Default" must have no character, and the
    // other weeks must have one.
    EXPECT_EQ(character.empty(), std::string(week) == "Default") << "every week but the default has its character";
    if (!character.empty()) {
      EXPECT_TRUE(fs::exists(root_ / "chars" / (character + ".xml"))) << character;
    }
    EXPECT_GE(item.value("tracks", 0), 3);
  }
  std::ifstream in(root_ / "promo" / "week_banners.json");
  const json banners = json::parse(in, nullptr, false);
  ASSERT_TRUE(banners.is_object() && banners.contains("list")) << "no promo/week_banners.json";
  // An ASSERT, since the checks after the loop rely on exactly two entries: two distinct names in
  // the set, neither of them empty.
  ASSERT_EQ(banners["list"].size(), 2u);
  std::set<std::string> weeks;
  for (const json& b : banners["list"]) {
    weeks.insert(b.value("week", ""));
    EXPECT_TRUE(b.value("url", "").starts_with("https://")) << b.dump();
    EXPECT_FALSE(b.value("text", "").empty());
    EXPECT_NE(LoadPng(root_ / b.value("picture", "")), nullptr) << b.dump();
  }
  EXPECT_EQ(weeks.size(), 2u) << "two different weeks";
  EXPECT_FALSE(weeks.count(""));
}

// Every stage's dressing parses, and every art it names was written; the lamps can flash.
TEST_F(ArtOutput, StageDressingNamesWrittenArt) {
  // A std::function rather than an auto lambda, because the body calls itself by name for the
  // children. An object without children gets an empty array, which ends the recursion.
  std::function<void(const json&, const std::string&)> check = [&](const json& object, const std::string& where) {
    if (object.contains("art")) {
      const std::string art = object["art"];
      // "art" is a path without its extension, and stands for a picture, its atlas and its data
      // file together.
      for (const char* ext : {".png", ".xml", ".json"})
        EXPECT_TRUE(fs::exists(root_ / (art + ext))) << where << " names " << art << ext;
    }
    for (const json& child : object.value("children", json::array())) check(child, where);
  };
  for (const char* stage : {"default-map", "neon-street", "pine-camp", "concert-hall"})
    for (const char* part : {"crowd", "speaker-left", "speaker-right", "lights", "disc"}) {
      const fs::path file = root_ / "dressing" / stage / (std::string(part) + ".json");
      std::ifstream in(file);
      const json d = json::parse(in, nullptr, false);
      ASSERT_TRUE(d.is_object()) << file;
      EXPECT_FALSE(d.value("components", json::array()).empty()) << file << " does nothing";
      check(d, file.string());
    }
  std::ifstream in(root_ / "props" / "stage-props.json");
  const json lamp = json::parse(in, nullptr, false);
  ASSERT_TRUE(lamp.is_object());
  // The position counts too: "flash" has to be the first parameter, not just one of them.
  EXPECT_EQ(lamp["parameters"][0]["name"], "flash");
}

TEST_F(ArtOutput, PickerCollectionsPointAtWrittenFiles) {
  // One list to check: the collection file, the array inside it, and the item field that holds a
  // path.
  struct Case { const char* file; const char* list; const char* key; };
  const Case cases[] = {{"chars/collection.json", "heroes", "atlas"}, {"chars/collection.json", "partners", "atlas"},
                        {"chars/collection.json", "opponents", "atlas"}, {"notes/collection.json", "skins", "atlas"},
                        {"stages/collection.json", "stages", "stage"}, {"stages/collection.json", "stages", "icon"}};
  for (const auto& c : cases) {
    std::ifstream in(root_ / c.file);
    const json doc = json::parse(in, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << c.file;
    ASSERT_FALSE(doc[c.list].empty()) << c.file << " " << c.list;
    for (const auto& item : doc[c.list]) {
      // Paths in a collection are relative to the collection's own folder, so an atlas "a.xml" in
      // chars/collection.json means chars/a.xml.
      const fs::path p = (root_ / c.file).parent_path() / item[c.key].get<std::string>();
      EXPECT_TRUE(fs::exists(p)) << c.file << " " << p;
    }
  }
}

// The characters panel says something about every character it offers.
TEST_F(ArtOutput, EveryPickerCharacterHasANameAndADescription) {
  std::ifstream in(root_ / "chars" / "collection.json");
  const json doc = json::parse(in, nullptr, false);
  ASSERT_TRUE(doc.is_object());
  for (const char* list : {"heroes", "partners", "opponents"})
    for (const auto& item : doc[list]) {
      // A missing field reads as an empty string, so it fails in the same way as a blank one.
      EXPECT_FALSE(item.value("name", "").empty()) << list << " " << item.dump();
      EXPECT_FALSE(item.value("description", "").empty()) << list << " " << item["id"];
    }
}

TEST_F(ArtOutput, EverySheetParsesAndItsFramesFitWithoutOverlap) {
  int sheets = 0;
  for (const auto& s : Sheets("")) {
    // Sheets without an atlas have no frames to read; they are not counted either.
    if (!s.contains("xml")) continue;
    const auto frames = ReadAtlas(s);
    ++sheets;
    if (s["kind"] == "portrait") continue;  // busts are cut at the bottom on purpose
    for (const auto& [name, f] : frames) {
      // A picture that fills its whole frame is taken as a tile meant to reach the border, so the
      // margin check does not apply.
      if (f.w == f.fw && f.h == f.fh && f.fx == 0 && f.fy == 0) continue;  // untrimmed tiles
      // Stricter than the check in ReadAtlas: at least one empty pixel must remain on all four
      // sides. With fx -10, w 70 and fw 80 the picture fits its frame, but 10 + 70 = 80 reaches
      // the right border and fails here.
      EXPECT_TRUE(f.fx < 0 && f.fy < 0 && -f.fx + f.w < f.fw && -f.fy + f.h < f.fh)
          << s["png"] << " " << name << " is cut off at its frame's border";
    }
  }
  // Keeps the test from passing on a manifest with few or no atlases.
  EXPECT_GT(sheets, 10);
}

// The animator is in the engine's controller format: parameters, clips, states, transitions.
TEST_F(ArtOutput, CharactersHaveEveryAnimationOnOneFeetAnchor) {
  const char* lanes[] = {"Left", "Down", "Up", "Right"};
  for (const auto& s : Sheets("character")) {
    const std::string id = s["id"];
    std::ifstream in(root_ / s["data"].get<std::string>());
    const json anim = json::parse(in, nullptr, false);
    ASSERT_TRUE(anim.is_object()) << id;
    const auto frames = ReadAtlas(s);
    std::map<std::string, std::vector<std::string>> clips;
    for (const auto& c : anim["clips"]) {
      EXPECT_GT(c["frameRate"].get<double>(), 0) << id << " " << c["name"];
      for (const auto& f : c["frames"]) {
        EXPECT_TRUE(frames.count(f.get<std::string>())) << id << " " << f;
        // A clip gets its entry with its first frame, so a clip without frames counts as missing
        // when the states are checked.
        clips[c["name"]].push_back(f);
      }
    }
    std::set<std::string> states, params;
    for (const auto& st : anim["states"]) {
      states.insert(st["name"].get<std::string>());
      EXPECT_TRUE(clips.count(st["clip"].get<std::string>())) << id << " " << st["name"];
    }
    for (const auto& p : anim["parameters"]) params.insert(p["name"].get<std::string>());
    EXPECT_GE(clips["idle"].size(), 3u) << id;
    for (const char* l : lanes) {
      for (const char* kind : {"sing", "miss", "singHold"}) {
        // The lane goes in the middle of the held name and at the end of the others:
        // "singLeftHold", but "singLeft" and "missLeft".
        std::string clip = std::string(kind) == "singHold" ? std::string("sing") + l + "Hold" : kind + std::string(l);
        EXPECT_GE(clips[clip].size(), 2u) << id << " lacks " << clip;
      }
    }
    // every protocol trigger leads somewhere
    std::map<std::string, std::string> targets;
    for (const auto& t : anim["transitions"]) {
      // "any" is accepted as a source besides the declared states; the target has to be a declared
      // state.
      EXPECT_TRUE(t["from"] == "any" || states.count(t["from"].get<std::string>())) << id << " " << t.dump();
      EXPECT_TRUE(states.count(t["to"].get<std::string>())) << id << " " << t.dump();
      for (const auto& c : t["conditions"]) {
        EXPECT_TRUE(params.count(c["parameter"].get<std::string>())) << id << " " << t.dump();
        // Maps a trigger to the state it leads to. If several transitions test the same parameter,
        // the last one stands.
        targets[c["parameter"]] = t["to"];
      }
    }
    EXPECT_TRUE(targets.count("Idle")) << id;
    for (int i = 0; i < 8; ++i) {
      const std::string n = std::to_string(i);
      for (const std::string& trig : {"Sing" + n, "SingLongStart" + n, "SingLongEnd" + n, "MissNote" + n}) {
        EXPECT_TRUE(targets.count(trig)) << id << " " << trig;
      }
      // The speed is required as a parameter only; unlike the triggers above, it needs no
      // transition of its own.
      EXPECT_TRUE(params.count("SingLongSpeed" + n)) << id;
    }
    EXPECT_TRUE(params.count("IdleSpeed")) << id;
    // These samples tie the numbers to the order of the lanes array: 0 is left, 1 is down and 3 is
    // right.
    EXPECT_EQ(targets["Sing0"], "SingLeft") << id;
    EXPECT_EQ(targets["Sing3"], "SingRight") << id;
    EXPECT_EQ(targets["MissNote1"], "MissDown") << id;
    for (const char* icon : {"icon", "iconDie"}) {
      // Stops the test here, because at() would throw on a missing icon.
      ASSERT_TRUE(frames.count(icon)) << id << " " << icon;
      const Frame& f = frames.at(icon);
      EXPECT_TRUE(f.fx < 0 && f.fy < 0 && -f.fx + f.w < f.fw && -f.fy + f.h < f.fh)
          << id << " " << icon << " is cut off at its frame's border";
    }

    // Same frame box everywhere, and the feet (lowest visible row) on the same line.
    const int fw = anim["frameSize"][0], fh = anim["frameSize"][1], anchorY = anim["anchor"][1];
    Png png = LoadPng(root_ / s["png"].get<std::string>());
    ASSERT_TRUE(png);
    // Cairo asks for a flush before the pixel memory is read directly.
    cairo_surface_flush(png.get());
    const unsigned char* data = cairo_image_surface_get_data(png.get());
    // Rows are a stride apart in bytes, which can be more than four times the width, so a row's
    // address is computed from the stride.
    const int stride = cairo_image_surface_get_stride(png.get());
    std::set<int> feet;
    for (const auto& [clip, names] : clips) {
      for (const auto& name : names) {
        const Frame& f = frames.at(name);
        EXPECT_EQ(f.fw, fw) << id << " " << f.name;
        EXPECT_EQ(f.fh, fh) << id << " " << f.name;
        // a picture that touches its frame's border was cut off when it was drawn
        EXPECT_TRUE(f.fx < 0 && f.fy < 0 && -f.fx + f.w < f.fw && -f.fy + f.h < f.fh)
            << id << " " << f.name << " is cut off at its frame's border";
        int lowest = -1;
        // Goes up from the bottom row and ends at the first row with a visible pixel. A picture
        // without one keeps -1, which goes through the checks below like any other value.
        for (int y = f.y + f.h - 1; y >= f.y && lowest < 0; --y) {
          const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
          for (int x = f.x; x < f.x + f.w; ++x) {
            // Cairo keeps alpha in the top byte of the 32-bit pixel; above 128 counts as visible,
            // which passes over faint edge pixels. The sheet row is turned into a frame row: y 279
            // with f.y 100 and fy -20 gives 279 - 100 + 20 = 199.
            if ((row[x] >> 24) > 128) { lowest = y - f.y - f.fy; break; }
          }
        }
        feet.insert(lowest);
        EXPECT_NEAR(lowest, anchorY, 12) << id << " " << f.name << ": feet away from the anchor";
      }
    }
    // The set is sorted, so its ends are the highest and lowest foot line over all clips. A single
    // picture may lie up to 12 pixels from the anchor, but together they may differ by one pixel
    // at most, or the character would bob when clips change.
    EXPECT_LE(*feet.rbegin() - *feet.begin(), 1) << id << ": the feet move between frames";
  }
}

TEST_F(ArtOutput, PortraitsHaveEveryExpressionWithATalkingFrame) {
  for (const auto& s : Sheets("portrait")) {
    const auto frames = ReadAtlas(s);
    for (const char* e : {"normal", "happy", "angry", "sad", "surprised", "smug"}) {
      // The numbered names are the two frames of an expression, such as "happy0000" and
      // "happy0001".
      EXPECT_TRUE(frames.count(std::string(e) + "0000") && frames.count(std::string(e) + "0001"))
          << s["id"] << " " << e;
    }
  }
}

TEST_F(ArtOutput, NoteSkinsHaveEveryLanePiece) {
  for (const auto& s : Sheets("noteskin")) {
    const auto frames = ReadAtlas(s);
    for (const char* l : {"Left", "Down", "Up", "Right"}) {
      const std::string n = l;
      for (const std::string& f : {"note" + n, "hold" + n, "holdEnd" + n, "tap" + n, "tap" + n + "Pressed",
                                  "tap" + n + "Confirm0000", "splash" + n + "0000", "note" + n + "Opponent",
                                  "hold" + n + "Opponent", "holdEnd" + n + "Opponent"}) {
        EXPECT_TRUE(frames.count(f)) << s["id"] << " " << f;
      }
      // the long-note bodies are packed untrimmed so that they tile at their full size
      for (const std::string& b : {"hold" + n, "hold" + n + "Opponent"}) {
        // The loop above has already reported a missing body, and at() would throw on it.
        if (!frames.count(b)) continue;
        const Frame& body = frames.at(b);
        // Trimmed rows or columns would show as gaps between the repeated copies.
        EXPECT_EQ(body.w, body.fw) << s["id"] << " " << b;
        EXPECT_EQ(body.h, body.fh) << s["id"] << " " << b;
      }
    }
    // the lanes' strip darkens the stage behind the notes without hiding it
    ASSERT_TRUE(frames.count("laneBacking")) << s["id"] << ": the lanes' strip";
    const Frame& strip = frames.at("laneBacking");
    Png png = LoadPng(root_ / s["png"].get<std::string>());
    ASSERT_TRUE(png);
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(png.get()) +
                                                        (strip.y + strip.h / 2) * cairo_image_surface_get_stride(png.get()));
    // Samples the pixel in the middle of the strip. Its alpha must lie between 81 and 219 out of
    // 255, roughly 32 to 86 percent opaque.
    const unsigned alpha = row[strip.x + strip.w / 2] >> 24;
    EXPECT_GT(alpha, 80u) << s["id"];
    EXPECT_LT(alpha, 220u) << s["id"];
  }
}

TEST_F(ArtOutput, LongNoteBodiesTileWithoutASeam) {
  for (const auto& s : Sheets("noteskin")) {
    const auto frames = ReadAtlas(s);
    Png png = LoadPng(root_ / s["png"].get<std::string>());
    ASSERT_TRUE(png);
    const unsigned char* data = cairo_image_surface_get_data(png.get());
    const int stride = cairo_image_surface_get_stride(png.get());
    for (const std::string l : {"Left", "Down", "Up", "Right", "LeftOpponent", "DownOpponent", "UpOpponent",
                                "RightOpponent"}) {
      if (!frames.count("hold" + l)) continue;  // reported by the lane-piece check
      const Frame& f = frames.at("hold" + l);
      // The stride counts bytes, so it is applied before the cast; f.x counts pixels, so it is
      // added after.
      const auto* top = reinterpret_cast<const uint32_t*>(data + f.y * stride) + f.x;
      const auto* bottom = reinterpret_cast<const uint32_t*>(data + (f.y + f.h - 1) * stride) + f.x;
      // When copies are stacked, the bottom row of one meets the top row of the next. Whole pixels
      // are compared, alpha included, so any difference between the two rows fails.
      for (int x = 0; x < f.w; ++x) EXPECT_EQ(top[x], bottom[x]) << s["id"] << " " << l << " x=" << x;
    }
  }
}

TEST_F(ArtOutput, StageLayersExistAtTheDeclaredSize) {
  for (const auto& s : Sheets("stage")) {
    std::ifstream in(root_ / s["data"].get<std::string>());
    const json stage = json::parse(in, nullptr, false);
    ASSERT_TRUE(stage.is_object()) << s["id"];
    EXPECT_GE(stage["layers"].size(), 3u) << s["id"];
    // Layer files are named relative to the folder of the stage's data file, not to the output
    // root.
    const fs::path dir = (root_ / s["data"].get<std::string>()).parent_path();
    for (const auto& layer : stage["layers"]) {
      Png png = LoadPng(dir / layer["file"].get<std::string>());
      // Stops before the size checks, which need a loaded picture.
      ASSERT_TRUE(png) << s["id"] << " " << layer["file"];
      EXPECT_EQ(cairo_image_surface_get_width(png.get()), stage["size"][0].get<int>());
      EXPECT_EQ(cairo_image_surface_get_height(png.get()), stage["size"][1].get<int>());
    }
    for (const char* who : {"hero", "opponent", "partner"}) EXPECT_TRUE(stage["positions"].contains(who)) << s["id"];
  }
}

// The battle camera shows 6.4 units across a portrait window and 10.67 units down a 16:9 one
// (100 stage pixels a unit). A stage is wide enough to fill 16:9 with room to follow a singer,
// and the hero and the opponent (about 120 px from the feet to the side of an idle body at full
// size) both stand whole in a portrait window centred on the stage.
TEST_F(ArtOutput, StagesFillAWideWindowAndKeepBothSingersInAPortraitOne) {
  // In stage pixels: 6.4 units are 640 wide, half of which is 320; 10.67 units are 1067 high,
  // which at 16:9 is about 1897 wide. With 300 to spare on both sides, a stage must be at least
  // 2497 pixels wide.
  constexpr double kPortraitHalfWidth = 320, kWideWidth = 1067 * 16.0 / 9, kFollowRoom = 300, kHalfBody = 120;
  for (const auto& s : Sheets("stage")) {
    std::ifstream in(root_ / s["data"].get<std::string>());
    const json stage = json::parse(in, nullptr, false);
    ASSERT_TRUE(stage.is_object()) << s["id"];
    const double width = stage["size"][0].get<double>(), scale = stage.value("characterScale", 1.0);
    EXPECT_GE(width, kWideWidth + 2 * kFollowRoom) << s["id"];
    for (const char* who : {"hero", "opponent"}) {
      // The distance ignores the side, so one limit serves both singers. At scale 1 a singer may
      // stand up to 320 - 120 = 200 pixels from the middle; at scale 1.5 the half body grows to
      // 180 and leaves 140.
      const double fromMiddle = std::abs(stage["positions"][who][0].get<double>() - width / 2);
      EXPECT_LE(fromMiddle + kHalfBody * scale, kPortraitHalfWidth) << s["id"] << " " << who;
    }
  }
}

}  // namespace

#endif  // ART_SOURCE_DIR
