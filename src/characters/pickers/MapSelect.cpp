// The stage picker: its cells, the small preview and the full stage preview.
#include "characters/pickers/MapSelect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/AssetDelivery.h"
#include "frame/views/LevelController.h"

namespace game {
namespace {

// Acts only on a live object whose own active flag differs, so a lost handle is ignored and a
// repeated request does not switch the object again.
void Show(const engine::Handle<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.get(); g && g->activeSelf() != shown) g->SetActive(shown);
}

/// The song whose stage `id` names: the level state's, or a built-in record for the default
/// stage (and for an id the level state does not know).
SongPtr StageSong(const std::string& id) {
  // The result is never null: ShowMapPreview dereferences it without a test. Both a missing level
  // state and an unknown id fall through to the built-in record.
  const LevelController* level = LevelController::ins.get();
  if (SongPtr known = level ? level->GetSong(id) : nullptr) return known;
  auto song = std::make_shared<Song>();
  // The record carries the default id, not the id asked for, so an unknown stage makes the asset
  // lookup ask for the default one.
  song->id = MapSelect::kDefaultMap;
  song->isIncludeInBuild = true;
  song->isSelectBackground = true;
  return song;
}

}  // namespace

// ---- cell ----

void MapSelectCell::Start() {
  // Without a sprite of its own the cell keeps the picture its image already has.
  if (sprite)
    if (auto* picture = dynamic_cast<engine::ui::Image*>(image.get())) picture->sprite = sprite;
  // A picker assigned beforehand, as AddMapCell does, wins over the search through the parents.
  if (!BGSelect)
    if (engine::GameObject* parent = gameObject().parent()) BGSelect = parent->GetComponentInParent<MapSelect>();
}

// ---- picker ----

bool MapSelect::OffersAdUnlock(const CharacterSelectCell& cell) const {
  // A locked stage with coin 0 is offered for an ad; with coin 500, or once unlocked, it is not.
  return !IsUnlocked(cell.characterModel) && cell.coin < 1;
}

void MapSelect::OnCellClick(CharacterSelectCell& cell) {
  // PreviewMap returns at once while a preview runs, so a load left over from the previous stage
  // would swallow the request for the new one.
  StopRoutine(mapPreview_);
  mapPreview_ = {};
  CharacterSelect::OnCellClick(cell);
}

engine::Routine MapSelect::ShowCellPreview(CharacterSelectCell& cell) {
  // Set before anything else because PreviewMap reads it and ShowMapPreview compares against it
  // after its waits.
  selectedCell = &cell;
  UpdateState();
  UpdateButtons(cell);
  if (engine::ui::Text* name = tName.get()) name->SetText(cell.characterName);
  if (engine::ui::Text* text = tDescription.get()) text->SetText(cell.characterDescription);
  // The default stage skips the small preview. The panel is left as it is here, and ShowMapPreview
  // hides it once the stage object exists.
  if (cell.characterModel == kDefaultMap) {
    PreviewMap();
    co_return;
  }
  Show(previewContainer, true);
  if (auto* picture = dynamic_cast<engine::ui::Image*>(iconChar.get())) {
    const auto* own = dynamic_cast<const engine::ui::Image*>(cell.image.get());
    // AddMapCell puts the icon on the cell's image and leaves the cell's own sprite field alone,
    // so the image is asked first. An image without a sprite hides the preview picture; the field
    // is used only when the cell has no ui::Image.
    picture->sprite = own ? own->sprite : cell.sprite;
    picture->preserveAspect = true;
    picture->gameObject().SetActive(picture->sprite != nullptr);
  }
  if (engine::ui::Text* info = textInfo.get()) info->SetText(cell.characterDescription);
  // An earlier full preview hid this button, so it has to be shown again for each stage.
  Show(buttonPreview, true);
}

void MapSelect::OnDisable() {
  StopRoutine(mapPreview_);
  mapPreview_ = {};
  Show(previewContainer, false);
}

void MapSelect::PreviewMap() {
  // A second press during a load is ignored instead of starting a second copy of the stage.
  if (mapPreview_.running()) return;
  CharacterSelectCell* cell = selectedCell.get();
  if (!cell) return;
  // The routine gets a handle because the cell may be destroyed while a pack is downloading.
  mapPreview_ = StartRoutine(ShowMapPreview(engine::Handle<CharacterSelectCell>(cell)));
}

engine::Routine MapSelect::ShowMapPreview(engine::Handle<CharacterSelectCell> cell) {
  if (!cell) co_return;
  // Copied before the waits, since the error message still needs the id when the cell is gone.
  const std::string id = cell->characterModel;
  engine::ObjectTemplatePtr found;
  std::string folder = templateFolder;
  if (isLoadAsync) {
    const SongPtr song = StageSong(id);
    AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
    if (packs) {
      engine::Routine download = packs->CheckAndDownloadMap(song);
      co_await std::move(download);
      // Fetched again because the downloader may have disappeared during the wait. If so, nothing
      // is found and the routine ends at the error below.
      packs = AssetDeliveryDownload::Instance();
      found = packs ? packs->GetMap(*song) : nullptr;
    }
    // Used only in the error message: a song in the build names the template folder, and one with
    // weekId "w3" gives "the pack w3".
    folder = song->isIncludeInBuild ? templateFolder : "the pack " + song->weekId;
  } else {
    found = engine::LoadResourceTemplate(templateFolder + "/" + id);
  }
  if (!found) {
    engine::Log().error("Character selection khong ton tai trong Resources/{}: check the model id \"{}\" of the cell",
                        folder, id);
    co_return;
  }
  if (!cell || selectedCell != cell) co_return;  // another stage was chosen meanwhile
  engine::GameObject* object = found->Instantiate(previewParent.get());
  if (!object) co_return;
  // Hidden only after the stage object was created, so a failed creation also leaves the small
  // preview usable.
  Show(previewContainer, false);
  Show(buttonPreview, false);
  PlaceShownModel(*object);
  preview = object;
  OnPreviewLoaded(*object);
}

// ---- list ----

void MapSelectListLoad::Start() {
  if (isBuilt) return;
  // Set before the routine starts, so another Start during the slow build cannot add the cells
  // twice.
  isBuilt = true;
  StartRoutine(BuildMapList());
}

engine::Routine MapSelectListLoad::BuildMapList() {
  Song standard;
  // songName is not set here. While it is empty, AddMapCell uses the singer as the cell's name,
  // which gives "Default Map".
  standard.id = MapSelect::kDefaultMap;
  standard.singer = "Default Map";
  AddMapCell(standard);
  const LevelController* level = LevelController::ins.get();
  // The list is held by value, so the songs stay alive across the waits even if the level state
  // goes away.
  const std::vector<SongPtr> list = level ? level->songData.listSongOffline() : std::vector<SongPtr>{};
  for (const SongPtr& song : list) {
    if (song && song->isSelectBackground) AddMapCell(*song);
    // The wait follows skipped songs too: 30 catalogue songs with 5 selectable ones take 30 steps.
    co_await engine::FixedStep{};
  }
  // Done after the loop because the cell in use may be the last one built.
  if (MapSelect* picker = BGSelect.get()) {
    // The cell in use is clicked and used again (the stored stage, or the default one).
    picker->OnSelectLastCell();
  }
}

MapSelectCell* MapSelectListLoad::AddMapCell(const Song& song) {
  engine::Templates& templates = engine::Engine::Get().templates();
  if (!templates.Has(cellTemplate)) {
    engine::Log().error("Stage picker: no cell template \"{}\"", cellTemplate);
    return nullptr;
  }
  engine::GameObject* object = templates.Instantiate(cellTemplate, &gameObject());
  auto* cell = object ? object->GetComponent<MapSelectCell>() : nullptr;
  if (!cell) {
    engine::Log().error("Stage picker: the template \"{}\" holds no stage cell", cellTemplate);
    // Removes the object so that a template without a stage cell leaves nothing in the row.
    if (object) engine::Destroy(object);
    return nullptr;
  }
  object->transform().SetLocalPosition({0, 0, 0});
  const std::string text = song.singer + "\n-----------\n" + song.songName;
  if (engine::ui::Text* label = cell->text.get()) label->SetText(text);
  cell->characterDescription = text;
  // Singer "A" and song "B" name the cell "B"; without a song name it is "A".
  cell->characterName = song.songName.empty() ? song.singer : song.songName;
  cell->characterModel = song.id;
  cell->BGSelect = BGSelect.get();
  if (auto* picture = dynamic_cast<engine::ui::Image*>(cell->image.get())) {
    picture->sprite = SongIconSprite(song.opCharacterIcon);
    picture->preserveAspect = true;
    picture->gameObject().SetActive(picture->sprite != nullptr);
  }
  if (auto* button = object->GetComponent<engine::ui::Button>()) {
    engine::Handle<MapSelectCell> handle(cell);
    // The handle makes a click harmless once the cell is destroyed.
    button->onClick.AddListener([handle] { if (MapSelectCell* c = handle.get()) c->OnClick(); });
  }
  // Comes after the model id is set, so the picker updates the cell for the right stage.
  if (MapSelect* picker = BGSelect.get()) picker->UpdateStateCell(*cell);
  return cell;
}

}  // namespace game
