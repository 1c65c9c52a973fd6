/*
 * Fills the fields common to the request bodies from the installed device and the build settings,
 * and builds their JSON shape once.
 */
#include "services/web/ExtendedRequest.h"

#include "platform/device/DeviceAccess.h"
#include "platform/net/BuildSettings.h"

namespace game {
namespace {

// With no device installed the id is empty, as is the package id set below.
std::string PrivateId() {
  platform::IDevice* device = platform::Device();
  return device ? device->deviceId() : std::string();
}

}  // namespace

ExtendedRequest::ExtendedRequest() : ExtendedRequest(PrivateId()) {}

ExtendedRequest::ExtendedRequest(std::string id)
    : deviceId(std::move(id)),
      gamePackageId(platform::Device() ? platform::Device()->packageId() : std::string()),
      os(platform::InstalledBuildSettings().Get(kOsSetting, kDefaultOs)) {}

const platform::JsonRecord<ExtendedRequest>& ExtendedRequest::Shape() {
  static const auto shape = ExtendedFields<ExtendedRequest>();
  return shape;
}

}  // namespace game
