// Fuzz target: any bytes as a pair of URLs (split at the first newline) through the HTTP
// client's URL rules and the device's link check. Encoded text holds only unreserved bytes
// and %XX; a logged URL never shows a query; whatever may be opened or followed is also a
// target a request may go to; the parts the URL parser reads, written out again, read back the
// same.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/device/Device.h"
#include "platform/net/UrlParts.h"
#include "platform/net/UrlPolicy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto newline = input.find('\n');
  const std::string from = input.substr(0, newline);
  const std::string to = newline == std::string::npos ? std::string() : input.substr(newline + 1);

  const std::string encoded = platform::PercentEncode(input);
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const auto c = static_cast<unsigned char>(encoded[i]);
    if (c == '%') {
      if (i + 2 >= encoded.size() || !std::isxdigit(static_cast<unsigned char>(encoded[i + 1])) ||
          !std::isxdigit(static_cast<unsigned char>(encoded[i + 2])))
        std::abort();
      i += 2;
      continue;
    }
    if (!std::isalnum(c) && c != '-' && c != '.' && c != '_' && c != '~') std::abort();
  }

  const std::string withQuery = platform::WithQuery(from, {{"k", to}});
  if (withQuery.find(to.empty() ? "k=" : platform::PercentEncode(to)) == std::string::npos) std::abort();

  const std::string logged = platform::LoggableUrl(from);
  if (logged.find('?') != std::string::npos || logged.find('#') != std::string::npos) std::abort();

  if (const auto parts = platform::ParseUrl(from)) {
    const auto again = platform::ParseUrl(parts->scheme + "://" + parts->hostPort() + parts->path);
    if (!again || again->userInfo || again->scheme != parts->scheme || again->host != parts->host ||
        again->port != parts->port || again->path != parts->path)
      std::abort();
  }

  if (platform::CheckRedirect(from, to).empty() && !platform::CheckTarget(to).empty()) std::abort();
  if (platform::IsOpenableUrl(from) && !platform::CheckTarget(from).empty()) std::abort();
  return 0;
}
