/*
 * Checks a link, starts the launcher program for it without waiting, and keeps the child's process
 * id until Reap has collected it. Reap runs before each new launch, when the running ones are
 * counted, and at destruction, so ended launchers do not pile up as zombies. The other calls read
 * ids from the preferences or only log and count.
 */
#include "platform/device/DesktopDevice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "platform/net/UrlPolicy.h"
#include "platform/prefs/InstallId.h"

// POSIX leaves this declaration to the program. Passing it on gives the launcher this process's
// environment.
extern char** environ;

namespace platform {

std::string_view ToString(HapticKind k) {
  switch (k) {
    case HapticKind::Selection: return "selection";
    case HapticKind::Light: return "light";
    case HapticKind::Medium: return "medium";
    case HapticKind::Heavy: return "heavy";
    case HapticKind::Success: return "success";
    case HapticKind::Warning: return "warning";
    case HapticKind::Failure: return "failure";
  }
  // Reached only by a value outside the enum. Leaving out a default case lets the compiler warn
  // when a new kind has no name.
  return "?";
}

bool IsOpenableUrl(std::string_view url) {
  if (url.size() < 9 || url.size() > 4096) return false;
  std::string lower(url.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower != "https://") return false;
  // Also refuses an embedded NUL, which would cut the text short when passed as a C string
  // argument.
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; })) return false;
  const std::string text(url);
  return CheckTarget(text).empty() && LoggableUrl(text) != "(unparsable url)";
}

DesktopDevice::DesktopDevice(IPreferences& prefs, DeviceOptions options) : prefs_(prefs), options_(std::move(options)) {}

DesktopDevice::~DesktopDevice() { Reap(); }

std::string DesktopDevice::deviceId() { return InstallId(prefs_); }
std::string DesktopDevice::playerId() { return PlayerId(prefs_); }

bool DesktopDevice::OpenUrl(const std::string& url) {
  Reap();
  if (!IsOpenableUrl(url)) {
    engine::Log().warn("device: refused to open a link that is not https ({})", LoggableUrl(url));
    return false;
  }
  std::string program = options_.launcher;
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  // Returns the error number itself instead of setting errno.
  const int err = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (err != 0) {
    engine::Log().warn("device: cannot start {} to open {}: {}", program, LoggableUrl(url), std::strerror(err));
    return false;
  }
  children_.push_back(pid);
  engine::Log().info("device: opening {}", LoggableUrl(url));
  return true;
}

void DesktopDevice::Reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    // A result of 0 means still running, so the id is kept. ECHILD means there is no such child
    // left to wait for, so the id is dropped as well.
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

std::size_t DesktopDevice::runningLaunchers() {
  Reap();
  return children_.size();
}

void DesktopDevice::Haptic(HapticKind kind) {
  // The kind is the array index: haptics_ has 7 places for 7 kinds, and a new kind needs a larger
  // array.
  ++haptics_[static_cast<std::size_t>(kind)];
  engine::Debug().debug("device: haptic {}", ToString(kind));
}

void DesktopDevice::RequestStoreReview() {
  ++reviews_;
  engine::Log().info("device: store review prompt requested (none on the desktop)");
}

bool DesktopDevice::SignIn() {
  engine::Log().info("device: platform sign-in is not available on the desktop");
  return false;
}

}  // namespace platform
