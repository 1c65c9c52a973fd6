// The pieces of the stage picker's page in a picker panel: the stage cell template, the
// picker's object with its default stages, and what the page adds to the panel's shared parts
// (its list of stage cells and the small preview over the show window). A panel tab builds the
// page with MakeStagePicker, gives the picker the panel's texts, buttons, cell row and show
// area, then calls FinishStagePage. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "frame/views/Song.h"

namespace engine {
class GameObject;
class Templates;
}  // namespace engine

namespace game {

class MapSelect;

namespace screens {
class ScreenArt;
}

/// Template name of a stage cell (registered by RegisterStageCell).
inline constexpr const char* kStageCellTemplate = "StageCell";
/// The picker's object name (found by that name under the panel's pages).
inline constexpr const char* kStagePickerName = "ListIconMap";

/// Registers the stage cell: the kit cell with the stage's picture on top, its three-line
/// text below, and the "Lock", "Selected" and "InUse" marks.
void RegisterStageCell(engine::Templates& templates);

/// The stages owned from the start: the default stage and the selectable stages of the
/// lowest story week the catalogue gives (free-play songs are no story).
std::vector<std::string> DefaultStageIds(const std::vector<SongPtr>& songs);

/// The picker's object under `pages`, with the picker and its default stages (from the level
/// state's offline songs).
MapSelect& MakeStagePicker(engine::GameObject& pages);

/// The page's own parts once the picker has its cell row (tParentIcon): the list that builds
/// the stage cells there, and the small preview (picture, text, "Preview" button) over
/// `window`, hidden until a stage is clicked.
void FinishStagePage(MapSelect& picker, engine::GameObject& window, const screens::ScreenArt& art);

}  // namespace game
