// On-demand song packs as the frame uses them: fetch the pack that holds a song (its weekId)
// and ask whether it arrived. Over the platform's pack store; a song in the build needs none.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "frame/core/Singleton.h"
#include "frame/views/Song.h"

namespace game {

class AssetDeliveryDownload final : public Singleton<AssetDeliveryDownload> {
 public:
  static constexpr std::string_view kTypeName = "AssetDeliveryDownload";

  /// A routine that requests the song's pack and waits until the request ends.
  engine::Routine CheckAndDownloadMap(SongPtr song);
  /// The song is in the build, or its pack is on the device.
  bool IsLoaded(const Song& song) const;
  bool IsDownloaded(std::string_view packName) const;
};

/// The battle's touch block: while any object is pushed, the playfield ignores touches
/// (dialogs over the battle push themselves). And the no-death switch of developer runs.
struct BattleTouchBlock {
  static void PushObjectPreventTouchDown(const void* object) { blockers().insert(object); }
  static void PushObjectPreventTouchUp(const void* object) { blockers().erase(object); }
  static bool blocked() { return !blockers().empty(); }
  static inline bool notDie = false;

 private:
  static std::set<const void*>& blockers() {
    static std::set<const void*> set;
    return set;
  }
};

}  // namespace game
