/*
 * Switches between picker pages and keeps one index, shown_, as the record of which page is on
 * show, with -1 for none. Open resets the index and lets ShowPage hide the other pages before the
 * wanted picker opens. Close works in the opposite direction, starting with the picker. The back
 * key and the "In use" note both read the same index, so it must change together with the visible
 * page.
 */
#include "characters/screens/CharacterPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/screens/SmallWidgets.h"
#include "frame/views/characters/Pickers.h"

namespace game {
namespace {

void Show(engine::GameObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

}  // namespace

void CharacterPanel::Awake() {
  if (!engine::Engine::Exists()) return;
  engine::Handle<CharacterPanel> self(this);
  back_ = engine::Engine::Get().app().backPressed.Subscribe([self] {
    CharacterPanel* panel = self.get();
    if (!panel || !panel->isOpen()) return;
    // The same key asked the screen's exit popup to open (it listens first); the panel
    // above it takes the key instead.
    if (auto* exit = engine::Engine::Get().world().FindObjectOfType<ExitGamePopup>()) exit->Hide();
    panel->Close();
  });
}

bool CharacterPanel::isOpen() const { return gameObject().activeInHierarchy() && shown_ >= 0; }

CharacterSelect* CharacterPanel::shownPicker() const {
  return shown_ >= 0 && shown_ < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(shown_)].picker.get()
                                                               : nullptr;
}

void CharacterPanel::Open(int page) {
  Show(&gameObject(), true);
  Show(world.get(), true);
  // Cleared so that ShowPage does not take the requested page for one already shown and return
  // early.
  shown_ = -1;
  ShowPage(page >= 0 && page < static_cast<int>(pages.size()) ? page : 0);
}

void CharacterPanel::ShowPage(int index) {
  if (index < 0 || index >= static_cast<int>(pages.size()) || index == shown_) return;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (static_cast<int>(i) == index) continue;
    if (CharacterSelect* picker = pages[i].picker.get()) Show(&picker->gameObject(), false);
    Show(pages[i].stand.get(), false);
  }
  shown_ = index;
  const Page& page = pages[static_cast<std::size_t>(index)];
  Show(page.stand.get(), true);
  CharacterSelect* picker = page.picker.get();
  if (!picker) return;
  // Read before Open, which may initialise the picker. A first-time page is left to its own
  // opening instead of being clicked here.
  const bool fresh = !picker->isInitialized;
  picker->Open();
  // A page shown again shows its selected item again (the shared panel showed another's).
  if (!fresh)
    if (CharacterSelectCell* cell = picker->selectedCell.get()) picker->OnCellClick(*cell);
}

void CharacterPanel::Close() {
  // Runs first, because shownPicker needs the index that is cleared below.
  if (CharacterSelect* picker = shownPicker()) picker->Close();
  for (const Page& page : pages) Show(page.stand.get(), false);
  Show(world.get(), false);
  shown_ = -1;
  Show(&gameObject(), false);
}

void CharacterPanel::LateUpdate() {
  const CharacterSelect* picker = shownPicker();
  const CharacterSelectCell* cell = picker ? picker->selectedCell.get() : nullptr;
  // Checked on every late update, so the note follows a purchase or a change of use without being
  // told.
  const bool inUse = cell && picker->IsUnlocked(cell->characterModel) && picker->InUseId() == cell->characterModel;
  Show(inUseNote.get(), inUse);
}

}  // namespace game
