/*
 * Builds the word game's object tree in code, fills its controller from a JSON description and
 * registers one template for each usable description file. Registration reads and parses the files
 * up front; the tree is built later, when a template's builder runs with its own copy of the
 * parsed data. During a build the controller is added before the panel, because the panel code
 * hands it the countdown, slots and letter labels as it creates them. The word pool and the event
 * calls follow. Malformed data is dropped piece by piece, so an overlay is still built with
 * whatever remains.
 */
#include "modes/variants/wordgame/TextGameOverlay.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "battle/lose/TimeCountDown.h"
#include "characters/tool/AnimationTool.h"
#include "characters/triggers/DressingTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/ui/effects/OnTapSprite.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "frame/views/characters/Triggers.h"
#include "modes/variants/wordgame/ScreenTapBox.h"
#include "modes/variants/wordgame/TextGameAutoSolver.h"
#include "modes/variants/wordgame/TextGameController.h"

namespace game {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;
namespace ui = engine::ui;

// Canvas units of the overlay (the reference screen is 640 wide). The panel is a tray along
// the bottom edge, below the lanes' strum line (the notes travel the whole height above it),
// over the lyric and score lines; its art's lower margin hangs off the screen.
constexpr engine::Vec2 kPanelSize{600, 230};
constexpr float kPanelBottom = -12;
// The panel art is 9-sliced: its title strip and its key strip keep their size (art pixels
// per canvas unit; border widths in art pixels), the navy between them stretches.
constexpr float kPanelArtPixelsPerUnit = 1.5f;
// At 1.5 art pixels per unit the 171 and 100 pixel borders take 114 and about 67 units of the 230
// unit height, which leaves about 49 units to stretch.
constexpr engine::SpriteBorder kPanelArtBorder{60, 171, 60, 100};
constexpr float kTitleFromTop = 40;   // the title strip's centre
// With slots 52 high, the row covers 67 to 119 units below the panel's top edge.
constexpr float kSlotsFromTop = 93;   // between the title strip and the key strip
constexpr float kKeysFromBottom = 66;  // the key strip's centre
constexpr engine::Vec2 kSlotSize{46, 52};
// Eight keys take 8 * 60 = 480 of the panel's 600 units, so 120 remain for gaps and margins; a
// wider key or more slots must still fit.
constexpr engine::Vec2 kKeySize{60, 68};
// Draws over the battle's screen canvas and its popups' dimmer.
constexpr int kSortingOrder = 40;

// The panel colour and kSlate show only where a picture is missing; kCream also colours the title
// and kInk also outlines the labels.
constexpr engine::Color kPanelColour{0.10f, 0.11f, 0.24f, 0.94f};
constexpr engine::Color kInk{0.15f, 0.11f, 0.27f, 1};
constexpr engine::Color kCream{1.0f, 0.95f, 0.82f, 1};
constexpr engine::Color kSlate{0.36f, 0.40f, 0.52f, 1};

/// The pictures of the overlay; empty without a renderer or the sheet.
struct Art {
  std::optional<engine::SpriteSheet> sheet;
  engine::SpritePtr Find(std::string_view name) const { return sheet ? sheet->Find(name) : nullptr; }
  /// The letter pictures: the sheet's one-letter frames and the question mark.
  std::vector<engine::SpritePtr> Letters() const {
    std::vector<engine::SpritePtr> out;
    if (!sheet) return out;
    // The prefix test admits question mark frames with a suffix too, while "panel", "timer",
    // "slot" and "key" fail both tests and so stay out of the letters.
    for (const std::string& name : sheet->frameNames())
      if (name.size() == 1 || name.starts_with("1QUESTION"))
        if (engine::SpritePtr s = sheet->Find(name)) out.push_back(s);
    return out;
  }
};

Art LoadArt() {
  Art art;
  // Checked before Get() is used; a run without a renderer takes the plain pieces with no warning,
  // unlike a sheet that fails to load.
  if (!engine::RenderSystem::Exists()) return art;
  auto loaded = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), "modes/letters.png", "modes/letters.xml");
  if (loaded) art.sheet = std::move(*loaded.value);
  else engine::Log().warn("Word game: no letter sheet ({}); plain pieces", loaded.error);
  return art;
}

// With a sprite the tint is white and the corner radius 0, so the art shows unchanged; `fallback`
// and `radius` apply only without one. Raycasts are off because taps are taken by the colliders on
// the key letters.
ui::Image& Picture(engine::GameObject& parent, const std::string& name, const engine::SpritePtr& sprite,
                   engine::Color fallback, float radius = 12) {
  ui::Image& image = ui::CreatePanel(parent, name, sprite ? engine::Color::white() : fallback, sprite ? 0 : radius);
  image.sprite = sprite;
  image.raycastTarget = false;
  return image;
}

// Text wider than its rectangle runs over the edge instead of wrapping. An `outline` of 0, as on
// the key letters, leaves the text without an outline.
ui::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, int size,
                engine::Color colour, float outline) {
  ui::Text& t = ui::CreateText(parent, name, text, size, ui::TextAnchor::MiddleCenter, colour);
  t.fontStyle = ui::FontStyle::Bold;
  t.horizontalOverflow = ui::HorizontalWrapMode::Overflow;
  t.outlineWidth = outline;
  t.outlineColor = kInk;
  return t;
}

// Creates the panel under `root` and wires its parts into `c`. Slot i and key i are appended in
// the same pass, so missingTextList and textList have equal length and matching indices.
void BuildPanel(TextGameController& c, engine::GameObject& root, const Art& art) {
  ui::Image& panel = Picture(root, "Panel", art.Find("panel"), kPanelColour, 28);
  // Slicing applies to the art only; the plain fallback keeps its rounded rectangle.
  if (panel.sprite) {
    panel.sprite = engine::Sprite::WithBorder(*panel.sprite, kPanelArtBorder);
    panel.type = ui::ImageType::Sliced;
    panel.pixelsPerUnitMultiplier = kPanelArtPixelsPerUnit;
  }
  // The centre lies at -12 + 230 / 2 = 103 units above the screen's bottom edge, so the panel
  // reaches from -12 to 218.
  ui::RectOf(panel.gameObject()).Place({0.5f, 0}, kPanelSize, {0, kPanelBottom + kPanelSize.y / 2});
  engine::GameObject& p = panel.gameObject();

  ui::Text& title = Label(p, "Title", "SPELL IT!", 30, kCream, 3);
  ui::RectOf(title.gameObject()).Place({0.5f, 1}, {360, 44}, {-40, -kTitleFromTop});

  ui::Image& badge = Picture(p, "Timer", art.Find("timer"), kSlate, 30);
  ui::RectOf(badge.gameObject()).Place({1, 1}, {64, 64}, {-52, -kTitleFromTop});
  ui::Text& seconds = Label(badge.gameObject(), "Seconds", "", 32, engine::Color::white(), 3);
  ui::RectOf(seconds.gameObject()).Stretch();
  // The countdown sits on the label it writes to, so hiding the panel hides both.
  auto& count = seconds.gameObject().AddComponent<TimeCountDown>();
  count.text = &seconds;
  count.updateText = true;
  c.timeCountDown = &count;

  engine::GameObject& slots = ui::CreateRect(p, "Slots").gameObject();
  ui::RectOf(slots).Place({0.5f, 1}, {kPanelSize.x, kSlotSize.y}, {0, -kSlotsFromTop});
  engine::GameObject& keys = ui::CreateRect(p, "Keys").gameObject();
  ui::RectOf(keys).Place({0.5f, 0}, {kPanelSize.x, kKeySize.y}, {0, kKeysFromBottom});
  for (int i = 0; i < kTextGameSlots; ++i) {
    // Built without a picture: the letter frames come later through the ImageAnimate, which draws
    // into this same image.
    ui::Image& slot = Picture(slots, "Slot" + std::to_string(i), nullptr, kCream, 10);
    ui::RectOf(slot.gameObject()).Place({0.5f, 0.5f}, kSlotSize);
    auto& animate = slot.gameObject().AddComponent<ImageAnimate>();
    animate.image = &slot;
    // Must stay the slot's first child, since that is where the controller looks for the cover.
    ui::Image& cover = Picture(slot.gameObject(), "Cover", art.Find("slot"), kSlate, 10);
    ui::RectOf(cover.gameObject()).Stretch();
    slot.gameObject().SetActive(false);
    c.missingTextList.emplace_back(&animate);

    ui::Image& key = Picture(keys, "Key" + std::to_string(i), art.Find("key"), kCream, 14);
    ui::RectOf(key.gameObject()).Place({0.5f, 0.5f}, kKeySize);
    ui::Text& letter = Label(key.gameObject(), "Letter", "", 40, kInk, 0);
    ui::RectOf(letter.gameObject()).Stretch();
    letter.gameObject().AddComponent<engine::BoxCollider2D>().sortingOrder = 1000;
    letter.gameObject().AddComponent<ScreenTapBox>();
    // Taps are reported to the root, which carries the controller; collider, tap box and sender
    // share the letter's object, so the label is found beside the sender.
    letter.gameObject().AddComponent<OnTapSprite>().messageObject = &root;
    // Deactivating the plate also takes its letter and collider out of play, as they are its
    // children.
    key.gameObject().SetActive(false);
    c.textList.emplace_back(&letter);
  }
  p.SetActive(false);
}

// Turns "dataConfig" into word groups in file order. A missing key gives an empty pool without a
// warning, and DrawText then answers with its fallback word.
std::vector<TextGameTextList> ReadPool(const Json& d, std::string_view where) {
  std::vector<TextGameTextList> pool;
  const Json groups = d.value("dataConfig", Json::array());
  if (!groups.is_array()) {
    engine::Log().warn("Word game {}: \"dataConfig\" is not a list; the pool is empty", where);
    return pool;
  }
  for (const Json& g : groups) {
    // The null default makes a missing key fail the same number test as a wrong type; "time": "8"
    // in quotes is rejected too.
    if (!g.is_object() || !g.value("time", Json()).is_number() || !g.value("percent", Json()).is_number()) {
      engine::Log().warn("Word game {}: a word group without a number \"time\" and \"percent\"; skipped", where);
      continue;
    }
    TextGameTextList list{g["time"].get<float>(), g["percent"].get<float>(), {}};
    // Entries that are not strings are dropped silently. A group left without words stays in the
    // pool with its weight, and drawing it yields the fallback.
    for (const Json& w : g.value("listText", Json::array()))
      if (w.is_string()) list.listText.push_back(w.get<std::string>());
    pool.push_back(std::move(list));
  }
  return pool;
}

void ReadCalls(const Json& d, const char* key, engine::CallbackList& list, engine::GameObject& root,
               std::string_view where) {
  // Set even when no call follows, because the targets of written calls are resolved from this
  // object.
  list.root = &root;
  const Json calls = d.value(key, Json::array());
  // A value that is not a list counts as no calls, without a warning; within a list a bad entry is
  // skipped alone and the others keep their order.
  for (const Json& c : calls.is_array() ? calls : Json::array()) {
    if (auto call = ReadWrittenCall(c)) list.Add(std::move(*call));
    else engine::Log().warn("Word game {}: a call of \"{}\" without a message or with a bad argument; skipped", where, key);
  }
}

// Returns nullopt only when the file cannot be opened; an empty file gives an empty string, which
// the JSON parse then rejects.
std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TextGameController& BuildTextGameOverlay(engine::GameObject& root, const Json& description, std::string_view where,
                                         bool autoSolve) {
  const Art art = LoadArt();
  ui::MakeCanvas(root, kSortingOrder);
  layout::FitScreenCanvas(root);  // the HUD's scale: in a wide window the lanes' column's
  auto& c = root.AddComponent<TextGameController>();
  root.AddComponent<AnimationTool>();  // the target of the events' written calls
  BuildPanel(c, root, art);
  c.missingAlphaBet = art.Letters();
  // Anything but an object is treated as {}, giving an empty pool and events without written
  // calls.
  const Json& d = description.is_object() ? description : Json::object();
  c.dataConfig = ReadPool(d, where);
  ReadCalls(d, "onCompleteText", c.onCompleteText, root, where);
  ReadCalls(d, "onOutOfTime", c.onOutOfTime, root, where);
  ReadCalls(d, "onWrongText", c.onWrongText, root, where);
  ReadCalls(d, "onTrueText", c.onTrueText, root, where);
  ReadCalls(d, "onClose", c.onClose, root, where);
  if (autoSolve) root.AddComponent<TextGameAutoSolver>().game = &c;
  return c;
}

std::vector<std::string> RegisterTextGameTemplates(engine::Templates& templates, const std::vector<fs::path>& assetRoots,
                                                   bool autoSolve) {
  std::vector<std::string> names;
  for (const fs::path& root : assetRoots) {
    std::error_code ec;
    // A folder without "wordgame" sets `ec`, which ends the scan of this root only; the next root
    // starts with a fresh error code.
    for (fs::directory_iterator it(root / "wordgame", ec), end; !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file() || it->path().extension() != ".json") continue;
      const std::string name = it->path().stem().string();
      if (std::find(names.begin(), names.end(), name) != names.end()) continue;
      const auto text = ReadFile(it->path());
      // Parsing with exceptions off returns a discarded value on bad syntax, and an unreadable
      // file becomes null; neither is an object, so both reach the error below.
      Json description = text ? Json::parse(*text, nullptr, false) : Json();
      if (!description.is_object()) {
        engine::Log().error("Word game {}: not a JSON object; no template", it->path().string());
        continue;
      }
      const std::string templateName = "WordGame/" + name;
      // Captured by value, because the builder runs after this loop's locals are gone. The
      // autoSolve choice is thereby fixed at registration.
      templates.Register(templateName, [description, templateName, autoSolve](engine::GameObject& o) {
        BuildTextGameOverlay(o, description, templateName, autoSolve);
      });
      // Recorded only after success, so a broken file in an earlier folder does not block a good
      // one of the same name in a later folder.
      names.push_back(name);
    }
  }
  // Directory iteration has no defined order; sorting keeps the result the same between runs.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace game
