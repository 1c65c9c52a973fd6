// Which game intros (the short videos before a mode) the player has seen, by the intro's
// url: "gameintro-" + url.
#pragma once

#include <string>
#include <string_view>

#include "frame/storage/PrefsKeyValueStore.h"

namespace game {

class IGameIntroStorage {
 public:
  virtual ~IGameIntroStorage() = default;
  /// True when the intro with this url was marked shown (any stored value other than 0).
  virtual bool WasShown(std::string_view introUrl) const = 0;
  virtual void SetShown(std::string_view introUrl) = 0;
};

class GameIntroStorage final : public PrefsKeyValueStore, public IGameIntroStorage {
 public:
  static std::string ShownKey(std::string_view introUrl);

  bool WasShown(std::string_view introUrl) const override;
  void SetShown(std::string_view introUrl) override;
};

}  // namespace game
