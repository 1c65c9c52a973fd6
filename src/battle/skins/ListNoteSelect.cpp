/*
 * Fills the note picker with one cell for each listed skin, previews the clicked one and lets the
 * player recolour it. InitSelection starts a routine that builds the cells once and then hands
 * over to the base picker. A click runs the base preview first, and the guide line and colour
 * picker are set up after it. Slider changes come back through OnNoteColorChanged, which stores
 * the colour under the skin's id and tints the shown parts. Callbacks hold handles and look them
 * up on each call.
 */
#include "battle/skins/ListNoteSelect.h"

#include <cctype>

#include <utility>
#include <vector>

#include "battle/taparea/TapAreaController.h"
#include "battle/taparea/TapAreaSkin.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/devtools/DevWidgets.h"
#include "frame/progress/ProgressPrefs.h"

namespace game {
namespace {

constexpr const char* kBuiltInSkin = "default-note";

// Leaves the alpha of each sprite as it was, so half-clear parts stay half clear. An empty handle
// is skipped.
void TintAll(const engine::Handle<engine::GameObject>& part, engine::Color colour) {
  if (const engine::GameObject* o = part.get())
    for (engine::SpriteRenderer* s : o->GetComponentsInChildren<engine::SpriteRenderer>(true)) s->SetColorKeepAlpha(colour);
}

// What the preview panel calls a skin: its id in words ("neon-pop" -> "Neon Pop").
std::string SkinName(const std::string& id) {
  std::string name;
  bool wordStart = true;
  for (char c : id) {
    if (c == '-' || c == '_') {
      name += ' ';
      wordStart = true;
      continue;
    }
    // toupper takes only values an unsigned char can hold (or EOF), and a plain char may be
    // negative for non-ASCII bytes, hence the inner cast.
    name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = false;
  }
  return name;
}

}  // namespace

ListNoteSelect::ListNoteSelect() {
  selectId = kSelectId;
  previewResourcePrefix = "notes/";
  listDefaultIds = {kBuiltInSkin};
}

std::string ListNoteSelect::SelectedId() const {
  const CharacterSelectCell* cell = selectedCell.get();
  return cell ? cell->characterModel : std::string();
}

engine::Routine ListNoteSelect::ShowCellPreview(CharacterSelectCell& cell) {
  // A handle is kept across the wait, because the cell may be gone by the time the base preview
  // ends.
  engine::Handle<CharacterSelectCell> chosen(&cell);
  engine::Routine base = CharacterSelect::ShowCellPreview(cell);
  co_await std::move(base);
  // If another cell was selected during the wait, that cell's own call sets up the panel and this
  // one must not overwrite it.
  if (selectedCell == chosen) ShowGuideAndPicker();
}

void ListNoteSelect::ShowGuideAndPicker() {
  const CharacterSelectCell* cell = selectedCell.get();
  if (!cell) return;
  if (engine::ui::Text* text = guideText.get()) text->SetText(cell->canUnlockByAds ? "" : kEventOnlyGuide);
  ColorPicker* picker = colorPicker.get();
  if (!picker) return;
  const bool tintable = cell->characterModel != kBuiltInSkin;
  picker->gameObject().SetActive(tintable);
  if (tintable) picker->SetDefaultColor(ClampedColour(ProgressPrefs::GetNoteColor(cell->characterModel)));
}

void ListNoteSelect::OnStartSelection() {
  CharacterSelect::OnStartSelection();
  if (ColorPicker* picker = colorPicker.get()) {
    // The callback is stored in the colour picker, so it holds a handle and does nothing once this
    // object is gone.
    engine::Handle<ListNoteSelect> self(this);
    picker->OnColorChanged = [self](engine::Color c) {
      if (ListNoteSelect* s = self.get()) s->OnNoteColorChanged(c);
    };
  }
}

void ListNoteSelect::OnDestroy() {
  if (ColorPicker* picker = colorPicker.get()) picker->OnColorChanged = nullptr;
}

void ListNoteSelect::OnPreviewLoaded(engine::GameObject& preview) {
  // A preview without NoteThemeData empties the handle, and OnNoteColorChanged then neither stores
  // nor tints.
  previewTheme = preview.GetComponent<NoteThemeData>();
  const std::string id = SelectedId();
  if (previewTheme && id != kBuiltInSkin) TintPreview(ClampedColour(ProgressPrefs::GetNoteColor(id)));
}

void ListNoteSelect::InitSelection() {
  StopRoutine(cellsRoutine_);
  cellsRoutine_ = StartRoutine(LoadNoteCells());
}

engine::Routine ListNoteSelect::LoadNoteCells() {
  if (!isCellsBuilt) {
    engine::GameObject* parent = tParentIcon.get();
    if (parent) {
      // The loop walks a copy, so it does not depend on the parent's list staying unchanged while
      // children are destroyed.
      const std::vector<engine::GameObject*> old = parent->children();
      for (engine::GameObject* child : old) engine::Destroy(child);
    }
    noteCollection = collectionSource ? collectionSource() : ListNoteResourceCollection::LoadInstalled();
    engine::Templates& templates = engine::Engine::Get().templates();
    engine::Handle<ListNoteSelect> self(this);
    for (const NoteThemeDataResource& entry : noteCollection.listNotesThemeData) {
      engine::GameObject* made = parent ? templates.Instantiate(noteResourcePrefab, parent) : nullptr;
      CharacterSelectCell* cell = made ? made->GetComponent<CharacterSelectCell>() : nullptr;
      // Each entry uses the same template, so the first failure ends the loop with one log line
      // instead of one per skin.
      if (!cell) {
        engine::Log().error("Note picker: cell template \"{}\" makes no cell; the skin list is not shown", noteResourcePrefab);
        if (made) engine::Destroy(made);
        break;
      }
      cell->canUnlockByAds = entry.canUnlockByAds;
      cell->characterModel = entry.id;
      cell->characterName = SkinName(entry.id);
      if (auto* image = dynamic_cast<engine::ui::Image*>(cell->image.get())) image->sprite = entry.iconSprite;
      made->transform().SetLocalScale({1, 1, 1});
      if (auto* button = made->GetComponent<engine::ui::Button>()) {
        engine::Handle<CharacterSelectCell> target(cell);
        button->onClick.AddListener([self, target] {
          if (ListNoteSelect* s = self.get(); s && target) s->OnCellClick(*target.get());
        });
      }
    }
    isCellsBuilt = true;
  }
  // Runs on each call, also when the build was skipped, and after the loop so that the cells are
  // already in place.
  CharacterSelect::InitSelection();
  // The body never waits; this statement is what makes it a coroutine that StartRoutine can take.
  co_return;
}

void ListNoteSelect::OnNoteColorChanged(engine::Color colour) {
  if (!previewTheme) return;
  const std::string id = SelectedId();
  if (id.empty()) return;
  ProgressPrefs::SetNoteColor(id, colour);
  TintPreview(colour);
}

void ListNoteSelect::TintPreview(engine::Color colour) {
  NoteThemeData* theme = previewTheme.get();
  if (!theme) return;
  TintAll(theme->shortNoteShown, colour);
  TintAll(theme->longNoteShown, colour);
  if (engine::GameObject* tap = theme->tapAreaShown.get())
    if (auto* controller = tap->GetComponent<TapAreaController>()) TintLayer1(*controller, colour);
}

}  // namespace game
