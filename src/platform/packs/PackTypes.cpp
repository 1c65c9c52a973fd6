/*
 * Gives pack states and errors their text names and turns error names back into codes. Both error
 * directions search one table, so they cannot disagree about a name.
 */
#include "platform/packs/PackTypes.h"

#include <array>
#include <utility>

namespace platform {

std::string_view ToString(PackStatus s) {
  switch (s) {
    case PackStatus::Pending: return "Pending";
    case PackStatus::Downloading: return "Downloading";
    case PackStatus::WaitingForWifi: return "WaitingForWifi";
    case PackStatus::Completed: return "Completed";
    case PackStatus::Failed: return "Failed";
    case PackStatus::Canceled: return "Canceled";
  }
  // Reached only by a value outside the enum; without a default case, compilers can warn about a
  // status that is not handled.
  return "?";
}

namespace {
// A new error needs a row here and a larger array size; without the row its text is "?".
constexpr std::array<std::pair<PackError, std::string_view>, 8> kErrors{{
    {PackError::NoError, "NoError"},
    {PackError::PackUnavailable, "PackUnavailable"},
    {PackError::NetworkError, "NetworkError"},
    {PackError::InsufficientStorage, "InsufficientStorage"},
    {PackError::UserDeclinedCellular, "UserDeclinedCellular"},
    {PackError::InvalidManifest, "InvalidManifest"},
    {PackError::Canceled, "Canceled"},
    {PackError::InternalError, "InternalError"},
}};
}  // namespace

std::string_view ToString(PackError e) {
  for (const auto& [code, name] : kErrors)
    if (code == e) return name;
  return "?";
}

// The match is exact, case included: "networkerror" gives InternalError.
PackError PackErrorFromString(std::string_view text) {
  for (const auto& [code, name] : kErrors)
    if (name == text) return code;
  return PackError::InternalError;
}

}  // namespace platform
