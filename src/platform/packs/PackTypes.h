// States and error codes of on-demand asset-pack requests, as the app store reports them.
#pragma once

#include <string_view>

namespace platform {

enum class PackStatus {
  Pending,         // asked for, not started
  Downloading,     // progress moves
  WaitingForWifi,  // the download would use mobile data: ask the player (confirmation dialog)
  Completed,       // on the device; its folder can be read
  Failed,          // see PackError
  Canceled,
};

enum class PackError {
  NoError,
  PackUnavailable,       // no such pack in the store
  NetworkError,
  InsufficientStorage,
  UserDeclinedCellular,  // the player refused the mobile-data download
  InvalidManifest,
  Canceled,
  InternalError,
};

std::string_view ToString(PackStatus s);
std::string_view ToString(PackError e);
/// The error named `text` (as ToString gives it); InternalError when unknown.
PackError PackErrorFromString(std::string_view text);

}  // namespace platform
