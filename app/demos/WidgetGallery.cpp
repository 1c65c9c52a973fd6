/*
 * Fills one canvas with a column of fixed sections, each made by its own function and holding a
 * few kinds of widget. `Build` creates the canvas, background and title, then calls the section
 * functions from top to bottom; these place their panel or scroll view by a set distance from the
 * canvas top and their contents by coordinates inside it. After that the scene runs on callbacks:
 * the play button and the slider update their labels through listeners, and the recycling list
 * asks `GalleryList` for rows as it needs them.
 */
#include "WidgetGallery.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace app {
namespace {

using namespace engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr float kWidth = 600;  // canvas width 640 less the margins

// A section: a rounded panel across the screen at `top` units below the canvas top.
Image& Section(GameObject& canvas, const char* name, float top, float height) {
  // Anchor and pivot are both the top centre and y points up, hence the minus sign. No layout
  // group arranges the sections: Texts ends at 84 + 250 = 334 and Buttons starts at 346, so making
  // one taller means moving those below it by hand.
  Image& p = CreatePanel(canvas, name, theme::kPanel);
  p.rectTransform().Place({0.5f, 1}, {kWidth, height}, {0, -top}, {0.5f, 1});
  return p;
}

// Places `rt` with its top-left corner at (x, y) inside its parent's top-left corner.
void At(RectTransform& rt, float x, float y, Vec2 size) { rt.Place({0, 1}, size, {x, -y}, {0, 1}); }

// One reusable row. It keeps handles to the parts that change, so refilling it needs no search
// through its children.
class SongRow : public CellView {
 public:
  engine::Handle<Text> label, detail;
  engine::Handle<Image> background;
};

// Supplies the list's rows by index. Nothing is stored per row: the texts and the colour are
// worked out from the index when a row is asked for.
class GalleryList : public engine::Component, public IListDataSource {
 public:
  static constexpr int kRows = 10000;
  int GetNumberOfCells(RecyclingListView&) override { return kRows; }
  // With the spacing of 6 set in `BuildList`, a row takes 62 units, so the 230 high list has room
  // for at most three whole rows at a time.
  float GetCellViewSize(RecyclingListView&, int) override { return 56; }
  CellView& GetCellView(RecyclingListView& list, int index, int) override {
    // The lambda builds only the fixed parts of a new row. The cast holds because cells named
    // "row" are made here alone, as `SongRow`; another kind of cell would need another name.
    auto& row = static_cast<SongRow&>(list.DequeueCell("row", [](GameObject& content) -> CellView& {
      Image& bg = CreatePanel(content, "Row", theme::kPanelLight, 8);
      auto& cell = bg.gameObject().AddComponent<SongRow>();
      cell.background = &bg;
      Text& t = CreateText(bg.gameObject(), "Title", "", 24);
      t.rectTransform().Stretch(0);
      t.rectTransform().SetSizeDelta({-40, 0});
      t.horizontalOverflow = HorizontalWrapMode::Overflow;
      cell.label = &t;
      Text& d = CreateText(bg.gameObject(), "Detail", "", 20, TextAnchor::MiddleRight, theme::kTextDim);
      d.rectTransform().Stretch(0);
      // Title and detail fill the same rectangle, 40 narrower than the row; the detail is aligned
      // right so that both fit on one line.
      d.rectTransform().SetSizeDelta({-40, 0});
      cell.detail = &d;
      return cell;
    }));
    // Everything that depends on the index is set on each call, because a reused row still shows
    // what it held before.
    row.label->SetText(fmt::format("<b>#{}</b>  Bài hát số {}", index + 1, index + 1));
    // Gives 90 to 169 and then repeats: row index 80 shows 90 again.
    row.detail->SetText(fmt::format("{} BPM", 90 + index % 80));
    // Set for even and odd rows alike, as a cell may return at an index of the other parity.
    row.background->SetColor(index % 2 ? theme::kPanelLight : Color{0.19f, 0.24f, 0.34f, 1});
    return row;
  }
};

void BuildTexts(GameObject& canvas) {
  Image& p = Section(canvas, "Texts", 84, 250);
  GameObject& s = p.gameObject();
  At(CreateText(s, "English", "Hello, player! Ready for the next round?", 26).rectTransform(), 20, 12, {560, 36});
  Text& vi = CreateText(s, "Vietnamese", "Tiếng Việt: Đường Tình, Chào bạn!", 28);
  vi.fontStyle = FontStyle::Bold;
  At(vi.rectTransform(), 20, 52, {560, 40});
  // Covers six-digit and eight-digit colours, bold inside a colour and the reverse, and a last
  // colour tag that is never closed.
  At(CreateText(s, "Rich",
                "<color=#FF6B6B>Red</color>, <color=#5CE08A>green</color> and <b><color=#FFD34Dff>gold</color></b> "
                "tags, <color=#7FB2FF>nested <b>bold</b> blue</color>; <color=#FF0000>unclosed stays",
                22)
         .rectTransform(),
     20, 96, {560, 60});
  Text& outline = CreateText(s, "Outline", "COMBO x128", 30, TextAnchor::MiddleLeft, Color{1, 0.85f, 0.3f, 1});
  outline.fontStyle = FontStyle::Bold;
  outline.outlineWidth = 2;
  outline.outlineColor = Color{0.35f, 0.1f, 0, 1};
  At(outline.rectTransform(), 20, 160, {360, 44});
  Image& fitBox = CreatePanel(s, "Best Fit Box", theme::kPanelLight, 8);
  At(fitBox.rectTransform(), 390, 156, {190, 80});
  Text& fit = CreateText(fitBox.gameObject(), "Best Fit", "Best fit shrinks long text to its box", 40,
                         TextAnchor::MiddleCenter);
  // The text starts at size 40 and may shrink to 10. The stretch by 6 leaves it 178 by 68 inside
  // the 190 by 80 box.
  fit.resizeTextForBestFit = true;
  fit.resizeTextMinSize = 10;
  fit.resizeTextMaxSize = 40;
  fit.rectTransform().Stretch(6);
  At(CreateText(s, "Wrapped", "Wrapped lines break at spaces.", 18, TextAnchor::UpperLeft, theme::kTextDim)
         .rectTransform(),
     20, 206, {360, 40});
}

void BuildButtons(GameObject& canvas) {
  Image& p = Section(canvas, "Buttons", 346, 86);
  GameObject& s = p.gameObject();
  Button& play = CreateButton(s, "Play", "Play");
  At(RectOf(play.gameObject()), 16, 12, {170, 62});
  Button& off = CreateButton(s, "Disabled", "Disabled", theme::kAccentDark);
  At(RectOf(off.gameObject()), 200, 12, {170, 62});
  off.SetInteractable(false);
  Text& count = CreateText(s, "Clicks", "Clicks: 0", 26, TextAnchor::MiddleCenter);
  At(count.rectTransform(), 384, 12, {200, 62});
  // The listener stays with the button after this function returns, so it holds a handle it can
  // test rather than a reference to the label.
  engine::Handle<Text> label(&count);
  // The count must outlive this function too. Sharing it by pointer also lets the lambda change it
  // without being mutable, and copies of the listener count together.
  auto clicks = std::make_shared<int>(0);
  play.onClick.AddListener([label, clicks] {
    if (label) label->SetText(fmt::format("Clicks: {}", ++*clicks));
  });
}

void BuildImages(GameObject& canvas) {
  Image& p = Section(canvas, "Images", 444, 120);
  GameObject& s = p.gameObject();
  Image& track = CreatePanel(s, "Bar Track", theme::kPanelLight, 10);
  At(track.rectTransform(), 20, 22, {300, 24});
  Image& bar = CreatePanel(track.gameObject(), "Bar Fill", theme::kAccent, 0);
  bar.rectTransform().Stretch();
  bar.type = ImageType::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  // The fill rectangle stays as wide as the track; the amount decides how much of it is drawn,
  // here 210 of 300 units.
  bar.SetFillAmount(0.7f);
  Image& vtrack = CreatePanel(s, "Column Track", theme::kPanelLight, 0);
  At(vtrack.rectTransform(), 20, 58, {300, 44});
  for (int i = 0; i < 10; ++i) {
    Image& col = CreatePanel(vtrack.gameObject(), "Column", Color{0.36f + i * 0.05f, 0.8f, 0.55f, 1}, 0);
    // Ten columns, 29.5 apart, end at 4 + 9 * 29.5 + 24 = 293.5, inside the 300 wide track.
    At(col.rectTransform(), 4 + i * 29.5f, 4, {24, 36});
    col.type = ImageType::Filled;
    col.fillMethod = FillMethod::Vertical;
    // Rises from 0.15 in the first column to 0.915 in the last, so none is quite empty or full.
    col.SetFillAmount(0.15f + 0.085f * i);
  }
  // The corner size is half the side, which turns the panel into a circle: 88 / 2 = 44 here, and
  // (88 - 12) / 2 = 38 for the fill inside it.
  Image& ringBack = CreatePanel(s, "Radial Back", theme::kPanelLight, 44);
  At(ringBack.rectTransform(), 350, 16, {88, 88});
  Image& ring = CreatePanel(ringBack.gameObject(), "Radial Fill", Color{1, 0.55f, 0.35f, 1}, 38);
  ring.rectTransform().Stretch(6);
  ring.type = ImageType::Filled;
  ring.fillMethod = FillMethod::Radial360;
  ring.fillOrigin = 2;
  // The label below is a fixed "75%", so the two have to be changed together.
  ring.SetFillAmount(0.75f);
  Text& pct = CreateText(ringBack.gameObject(), "Percent", "75%", 22, TextAnchor::MiddleCenter);
  pct.fontStyle = FontStyle::Bold;
  pct.outlineWidth = 1.5f;
  pct.rectTransform().Stretch();
  Image& sliced = CreatePanel(s, "Rounded", Color{0.55f, 0.42f, 0.95f, 1}, 24);
  At(sliced.rectTransform(), 460, 16, {120, 88});
  Text& st = CreateText(sliced.gameObject(), "Label", "Rounded", 20, TextAnchor::MiddleCenter);
  st.rectTransform().Stretch();
}

void BuildChoices(GameObject& canvas) {
  Image& p = Section(canvas, "Choices", 578, 126);
  GameObject& s = p.gameObject();
  auto& group = s.AddComponent<ToggleGroup>();
  const char* levels[] = {"Easy", "Normal", "Hard"};
  for (int i = 0; i < 3; ++i) {
    // Only "Normal" starts switched on, so the group begins with a single choice.
    Toggle& t = CreateToggle(s, levels[i], levels[i], i == 1);
    At(RectOf(t.gameObject()), 16 + i * 150.f, 10, {140, 48});
    t.SetGroup(&group);
  }
  // Left out of the group, so it switches independently of the three levels.
  Toggle& sound = CreateToggle(s, "Sound", "Sound", true);
  At(RectOf(sound.gameObject()), 466, 10, {120, 48});
  // The listener is added after the slider has its value and writes only on a change, so the
  // label's first text repeats the 65 by hand.
  Slider& slider = CreateSlider(s, "Volume", 0, 100, 65);
  slider.SetWholeNumbers(true);
  At(RectOf(slider.gameObject()), 16, 68, {400, 44});
  Text& value = CreateText(s, "Volume Value", "Volume 65", 24, TextAnchor::MiddleRight);
  value.horizontalOverflow = HorizontalWrapMode::Overflow;
  At(value.rectTransform(), 424, 68, {160, 44});
  engine::Handle<Text> label(&value);
  // Whole numbers are set on the slider, so the cast to int drops no fraction.
  slider.onValueChanged.AddListener([label](float v) {
    if (label) label->SetText(fmt::format("Volume {}", static_cast<int>(v)));
  });
}

void BuildEntry(GameObject& canvas) {
  Image& p = Section(canvas, "Entry", 718, 84);
  GameObject& s = p.gameObject();
  InputField& field = CreateInputField(s, "Search", "Tìm bài hát...");
  field.characterLimit = 24;
  At(RectOf(field.gameObject()), 12, 12, {300, 60});
  Dropdown& dd = CreateDropdown(s, "Mode", {"Free play", "Two players", "Story week", "Online"});
  At(RectOf(dd.gameObject()), 324, 12, {264, 60});
}

void BuildChips(GameObject& canvas) {
  ScrollRect& scroll = CreateScrollView(canvas, "Chips", false);
  scroll.movementType = MovementType::Elastic;
  RectOf(scroll.gameObject()).Place({0.5f, 1}, {kWidth, 72}, {0, -816}, {0.5f, 1});
  GameObject& content = scroll.content->gameObject();
  // Widths are passed up from the labels: each chip's own layout group sizes it to its text plus
  // padding, this row sets the chips side by side, and the fitter below widens the content to
  // their total, which gives the view something to scroll.
  auto& row = content.AddComponent<HorizontalLayoutGroup>();
  row.spacing = 10;
  row.padding = {4, 4, 4, 4};
  row.childControlWidth = true;
  row.childControlHeight = true;
  // Spare width is not shared out, so a chip stays as wide as its label needs.
  row.childForceExpandWidth = false;
  auto& fitter = content.AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = FitMode::PreferredSize;
  const char* tags[] = {"All", "Favourites", "New", "Week 1", "Week 2", "Week 3", "Online", "Vừa chơi", "Ballads", "Rock"};
  for (const char* tag : tags) {
    Image& chip = CreatePanel(content, tag, theme::kPanelLight, 24);
    // A bare `Button` has to be told which graphic shows its states; here it is the chip itself.
    chip.gameObject().AddComponent<Button>().targetGraphic = &chip;
    auto& fit = chip.gameObject().AddComponent<HorizontalLayoutGroup>();
    fit.padding = {20, 20, 8, 8};
    fit.childControlWidth = fit.childControlHeight = true;
    Text& t = CreateText(chip.gameObject(), "Label", tag, 22, TextAnchor::MiddleCenter);
    (void)t;
  }
}

void BuildList(GameObject& canvas) {
  ScrollRect& scroll = CreateScrollView(canvas, "Song List", true);
  scroll.movementType = MovementType::Elastic;
  RectOf(scroll.gameObject()).Place({0.5f, 1}, {kWidth, 230}, {0, -900}, {0.5f, 1});
  auto& list = scroll.gameObject().AddComponent<RecyclingListView>();
  list.spacing = 6;
  // Placed on the same object as the list, so the source it points to goes away together with it.
  auto& source = scroll.gameObject().AddComponent<GalleryList>();
  list.SetDataSource(&source);
  // Comes last, once the spacing and the source that it reads are set.
  list.ReloadData();
}

void Build(engine::Scene& scene) {
  GameObject& canvasObject = scene.Create("Canvas");
  MakeCanvas(canvasObject, 0, 0.5f);
  Image& bg = CreatePanel(canvasObject, "Background", theme::kBackground, 0);
  bg.rectTransform().Stretch();
  // The background covers the whole canvas, so it is kept from catching touches.
  bg.raycastTarget = false;
  Text& title = CreateText(canvasObject, "Title", "Widget Gallery", 40, TextAnchor::MiddleCenter);
  title.fontStyle = FontStyle::Bold;
  title.rectTransform().Place({0.5f, 1}, {kWidth, 60}, {0, -16}, {0.5f, 1});
  // Each section carries its own offset, so the order of these calls does not affect where it
  // lands.
  BuildTexts(canvasObject);
  BuildButtons(canvasObject);
  BuildImages(canvasObject);
  BuildChoices(canvasObject);
  BuildEntry(canvasObject);
  BuildChips(canvasObject);
  BuildList(canvasObject);
}

}  // namespace

void RegisterWidgetGallery(engine::SceneManager& scenes) { scenes.Register(kWidgetGalleryScene, Build); }

}  // namespace app
