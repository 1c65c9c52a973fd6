/*
 * Keeps an ordered queue of song ids in one comma-joined preference string. Changes read the whole
 * list with Pending and write it back with Store. Ids pass Storable before they are added, because
 * a comma inside one would split it in two on the next read.
 */
#include "menus/freeplay/UnlockSongAnnouncements.h"

#include "platform/prefs/Prefs.h"

namespace game::freeplay {
namespace {

void Store(const std::vector<std::string>& ids) {
  platform::IPreferences& prefs = platform::Prefs();
  if (ids.empty()) {
    prefs.DeleteKey(UnlockSongAnnouncements::kKey);
  } else {
    std::string joined;
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    prefs.SetString(UnlockSongAnnouncements::kKey, joined);
  }
  (void)prefs.Save();
}

bool Storable(std::string_view id) { return !id.empty() && id.find(',') == std::string_view::npos; }

}  // namespace

std::vector<std::string> UnlockSongAnnouncements::Pending() {
  const std::string joined = platform::Prefs().GetString(kKey);
  std::vector<std::string> ids;
  // "a,,b" gives a and b: the empty part is skipped, and the end of the string closes the last id,
  // which has no comma after it.
  for (std::size_t from = 0; from < joined.size();) {
    std::size_t comma = joined.find(',', from);
    if (comma == std::string::npos) comma = joined.size();
    if (comma > from) ids.push_back(joined.substr(from, comma - from));
    from = comma + 1;
  }
  return ids;
}

void UnlockSongAnnouncements::Announce(std::string_view id) {
  if (!Storable(id)) return;
  std::vector<std::string> ids = Pending();
  ids.emplace_back(id);
  Store(ids);
}

void UnlockSongAnnouncements::GiveBack(const std::vector<std::string>& ids) {
  std::vector<std::string> all;
  for (const std::string& id : ids)
    if (Storable(id)) all.push_back(id);
  if (all.empty()) return;
  for (std::string& id : Pending()) all.push_back(std::move(id));
  Store(all);
}

std::vector<std::string> UnlockSongAnnouncements::Take() {
  std::vector<std::string> ids = Pending();
  // Nothing is written when the queue was already empty.
  if (!ids.empty()) Store({});
  return ids;
}

}  // namespace game::freeplay
