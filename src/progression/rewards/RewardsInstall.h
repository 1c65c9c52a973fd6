// The reward system in the running game: every menu and result scene gets its RewardSystem
// and popup when it has loaded (never a battle scene, where a card would cover play; on the
// song results the cards wait for the panel's lines), and in
// developer runs the scene "RewardPopupTest" shows the popups of three rewards - a random
// hero, the note skin "gem-note" and a random stage background - one after another. That
// scene grants into the player's own preferences (run it with --data-dir on a fresh folder
// to keep a profile clean). Main thread only.
#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

class RewardSystem;

inline constexpr std::string_view kRewardPopupTestScene = "RewardPopupTest";

/// "Home", "ModeSelect2", the song lists of every mode, "Challenge", the result scenes and
/// the live event's scene (named by its event id).
bool IsRewardScene(std::string_view scene);

/// The result scenes of a played song with a panel written line by line: "GameResult", the
/// food mode's and the two-player mode's.
bool IsSongResultScene(std::string_view scene);

/// The song result's panel shows and is still writing its lines.
bool SongResultBeingWritten();

/// The song results' rule: while the result panel is shown and still writing
/// its lines, and then while the achievement rows that come after it are in view, the cards
/// wait (and the achievements' pending rewards with them). A hidden panel holds nothing.
void HoldCardsWhileTheResultIsWritten(RewardSystem& system);

/// The developer scene described above.
void BuildRewardPopupTest(engine::Scene& scene);

/// Keeps the scene hook alive: adds a reward system to every reward scene loaded while it
/// lives. Registers the developer scene in developer runs.
class RewardsHook {
 public:
  explicit RewardsHook(engine::Engine& engine);

 private:
  engine::Connection loaded_;
};

}  // namespace game
