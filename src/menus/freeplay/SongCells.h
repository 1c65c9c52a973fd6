// The two cells of the free-play list, dressed in the art kit:
//  - the song cell (300 high): the kit song row on top (number, name, singer, length, stars,
//    best score, the lock with the ads still needed), the song's disc with the favourite star
//    on its corner at the right, and below it either the play controls (the difficulty
//    chooser over the note direction with the up tab's ad mark at the left, the side choice
//    over "Play" at the right) or, while the song is locked, the unlock button;
//  - the notice strip (120 high) that tells how stars open the next songs.
// Both are made under a list's content and sized by the list. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
namespace ui {
class CellView;
class Text;
}
}  // namespace engine

namespace game::screens {
class ScreenArt;
}

namespace game::freeplay {

class SongUI;

/// Height of the song cell and of the notice strip (the list's cell sizes).
inline constexpr float kSongCellHeight = 300;
inline constexpr float kNoticeCellHeight = 120;

/// `addCell` puts the cell's component on its slot (empty: a SongUI).
SongUI& MakeSongCell(engine::GameObject& content, const screens::ScreenArt& art,
                     const std::function<SongUI&(engine::GameObject&)>& addCell = {});
engine::ui::CellView& MakeNoticeCell(engine::GameObject& content, const screens::ScreenArt& art);
/// A bold cream caption with the cells' dark outline, centred, not catching touches.
engine::ui::Text& Caption(engine::GameObject& parent, const std::string& name, const std::string& text, int size);

}  // namespace game::freeplay
