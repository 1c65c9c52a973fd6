// The house-banner service's preferences: which banners were clicked, and the last banner
// collection received, kept as its JSON text. Reading and writing the collection itself is
// the banner service's; this store only keeps the text.
#pragma once

#include <string>
#include <string_view>

#include "frame/storage/PrefsKeyValueStore.h"

namespace game {

class IAdsBannerStorage {
 public:
  virtual ~IAdsBannerStorage() = default;
  virtual void MarkClicked(std::string_view bannerId) = 0;
  virtual bool IsClicked(std::string_view bannerId) const = 0;
  /// Keeps the collection's JSON text.
  virtual void SaveCache(std::string_view collectionJson) = 0;
  /// The kept JSON text; empty when none (the caller then starts from an empty, expired
  /// collection).
  virtual std::string LoadCache() const = 0;
};

class AdsBannerStorage final : public PrefsKeyValueStore, public IAdsBannerStorage {
 public:
  static constexpr std::string_view kCacheKey = "AdsBannersCacheKey";
  static std::string ClickedKey(std::string_view bannerId);

  void MarkClicked(std::string_view bannerId) override;
  bool IsClicked(std::string_view bannerId) const override;
  void SaveCache(std::string_view collectionJson) override;
  std::string LoadCache() const override;
};

}  // namespace game
