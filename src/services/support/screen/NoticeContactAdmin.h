// NoticeContactAdmin: the support screen's notice for players in countries where the game's
// outside pages are not reached: when it starts it asks the country lookup (GeoCountry) and
// shows `bg` when the answer is ok and the country code is one of the comma-separated
// entries of GameConfig::noContactCountries ("COUNTRYNCA"). Entries are trimmed of spaces and
// compared exactly ("vn" is not "VN"). A failed lookup, or the online services off, keeps the
// notice hidden.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class NoticeContactAdmin : public engine::Component {
 public:
  engine::Handle<engine::GameObject> bg;

  void Start() override;
  /// The lookup has answered (shown or not).
  bool answered() const { return answered_; }
  /// True when `code` is one of the entries of `list`.
  static bool IsListed(std::string_view list, std::string_view code);

 private:
  bool answered_ = false;
};

}  // namespace game
