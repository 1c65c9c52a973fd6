// On-demand song packs as the frame uses them: whether a song's map is available, a routine
// that fetches the pack holding a song (named by its weekId), and the song's map template.
// A song in the build needs no pack.
//
// Where the code lives: the frame declares the view; the song-data library
// (src/songdata/packs, PackAssetDelivery) implements it over the platform pack store and the
// pack bundles, and the game installs it at start-up (it becomes `ins`). InTreeAssetDelivery,
// the frame's own stand-in over the platform pack store alone, serves frame tests and runs
// without the song data: it counts a song as loaded once its pack is on the device and hands
// out only the resource store's maps.
//
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/resources/ObjectTemplate.h"
#include "frame/views/Song.h"

namespace game {

class AssetDeliveryDownload : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "AssetDeliveryDownload";

  /// The live service, kept across scene loads.
  static inline engine::Handle<AssetDeliveryDownload> ins{};

  /// `ins`; else the first active service found in the loaded scenes (it becomes `ins` and is
  /// kept across scene loads); else a new in-tree stand-in on the persistent object
  /// "(singleton) AssetDeliveryDownload". Null (with a warning) once the application quits
  /// or when no engine runs.
  static AssetDeliveryDownload* Instance();

  /// A routine for the caller to run to its end; afterwards the caller asks IsLoaded or
  /// GetMap. Ends at once for a song in the build or whose map is already available.
  virtual engine::Routine CheckAndDownloadMap(SongPtr song) = 0;
  /// The song's plain-id map template is available.
  virtual bool IsLoaded(const Song& song) = 0;
  /// The song's map for the current difficulty, falling back to the plain-id map on easy and
  /// hard; null when neither is available. Callers instantiate their own copy.
  virtual engine::ObjectTemplatePtr GetMap(const Song& song) = 0;
  /// The song's pack is on the device.
  virtual bool IsDownloaded(const Song& song) const = 0;

  void OnDestroy() override;
};

/// The frame's stand-in (see the top).
class InTreeAssetDelivery final : public AssetDeliveryDownload {
 public:
  /// Requests the pack from the installed store and waits until the request ends (a warning
  /// when it does not complete, or when no store is installed).
  engine::Routine CheckAndDownloadMap(SongPtr song) override;
  /// In the build, or its pack is on the device.
  bool IsLoaded(const Song& song) override;
  /// The resource store's "maps/" + the difficulty name, then "maps/" + id on easy or hard.
  engine::ObjectTemplatePtr GetMap(const Song& song) override;
  /// The installed pack store's answer; false without one.
  bool IsDownloaded(const Song& song) const override;
};

}  // namespace game
