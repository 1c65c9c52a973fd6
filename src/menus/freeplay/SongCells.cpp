/*
 * Builds the two cells of the free-play list, the song cell and the notice strip, out of UI
 * objects made in code. MakeSongCell puts the cell's component on a slot, lays the kit's song row
 * inside it, then points the component's fields at the row's parts and at the controls the Add
 * helpers make. No particular song is filled in here: the row gets its song later, when the
 * dressSong hook runs. Presses travel from the buttons to the components through handles that are
 * tested first. Where a picture is missing, plain coloured panels or a short text stand in.
 */
#include "menus/freeplay/SongCells.h"

#include <string>

#include "battle/skins/SelectGameNoteDirection.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/screens/ScreenArt.h"
#include "frame/screens/SelectMode.h"
#include "frame/screens/SideChoice.h"
#include "frame/screens/SmallWidgets.h"
#include "frame/screens/SongRow.h"
#include "frame/ui/layout/OneLineText.h"
#include "frame/ui/tabs/TabController.h"
#include "frame/ui/tabs/TabHeader.h"
#include "frame/views/characters/Pickers.h"
#include "menus/freeplay/SongUI.h"

namespace game::freeplay {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using screens::ScreenArt;

constexpr float kMargin = 5;          // between a cell's panel and its slot in the list
constexpr float kDiscSize = 104;      // the song's disc at the top right
constexpr float kBandTop = screens::kSongRowHeight + 4;  // the controls under the song block
// What is left of the panel under the song block: 300 less the margin above and below gives 290,
// then less kBandTop and the 12 kept free at the bottom. The band itself is stretched with offsets
// in MakeSongCell, so those offsets and this sum must change together, or the fixed-size controls
// no longer fit it.
constexpr float kBandHeight = kSongCellHeight - 2 * kMargin - kBandTop - 12;
constexpr float kSideWidth = 250;  // the side choice over "Play", at the right of the band

/// `rect` at (left, top) from its parent's top-left corner, `size` big.
void TopLeft(ui::RectTransform& rect, float left, float top, engine::Vec2 size) {
  // Place takes the centre, with y growing upwards, hence the half sizes and the minus signs. A 48
  // x 48 button at left 160, top 5 gets its centre at (184, -29).
  rect.Place({0, 1}, size, {left + size.x / 2, -top - size.y / 2});
}

// An image that lets touches through. The fallback colour, and the 8 passed with it, serve only
// when there is no sprite; a caller that wants touches must switch raycastTarget back on.
ui::Image& Picture(GameObject& parent, const std::string& name, engine::SpritePtr sprite, engine::Color fallback) {
  ui::Image& image = ui::CreatePanel(parent, name, fallback, sprite ? 0 : 8);
  image.raycastTarget = false;
  if (sprite) {
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    // White leaves the sprite's own colours as drawn; the fallback colour would tint them.
    image.SetColor(engine::Color::white());
  }
  return image;
}

/// "Difficult" over "<  Normal  >": the three labels, one shown at a time.
SelectMode& AddDifficulty(GameObject& band, const ScreenArt& art, SongUI& cell) {
  ui::RectTransform& box = ui::CreateRect(band, "Difficulty");
  TopLeft(box, 0, 0, {212, kBandHeight});
  ui::Text& guide = Caption(box.gameObject(), "Guide", SongUI::kGuildText, 18);
  TopLeft(guide.rectTransform(), 0, 0, {212, 24});
  cell.guildText = &guide.gameObject();
  ui::Image& plate = screens::FramePanel(box.gameObject(), "Plate", art, "plate", ui::theme::kPanel);
  TopLeft(plate.rectTransform(), 0, 28, {212, 58});
  auto& select = plate.gameObject().AddComponent<SelectMode>();
  // The listeners hold a handle instead of a reference, so a press that comes after the component
  // is gone does nothing. The other buttons of the cell follow the same pattern.
  engine::Handle<SelectMode> handle(&select);
  ui::Button& previous = screens::FrameButton(plate.gameObject(), "Previous", "<", art, "button_steel", 28);
  TopLeft(ui::RectOf(previous.gameObject()), 4, 5, {48, 48});
  previous.onClick.AddListener([handle] { if (handle) handle->PreviousMode(); });
  ui::Button& next = screens::FrameButton(plate.gameObject(), "Next", ">", art, "button_steel", 28);
  TopLeft(ui::RectOf(next.gameObject()), 160, 5, {48, 48});
  next.onClick.AddListener([handle] { if (handle) handle->NextMode(); });
  for (int i = 0; i < 3; ++i) {
    ui::Text& label = Caption(plate.gameObject(), DifficultyLabel(static_cast<DifficultMode>(i)),
                              DifficultyLabel(static_cast<DifficultMode>(i)), 24);
    // The label fills the gap between the arrows: "<" ends at 4 + 48 = 52, the label runs from 54
    // to 158, and ">" starts at 160.
    TopLeft(label.rectTransform(), 54, 4, {104, 50});
    label.gameObject().AddComponent<OneLineText>().minSize = 14;
    // The labels go in by the numeric order of DifficultMode, 0 to 2, so a label's place in the
    // list equals its mode's value. Keep the two in step.
    select.listDifficultMode.emplace_back(&label.gameObject());
  }
  // Runs after the loop because it needs all three labels in the list.
  select.RefreshDifficulty();
  cell.selectMode = &select;
  return select;
}

/// "Down" beside "Up", the up tab's ad mark inside it at its right end.
void AddDirection(GameObject& band, const ScreenArt& art, SongUI& cell) {
  ui::RectTransform& box = ui::CreateRect(band, "Direction");
  // Starts 6 under the difficulty plate, which ends at 28 + 58 = 86, and takes the rest of the
  // band's height.
  TopLeft(box, 0, 92, {212, kBandHeight - 92});
  auto& selector = box.gameObject().AddComponent<SelectGameNoteDirection>();
  const float half = 104, height = kBandHeight - 92;
  ui::Button& down = screens::TabButton(box.gameObject(), "Down", "Down", art, 20);
  TopLeft(ui::RectOf(down.gameObject()), 0, 0, {half, height});
  ui::Button& up = screens::TabButton(box.gameObject(), "Up", "Up", art, 20);
  // Two tabs of 104 in a width of 212 leave a gap of 4: "Down" ends at 104 and "Up" starts at 108.
  TopLeft(ui::RectOf(up.gameObject()), 212 - half, 0, {half, height});
  ui::Image& lock = ui::CreatePanel(up.gameObject(), "Lock", ui::theme::kAccentDark, 6);
  // The mark lies on top of the tab; without this it would catch the touches meant for the "Up"
  // button.
  lock.raycastTarget = false;
  lock.rectTransform().SetAnchors({1, 0}, {1, 1});
  lock.rectTransform().SetPivot({1, 0.5f});
  lock.rectTransform().SetOffsetMin({-34, 6});
  lock.rectTransform().SetOffsetMax({-5, -6});
  if (engine::SpritePtr ad = art.Icon("ad")) {
    lock.sprite = std::move(ad);
    lock.preserveAspect = true;
    lock.SetColor(engine::Color::white());
  } else {
    Caption(lock.gameObject(), "Text", "AD", 12).rectTransform().Stretch();
  }
  // Pulls the label's right edge in by 34, exactly where the ad mark begins, so the two don't
  // overlap.
  if (ui::Text* label = screens::LabelOf(up)) label->rectTransform().SetOffsetMax({-34, 0});
  selector.gameObject().AddComponent<TabController>();
  selector.tabNoteDown = &down.gameObject().AddComponent<TabHeader>();
  selector.tabNoteUp = &up.gameObject().AddComponent<TabHeader>();
  selector.iconNoteUpLock = &lock.gameObject();
  engine::Handle<SelectGameNoteDirection> handle(&selector);
  down.onClick.AddListener([handle] { if (handle) handle->SelectGameNoteDown(); });
  up.onClick.AddListener([handle] { if (handle) handle->SelectGameNoteUp(); });
  cell.selectGameNoteDirection = &selector;
}

/// The side choice ("Play as" and the two characters' chips) at the top right of the band.
void AddSide(GameObject& band, const ScreenArt& art, SongUI& cell) {
  ui::RectTransform& box = ui::CreateRect(band, "Side");
  // The centre lies half the size in from the band's top right corner, which puts the box flush
  // with that corner.
  box.Place({1, 1}, {kSideWidth, screens::kSideChoiceHeight}, {-kSideWidth / 2, -screens::kSideChoiceHeight / 2});
  cell.swapCharacterSelect = &screens::MakeSideChoice(box, art);
}

ui::Button& AddPlay(GameObject& band, const ScreenArt& art, SongUI& cell) {
  ui::Button& play = screens::FrameButton(band, "Play", "Play", art, "button_mint", 34);
  ui::RectTransform& rect = ui::RectOf(play.gameObject());
  rect.SetAnchors({1, 0}, {1, 0});
  rect.SetPivot({1, 0});
  rect.SetOffsetMin({-kSideWidth, 0});
  // Both anchors sit on the band's bottom right corner, so the offsets are the button's own
  // corners. It is as wide as the side choice and stops 12 below it; a taller side choice makes
  // "Play" shorter.
  rect.SetOffsetMax({0, kBandHeight - screens::kSideChoiceHeight - 12});
  engine::Handle<SongUI> handle(&cell);
  play.onClick.AddListener([handle] { if (handle) handle->Play(); });
  return play;
}

// Made on the row's panel, not in the band, because the band is the group that gives way to this
// button while the song is locked.
ui::Button& AddUnlock(GameObject& parent, const ScreenArt& art, SongUI& cell) {
  ui::Button& unlock = screens::FrameButton(parent, "Unlock", "Watch ad to unlock", art, "button_orange", 30);
  ui::RectTransform& rect = ui::RectOf(unlock.gameObject());
  rect.SetAnchors({0, 0}, {1, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetOffsetMin({60, 28});
  // The button is 84 high, from 28 to 112 above the panel's bottom edge, with 60 free on either
  // side.
  rect.SetOffsetMax({-60, 28 + 84});
  if (engine::SpritePtr ad = art.Icon("ad")) {
    ui::Image& icon = Picture(unlock.gameObject(), "Icon", std::move(ad), ui::theme::kAccentDark);
    icon.rectTransform().Place({0, 0.5f}, {52, 52}, {44, 0});
    // The icon is 52 wide around x = 44 and so ends at 70; the label starts at 76. Without the
    // icon the label keeps its full width.
    if (ui::Text* label = screens::LabelOf(unlock)) label->rectTransform().SetOffsetMin({76, 0});
  }
  engine::Handle<SongUI> handle(&cell);
  unlock.onClick.AddListener([handle] { if (handle) handle->viewAdsToUnlock(); });
  return unlock;
}

}  // namespace

ui::Text& Caption(engine::GameObject& parent, const std::string& name, const std::string& text, int size) {
  ui::Text& label = ui::CreateText(parent, name, text, size, ui::TextAnchor::MiddleCenter, screens::kCream);
  label.fontStyle = ui::FontStyle::Bold;
  label.outlineWidth = 2;
  label.outlineColor = engine::Color{0.08f, 0.04f, 0.18f, 0.85f};
  // Captions sit on buttons and tabs, so touches have to pass through to what is underneath.
  label.raycastTarget = false;
  return label;
}

SongUI& MakeSongCell(GameObject& content, const ScreenArt& art, const std::function<SongUI&(GameObject&)>& addCell) {
  ui::RectTransform& slot = ui::CreateRect(content, "SongCell");
  // The component goes on the slot, while the visible row is a child panel inset by kMargin. A
  // caller's addCell can put a different SongUI here, and the rest of the wiring is the same for
  // it.
  SongUI& cell = addCell ? addCell(slot.gameObject()) : slot.gameObject().AddComponent<SongUI>();
  screens::SongRow& row = screens::MakeSongRow(slot.gameObject(), "Cell", art, kDiscSize + 8);
  ui::RectTransform& panel = ui::RectOf(row.gameObject());
  panel.Stretch(kMargin);
  GameObject& go = row.gameObject();
  cell.mainBackground = row.background;
  cell.backgroundColor = {row.lockedTint, row.unlockedTint};
  cell.indexTxt = row.indexText;
  // The row may come without a name or singer part; the matching text field of the cell is then
  // left unset.
  if (OneLineText* name = row.songName.get()) cell.songNameTxt = name->gameObject().GetComponent<ui::Text>();
  if (OneLineText* singer = row.singer.get()) cell.singerTxt = singer->gameObject().GetComponent<ui::Text>();
  cell.highScore = row.highScore;
  cell.iconLock = row.lockBadge;
  cell.numAdsRemainText = row.adsRemainText;
  // The row's length, download badge and lit star frames; the cell's fields then say the rest.
  // SetInfo then sets the lock look from the cell's own keys.
  engine::Handle<screens::SongRow> rowHandle(&row);
  engine::Handle<SongUI> cellHandle(&cell);
  // The function is kept inside the cell and may run at any later time, so it holds handles and
  // gives up if the row or the cell is gone. The keys are read at each call, not captured, so a
  // change of the cell's mode reaches the next song shown. Lock state and best score are looked up
  // under separate modes from those keys.
  cell.dressSong = [rowHandle, cellHandle](const Song& song, const std::string& indexText) {
    screens::SongRow* r = rowHandle.get();
    const SongUI* c = cellHandle.get();
    if (!r || !c) return;
    const SongCellKeys keys = c->Keys();
    r->Show(screens::SongRowInfo::For(song, indexText, keys.unlock.mode), song.id, keys.bestScoreMode);
  };
  // The lit stars over the row's empty ones.
  for (const auto& star : row.stars) {
    ui::Image* empty = star.get();
    // A missing star is skipped and adds nothing to cell.Stars, which can then be shorter than the
    // row's list.
    if (!empty) continue;
    // With no lit picture the lit star is a plain gold panel, so the empty one is darkened to keep
    // the two apart.
    if (!row.starOn) empty->SetColor(engine::Color{0.35f, 0.32f, 0.45f, 1});
    ui::Image& lit = Picture(empty->gameObject(), "Lit", row.starOn, engine::Color{1.0f, 0.80f, 0.25f, 1});
    // The lit star is a child covering the empty one, so hiding it uncovers the empty star below.
    lit.rectTransform().Stretch();
    cell.Stars.emplace_back(&lit.gameObject());
  }

  // The disc, with the favourite star on its corner.
  ui::RectTransform& controls = *row.controls.get();
  ui::Image& disc = Picture(controls.gameObject(), "Disc", nullptr, engine::Color{0.25f, 0.2f, 0.4f, 1});
  // The centre is at (-52, -48): the right edge is flush with the controls' corner and the top
  // edge rises 4 above it.
  disc.rectTransform().Place({1, 1}, {kDiscSize, kDiscSize}, {-kDiscSize / 2, -kDiscSize / 2 + 4});
  cell.avatar = &disc;
  ui::Image& favorite = Picture(controls.gameObject(), "Favorite", art.Icon("star_empty"), engine::Color{0.4f, 0.4f, 0.5f, 1});
  // Picture switched touches off; the favourite button below needs them on this image.
  favorite.raycastTarget = true;
  favorite.rectTransform().Place({0, 1}, {44, 44}, {10, -12});
  ui::Image& favoriteOn = Picture(favorite.gameObject(), "On", art.Icon("star"), engine::Color{1.0f, 0.80f, 0.25f, 1});
  favoriteOn.rectTransform().Stretch();
  auto& star = favorite.gameObject().AddComponent<TabHeader>();
  star.listObjActive.emplace_back(&favoriteOn.gameObject());
  // A new cell starts as not favourite, with just the empty star showing.
  favoriteOn.gameObject().SetActive(false);
  cell.favoriteStar = &star;
  auto& toggle = favorite.gameObject().AddComponent<ui::Button>();
  toggle.targetGraphic = &favorite;
  engine::Handle<SongUI> handle(&cell);
  toggle.onClick.AddListener([handle] { if (handle) handle->toggleLikeSong(); });

  // The play controls, or the unlock button in their place.
  ui::RectTransform& band = ui::CreateRect(go, "UnlockGroup");
  band.SetAnchors({0, 0}, {1, 1});
  band.SetOffsetMin({16, 12});
  // The side insets are 16, the bottom one 12, and the top one clears the song block; the vertical
  // ones are the same values that kBandHeight subtracts.
  band.SetOffsetMax({-16, -kBandTop});
  cell.unlockGroup = &band.gameObject();
  AddDifficulty(band.gameObject(), art, cell);
  AddDirection(band.gameObject(), art, cell);
  AddSide(band.gameObject(), art, cell);
  AddPlay(band.gameObject(), art, cell);
  cell.unlockButton = &AddUnlock(go, art, cell).gameObject();
  // A new cell starts with the play controls showing; the unlock button stays hidden until the
  // song's lock state is applied.
  cell.unlockButton->SetActive(false);
  return cell;
}

namespace {

// Null when there is no render system or no sheet; MakeNoticeCell then keeps the kit plate and
// adds a star icon itself.
engine::SpritePtr NoticeStrip() {
  if (!engine::RenderSystem::Exists()) return nullptr;
  auto sheet = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), "freeplay/pieces.png",
                                         "freeplay/pieces.xml");
  return sheet ? sheet->Find("notice") : nullptr;  // the loader logged a missing sheet
}

}  // namespace

ui::CellView& MakeNoticeCell(GameObject& content, const ScreenArt& art) {
  ui::RectTransform& slot = ui::CreateRect(content, "NoticeCell");
  auto& cell = slot.gameObject().AddComponent<ui::CellView>();
  ui::Image& strip = screens::FramePanel(slot.gameObject(), "Strip", art, "plate", ui::theme::kPanel);
  strip.raycastTarget = false;
  strip.rectTransform().Stretch(kMargin + 3);
  if (engine::SpritePtr drawn = NoticeStrip()) {
    // The strip's own picture carries the star badge at its left end.
    strip.sprite = std::move(drawn);
    strip.type = ui::ImageType::Simple;
    // Clears any tint the plate had, which would otherwise colour the drawn strip.
    strip.SetColor(engine::Color::white());
  } else {
    ui::Image& icon = Picture(strip.gameObject(), "Star", art.Icon("star"), engine::Color{1.0f, 0.80f, 0.25f, 1});
    // The icon spans x = 20 to 84, ahead of the text, which starts at 96 whether the badge is
    // drawn or added.
    icon.rectTransform().Place({0, 0.5f}, {64, 64}, {52, 0});
  }
  // The star count is read once, when the cell is built, so a cell already made keeps its wording.
  ui::Text& text = Caption(strip.gameObject(), "Text",
                           "Earn " + std::to_string(GameConfig::starsToUnlockSong) +
                               " stars on the song above to open the next one,\nor watch ads to unlock it now",
                           20);
  text.alignment = ui::TextAnchor::MiddleLeft;
  // The text is sized between 12 and 22 to fit the strip, so longer wording shrinks before it
  // overflows.
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 12;
  text.resizeTextMaxSize = 22;
  text.rectTransform().SetAnchors({0, 0}, {1, 1});
  text.rectTransform().SetOffsetMin({96, 6});
  text.rectTransform().SetOffsetMax({-18, -6});
  return cell;
}

}  // namespace game::freeplay
