// The stage picker of the own-audio screen: "Random" and one cell per song of the level
// state's list, a preview of the chosen song's stage, and a "Play" button that runs the
// action Open was given. The choice is the song id stored under "MAP-InUseCharacter"
// ("default-map" for Random, which leaves the pick to the song start); the song loading reads
// it for the stage, and the song start for the chart. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "frame/views/Song.h"
#include "frame/views/characters/Pickers.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

namespace screens {
class ScreenArt;
}

class OwnAudioStagePicker final : public CharacterSelect {
 public:
  /// The cells' parent (a scroll view's content), the preview and its caption, the button.
  engine::Handle<engine::ui::RectTransform> cellParent;
  engine::Handle<engine::ui::Image> preview;
  engine::Handle<engine::ui::Text> previewName;
  engine::Handle<engine::ui::Button> nextButton;
  /// The songs of the cells after "Random", in list order.
  std::vector<SongPtr> songs;
  std::vector<engine::Handle<CharacterSelectCell>> cells;

  using CharacterSelect::Open;
  void Awake() override;
  engine::Routine ShowCellPreview(CharacterSelectCell& cell) override;
  void OnStartSelection() override;
  void InitSelection() override;
  /// Refills the cells from the level state's list, marks the stored choice and shows the
  /// picker; "Play" then runs `next`.
  void Open(std::function<void()> next) override;
  void Close();

  /// Chooses the cell of `songId` ("default-map": Random) and stores the choice. An id no
  /// cell has chooses Random.
  void Choose(const std::string& songId);
  /// The stored choice ("default-map" when none).
  std::string chosenId() const;
  void OnClickNext();

  /// The interface art the cells are made with (set by the screen's builder; may be null).
  std::shared_ptr<const screens::ScreenArt> art;

 private:
  void BuildCells();
  std::function<void()> next_;
};

/// The picker, hidden, under `canvas`.
OwnAudioStagePicker& MakeOwnAudioStagePicker(engine::GameObject& canvas, std::shared_ptr<const screens::ScreenArt> art);

/// The thumbnail of the stage of `songId`'s map ("stages/<stage>/thumb.png" under the assets),
/// or "" when the song has no readable map file.
std::string StageThumbnailOf(const std::string& songId);

}  // namespace game
