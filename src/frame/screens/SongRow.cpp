/*
 * Builds one row of a song list and fills it with a song's data. The work is split in three:
 * SongRowInfo::For gathers the values from the song, the saved progress and the download service,
 * MakeSongRow creates the objects once and stores handles to them in the SongRow, and Show writes
 * the values into those objects. Show can be called again with another song, so it sets both the
 * on and the off state of every optional part. Positions are measured from the row's top edge,
 * with y negative downwards.
 */
#include "frame/screens/SongRow.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/screens/ScreenArt.h"
#include "frame/screens/SmallWidgets.h"
#include "frame/state/GameStatic.h"
#include "frame/ui/layout/OneLineText.h"
#include "frame/views/AssetDelivery.h"
#include "frame/views/Song.h"
#include "frame/views/SongLength.h"

namespace game::screens {

using engine::GameObject;
using engine::ui::RectOf;
using engine::ui::TextAnchor;

namespace {

constexpr float kInfoLeft = 80;       // the song block starts after the number plate
constexpr float kDownloadWidth = 136;  // the badge at the end of the singer line
constexpr float kMetaTop = -88, kMetaBottom = -122;
constexpr float kStarSize = 26, kStarStep = 28, kStarsLeft = 100;
// The score starts 8 units after the last star's step, so it moves along if kMaxStars changes.
constexpr float kScoreLeft = kStarsLeft + SongRow::kMaxStars * kStarStep + 8;
constexpr engine::Color kSinger{0.84f, 0.80f, 0.96f, 1};
constexpr engine::Color kStarLit{1.0f, 0.80f, 0.25f, 1};
constexpr engine::Color kStarDim{0.35f, 0.32f, 0.45f, 1};

/// A band of `parent` between `top` and `bottom` (negative, from the top edge), `left` to
/// `right` (right: inset from the right edge).
void Band(engine::ui::RectTransform& rect, float left, float right, float top, float bottom) {
  // Anchored along the parent's top edge over its full width, so the offsets act as insets and the
  // band follows the parent's width. Top -12 with bottom -52 gives a band 40 units high.
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetOffsetMin({left, bottom});
  rect.SetOffsetMax({-right, top});
}

engine::ui::Text& Label(GameObject& parent, const std::string& name, int size, TextAnchor anchor, engine::Color colour,
                        bool bold) {
  engine::ui::Text& text = engine::ui::CreateText(parent, name, "", size, anchor, colour);
  if (bold) text.fontStyle = engine::ui::FontStyle::Bold;
  text.outlineWidth = 2;
  text.outlineColor = engine::Color{0.08f, 0.04f, 0.18f, 0.85f};
  return text;
}

engine::ui::Image& Icon(GameObject& parent, const std::string& name, engine::SpritePtr sprite, engine::Color fallback) {
  // The corner radius of 6 is for the plain coloured square that stands in for a missing sprite.
  engine::ui::Image& icon = engine::ui::CreatePanel(parent, name, fallback, sprite ? 0 : 6);
  icon.raycastTarget = false;
  if (sprite) {
    icon.sprite = std::move(sprite);
    icon.preserveAspect = true;
    icon.SetColor(engine::Color::white());
  }
  return icon;
}

OneLineText& OneLine(engine::ui::Text& text, int minSize) {
  auto& fit = text.gameObject().AddComponent<OneLineText>();
  // Takes the current font size as the upper limit, so the size must be set on the text before
  // this call.
  fit.maxSize = text.fontSize;
  fit.minSize = minSize;
  return fit;
}

}  // namespace

SongRowInfo SongRowInfo::For(const Song& song, std::string index, GameMode mode) {
  SongRowInfo info;
  info.index = std::move(index);
  // A song without a title is shown by its id, so the name line is empty only if both are.
  info.name = song.songName.empty() ? song.id : song.songName;
  info.singer = song.singer;
  info.seconds = SongLength::Of(song.id);
  info.stars = std::clamp(GameStatic::getHighScoreStar(song.id), 0, SongRow::kMaxStars);
  info.locked = !ProgressPrefs::IsSongUnlocked(mode, song.id);
  const int total = song.IsOnline ? song.costAds : GameConfig::adsToUnlockSong;
  // With 3 ads needed and 1 watched, 2 remain; with 5 watched the difference is -2 and is raised
  // to 0. This count is separate from `locked`, which comes from the saved progress alone.
  info.adsRemaining = song.unlock ? 0 : std::max(0, total - ProgressPrefs::GetAdsWatchedForSong(mode, song.id));
  // Songs in the build never need a download. For the others, a missing delivery service counts as
  // not downloaded.
  if (!song.isIncludeInBuild) {
    const AssetDeliveryDownload* delivery = AssetDeliveryDownload::Instance();
    info.needsDownload = !(delivery && delivery->IsDownloaded(song));
  }
  return info;
}

void SongRow::Show(const SongRowInfo& info, const std::string& songId, GameMode scoreMode) {
  // Every part is reached through a handle and skipped when it is gone, so a row that lacks some
  // parts can still be shown.
  if (GameObject* plate = indexPlate.get()) plate->SetActive(!info.index.empty());
  if (auto* t = indexText.get()) t->SetText(info.index);
  if (auto* name = songName.get()) name->SetText(info.name);
  if (auto* s = singer.get()) {
    s->SetText(info.singer);
    // The singer line makes room for the download badge at its end.
    const float free = info.needsDownload ? kDownloadWidth + 8 : 0;
    // The right inset is 136 + 8 = 144 with the badge and 0 without. The last value is remembered,
    // so the rectangle is touched only when the badge appears or goes.
    if (free != singerRightFree_) {
      engine::ui::RectTransform& rect = RectOf(s->gameObject());
      rect.SetOffsetMax({-free, rect.offsetMax().y});
      singerRightFree_ = free;
    }
    s->gameObject().SetActive(!info.singer.empty());
  }
  if (GameObject* group = lengthGroup.get()) group->SetActive(info.seconds > 0);
  if (auto* t = lengthText.get()) t->SetText(SongLength::Format(info.seconds));
  for (std::size_t i = 0; i < stars.size(); ++i) {
    engine::ui::Image* star = stars[i].get();
    if (!star) continue;
    const bool lit = static_cast<int>(i) < info.stars;
    // Swapping pictures needs both of them; with either one missing, lit and dim stars differ by
    // colour instead.
    if (starOn && starOff) {
      star->sprite = lit ? starOn : starOff;
    } else {
      star->SetColor(lit ? kStarLit : kStarDim);
    }
  }
  // Limited to the number of star slots, so the stored count cannot exceed what the row has room
  // for.
  litStars_ = std::clamp(info.stars, 0, static_cast<int>(stars.size()));
  if (GameObject* badge = downloadBadge.get()) badge->SetActive(info.needsDownload);
  if (GameObject* lock = lockBadge.get()) lock->SetActive(info.locked);
  if (auto* t = adsRemainText.get()) t->SetText("x" + std::to_string(std::max(0, info.adsRemaining)));
  if (HighScore* best = highScore.get()) {
    // The lock badge and the score start at the same place, so a locked row must hide the score.
    // RefreshInfo would show it again for any score above 0, hence it is not called here.
    if (info.locked) {
      best->gameObject().SetActive(false);
    } else {
      best->RefreshInfo(scoreMode, songId);
    }
  }
  if (auto* bg = background.get()) bg->SetColor(info.locked ? lockedTint : unlockedTint);
}

// `controlsWidth` is reserved at the right end for the caller's buttons; the song block gets what
// is left. The download badge, score and lock start hidden, and the texts stay blank or at their
// defaults until Show runs.
SongRow& MakeSongRow(GameObject& parent, const std::string& name, const ScreenArt& art, float controlsWidth) {
  const bool kit = art.Kit("cell") != nullptr;
  engine::ui::Image& cell = FramePanel(parent, name, art, "cell", engine::ui::theme::kPanelLight);
  GameObject& go = cell.gameObject();
  auto& row = go.AddComponent<SongRow>();
  row.background = &cell;
  // Without the kit cell the background is a plain panel, so the locked and unlocked tints become
  // the two panel colours.
  if (!kit) row.unlockedTint = engine::ui::theme::kPanelLight, row.lockedTint = engine::ui::theme::kPanel;
  cell.SetColor(row.unlockedTint);

  engine::ui::Image& plate = FramePanel(go, "Index", art, "plate", engine::ui::theme::kPanel);
  plate.raycastTarget = false;
  // Centred at 44 and 54 wide, the plate spans 17 to 71 and ends before the song block at
  // kInfoLeft.
  plate.rectTransform().Place({0, 1}, {54, 54}, {44, -44});
  engine::ui::Text& index = Label(plate.gameObject(), "Text", 26, TextAnchor::MiddleCenter, kCream, true);
  index.rectTransform().Stretch();
  row.indexPlate = &plate.gameObject();
  row.indexText = &index;

  engine::ui::RectTransform& info = engine::ui::CreateRect(go, "Song");
  // The controls begin controlsWidth + 10 from the right edge, which leaves 2 units between them
  // and this block.
  Band(info, kInfoLeft, controlsWidth + 12, 0, -kSongRowHeight);

  engine::ui::Text& title = Label(info.gameObject(), "Name", 30, TextAnchor::MiddleLeft, kCream, true);
  Band(title.rectTransform(), 0, 0, -12, -52);
  row.songName = &OneLine(title, 18);

  engine::ui::Image& download = FramePanel(info.gameObject(), "Download", art, "plate", engine::Color{0.1f, 0.3f, 0.6f, 1});
  download.raycastTarget = false;
  // Centred half its width in from the right edge, so it fills the last 136 units of the singer
  // line; y -69 is the middle of the singer band (-54 to -84).
  download.rectTransform().Place({1, 1}, {kDownloadWidth, 32}, {-kDownloadWidth / 2, -69});
  Icon(download.gameObject(), "Icon", art.Icon("download"), engine::ui::theme::kAccent)
      .rectTransform()
      .Place({0, 0.5f}, {26, 26}, {20, 0});
  engine::ui::Text& get = Label(download.gameObject(), "Text", 18, TextAnchor::MiddleLeft, kCream, true);
  get.SetText("Download");
  get.resizeTextForBestFit = true;
  get.resizeTextMinSize = 10;
  get.resizeTextMaxSize = 18;
  get.rectTransform().SetAnchors({0, 0}, {1, 1});
  // The icon spans 7 to 33, so the text starts just after it at 38; the lock badge below uses the
  // same layout.
  get.rectTransform().SetOffsetMin({38, 2});
  get.rectTransform().SetOffsetMax({-10, -2});
  download.gameObject().SetActive(false);
  row.downloadBadge = &download.gameObject();

  engine::ui::Text& singer = Label(info.gameObject(), "Singer", 22, TextAnchor::MiddleLeft, kSinger, false);
  Band(singer.rectTransform(), 0, 0, -54, -84);
  row.singer = &OneLine(singer, 14);

  engine::ui::RectTransform& length = engine::ui::CreateRect(info.gameObject(), "Length");
  // The group is 94 wide from the left edge, which keeps it clear of the stars at 100.
  length.Place({0, 1}, {94, kMetaTop - kMetaBottom}, {47, (kMetaTop + kMetaBottom) / 2});
  Icon(length.gameObject(), "Icon", art.Icon("music"), kSinger).rectTransform().Place({0, 0.5f}, {24, 24}, {12, 0});
  engine::ui::Text& seconds = Label(length.gameObject(), "Text", 22, TextAnchor::MiddleLeft, kCream, true);
  seconds.rectTransform().SetAnchors({0, 0}, {1, 1});
  seconds.rectTransform().SetOffsetMin({28, 0});
  seconds.rectTransform().SetOffsetMax({0, 0});
  row.lengthGroup = &length.gameObject();
  row.lengthText = &seconds;

  row.starOn = art.Icon("star");
  row.starOff = art.Icon("star_empty");
  for (int i = 0; i < SongRow::kMaxStars; ++i) {
    // The sprite is passed as a copy, because the row keeps starOff for Show to switch back to.
    engine::ui::Image& star = Icon(info.gameObject(), "Star" + std::to_string(i), row.starOff, kStarDim);
    // Place takes the centre: star 0 lies at 100 + 13 = 113 and star 1 at 141, all at y -105, the
    // middle of the line.
    star.rectTransform().Place({0, 1}, {kStarSize, kStarSize},
                               {kStarsLeft + kStarStep * static_cast<float>(i) + kStarSize / 2, (kMetaTop + kMetaBottom) / 2});
    row.stars.emplace_back(&star);
  }

  engine::ui::RectTransform& score = engine::ui::CreateRect(info.gameObject(), "Highscore");
  Band(score, kScoreLeft, 0, kMetaTop, kMetaBottom);
  engine::ui::Text& best = Label(score.gameObject(), "Text", 20, TextAnchor::MiddleLeft, kCream, false);
  best.resizeTextForBestFit = true;
  best.resizeTextMinSize = 11;
  best.resizeTextMaxSize = 20;
  best.rectTransform().Stretch();
  // HighScore sits on the band and its text on a child, which is where RefreshInfo looks first.
  // Hiding the band therefore hides both.
  auto& high = score.gameObject().AddComponent<HighScore>();
  high.gameMode = GameMode::FreePlay;
  score.gameObject().SetActive(false);
  row.highScore = &high;

  engine::ui::Image& lock = FramePanel(info.gameObject(), "Lock", art, "plate", engine::ui::theme::kPanel);
  lock.raycastTarget = false;
  // Half the width is added to kScoreLeft so that the left edge lines up with the score it
  // replaces.
  lock.rectTransform().Place({0, 1}, {96, 34}, {kScoreLeft + 48, (kMetaTop + kMetaBottom) / 2});
  Icon(lock.gameObject(), "Icon", art.Icon("lock"), engine::Color{0.9f, 0.3f, 0.3f, 1})
      .rectTransform()
      .Place({0, 0.5f}, {26, 26}, {20, 0});
  engine::ui::Text& ads = Label(lock.gameObject(), "Text", 22, TextAnchor::MiddleLeft, kCream, true);
  ads.rectTransform().SetAnchors({0, 0}, {1, 1});
  ads.rectTransform().SetOffsetMin({38, 0});
  ads.rectTransform().SetOffsetMax({-6, 0});
  lock.gameObject().SetActive(false);
  row.lockBadge = &lock.gameObject();
  row.adsRemainText = &ads;

  engine::ui::RectTransform& controls = engine::ui::CreateRect(go, "Controls");
  controls.SetAnchors({1, 0}, {1, 1});
  controls.SetPivot({1, 0.5f});
  // From controlsWidth + 10 to 10 units off the right edge, so the area is exactly controlsWidth
  // wide; it is inset 10 at the top and bottom and stretches with the row's height.
  controls.SetOffsetMin({-controlsWidth - 10, 10});
  controls.SetOffsetMax({-10, -10});
  row.controls = &controls;
  return row;
}

}  // namespace game::screens
