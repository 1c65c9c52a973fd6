// On-demand asset packs as the app store delivers them: ask for a pack by name, follow its
// request (status, progress, error), confirm a mobile-data download, ask whether a pack is
// on the device. Main thread only; requests change state only when the store is ticked
// (once a frame).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/packs/PackManifest.h"
#include "platform/packs/PackTypes.h"

namespace platform {

class PackRequest {
 public:
  explicit PackRequest(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  PackStatus status() const { return status_; }
  PackError error() const { return error_; }
  /// What went wrong, in words (the missing folder, the manifest's problem...); empty when
  /// the request did not fail or the store gave no reason. The store leaves the logging to
  /// whoever asked.
  const std::string& errorText() const { return errorText_; }
  /// Completed, Failed or Canceled (routines may `co_await` the request).
  bool isDone() const {
    return status_ == PackStatus::Completed || status_ == PackStatus::Failed || status_ == PackStatus::Canceled;
  }
  /// 0..1; 1 once completed.
  float progress() const { return progress_; }
  uint64_t bytesDownloaded() const { return bytes_; }
  uint64_t totalBytes() const { return manifest_ ? manifest_->totalSize : 0; }
  /// The pack's folder and manifest once completed (empty / null before).
  const std::filesystem::path& folder() const { return folder_; }
  const PackManifest* manifest() const { return isDone() && status_ == PackStatus::Completed ? &*manifest_ : nullptr; }
  /// Stops a request that has not ended: status Canceled, error Canceled.
  void Cancel() {
    if (!isDone()) Finish(PackStatus::Canceled, PackError::Canceled);
  }

 private:
  friend class LocalPackStore;
  void Finish(PackStatus status, PackError error, std::string text = {}) {
    status_ = status;
    error_ = error;
    errorText_ = std::move(text);
  }

  std::string name_;
  PackStatus status_ = PackStatus::Pending;
  PackError error_ = PackError::NoError;
  std::string errorText_;
  float progress_ = 0;
  double bytesExact_ = 0;
  uint64_t bytes_ = 0;
  std::optional<PackManifest> manifest_;
  std::filesystem::path folder_;
  bool wifiConfirmed_ = false;
};

using PackRequestPtr = std::shared_ptr<PackRequest>;

class IPackStore {
 public:
  virtual ~IPackStore() = default;
  /// Starts fetching `name`, or returns the request already running for it. A pack already
  /// on the device completes at the next tick.
  virtual PackRequestPtr Request(const std::string& name) = 0;
  /// True when the pack was delivered earlier and is still in the store.
  virtual bool IsOnDevice(const std::string& name) const = 0;
  /// The pack's size in bytes from its manifest; none for an unknown pack.
  virtual std::optional<uint64_t> PackSize(const std::string& name) const = 0;
  /// Shows the store's "download over mobile data?" dialog; `onAnswer` runs once with the
  /// player's answer. Accepting lets the requests waiting for Wi-Fi go on; refusing fails
  /// each of them once, with UserDeclinedCellular.
  virtual void ShowConfirmationDialog(std::function<void(bool accepted)> onAnswer) = 0;
  /// Forgets a delivered pack (it will be fetched again).
  virtual void Remove(const std::string& name) = 0;
};

}  // namespace platform
