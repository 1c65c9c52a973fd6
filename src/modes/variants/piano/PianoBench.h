// The developer scene "PianoBench" (in --dev runs): the piano-tone player on its own.
//  - A keyboard row (C4 to C5) and a row of keys around the ends of the recorded range play
//    the key-based operation; keys outside 21..108 sound Instrument1 shifted by the offset.
//  - The offset slider and its label "Offset: " + value (the player's debug slider).
//  - Four lane buttons each play a short phrase of overlapping tones through PlaySound with
//    the default instrument, against the lane's sample note.
//  - A status line counts the tones sounding and the sources the pool holds.
// Keys: A S D F G H J K play the white keys, 1 to 4 the lane phrases.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Scene;
class SceneManager;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

inline constexpr std::string_view kPianoBenchScene = "PianoBench";

class PianoBenchDirector final : public engine::Component {
 public:
  /// Seconds each key sounds before its fade.
  static constexpr float kKeyLength = 0.6f;
  /// A phrase: its tones start kPhraseStep apart and each lasts kPhraseToneLength.
  static constexpr float kPhraseStep = 0.15f;
  static constexpr float kPhraseToneLength = 0.45f;

  engine::Handle<engine::ui::Text> status;

  void Update() override;
  void PlayKey(int key);
  void PlayLane(int lane);

 private:
  engine::Routine Phrase(int lane);
  int shownSounding_ = -1;
  int shownSources_ = -1;
};

void BuildPianoBench(engine::Scene& scene);
/// Registers "PianoBench" in developer runs; does nothing elsewhere.
void RegisterPianoBench(engine::SceneManager& scenes);

}  // namespace game
