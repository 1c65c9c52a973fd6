/*
 * Lists the songs that have a ball chart and builds the scene that shows them. BuildGlimberShelf
 * lays out a scroll view and gives a SongManager its content object and MakeRow; the manager's
 * Start loads the songs and makes a row for each, and SetSong fills the row in. The star count is
 * read from the preferences per row, not while loading.
 */
#include "modes/action/ball/shelf/SongShelf.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/views/LevelController.h"
#include "modes/action/ball/chart/GlimberMusicController.h"
#include "modes/action/ball/world/BallArt.h"
#include "platform/prefs/Prefs.h"

namespace game {

void SongHolder::SetSong(const SongGlimber& s) {
  song = s;
  UpdateInfo();
}

void SongHolder::UpdateInfo() {
  // A song with id "abc" reads the key "abcStars". The count lands in this row's own copy; the
  // entry in SongManager::songs keeps its 0.
  song.stars = platform::Prefs().GetInt(song.name + "Stars", 0);
  // With 2 stars, images 0 and 1 are lit and image 2 is dimmed.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (engine::ui::Image* star = stars[i].get())
      star->SetColor(static_cast<int>(i) < song.stars ? activeStars : inactiveStars);
  if (engine::ui::Text* name = songName.get()) name->SetText(song.name);
}

std::vector<SongGlimber> SongManager::LoadSongs() {
  std::vector<SongGlimber> found;
  const LevelController* level = LevelController::ins.get();
  if (!level) return found;
  // Each song's ball chart is read on a scratch object, for its notes and its tempo.
  engine::GameObject& scratch = engine::CreateObject("ShelfChart");
  auto& music = scratch.AddComponent<Glimber::GlimberMusicController>();
  // The full list wins when it has entries; otherwise the current list is used.
  for (const SongPtr& s : level->fullListSong.empty() ? level->listSong : level->fullListSong) {
    if (!s) continue;
    music.LoadLevelData(*s);
    const auto* notes = music.notes();
    // A song whose chart gives no notes gets no row.
    if (!notes || notes->empty()) continue;
    // An audio base name of "abc" becomes "MusicData/abc_Inst". The tempo falls back to 0 without
    // chart data, and the last 0 is the star count UpdateInfo later replaces.
    found.push_back({s->id, "MusicData/" + s->GetAudioBaseName() + "_Inst",
                     music.glimberData ? music.glimberData->bpm : 0, 0});
  }
  engine::Destroy(&scratch);
  return found;
}

void SongManager::Start() {
  songs = LoadSongs();
  engine::GameObject* parent = contentHolder.get();
  // Without a parent or a row maker the songs are still loaded, but no rows are made.
  if (!parent || !songHolderPrefab) return;
  for (const SongGlimber& s : songs) songHolderPrefab(*parent).SetSong(s);
  engine::Log().info("GlimberShelf: {} songs", songs.size());
}

namespace {

SongHolder& MakeRow(engine::GameObject& parent) {
  namespace ui = engine::ui;
  ui::Image& row = ui::CreatePanel(parent, "Song", engine::Color{0.16f, 0.14f, 0.3f, 0.95f});
  // The layout group on the content reads this height, so it sets how tall a row is.
  row.gameObject().AddComponent<ui::LayoutElement>().preferredHeight = 90;
  auto& holder = row.gameObject().AddComponent<SongHolder>();
  ui::Text& name = ui::CreateText(row.gameObject(), "Name", "", 30);
  name.rectTransform().SetAnchors({0, 0}, {1, 1});
  name.rectTransform().SetOffsetMin({24, 0});
  // The name stops 220 units short of the right edge to leave room for the stars.
  name.rectTransform().SetOffsetMax({-220, 0});
  holder.songName = &name;
  for (int i = 0; i < 3; ++i) {
    ui::Image& star = ui::CreatePanel(row.gameObject(), "Star" + std::to_string(i), engine::Color::white(), 0);
    star.sprite = ball::BallArt::Find("ui_star");
    // The stars sit at -180, -120 and -60 from the right edge; at 56 wide and 60 apart they leave
    // a gap of 4.
    star.rectTransform().Place({1, 0.5f}, {56, 56}, {-180.f + 60 * i, 0});
    holder.stars[static_cast<std::size_t>(i)] = &star;
  }
  return holder;
}

}  // namespace

void BuildGlimberShelf(engine::Scene& scene) {
  namespace ui = engine::ui;
  engine::GameObject& canvas = ui::CreateCanvas("Canvas").gameObject();
  ui::Image& back = ui::CreatePanel(canvas, "Background", engine::Color{0.08f, 0.07f, 0.2f, 1}, 0);
  back.rectTransform().Stretch();
  ui::Text& title = ui::CreateText(canvas, "Title", "Ball songs", 40, ui::TextAnchor::MiddleCenter);
  title.rectTransform().Place({0.5f, 1}, {600, 70}, {0, -60});
  ui::ScrollRect& scroll = ui::CreateScrollView(canvas, "Songs");
  ui::RectTransform& box = ui::RectOf(scroll.gameObject());
  box.SetAnchors({0, 0}, {1, 1});
  box.SetOffsetMin({24, 24});
  // Keeps the top 110 units free for the title.
  box.SetOffsetMax({-24, -110});
  ui::RectTransform* content = scroll.content.get();
  auto& layout = content->gameObject().AddComponent<ui::VerticalLayoutGroup>();
  layout.spacing = 10;
  layout.childControlWidth = layout.childControlHeight = true;
  // Spare height is not shared out, so a short list keeps rows of 90 instead of stretching them.
  layout.childForceExpandHeight = false;
  // The content grows with its rows, which is what gives the scroll view its range: ten rows need
  // 10 x 90 + 9 x 10 = 990 units before any padding.
  content->gameObject().AddComponent<ui::ContentSizeFitter>().verticalFit = ui::FitMode::PreferredSize;
  auto& manager = scene.Create("SongManager").AddComponent<SongManager>();
  // Both fields have to be set before the manager's Start runs, as it makes no rows without them.
  manager.contentHolder = &content->gameObject();
  manager.songHolderPrefab = MakeRow;
}

void RegisterGlimberShelf(engine::Engine& engine) {
  // Outside the editor the scene name is never registered here.
  if (!engine.platform().isEditor) return;
  engine.scenes().Register(std::string(kGlimberShelfScene), BuildGlimberShelf);
}

}  // namespace game
