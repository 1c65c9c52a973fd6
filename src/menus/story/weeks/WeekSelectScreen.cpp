#include "menus/story/weeks/WeekSelectScreen.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/ScenePictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/BoostItemRow.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/screens/ScreenArt.h"
#include "frame/screens/SmallWidgets.h"
#include "frame/ui/layout/OneLineText.h"
#include "frame/views/LevelController.h"
#include "frame/views/OnlineViews.h"
#include "frame/views/Song.h"
#include "menus/story/weeks/WeekBeatTick.h"
#include "menus/story/weeks/WeekItemTemplate.h"
#include "menus/story/weeks/WeekSelect.h"
#include "menus/story/weeks/WeekStrip.h"
#include "songdata/chart/ChartLookup.h"
#include "songdata/chart/TextResources.h"

namespace game {

using engine::GameObject;
using engine::ui::Button;
using engine::ui::RectOf;
using engine::ui::Text;
using engine::ui::TextAnchor;

namespace {

constexpr engine::Vec2 kBox{600, 1000};
constexpr float kBoxY = 40;
constexpr int kTracks = 4;
constexpr float kArtHeight = 156;  // the banner art is 10:3
constexpr engine::Vec2 kBannerSize{520, 300};

/// The tempo of a song's normal chart, remembered per song; 0 when it has none.
int ChartBpm(const Song& song) {
  static std::map<std::string, int> known;
  if (const auto it = known.find(song.id); it != known.end()) return it->second;
  ChartQuery query;
  query.songId = song.id;
  query.fileName = song.fileId.empty() ? song.id : song.fileId;
  query.mode = GameMode::StoryMode;
  const std::optional<FoundChart> found = FindChartInSources(GameChartSources({}), query);
  const int bpm = found ? found->chart.bpm : 0;
  known.emplace(song.id, bpm);
  return bpm;
}

/// The slot of banner weeks: the record's picture over its text, or the text alone.
BannerAds& BuildBannerSlot(GameObject& box, const screens::ScreenArt& art) {
  engine::ui::Image& back = screens::FramePanel(box, "WeekBanner", art, "cell", engine::ui::theme::kPanelLight);
  back.rectTransform().Place({0.5f, 1}, kBannerSize, {0, -290});
  GameObject& slot = back.gameObject();
  auto& column = slot.AddComponent<engine::ui::VerticalLayoutGroup>();
  column.padding = {20, 20, 20, 20};
  column.spacing = 10;
  column.childControlWidth = true;
  column.childControlHeight = true;
  column.childForceExpandWidth = true;
  column.childForceExpandHeight = false;
  auto& banner = slot.AddComponent<BannerAds>();
  banner.isLoadFromServer = false;
  auto& picture = engine::ui::CreateRect(slot, "Picture").gameObject().AddComponent<engine::ui::RawImage>();
  picture.raycastTarget = false;
  auto& pictureSize = picture.gameObject().AddComponent<engine::ui::LayoutElement>();
  pictureSize.preferredHeight = (kBannerSize.x - 40) * 0.3f;
  pictureSize.flexibleHeight = 0;
  picture.gameObject().SetActive(false);
  banner.image = &picture;
  Text& text = engine::ui::CreateText(slot, "Text", "", 30, TextAnchor::MiddleCenter,
                                      art.Kit("cell") ? screens::kCream : engine::ui::theme::kText);
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 18;
  text.resizeTextMaxSize = 30;
  text.gameObject().AddComponent<engine::ui::LayoutElement>().flexibleHeight = 1;
  banner.text = &text;
  slot.SetActive(false);
  return banner;
}

/// The pictures of the item a week id shows (its own, else the default one).
std::vector<std::string> WeekItemPictures(const std::string& weekId) {
  std::optional<WeekItemTemplate> item = WeekItemTemplate::Find(weekId);
  if (!item) item = WeekItemTemplate::Find("Default");
  return item ? item->Pictures() : std::vector<std::string>{};
}

/// What the panel shows first when it opens: the item of the week it opens on (its art and its
/// character's sheet, a big picture), fetched while mode select loads.
/// The pictures of the item the panel opens on in the level state's present mode.
std::vector<std::string> OpeningItemPictures(const LevelController& level) {
  const auto songs = level.GetWeekSong(OpeningWeek(level));
  if (songs.empty()) return {};
  return WeekItemPictures(songs.front()->weekId);
}

std::vector<std::string> WeekPanelPictures() {
  const LevelController* level = LevelController::ins.get();
  return level ? OpeningItemPictures(*level) : std::vector<std::string>{};
}

/// The item the panel opens on for Note Up (its own unlocked week, among its own songs): its
/// character's sheet decodes on the picture workers once mode select is built, taken in by the
/// per-frame upkeep, so the Note Up tile's panel finds it. It does not hold mode select's
/// activation as the story panel's item does: the tile opens the panel a moment later at the
/// earliest. The level state is in Note Up's mode only for the look-up.
void FetchNoteUpItemAhead() {
  LevelController* level = LevelController::ins.get();
  if (!level || !engine::RenderSystem::Exists()) return;
  const GameMode mode = level->gameMode;
  std::vector<SongPtr> list = level->listSong;
  level->SetGameMode(GameMode::StoryModeNoteUp);
  const std::vector<std::string> pictures = OpeningItemPictures(*level);
  level->gameMode = mode;
  level->listSong = std::move(list);
  engine::TextureCache& textures = engine::RenderSystem::Get().textures();
  for (const std::string& picture : pictures) {
    textures.Prefetch(picture);
    textures.KeepOverNextRelease(picture);  // nothing holds it before the panel shows it
  }
}

}  // namespace

WeekSelect* AddWeekSelect(engine::Scene& scene) {
  GameObject* canvas = scene.Find("Canvas");
  GameObject* holder = scene.Find("SceneController");
  auto* controller = holder ? holder->GetComponent<ModeSelectController>() : nullptr;
  if (!canvas || !controller) {
    engine::Log().error("week panel: \"{}\" is not a mode-select screen; no panel", scene.name());
    return nullptr;
  }
  const screens::ScreenArt art = screens::ScreenArt::Load();
  engine::Handle<ModeSelectController> c(controller);

  GameObject& root = engine::ui::CreateRect(*canvas, "WeekSelect").gameObject();
  RectOf(root).Stretch();
  root.SetActive(false);
  auto& panel = root.AddComponent<WeekSelect>();
  panel.controller = c;
  engine::Handle<WeekSelect> h(&panel);
  engine::ui::CreatePanel(root, "Dim", engine::Color{0, 0, 0, 0.55f}, 0).rectTransform().Stretch();
  engine::ui::Image& box = screens::FramePanel(root, "Box", art, "popup", engine::ui::theme::kPanel);
  box.rectTransform().Place({0.5f, 0.5f}, {kBox.x, kBox.y}, {0, kBoxY});
  GameObject& b = box.gameObject();
  const engine::Color ink = art.Kit("popup") ? screens::kInk : engine::ui::theme::kText;

  Text& title = engine::ui::CreateText(b, "Title", "", 44, TextAnchor::MiddleCenter, ink);
  title.fontStyle = engine::ui::FontStyle::Bold;
  title.rectTransform().Place({0.5f, 1}, {330, 70}, {0, -70});
  auto& oneLine = title.gameObject().AddComponent<OneLineText>();
  oneLine.maxSize = 44;
  oneLine.minSize = 26;
  panel.currentWeek = &title;
  Button& prev = screens::FrameButton(b, "PreviousWeek", "<", art, "button_steel", 40);
  RectOf(prev.gameObject()).Place({0, 1}, {80, 72}, {70, -70});
  Button& next = screens::FrameButton(b, "NextWeek", ">", art, "button_steel", 40);
  RectOf(next.gameObject()).Place({1, 1}, {80, 72}, {-70, -70});
  prev.onClick.AddListener([h] { if (auto* p = h.get()) p->PrevWeek(); });
  next.onClick.AddListener([h] { if (auto* p = h.get()) p->NextWeek(); });
  panel.gPrevWeek = &prev.gameObject();
  panel.gNextWeek = &next.gameObject();

  GameObject& items = engine::ui::CreateRect(b, "WeekItems").gameObject();
  RectOf(items).Place({0.5f, 1}, kWeekItemSize, {0, -130 - kWeekItemSize.y / 2});
  panel.tWeekItemHolder = &items;
  panel.fallbackTracks = WeekTrackLines(items, ink, kTracks, kWeekItemSize.x, 0);
  panel.makeItem = [ink](GameObject& parent, const std::string& weekId) { return BuildWeekItem(parent, weekId, ink); };
  panel.itemPictures = WeekItemPictures;
  // The week item's character bops on the beat of the week's music.
  panel.bPMTick = &root.AddComponent<WeekBeatTick>();
  panel.songBpm = ChartBpm;

  // Banner weeks: the record's picture and text in place of the item.
  panel.bannerAds = &BuildBannerSlot(b, art);

  BuildWeekStrip(b, art, {kBox.x - 40, 190}, {0, 425});

  GameObject& scoreGo = engine::ui::CreateRect(b, "HighScore").gameObject();
  RectOf(scoreGo).Place({0.5f, 0}, {480, 40}, {0, 300});
  engine::ui::CreateText(scoreGo, "Text", "", 28, TextAnchor::MiddleCenter, ink).rectTransform().Stretch();
  panel.highScore = &scoreGo.AddComponent<HighScore>();

  // The boost offers above Start.
  screens::BuildBoostItemRow(b, {0.5f, 0}, {0, 210}, 440);
  Button& start = screens::FrameButton(b, "Start", "Start", art, "button_mint", 40);
  RectOf(start.gameObject()).Place({0.5f, 0}, {300, 96}, {0, 80});
  start.onClick.AddListener([c] { if (auto* m = c.get()) m->OnClickStartStoryMode(); });
  panel.gStartGame = &start.gameObject();

  // A locked week: the lock over the week's art and the try-with-ad offer in place of Start.
  GameObject& locked = engine::ui::CreateRect(b, "LockWeek").gameObject();
  RectOf(locked).Stretch();
  engine::ui::Image& lock = engine::ui::CreatePanel(locked, "Lock", engine::Color{0.9f, 0.3f, 0.3f, 1}, 20);
  lock.rectTransform().Place({0.5f, 1}, {84, 84}, {205, -130 - kArtHeight + 40});
  if (auto s = art.Icon("lock")) {
    lock.sprite = s;
    lock.preserveAspect = true;
    lock.SetColor(engine::Color::white());
  }
  Button& tryAd = screens::FrameButton(locked, "TryWithAd", "Try with ad", art, "button_orange", 34);
  RectOf(tryAd.gameObject()).Place({0.5f, 0}, {340, 96}, {0, 80});
  tryAd.onClick.AddListener([c] { if (auto* m = c.get()) m->OnClickTryWeekWithAds(); });
  if (auto s = art.Icon("ad")) {
    engine::ui::Image& icon = engine::ui::CreatePanel(tryAd.gameObject(), "Icon", engine::Color::white(), 0);
    icon.sprite = s;
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    icon.rectTransform().Place({0, 0.5f}, {52, 52}, {42, 0});
    // The label takes the rest of the button, right of the icon.
    if (Text* label = screens::LabelOf(tryAd)) {
      label->rectTransform().Stretch();
      label->rectTransform().SetOffsetMin({76, 0});
      label->rectTransform().SetOffsetMax({-14, 0});
    }
  }
  panel.gLockWeek = &locked;

  Button& close = screens::RoundButton(root, "Close", art, "round_close", "X");
  RectOf(close.gameObject()).Place({0.5f, 0.5f}, {84, 84}, {kBox.x / 2 - 28, kBoxY + kBox.y / 2 - 28});
  close.onClick.AddListener([h] { if (auto* p = h.get()) p->OnCloseSubScreen(); });

  controller->weekSelect = engine::Handle<WeekSelectView>(&panel);
  FetchNoteUpItemAhead();
  return &panel;
}

void RegisterWeekSelect(engine::SceneManager& scenes) {
  scenes.Extend(std::string(scenes::SCENE_MODE_SELECT), [](engine::Scene& scene) { AddWeekSelect(scene); });
  engine::PrefetchForScene(scenes, std::string(scenes::SCENE_MODE_SELECT), WeekPanelPictures);
}

}  // namespace game
