// UnlockSongAnnouncements: the songs whose "song unlocked" popup the free-play screen still
// owes the player. Whatever grants a song elsewhere (a reward, say) announces it here; the
// next free-play screen takes the ids into its popup queue when it starts, and gives back the
// ones it had no time to show when it closes, so none is lost. Kept in the preferences
// ("unlock_song_popup_queue", ids joined by commas, oldest first) across runs. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::freeplay {

struct UnlockSongAnnouncements {
  static constexpr const char* kKey = "unlock_song_popup_queue";

  /// Appends `id` (saved). An empty id or one holding a comma is ignored.
  static void Announce(std::string_view id);
  /// Puts `ids` back in front of the pending ones, in their order (saved).
  static void GiveBack(const std::vector<std::string>& ids);
  /// The pending ids, oldest first; none are pending afterwards.
  static std::vector<std::string> Take();
  /// The pending ids, left pending.
  static std::vector<std::string> Pending();
};

}  // namespace game::freeplay
