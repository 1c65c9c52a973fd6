/*
 * Builds the event's screen in code and registers it under the event id. BuildEventScene lays out
 * the frame, the list, Play and the hidden receive panel, and stores them in the controller's
 * fields. The two row makers are handed over as functions, which the controller calls later, once
 * it knows the weeks. Rows and panel are WeekEventItem objects whose parts are wired here, while
 * their content is filled in through SetData. Pictures are optional throughout: a piece that does
 * not load leaves a plain tinted shape in its place.
 */
#include "progression/events/EventScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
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
#include "frame/views/BannerArea.h"
#include "progression/achievements/AchievementIcons.h"
#include "progression/events/EventController.h"
#include "progression/events/WeekEventItem.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::GameObject;

constexpr const char* kPieces = "progression/pieces/";
// At 136 high the art's shape makes the row about 569 wide (136 x 920 / 220); the Box edges in the
// row makers are chosen within that width.
constexpr float kWeekRowHeight = 136;    // the row art's shape (920 x 220) at the list's width
constexpr float kRewardRowHeight = 104;
constexpr float kRowGap = 26;            // the link between rows spans it
constexpr int kTrackLines = 4;
constexpr float kPlayFromBottom = 78;
constexpr engine::Color kDim{0.05f, 0.03f, 0.12f, 0.72f};

// The result can be null, so callers test it before they replace the plain tint.
engine::SpritePtr Piece(const std::string& name) { return AchievementIcons::Load(kPieces + name); }

/// A picture filling `parent` (a plain tint without the art), not catching clicks.
ui::Image& Cover(GameObject& parent, const std::string& name, const std::string& piece, engine::Color fallback) {
  ui::Image& image = ui::CreatePanel(parent, name, fallback, 16);
  // Without this the cover would take the clicks meant for what it lies on, such as the reward
  // row's button.
  image.raycastTarget = false;
  image.rectTransform().Stretch();
  if (engine::SpritePtr art = Piece(piece)) {
    image.sprite = std::move(art);
    // White shows the art in its own colours; the fallback tint would otherwise stay on it.
    image.SetColor(engine::Color::white());
  }
  return image;
}

ui::Text& Label(GameObject& parent, const std::string& name, int size, ui::TextAnchor anchor, engine::Color colour,
                bool bold = true) {
  ui::Text& text = ui::CreateText(parent, name, "", size, anchor, colour);
  if (bold) text.fontStyle = ui::FontStyle::Bold;
  text.outlineWidth = 2;
  text.outlineColor = screens::kInk;
  text.raycastTarget = false;
  text.resizeTextForBestFit = true;
  // Integer division: size 22 may shrink to 14, size 18 to 12. `size` is therefore the largest
  // size a label gets, not a fixed one.
  text.resizeTextMinSize = size * 2 / 3;
  text.resizeTextMaxSize = size;
  return text;
}

/// A rectangle by its edges from the parent's top-left corner (x right, y down).
void Box(ui::RectTransform& rect, float left, float top, float right, float bottom) {
  // The anchors and the pivot all sit at the top-left corner, so the position is the box's own
  // corner, with y negated because it grows upwards. Edges 26, 18, 192, 80 give position (26, -18)
  // and size 166 x 62.
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetAnchoredPosition({left, -top});
  rect.SetSizeDelta({right - left, bottom - top});
}

/// The link from a row down to the next one, across the gap between them.
GameObject& Link(GameObject& row) {
  ui::Image& bar = ui::CreatePanel(row, "Next", engine::Color{0.62f, 0.66f, 0.86f, 1}, 6);
  bar.raycastTarget = false;
  // Hangs from 8 above the row's bottom edge. Its height is 26 + 16 = 42, so it crosses the gap of
  // 26 and reaches 8 into the next row. As a child of the row it moves with it, and the controller
  // hides it through gNext where no row follows.
  bar.rectTransform().Place({0.5f, 0}, {18, kRowGap + 16}, {0, 8}, {0.5f, 1});
  if (engine::SpritePtr art = Piece("connector_bottom")) {
    bar.sprite = std::move(art);
    bar.SetColor(engine::Color::white());
  }
  return bar.gameObject();
}

/// One reward icon (`size` square) with its kind written under it.
std::function<GameObject&(GameObject&)> RewardIcon(float size) {
  // `size` is captured by value because the function is called long after RewardIcon has returned.
  // The written return type matters: without it the lambda would return a GameObject by value
  // instead of a reference.
  return [size](GameObject& holder) -> GameObject& {
    ui::Image& icon = ui::CreatePanel(holder, "Reward", engine::Color{1, 1, 1, 0.25f}, 12);
    icon.raycastTarget = false;
    icon.rectTransform().SetSizeDelta({size, size});
    // 100 divides the two uses: icons of 60 in the list get the small label, icons of 120 in the
    // receive panel the large one.
    ui::Text& kind = Label(icon.gameObject(), "Kind", size >= 100 ? 22 : 16, ui::TextAnchor::MiddleCenter, screens::kCream);
    kind.rectTransform().Place({0.5f, 0}, {size + 40, size >= 100 ? 30.0f : 22.0f}, {0, -2}, {0.5f, 1});
    return icon.gameObject();
  };
}

ui::RectTransform& IconRow(GameObject& parent) {
  ui::RectTransform& holder = ui::CreateRect(parent, "Rewards");
  auto& layout = holder.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  // Leaves room for the kind labels, which are 40 wider than their icon. Icons of 60 sit 104 apart
  // with labels 100 wide, which leaves 4 between labels; icons of 120 sit 164 apart with labels of
  // 160, again 4.
  layout.spacing = 44;
  layout.childAlignment = ui::TextAnchor::MiddleCenter;
  // Keeps the icons together in the middle at that spacing instead of spreading them over the
  // holder's width.
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  return holder;
}

}  // namespace

// Makes an empty week row. The name, difficulty and song lines stay blank until BuildList calls
// SetData, which also gets the week number they depend on.
WeekEventItem& MakeEventWeekRow(GameObject& parent) {
  ui::Image& plate = Cover(parent, "Week", "event_week_row", engine::Color{0.16f, 0.15f, 0.36f, 1});
  // The row's height for the layout it is placed in; its contents are placed by fixed edges and do
  // not push it taller.
  plate.gameObject().AddComponent<ui::LayoutElement>().preferredHeight = kWeekRowHeight;
  GameObject& go = plate.gameObject();
  auto& row = go.AddComponent<WeekEventItem>();
  row.type = WeekEventItem::Type::week;
  // The art's left block holds the name and the difficulty, the right one the songs.
  ui::Text& name = Label(go, "Name", 22, ui::TextAnchor::MiddleLeft, screens::kCream);
  Box(name.rectTransform(), 26, 18, 192, 80);
  row.txtName = &name;
  ui::Text& mode = Label(go, "HardMode", 20, ui::TextAnchor::MiddleLeft, engine::Color{1.0f, 0.84f, 0.35f, 1});
  Box(mode.rectTransform(), 26, 82, 192, 110);
  row.txtHardMode = &mode;
  for (int j = 0; j < kTrackLines; ++j) {
    ui::Text& line = Label(go, "Track" + std::to_string(j), 18, ui::TextAnchor::MiddleLeft, screens::kCream, false);
    // Lines of 24 start at 20, 44, 68 and 92, so the fourth ends at 116, inside the row's 136.
    // More lines or taller ones need this sum done again.
    const float top = 20 + 24.0f * static_cast<float>(j);
    Box(line.rectTransform(), 226, top, 536, top + 24);
    row.listTxtTrackName.emplace_back(&line);
  }
  row.gGlow = &Cover(go, "Glow", "event_week_glow", engine::Color{1, 0.85f, 0.3f, 0.35f}).gameObject();
  ui::Image& finished = Cover(go, "Finished", "event_week_finished", engine::Color{0.6f, 0.6f, 0.66f, 0.6f});
  // Applied after Cover because Cover picks the colour: white with the art, grey without. Only the
  // alpha changes, so the row's text shows through in both cases.
  finished.SetColor(finished.color().withAlpha(0.72f));
  row.gFinished = &finished.gameObject();
  row.gNext = &Link(go);
  return row;
}

// The whole row is the button, so its pictures and labels are kept from catching clicks. The
// controller is not known here; BuildList sets it on the row right after this call, before
// SetData.
WeekEventItem& MakeEventRewardRow(GameObject& parent) {
  const screens::ScreenArt art = screens::ScreenArt::Load();
  ui::Button& body = screens::FrameButton(parent, "RewardRow", "", art, "plate_light");
  body.gameObject().AddComponent<ui::LayoutElement>().preferredHeight = kRewardRowHeight;
  GameObject& go = body.gameObject();
  auto& row = go.AddComponent<WeekEventItem>();
  row.type = WeekEventItem::Type::reward;
  row.button = &body;
  ui::Text& title = Label(go, "Title", 20, ui::TextAnchor::MiddleLeft, screens::kCream);
  Box(title.rectTransform(), 22, 14, 132, 86);
  auto& line = title.gameObject().AddComponent<OneLineText>();
  line.maxSize = 20;
  line.minSize = 14;
  line.SetText("REWARDS");
  ui::RectTransform& holder = IconRow(go);
  // The row is split by fixed edges: title 22 to 132, icons 132 to 420, state from 420 on.
  // Widening one part means moving its neighbours.
  Box(holder, 132, 8, 420, 76);
  row.tRewardHolder = &holder.gameObject();
  row.gPrefabRewardItem = RewardIcon(60);
  row.plainRewardIcon = art.Icon("gift");

  ui::Image& glow = Cover(go, "Glow", "event_week_glow", engine::Color{1, 0.85f, 0.3f, 0.35f});
  // A child of the glow, so that switching gGlow shows or hides the CLAIM plate with it. The glow
  // covers the whole row, so the plate's edges still count from the row's corner.
  ui::Image& claim = screens::FramePanel(glow.gameObject(), "Claim", art, "button_yellow", engine::Color{1, 0.8f, 0.2f, 1});
  claim.raycastTarget = false;
  Box(claim.rectTransform(), 426, 24, 548, 80);
  ui::Text& claimText = Label(claim.gameObject(), "Text", 24, ui::TextAnchor::MiddleCenter, screens::kCream);
  claimText.SetText("CLAIM");
  claimText.rectTransform().Stretch(4);
  row.gGlow = &glow.gameObject();

  // Groups the check mark and its label so that gFinished switches both at once. It takes the same
  // place as the CLAIM plate, so the two should not show together.
  ui::RectTransform& done = ui::CreateRect(go, "Finished");
  Box(done, 420, 12, 552, 92);
  ui::Image& check = ui::CreatePanel(done.gameObject(), "Check", engine::Color{0.2f, 0.7f, 0.45f, 1}, 24);
  check.raycastTarget = false;
  // In a box 80 high the mark takes 2 to 50 from the top and the label below takes 52 to 78, so
  // they do not touch.
  check.rectTransform().Place({0.5f, 1}, {48, 48}, {0, -2}, {0.5f, 1});
  if (engine::SpritePtr mark = Piece("mark_collected")) {
    check.sprite = std::move(mark);
    check.SetColor(engine::Color::white());
  }
  ui::Text& claimed = Label(done.gameObject(), "Text", 18, ui::TextAnchor::MiddleCenter, screens::kCream);
  claimed.SetText("CLAIMED");
  claimed.rectTransform().Place({0.5f, 0}, {132, 26}, {0, 2}, {0.5f, 0});
  row.gFinished = &done.gameObject();
  row.gNext = &Link(go);
  return row;
}

namespace {

/// The panel announcing received rewards, over the whole screen, hidden.
WeekEventItem& MakeReceivePanel(GameObject& canvas, const screens::ScreenArt& art) {
  ui::Image& dim = ui::CreatePanel(canvas, "RewardReceive", kDim, 0);
  dim.rectTransform().Stretch();  // catches every click while it shows
  GameObject& go = dim.gameObject();
  auto& panel = go.AddComponent<WeekEventItem>();
  // Must be a reward item, as ReceiveReward fills it with SetData(rewards, view) just like a
  // reward row. Its button, gFinished and gNext are left unset here; ReceiveReward tests gNext
  // before using it.
  panel.type = WeekEventItem::Type::reward;
  ui::Image& card = screens::FramePanel(go, "Card", art, "popup", ui::theme::kPanel);
  card.rectTransform().Place({0.5f, 0.5f}, {540, 400}, {0, 20});
  panel.gGlow = &Cover(card.gameObject(), "Glow", "event_week_glow", engine::Color{1, 0.85f, 0.3f, 0.35f}).gameObject();
  ui::Text& title = Label(card.gameObject(), "Title", 36, ui::TextAnchor::MiddleCenter, engine::Color{1.0f, 0.84f, 0.35f, 1});
  title.SetText("REWARDS RECEIVED!");
  title.outlineWidth = 3;
  title.rectTransform().Place({0.5f, 1}, {480, 60}, {0, -46});
  ui::RectTransform& holder = IconRow(card.gameObject());
  holder.Place({0.5f, 0.5f}, {480, 150}, {0, 4});
  panel.tRewardHolder = &holder.gameObject();
  panel.gPrefabRewardItem = RewardIcon(120);
  panel.plainRewardIcon = art.Icon("gift");
  ui::Text& hint = Label(card.gameObject(), "Hint", 22, ui::TextAnchor::MiddleCenter, screens::kInk, false);
  // The hint is written in the same ink colour Label uses for outlines, so an outline would only
  // thicken the letters.
  hint.outlineWidth = 0;
  hint.SetText("Unlocked! Pick them in the character and note menus.");
  hint.rectTransform().Place({0.5f, 0}, {480, 56}, {0, 40});
  // Hidden once it is fully built; ReceiveReward switches it on for a claim and ReloadAfterReceive
  // hides it again.
  go.SetActive(false);
  return panel;
}

}  // namespace

void BuildEventScene(engine::Scene& scene) {
  scenes::SceneBase base = scenes::BuildSceneBase<EventController>(scene);
  // The cast holds because BuildSceneBase was asked for an EventController on the line above.
  auto& controller = static_cast<EventController&>(base.controller);
  const screens::ScreenArt art = screens::ScreenArt::Load();
  layout::FitScreenCanvas(base.canvas);
  const screens::ListScreen frame = screens::MakeListScreen(base.canvas, art, "EVENT");
  controller.txtName = frame.title;
  controller.btnQuit = frame.back;

  // The list and Play sit on a layer the banner area lifts above the banner.
  ui::RectTransform& lifted = ui::CreateRect(*frame.column, "AboveBanner");
  lifted.Stretch();
  ui::ScrollRect& list = screens::MakeListRows(lifted.gameObject(), art, "Weeks", screens::kListHeaderHeight, kRowGap);
  // The list ends 78 + 62 = 140 above the layer's bottom and leaves the strip below to Play. Both
  // use kPlayFromBottom, so moving Play moves the end of the list with it.
  list.gameObject().GetComponent<ui::RectTransform>()->SetOffsetMin({16, kPlayFromBottom + 62});
  controller.scrollbar = &list;
  controller.tListHolder = &list.content->gameObject();
  // Called by BuildList when the scene starts, not here. Without gWeekItem the list stays empty;
  // without gRewardItem it has week rows alone.
  controller.gWeekItem = MakeEventWeekRow;
  controller.gRewardItem = MakeEventRewardRow;

  ui::Button& play = screens::FrameButton(lifted.gameObject(), "Play", "PLAY", art, "button_mint", 40);
  ui::RectOf(play.gameObject()).Place({0.5f, 0}, {320, 100}, {0, kPlayFromBottom});
  // The press is not connected here: Start adds the listeners to btnNext and btnQuit, so the
  // fields must be set before it runs.
  controller.btnNext = &play;
  BannerArea::Create(*frame.column, {&lifted});
  // Put on the canvas and not on the lifted layer, so that its dim stretches over the whole
  // screen, Play and the back button included.
  controller.gRewardReceive = &MakeReceivePanel(base.canvas, art);
}

// Registers the battle scene first, whatever the event id is, so an empty or refused id costs the
// event its own screen and nothing else.
void RegisterEventScenes(engine::SceneManager& scenes, const std::string& eventId, const GameSceneOptions& battleOptions) {
  scenes::RegisterScene(scenes, scenes::GetSceneGameName(GameMode::EventMode, GameMode::EventMode),
                        [battleOptions](engine::Scene& scene) { BuildGameScene(scene, battleOptions); });
  if (eventId.empty()) return;
  // Two tests, since a name can be registered without being in AllSceneNames, or be listed there
  // and not registered yet. The second makes the answer independent of the order in which scenes
  // are registered.
  bool taken = scenes.IsRegistered(eventId);
  for (const std::string& name : scenes::AllSceneNames()) taken = taken || name == eventId;
  if (taken) {
    engine::Log().error("Event: the event id '{}' names a scene of the game; the event has no screen", eventId);
    return;
  }
  scenes::RegisterScene(scenes, eventId, BuildEventScene);
}

}  // namespace game
