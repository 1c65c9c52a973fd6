// The characters panel in mode select: a button in the screen's header (shown while
// "ISSHCHSELEC" is above 0) opens a panel with one tab per row of CharacterPanelTabs. The
// panel hides the mode-select screen while it is open and shows, from the top: the header
// with the back button, the tab strip, the show window (the world camera draws the menu
// backdrop and the page's model behind it), the item's name, description, guide line and
// its Use / "FREE" / "EVENT" button or "In use" plate, and the page's cells.
//
// The characters layer adds all this to "ModeSelect2" through a scene extension; the
// story-weeks screen, built on the same mode-select base, calls DressModeSelectCharacters
// itself. Main thread only.
#pragma once

namespace engine {
class Scene;
class SceneManager;
class Templates;
}  // namespace engine

namespace game {

class CharacterPanel;
struct CharacterPanelParts;
class ResourceManager;

/// Adds the button and the panel to a built mode-select scene (its canvas, its ArtColumn
/// header and its ModeSelectController). `characters` null: the generated registry. Returns
/// the panel, or null (logged) when the scene is not a mode-select screen.
CharacterPanel* DressModeSelectCharacters(engine::Scene& scene, const ResourceManager* characters = nullptr);

/// The character cell template (a kit cell with the character's icon and the Lock, Selected
/// and InUse marks).
void RegisterCharacterPanelCell(engine::Templates& templates);

/// The cell templates (characters and stages), and the dressing as an extension of
/// "ModeSelect2".
void InstallCharacterScreens(engine::SceneManager& scenes, engine::Templates& templates);

}  // namespace game
