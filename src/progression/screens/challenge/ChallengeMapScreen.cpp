/*
 * Builds the object tree of the challenge map in code and computes the place of every card in it.
 * BuildChallengeScene makes the canvas and the controller, and BuildChallengeMap fills a
 * ChallengeMapView with factories for cards and forks, so no card exists until the view builds its
 * tree and calls onBuilt. LayOutChallengeMap then runs in two passes: Measure finds the size of
 * each subtree from the bottom up, and Place sets positions from the top down. Both read the tree
 * back from the object hierarchy through FollowOf, so the object names and the parent of each card
 * are part of the contract between the factories and the layout.
 */
#include "progression/screens/challenge/ChallengeMapScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ListScreen.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/layout/OneLineText.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "frame/ui/tabs/TabController.h"
#include "frame/ui/tabs/TabHeader.h"
#include "progression/screens/challenge/ChallengeAchievementDetail.h"
#include "progression/screens/challenge/ChallengeAchievementItemController.h"
#include "progression/screens/challenge/ChallengeController.h"
#include "progression/screens/challenge/ChallengeItemController.h"
#include "progression/screens/challenge/ChallengeMapView.h"

namespace game::challengemap {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;
using ui::RectOf;
using ui::Text;
using ui::TextAnchor;

// A card and its goal rows.
constexpr float kCardWidth = 136;
constexpr float kCardPad = 8;
// Covers the header text and the layout spacing under it: the text is 24 high and the spacing is
// 4. CardHeight relies on this sum, so the text must stay kGoalSpacing shorter than this value.
constexpr float kHeaderHeight = 28;
constexpr float kGoalHeight = 76;
constexpr float kGoalSpacing = 4;
constexpr float kFace = 40;
constexpr float kMark = 22;
// Between cards: the columns of a fork, the road down to the next row, the lines.
constexpr float kColumnGap = 10;
// The horizontal line of a fork runs at half this height, 24 above the branch cards. MakeFork's
// object is placed on that same level, so each half of the gap is used once.
constexpr float kRowGap = 48;
constexpr float kLine = 6;
constexpr float kMapPad = 24;
constexpr engine::Color kRoad{1.0f, 0.80f, 0.30f, 1};
constexpr engine::Color kGoalInk{0.20f, 0.13f, 0.32f, 1};

// MakeFork gives this name and FollowOf looks for it. An object with another name would hide its
// branches from measuring, placing and numbering.
constexpr const char* kForkName = "Fork";

// Captions never take taps, so a tap on the text reaches the button or panel behind it. The
// defaults suit light text on coloured art; the dark inks used on light plates pass an outline of
// 0.
Text& Caption(GameObject& parent, const char* name, const std::string& text, int size, TextAnchor anchor,
              engine::Color ink = screens::kCream, float outline = 2) {
  Text& t = ui::CreateText(parent, name, text, size, anchor, ink);
  t.fontStyle = ui::FontStyle::Bold;
  t.outlineWidth = outline;
  t.outlineColor = engine::Color{0.1f, 0.05f, 0.2f, 0.85f};
  t.raycastTarget = false;
  return t;
}

ui::Image& Line(GameObject& parent, const char* name) {
  ui::Image& line = ui::CreatePanel(parent, name, kRoad, kLine / 2);
  line.raycastTarget = false;
  return line;
}

// When the art has the icon, the panel's colour is reset to white so that the fallback colour does
// not tint the sprite. Without the sprite the coloured panel itself stays as the mark.
ui::Image& Icon(GameObject& parent, const char* name, const screens::ScreenArt& art, const char* icon, engine::Color fallback) {
  ui::Image& image = ui::CreatePanel(parent, name, fallback, kMark / 2);
  image.raycastTarget = false;
  image.preserveAspect = true;
  if (engine::SpritePtr s = art.Icon(icon)) {
    image.sprite = std::move(s);
    image.SetColor(engine::Color::white());
  }
  return image;
}

// Pads, header, goal rows and the gaps between rows. One goal gives 16 + 28 + 76 = 120, two give
// 16 + 28 + 152 + 4 = 200. Zero goals count as one row, which leaves room for the "Soon" text and
// keeps rows - 1 from wrapping around, as it is unsigned.
float CardHeight(std::size_t goals) {
  const std::size_t rows = std::max<std::size_t>(goals, 1);
  return 2 * kCardPad + kHeaderHeight + static_cast<float>(rows) * kGoalHeight +
         static_cast<float>(rows - 1) * kGoalSpacing;
}

// The tree as the build left it: each node object holds its card and, after it, either the
// next node object or a fork object holding the branches.
struct Follow {
  // Build puts either one card or one fork under a card, so at most one of the two fields is
  // filled. Both stay empty at the end of a road.
  ChallengeItemController* next = nullptr;
  std::vector<ChallengeItemController*> branches;
};

// Looks only at direct children, and at the children of a fork, so the result is one step down the
// tree and the callers recurse from there. Objects waiting for destruction are passed over;
// otherwise cards of an earlier build could still take up space. Branches come out in child order,
// which is their order from left to right.
Follow FollowOf(const ChallengeItemController& item) {
  Follow f;
  for (GameObject* child : item.gameObject().children()) {
    if (child->destroyPending()) continue;
    if (auto* next = child->GetComponent<ChallengeItemController>()) f.next = next;
    if (child->name() == kForkName)
      for (GameObject* branch : child->children())
        if (auto* b = branch->GetComponent<ChallengeItemController>(); b && !branch->destroyPending()) f.branches.push_back(b);
  }
  return f;
}

// A card that has no node yet is measured like one with no goals, so it is 120 high.
float CardHeightOf(const ChallengeItemController& item) {
  return CardHeight(item.node() ? item.node()->ChallengeAchievements().size() : 0);
}

// The size of a card together with everything that follows it, without the padding around the map.
struct Extent {
  float width = 0, height = 0;
};

// A single follow-up adds its height and one row gap, and the wider of the two sets the width.
// Branches stand side by side, so their widths and column gaps add up while only the tallest one
// counts for the height. A one-goal card over two one-goal branches gives a width of 136 + 10 +
// 136 = 282 and a height of 120 + 48 + 120 = 288.
Extent Measure(const ChallengeItemController& item) {
  const Follow f = FollowOf(item);
  Extent e{kCardWidth, CardHeightOf(item)};
  if (f.next) {
    const Extent n = Measure(*f.next);
    e.width = std::max(e.width, n.width);
    e.height += kRowGap + n.height;
  } else if (!f.branches.empty()) {
    // The subtraction is unsigned, so it depends on the check above that there is at least one
    // branch.
    float width = kColumnGap * static_cast<float>(f.branches.size() - 1), height = 0;
    for (const ChallengeItemController* b : f.branches) {
      const Extent n = Measure(*b);
      width += n.width;
      height = std::max(height, n.height);
    }
    e.width = std::max(e.width, width);
    e.height += kRowGap + height;
  }
  return e;
}

// Places all four lines whatever the node's shape is. Only the stub is switched on or off here;
// the left and right lines are always sized and leave their visibility to the shape. The width
// must be that of the whole column and not of the card, because a branch with a wide subtree
// stands further from its neighbours.
void PlaceLines(ChallengeItemController& item, float columnWidth, bool forkFollows) {
  // From the far side of the centre line to the middle of the column gap. For a column of 136 this
  // is 68 + 5 + 3 = 76: the left line starts at x = 3 and ends at -73, exactly where the right
  // line of the neighbour ends. The extra half line makes left and right overlap at the centre, so
  // the corner over an outer branch has no notch.
  const float reach = columnWidth / 2 + kColumnGap / 2 + kLine / 2;
  if (ui::Image* l = item.left.get()) l->rectTransform().Place({0.5f, 1}, {reach, kLine}, {kLine / 2, kRowGap / 2}, {1, 0.5f});
  if (ui::Image* r = item.right.get()) r->rectTransform().Place({0.5f, 1}, {reach, kLine}, {-kLine / 2, kRowGap / 2}, {0, 0.5f});
  if (GameObject* stub = item.gameObject().Find("Stub")) {
    // A lone card needs no stub, since the bottom line of the card above already spans the full
    // row gap. A branch needs one to join the horizontal line, and its extra 3 units reach that
    // line's upper edge.
    stub->SetActive(!(item.shape() == NodeShape::Alone()));
    RectOf(*stub).Place({0.5f, 1}, {kLine, kRowGap / 2 + kLine / 2}, {0, 0}, {0.5f, 0});
  }
  // Ahead of a fork the line stops at 24 + 3 = 27, the lower edge of the horizontal line, and the
  // stubs of the branches go on from there. Ahead of a single card it runs the full 48.
  if (GameObject* bottom = item.bottom.get())
    RectOf(*bottom).Place({0.5f, 0}, {kLine, forkFollows ? kRowGap / 2 + kLine / 2 : kRowGap}, {0, 0}, {0.5f, 1});
}

// Each card gets a stage number of its own, counted row by row from the top and left to right
// in a row (the branches of a fork are different stages). The branches of one object never
// overlap another's, so taking each row's follow-ups in order keeps the next row left to right.
void NumberStages(ChallengeItemController& first) {
  std::vector<ChallengeItemController*> row{&first};
  int stage = 1;
  while (!row.empty()) {
    std::vector<ChallengeItemController*> next;
    for (ChallengeItemController* item : row) {
      if (GameObject* header = item->gameObject().Find("Card/Goals/Header"))
        if (auto* text = header->GetComponent<Text>()) text->SetText("Stage " + std::to_string(stage));
      // Counts the card even when its header text is not found, so the numbers of the later cards
      // do not shift.
      ++stage;
      const Follow f = FollowOf(*item);
      if (f.next) next.push_back(f.next);
      next.insert(next.end(), f.branches.begin(), f.branches.end());
    }
    row = std::move(next);
  }
}

// Expects the card's own position to be set by the caller; it sets the size, the lines and then
// the position of whatever follows. The column width passes unchanged down a single road, while
// each branch of a fork gets the measured width of its own subtree.
void Place(ChallengeItemController& item, float columnWidth) {
  const float height = CardHeightOf(item);
  RectOf(item.gameObject()).SetSizeDelta({kCardWidth, height});
  if (GameObject* soon = item.gameObject().Find("Card/Soon"))
    soon->SetActive(item.node() && item.node()->ChallengeAchievements().empty());
  const Follow f = FollowOf(item);
  PlaceLines(item, columnWidth, !f.branches.empty());
  if (f.next) {
    // Anchors and pivot are at the top centre, so the offset is the parent's height plus the gap:
    // under a 120 high card the next one starts at -168.
    RectOf(f.next->gameObject()).Place({0.5f, 1}, {kCardWidth, CardHeightOf(*f.next)}, {0, -(height + kRowGap)}, {0.5f, 1});
    Place(*f.next, columnWidth);
    return;
  }
  if (f.branches.empty()) return;
  std::vector<float> widths;
  float total = kColumnGap * static_cast<float>(f.branches.size() - 1);
  for (const ChallengeItemController* b : f.branches) total += widths.emplace_back(Measure(*b).width);
  // The branches share one fork object, so the parent of the first is the parent of all.
  GameObject* fork = f.branches.front()->gameObject().parent();
  // The fork has no height and lies half a gap under the card. The branches hang from its top edge
  // by the other half, which adds up to one full row gap.
  RectOf(*fork).Place({0.5f, 1}, {total, 0}, {0, -(height + kRowGap / 2)}, {0.5f, 1});
  // Lays the columns out from the left edge so that the whole fork is centred under its parent.
  // With two columns of 136 the total is 282 and x starts at -141; the first card is centred at
  // -73, x moves on to 5, and the second is centred at 73.
  float x = -total / 2;
  for (std::size_t i = 0; i < f.branches.size(); ++i) {
    ChallengeItemController& b = *f.branches[i];
    RectOf(b.gameObject()).Place({0.5f, 1}, {kCardWidth, CardHeightOf(b)}, {x + widths[i] / 2, -kRowGap / 2}, {0.5f, 1});
    Place(b, widths[i]);
    x += widths[i] + kColumnGap;
  }
}

/// A kit tab that shows the "tab_on" frame while its header is active.
TabHeader& ModeTab(GameObject& row, const screens::ScreenArt& art, const char* name, const char* label) {
  ui::Button& button = screens::TabButton(row, name, label, art, 22);
  GameObject& go = button.gameObject();
  RectOf(go).Place({0.5f, 0.5f}, {124, 58});
  ui::Image& on = screens::FramePanel(go, "On", art, "tab_on", ui::theme::kAccent);
  on.raycastTarget = false;
  on.rectTransform().Stretch();
  // Siblings are drawn in order, so the active frame goes to the back and the label to the front.
  // In the other order the frame would cover the text.
  on.gameObject().SetSiblingIndex(0);
  if (Text* text = screens::LabelOf(button)) text->gameObject().SetAsLastSibling();
  auto& tab = go.AddComponent<TabHeader>();
  tab.listObjActive = {&on.gameObject()};
  return tab;
}

GameObject& DifficultyMarker(GameObject& parent, const screens::ScreenArt& art, const char* name, const char* label,
                             const char* frame) {
  ui::Image& plate = screens::FramePanel(parent, name, art, frame, ui::theme::kAccent);
  plate.raycastTarget = false;
  plate.rectTransform().Stretch();
  Caption(plate.gameObject(), "Text", label, 28, TextAnchor::MiddleCenter).rectTransform().Stretch(6);
  return plate.gameObject();
}

}  // namespace

// The row has a fixed size that CardHeight counts on, so a change of height must go through
// kGoalHeight. The button's own label is switched off because the title is a separate text with
// its own fitting.
ChallengeAchievementItemController& MakeGoalIcon(GameObject& parent, const screens::ScreenArt& art) {
  ui::Button& button = screens::FrameButton(parent, "Goal", "", art, "plate_light", 16);
  GameObject& go = button.gameObject();
  if (Text* label = screens::LabelOf(button)) label->gameObject().SetActive(false);
  RectOf(go).Place({0.5f, 1}, {kCardWidth - 2 * kCardPad, kGoalHeight}, {}, {0.5f, 1});
  auto& item = go.AddComponent<ChallengeAchievementItemController>();

  ui::Image& face = ui::CreatePanel(go, "Face", engine::Color::white(), 0);
  face.raycastTarget = false;
  face.preserveAspect = true;
  // The face on top, the title under it across the row (two lines at most, words kept whole).
  face.rectTransform().Place({0.5f, 1}, {kFace, kFace}, {0, -4}, {0.5f, 1});
  item.icon = &face;
  ui::Image& collected = Icon(go, "Collected", art, "check", engine::Color{0.3f, 0.85f, 0.4f, 1});
  // Both marks are placed on the same spot at the face's corner, so they are meant to be shown one
  // at a time.
  collected.rectTransform().Place({0.5f, 1}, {kMark, kMark}, {kFace / 2 + 2, -kFace + 10});
  item.collectedIcon = &collected.gameObject();
  ui::Image& byPass = Icon(go, "ByPass", art, "ad", engine::Color{1, 0.6f, 0.2f, 1});
  byPass.rectTransform().Place({0.5f, 1}, {kMark, kMark}, {kFace / 2 + 2, -kFace + 10});
  item.byPassIcon = &byPass.gameObject();

  Text& title = Caption(go, "Title", "", 13, TextAnchor::MiddleCenter, kGoalInk, 0);
  // Tied to the bottom edge of the row, from 2 up to 76 - 40 - 6 = 30. The face ends 44 below the
  // top, which is 32 above the bottom, so 2 units stay free between them.
  title.rectTransform().SetAnchors({0, 0}, {1, 0});
  title.rectTransform().SetOffsetMin({4, 2});
  title.rectTransform().SetOffsetMax({-4, kGoalHeight - kFace - 6});
  title.lineSpacing = 0.9f;
  title.resizeTextForBestFit = true;
  title.resizeTextMinSize = 10;
  title.resizeTextMaxSize = 13;
  item.txtTitle = &title;

  engine::Handle<ChallengeAchievementItemController> h(&item);
  // Keeps a handle and looks it up on every tap, so a tap does nothing once the item is gone.
  button.onClick.AddListener([h] {
    if (ChallengeAchievementItemController* i = h.get()) i->OnClick();
  });
  return item;
}

// The order of creation is the drawing order: lines, then the card, then the lock. The size set
// here is only a start for one goal; Place sets the real one when the goals are known. "Stub",
// "Card", "Goals", "Header" and "Soon" are looked up by path during layout and must keep their
// names and nesting.
ChallengeItemController& MakeNodeCard(GameObject& parent, const screens::ScreenArt& art) {
  ui::RectTransform& root = ui::CreateRect(parent, "ChallengeNode");
  root.Place({0.5f, 1}, {kCardWidth, CardHeight(1)}, {}, {0.5f, 1});
  GameObject& go = root.gameObject();
  auto& item = go.AddComponent<ChallengeItemController>();
  // The road first, so the card covers its ends.
  item.left = &Line(go, "Left");
  item.right = &Line(go, "Right");
  Line(go, "Stub");
  item.bottom = &Line(go, "Bottom").gameObject();

  ui::Button& card = screens::FrameButton(go, "Card", "", art, "cell", 16);
  if (Text* label = screens::LabelOf(card)) label->gameObject().SetActive(false);
  RectOf(card.gameObject()).Stretch();
  engine::Handle<ChallengeItemController> h(&item);
  card.onClick.AddListener([h] {
    if (ChallengeItemController* i = h.get()) i->OnChallengeItemClickedCallback();
  });

  ui::RectTransform& goals = ui::CreateRect(card.gameObject(), "Goals");
  goals.Stretch(kCardPad);
  auto& layout = goals.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  layout.spacing = kGoalSpacing;
  layout.childAlignment = TextAnchor::UpperCenter;
  // The group only positions the rows and leaves their sizes alone, so the heights given to the
  // header and the goals add up to what CardHeight computed.
  layout.childControlWidth = layout.childControlHeight = false;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  // Has to be the first child of the container, because the goal icons are put in after it.
  Text& header = Caption(goals.gameObject(), "Header", "", 18, TextAnchor::MiddleCenter, screens::kInk, 0);
  header.rectTransform().Place({0.5f, 1}, {kCardWidth - 2 * kCardPad, kHeaderHeight - kGoalSpacing});
  item.challengeAchievementContainer = &goals.gameObject();
  // Captures the art by value: the card calls this later, when the reference passed to
  // MakeNodeCard may no longer be valid.
  item.challengeAchievementPrefab = [art](GameObject& container) -> ChallengeAchievementItemController& {
    return MakeGoalIcon(container, art);
  };
  Text& soon = Caption(card.gameObject(), "Soon", "More to come", 17, TextAnchor::MiddleCenter, screens::kInk, 0);
  soon.rectTransform().SetAnchors({0, 0}, {1, 1});
  soon.rectTransform().SetOffsetMin({kCardPad, kCardPad});
  soon.rectTransform().SetOffsetMax({-kCardPad, -kCardPad - kHeaderHeight});
  // Place turns it on for a node without goals.
  soon.gameObject().SetActive(false);

  // The lock covers the card and takes its taps; its padlock is a badge on the card's top-right
  // corner, past the end of the stage's name and above the goals' faces and titles.
  constexpr float kLockInset = 2;
  constexpr float kPadlock = 20;
  ui::Image& lock = ui::CreatePanel(go, "Lock", engine::Color{0.06f, 0.04f, 0.12f, 0.62f}, 14);
  lock.rectTransform().Stretch(kLockInset);
  // The card's corner lies 2 units outside the lock panel and half the badge is 10, so an offset
  // of 2 - 10 = -8 sets a centred badge flush with the corner of the card.
  Icon(lock.gameObject(), "Icon", art, "lock", engine::Color{0.9f, 0.3f, 0.3f, 1})
      .rectTransform()
      .Place({1, 1}, {kPadlock, kPadlock}, {kLockInset - kPadlock / 2, kLockInset - kPadlock / 2});
  item.lockObject = &lock.gameObject();
  return item;
}

GameObject& MakeFork(GameObject& parent) {
  ui::RectTransform& fork = ui::CreateRect(parent, kForkName);
  fork.Place({0.5f, 1}, {kCardWidth, 0}, {}, {0.5f, 1});
  return fork.gameObject();
}

// Relies on the first item being the root of the tree, which holds because the view records a card
// before it builds what follows. Must run after each build, since the cards come out of the
// factory without a final size or position.
void LayOutChallengeMap(ChallengeMapView& view) {
  GameObject* content = view.rootContainer.get();
  if (!content || view.items().empty()) {
    // An empty map takes the content height back to 0, so no scroll range is left over from an
    // earlier build.
    if (content) RectOf(*content).SetSizeDelta({RectOf(*content).sizeDelta().x, 0});
    return;
  }
  ChallengeItemController* first = view.items().front().get();
  if (!first) return;
  const Extent whole = Measure(*first);
  RectOf(first->gameObject()).Place({0.5f, 1}, {kCardWidth, CardHeightOf(*first)}, {0, -kMapPad}, {0.5f, 1});
  Place(*first, whole.width);
  NumberStages(*first);
  ui::RectTransform& rect = RectOf(*content);
  // Keeps the width and adds the padding above the first card and below the last row. The 288 high
  // example tree gives 336.
  rect.SetSizeDelta({rect.sizeDelta().x, whole.height + 2 * kMapPad});
}

// Creates the parts and stores them in the fields of the detail component, which fills them in
// later; the texts and the icon start empty. The buttons reach the component through a handle, so
// their actions do nothing if it is gone.
ChallengeAchievementDetail& BuildGoalDetail(GameObject& canvas, const screens::ScreenArt& art) {
  constexpr Vec2 kBox{580, 800};
  ui::RectTransform& root = ui::CreateRect(canvas, "ChallengeAchievementDetail");
  root.Stretch();
  GameObject& go = root.gameObject();
  auto& detail = go.AddComponent<ChallengeAchievementDetail>();
  engine::Handle<ChallengeAchievementDetail> h(&detail);
  ui::Image& dim = ui::CreatePanel(go, "Dim", engine::Color{0, 0, 0, 0.6f}, 0);
  dim.rectTransform().Stretch();
  ui::Image& box = screens::FramePanel(go, "Box", art, "popup", ui::theme::kPanel);
  box.rectTransform().Place({0.5f, 0.5f}, kBox);
  GameObject& b = box.gameObject();

  ui::Image& plate = screens::FramePanel(b, "Header", art, "header", ui::theme::kPanel);
  plate.raycastTarget = false;
  plate.rectTransform().Place({0.5f, 1}, {440, 90}, {0, -62});
  Text& title = Caption(plate.gameObject(), "Title", "", 36, TextAnchor::MiddleCenter, screens::kCream, 3);
  title.rectTransform().Stretch(16);
  title.resizeTextForBestFit = true;
  title.resizeTextMinSize = 20;
  title.resizeTextMaxSize = 36;
  detail.txtTitle = &title;

  ui::Image& frame = screens::FramePanel(b, "Face", art, "panel", ui::theme::kPanelLight);
  frame.raycastTarget = false;
  frame.rectTransform().Place({0.5f, 1}, {190, 190}, {-130, -230});
  ui::Image& face = ui::CreatePanel(frame.gameObject(), "Icon", engine::Color::white(), 0);
  face.raycastTarget = false;
  face.preserveAspect = true;
  face.rectTransform().Stretch(16);
  detail.imgIcon = &face;
  ui::Image& ad = Icon(frame.gameObject(), "Ad", art, "ad", engine::Color{1, 0.6f, 0.2f, 1});
  ad.rectTransform().Place({1, 1}, {52, 52}, {-10, -10});
  detail.adsIcon = &ad.gameObject();

  Caption(b, "DifficultyCaption", "Difficulty", 24, TextAnchor::MiddleCenter).rectTransform().Place({0.5f, 1}, {220, 36},
                                                                                                     {110, -180});
  ui::RectTransform& level = ui::CreateRect(b, "Difficulty");
  level.Place({0.5f, 1}, {220, 64}, {110, -240});
  // All three markers stretch over the same rectangle, so the detail has to keep just one of them
  // active for the text to be readable.
  detail.gameDificultModeEasy = &DifficultyMarker(level.gameObject(), art, "Easy", "EASY", "button_mint");
  detail.gameDificultModeNormal = &DifficultyMarker(level.gameObject(), art, "Normal", "NORMAL", "button_yellow");
  detail.gameDificultModeHard = &DifficultyMarker(level.gameObject(), art, "Hard", "HARD", "button_red");

  Caption(b, "GoalCaption", "To pass", 24, TextAnchor::MiddleCenter).rectTransform().Place({0.5f, 1}, {480, 36}, {0, -352});
  ui::Image& sheet = screens::FramePanel(b, "Conditions", art, "panel_dark", ui::theme::kBackground);
  sheet.raycastTarget = false;
  sheet.rectTransform().Place({0.5f, 1}, {500, 170}, {0, -460});
  Text& description = Caption(sheet.gameObject(), "Description", "", 26, TextAnchor::MiddleCenter);
  description.rectTransform().Stretch(18);
  description.lineSpacing = 1.2f;
  description.resizeTextForBestFit = true;
  description.resizeTextMinSize = 16;
  description.resizeTextMaxSize = 26;
  detail.txtDescription = &description;

  Caption(b, "ModeCaption", "Play as", 24, TextAnchor::MiddleCenter).rectTransform().Place({0.5f, 1}, {480, 36}, {0, -574});
  ui::RectTransform& tabs = ui::CreateRect(b, "Modes");
  tabs.Place({0.5f, 1}, {520, 58}, {0, -624});
  tabs.gameObject().AddComponent<TabController>();
  auto& row = tabs.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  row.spacing = 8;
  row.childAlignment = TextAnchor::MiddleCenter;
  row.childControlWidth = row.childControlHeight = false;
  row.childForceExpandWidth = row.childForceExpandHeight = false;
  // One row per mode: the object name, the label, the field that receives the tab and the method
  // that selects the mode. A new mode needs a row here and both members in the detail class.
  struct TabDef {
    const char* name;
    const char* label;
    engine::Handle<TabHeader> ChallengeAchievementDetail::*slot;
    void (ChallengeAchievementDetail::*select)();
  };
  const TabDef defs[] = {
      {"NoteDown", "Classic", &ChallengeAchievementDetail::noteDownButton, &ChallengeAchievementDetail::SelectNoteDownMode},
      {"NoteUp", "Note Up", &ChallengeAchievementDetail::noteUpButton, &ChallengeAchievementDetail::SelectNoteUpMode},
      {"Glimber", "Bounce", &ChallengeAchievementDetail::glimberButton, &ChallengeAchievementDetail::SelectGlimberMode},
      {"Shooting", "Shooting", &ChallengeAchievementDetail::shootingGameButton,
       &ChallengeAchievementDetail::SelectShootingGameMode},
  };
  for (const TabDef& def : defs) {
    TabHeader& tab = ModeTab(tabs.gameObject(), art, def.name, def.label);
    detail.*def.slot = &tab;
    engine::Handle<TabHeader> t(&tab);
    // Copied out of the table because the table is a local array and the listener is called long
    // after it has gone.
    const auto select = def.select;
    // Selects the mode first and lights the tab afterwards. If the detail is gone, the tab is left
    // as it is.
    tab.gameObject().GetComponent<ui::Button>()->onClick.AddListener([h, t, select] {
      ChallengeAchievementDetail* d = h.get();
      if (!d) return;
      (d->*select)();
      if (TabHeader* header = t.get()) header->setActive(true);
    });
  }

  ui::Button& play = screens::FrameButton(b, "Play", "Play", art, "button_mint", 40);
  RectOf(play.gameObject()).Place({0.5f, 0}, {280, 96}, {0, 70});
  play.onClick.AddListener([h] {
    if (ChallengeAchievementDetail* d = h.get()) d->OnPlayButtonClicked();
  });
  detail.playButton = &play;

  // A child of the root and not of the box, created last so that it is drawn over the box's
  // corner.
  ui::Button& close = screens::RoundButton(go, "Close", art, "round_close", "X");
  RectOf(close.gameObject()).Place({0.5f, 0.5f}, {84, 84}, {kBox.x / 2 - 28, kBox.y / 2 - 28});
  close.onClick.AddListener([h] {
    if (ChallengeAchievementDetail* d = h.get()) d->Hide();
  });
  // Switched off only once all the parts are in place and linked.
  go.SetActive(false);
  return detail;
}

ChallengeMap BuildChallengeMap(GameObject& canvas, const screens::ScreenArt& art) {
  ChallengeMap map;
  ui::RectTransform& root = ui::CreateRect(canvas, "ChallengeMap");
  root.Stretch();
  map.root = &root.gameObject();
  const screens::ListScreen frame = screens::MakeListScreen(root.gameObject(), art, "Challenge");
  map.back = frame.back;

  ui::ScrollRect& scroll = screens::MakeListScroll(*frame.column, art, "Road", screens::kListHeaderHeight);
  scroll.movementType = ui::MovementType::Clamped;
  ui::RectTransform& content = *scroll.content;
  // Stretched across the viewport and hung from its top edge, so LayOutChallengeMap only has to
  // set a height and the content grows downwards.
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  content.SetAnchoredPosition({0, 0});
  content.SetSizeDelta({0, 0});
  Text& empty = Caption(scroll.gameObject(), "Empty", "No challenges yet.\nCome back soon!", 30, TextAnchor::MiddleCenter);
  empty.rectTransform().Stretch(40);
  empty.gameObject().SetActive(false);

  auto& view = root.gameObject().AddComponent<ChallengeMapView>();
  view.rootContainer = &content.gameObject();
  view.scrollContainer = &scroll;
  // The view keeps this factory after the scene is built, so it holds its own copy of the art and
  // not the reference.
  view.singleChallengePrefab = [art](GameObject& parent) -> ChallengeItemController& { return MakeNodeCard(parent, art); };
  view.forkChallengePrefab = [](GameObject& parent) -> GameObject& { return MakeFork(parent); };
  engine::Handle<GameObject> emptyLine(&empty.gameObject());
  // Runs after every build, also for an empty one: it switches the empty line on or off and then
  // lays out whatever cards there are.
  view.onBuilt = [emptyLine](ChallengeMapView& v, bool isEmpty) {
    if (GameObject* line = emptyLine.get()) line->SetActive(isEmpty);
    LayOutChallengeMap(v);
  };
  map.view = &view;
  // Built after the map on the same canvas, so the popup is drawn above it. The view must have the
  // detail before its first Show, because each card receives it when it is created.
  map.detail = &BuildGoalDetail(canvas, art);
  view.challengeAchievementDetail = map.detail;
  return map;
}

void BuildChallengeScene(engine::Scene& scene) {
  scenes::SceneBase base = scenes::BuildSceneBase<ChallengeController>(scene);
  // The cast is valid because the scene base was made with this same controller type; the two must
  // be changed together.
  auto& controller = static_cast<ChallengeController&>(base.controller);
  const screens::ScreenArt art = screens::ScreenArt::Load();
  layout::FitScreenCanvas(base.canvas);
  const ChallengeMap map = BuildChallengeMap(base.canvas, art);
  controller.map = map.view;
  controller.challengeAchievementDetail = map.detail;
  engine::Handle<ChallengeController> h(&controller);
  map.back->onClick.AddListener([h] {
    if (ChallengeController* c = h.get()) c->Hide();
  });
}

void RegisterChallengeScene(engine::SceneManager& scenes) {
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_CHALLENGE), BuildChallengeScene);
}

}  // namespace game::challengemap
