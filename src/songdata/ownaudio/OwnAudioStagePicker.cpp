/*
 * Fills a scroll list with one button per song, keeps the chosen song id in the preferences and
 * previews the choice. MakeOwnAudioStagePicker builds the widgets once and leaves them hidden;
 * Open shows them, rebuilds the cells and applies the stored choice. From then on a click on a
 * cell goes through Choose, the one place here that writes the preference, repaints the cells and
 * starts the preview. Widgets are held by handles and tested before use, so a missing label or
 * image only loses its own part of the display.
 */
#include "songdata/ownaudio/OwnAudioStagePicker.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "frame/views/LevelController.h"
#include "platform/files/DataFolders.h"
#include "platform/prefs/Prefs.h"
#include "songdata/maps/MapFile.h"
#include "songdata/ownaudio/OwnAudioRules.h"

namespace game {

using engine::GameObject;
using engine::ui::RectOf;
using engine::ui::TextAnchor;

namespace {

// Rows start 92 units apart: this height plus the layout's spacing of 8.
constexpr float kCellHeight = 84;
constexpr engine::Color kChosenTint{1.0f, 0.93f, 0.55f, 1};

}  // namespace

// Reads and parses the map file again on each call. Id "abc" with a map naming stage "night" goes
// from "maps/abc.json" to "stages/night/thumb.png". The result is only a path: whether the picture
// exists is not tested here.
std::string StageThumbnailOf(const std::string& songId) {
  // The id becomes part of a file path, so it is tested before the path is joined; the stage name
  // read from the map gets the same test below.
  if (!IsSafeResourceName(songId)) return {};
  std::ifstream in(platform::InstalledAssetsFolder() / "maps" / (songId + ".json"));
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  auto def = ParseMapFile(text.str(), "maps/" + songId);
  if (!def || def.value().stage.empty() || !IsSafeResourceName(def.value().stage)) return {};
  return "stages/" + def.value().stage + "/thumb.png";
}

void OwnAudioStagePicker::Awake() { selectId = "MAP-"; }

// The body has no wait, so the cell reference is not held across frames. A wait added here would
// need a handle instead, because BuildCells destroys the cells.
engine::Routine OwnAudioStagePicker::ShowCellPreview(CharacterSelectCell& cell) {
  const std::string id = cell.characterModel;
  const bool random = id == kDefaultMapId;
  // This caption also stays for an id that no song in the list has.
  std::string caption = "Random song";
  for (const SongPtr& song : songs)
    if (song->id == id) caption = song->songName;
  if (engine::ui::Text* name = previewName.get()) name->SetText(caption);
  if (engine::ui::Image* image = preview.get()) {
    const std::string thumb = random ? "stages/default-map/thumb.png" : StageThumbnailOf(id);
    // No thumbnail path and a picture that does not load end the same way: a null sprite and the
    // plain dark colour the builder gave the image.
    engine::SpritePtr sprite = thumb.empty() ? nullptr : screens::ScreenArt::Picture(thumb);
    image->sprite = sprite;
    image->SetColor(sprite ? engine::Color::white() : engine::Color{0.25f, 0.2f, 0.4f, 1});
  }
  co_return;
}

void OwnAudioStagePicker::OnStartSelection() { InitSelection(); }

// Choose writes the id back, so a stored id whose song has left the list is replaced by Random's
// as soon as the picker opens.
void OwnAudioStagePicker::InitSelection() { Choose(chosenId()); }

std::string OwnAudioStagePicker::chosenId() const {
  const std::string id = platform::Prefs().GetString(kMapInUseKey, kDefaultMapId);
  // The default above covers a missing key; this covers a key stored with empty text.
  return id.empty() ? std::string(kDefaultMapId) : id;
}

// Finds the cell first and repaints all of them afterwards, so one cell at most is marked. If two
// cells share an id, the later one wins. With no cells, the selection becomes null and the stored
// choice is left as it was.
void OwnAudioStagePicker::Choose(const std::string& songId) {
  CharacterSelectCell* chosen = nullptr;
  for (const auto& handle : cells)
    if (CharacterSelectCell* cell = handle.get(); cell && cell->characterModel == songId) chosen = cell;
  // Relies on BuildCells making the Random cell first.
  if (!chosen && !cells.empty()) chosen = cells.front().get();  // Random
  for (const auto& handle : cells) {
    CharacterSelectCell* cell = handle.get();
    if (!cell) continue;
    if (auto* image = cell->gameObject().GetComponent<engine::ui::Image>()) {
      const bool on = cell == chosen;
      // With frame art the sprite shows the choice and the colour stays white; without it the tint
      // alone does.
      engine::SpritePtr frame = art ? art->Kit(on ? "cell_selected" : "cell") : nullptr;
      if (frame) image->sprite = frame;
      image->SetColor(frame ? engine::Color::white() : on ? kChosenTint : engine::ui::theme::kPanelLight);
    }
  }
  selectedCell = chosen;
  if (!chosen) return;
  // Stores the id of the cell found, not the argument, so the fallback to Random is what gets
  // remembered.
  platform::Prefs().SetString(kMapInUseKey, chosen->characterModel);
  StartRoutine(ShowCellPreview(*chosen));
}

void OwnAudioStagePicker::BuildCells() {
  engine::ui::RectTransform* parent = cellParent.get();
  if (!parent) return;
  // Cells of an earlier Open go first, or each opening would add the whole list again.
  for (const auto& handle : cells)
    if (CharacterSelectCell* cell = handle.get()) engine::Destroy(&cell->gameObject());
  cells.clear();
  songs.clear();
  // The list is copied at this moment, so the level state must already be in the wanted game mode.
  // Without a level state only the Random cell is made.
  if (const LevelController* level = LevelController::ins.get())
    for (const SongPtr& song : level->listSong)
      if (song) songs.push_back(song);
  const bool framed = art && art->Kit("cell");
  const engine::Color ink = framed ? screens::kCream : engine::ui::theme::kText;
  auto makeCell = [&](const std::string& id, const std::string& name, const std::string& singer) {
    engine::ui::Button& button = engine::ui::CreateButton(parent->gameObject(), "Stage " + id, "");
    button.gameObject().AddComponent<engine::ui::LayoutElement>().preferredHeight = kCellHeight;
    engine::ui::Text& title = engine::ui::CreateText(button.gameObject(), "Name", name, 28, TextAnchor::MiddleLeft, ink);
    title.fontStyle = engine::ui::FontStyle::Bold;
    title.resizeTextForBestFit = true;
    title.resizeTextMinSize = 16;
    title.resizeTextMaxSize = 28;
    title.rectTransform().Stretch();
    title.rectTransform().SetOffsetMin({30, 22});  // one line: a long name shrinks instead
    // The singer's text needs 190 units kept free on the right; without a singer 24 are enough.
    title.rectTransform().SetOffsetMax({singer.empty() ? -24.0f : -190.0f, -22});
    if (!singer.empty()) {
      engine::ui::Text& by = engine::ui::CreateText(button.gameObject(), "Singer", singer, 22, TextAnchor::MiddleRight,
                                                    engine::Color{ink.r, ink.g, ink.b, 0.8f});
      by.resizeTextForBestFit = true;
      by.resizeTextMinSize = 14;
      by.resizeTextMaxSize = 22;
      by.rectTransform().Place({1, 0.5f}, {165, 34}, {-110, 0});
    }
    if (engine::ui::Image* image = button.gameObject().GetComponent<engine::ui::Image>())
      if (framed) image->type = engine::ui::ImageType::Sliced;
    auto& cell = button.gameObject().AddComponent<CharacterSelectCell>();
    cell.characterModel = id;
    cell.image = engine::Handle<engine::Component>(button.gameObject().GetComponent<engine::ui::Image>());
    // The listener outlives this call, so it keeps a handle and a copy of the id, not the
    // references the lambda around it captures.
    engine::Handle<OwnAudioStagePicker> self(this);
    button.onClick.AddListener([self, id] {
      if (OwnAudioStagePicker* p = self.get()) p->Choose(id);
    });
    // Cells follow the order of songs, shifted by one: cells[0] is Random and songs[0] belongs to
    // cells[1].
    cells.emplace_back(&cell);
  };
  makeCell(kDefaultMapId, "Random song", "");
  for (const SongPtr& song : songs) makeCell(song->id, song->songName, song->singer);
}

// The cells must exist before InitSelection: on an empty list Choose would mark and store nothing.
void OwnAudioStagePicker::Open(std::function<void()> next) {
  next_ = std::move(next);
  gameObject().SetActive(true);
  BuildCells();
  InitSelection();
}

// Hides only: the cells, the action and the stored choice stay.
void OwnAudioStagePicker::Close() { gameObject().SetActive(false); }

// Neither closes the picker nor clears the action, so each press runs it again; the action itself
// has to refuse a repeat, as EnterGame does with its flags.
void OwnAudioStagePicker::OnClickNext() {
  if (next_) next_();
}

// `art` must not be null here, since it is dereferenced for the frames, though the cells can do
// without it.
OwnAudioStagePicker& MakeOwnAudioStagePicker(GameObject& canvas, std::shared_ptr<const screens::ScreenArt> art) {
  GameObject& root = engine::ui::CreateRect(canvas, "StagePicker").gameObject();
  RectOf(root).Stretch();
  auto& picker = root.AddComponent<OwnAudioStagePicker>();
  picker.art = art;
  engine::ui::CreatePanel(root, "Dim", engine::Color{0, 0, 0, 0.6f}, 0).rectTransform().Stretch();
  engine::ui::Image& box = screens::FramePanel(root, "Box", *art, "popup", engine::ui::theme::kPanel);
  box.rectTransform().Place({0.5f, 0.5f}, {590, 940}, {0, -10});
  GameObject& b = box.gameObject();
  const engine::Color ink = art->Kit("popup") ? screens::kInk : engine::ui::theme::kText;

  engine::ui::Text& title = engine::ui::CreateText(b, "Title", "Choose a stage", 44, TextAnchor::MiddleCenter, ink);
  title.fontStyle = engine::ui::FontStyle::Bold;
  title.rectTransform().Place({0.5f, 1}, {480, 64}, {0, -62});

  engine::ui::Image& frame = screens::FramePanel(b, "PreviewFrame", *art, "plate", engine::ui::theme::kPanelLight);
  frame.rectTransform().Place({0.5f, 1}, {500, 250}, {0, -230});
  engine::ui::Image& preview = engine::ui::CreatePanel(frame.gameObject(), "Preview", engine::Color{0.25f, 0.2f, 0.4f, 1}, 8);
  preview.preserveAspect = true;
  preview.raycastTarget = false;
  preview.rectTransform().Place({0, 0.5f}, {150, 226}, {90, 0});
  picker.preview = &preview;
  engine::ui::Text& stageWord = engine::ui::CreateText(frame.gameObject(), "StageOf", "The stage and notes of", 24,
                                                       TextAnchor::MiddleLeft, screens::kCream);
  stageWord.rectTransform().Place({0, 0.5f}, {300, 40}, {340, 40});
  engine::ui::Text& caption = engine::ui::CreateText(frame.gameObject(), "Caption", "", 34, TextAnchor::MiddleLeft,
                                                     screens::kCream);
  caption.fontStyle = engine::ui::FontStyle::Bold;
  caption.outlineWidth = 3;
  caption.outlineColor = engine::Color{0.1f, 0.05f, 0.2f, 0.9f};
  caption.resizeTextForBestFit = true;
  caption.resizeTextMinSize = 20;
  caption.resizeTextMaxSize = 34;
  caption.rectTransform().Place({0, 0.5f}, {300, 90}, {340, -20});
  picker.previewName = &caption;

  engine::ui::ScrollRect& scroll = engine::ui::CreateScrollView(b, "Stages");
  auto* area = scroll.gameObject().GetComponent<engine::ui::RectTransform>();
  area->SetAnchors({0, 0}, {1, 1});
  // In the 590 by 940 box these insets leave 518 by 410, with the title and preview above and
  // "Play" below. Four rows need 376 with spacing and padding, five need 468, so five or more have
  // to scroll.
  area->SetOffsetMin({36, 160});
  area->SetOffsetMax({-36, -370});
  if (auto* bg = scroll.gameObject().GetComponent<engine::ui::Image>()) bg->SetColor(engine::Color{0, 0, 0, 0.12f});
  engine::ui::RectTransform* content = scroll.content.get();
  auto& layout = content->gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
  layout.spacing = 8;
  layout.padding = {8, 8, 8, 8};
  layout.childControlWidth = layout.childControlHeight = true;
  // Rows keep the preferred height set on each cell instead of sharing out spare space; the fitter
  // below then sizes the content to their sum, which gives the scroll view its range.
  layout.childForceExpandHeight = false;
  content->gameObject().AddComponent<engine::ui::ContentSizeFitter>().verticalFit = engine::ui::FitMode::PreferredSize;
  picker.cellParent = content;

  engine::ui::Button& play = screens::FrameButton(b, "Play", "Play", *art, "button_mint", 40);
  RectOf(play.gameObject()).Place({0.5f, 0}, {320, 96}, {0, 84});
  if (auto icon = art->Icon("ad")) {
    engine::ui::Image& mark = engine::ui::CreatePanel(play.gameObject(), "Ad", engine::Color::white(), 0);
    mark.sprite = icon;
    mark.preserveAspect = true;
    // The mark lies on the button and takes no pointer hits, so it cannot get in the way of a
    // press.
    mark.raycastTarget = false;
    mark.rectTransform().Place({0, 0.5f}, {52, 52}, {44, 0});
  }
  engine::Handle<OwnAudioStagePicker> h(&picker);
  play.onClick.AddListener([h] {
    if (OwnAudioStagePicker* p = h.get()) p->OnClickNext();
  });
  picker.nextButton = &play;

  engine::ui::Button& close = screens::RoundButton(root, "Close", *art, "round_close", "X");
  // The parent is the root, not the box, so this offset has to be changed by hand when the box is
  // moved or resized.
  RectOf(close.gameObject()).Place({0.5f, 0.5f}, {84, 84}, {266, 448});
  close.onClick.AddListener([h] {
    if (OwnAudioStagePicker* p = h.get()) p->Close();
  });
  root.SetActive(false);
  return picker;
}

}  // namespace game
