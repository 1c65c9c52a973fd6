/*
 * Gives the download code its shared steps: checking an address, starting a size-capped GET,
 * decoding the received bytes and making a texture. Each step answers none or null when it cannot
 * go on, so callers can chain them and stop at the first empty result.
 */
#include "songdata/download/Fetch.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "platform/net/HttpClient.h"

namespace game::fetch {

bool IsFetchableUrl(std::string_view url) {
  std::string lower(url.substr(0, 8));
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes above 127 can be as plain char.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (std::string_view scheme : {"http://", "https://"})
    if (lower.starts_with(scheme) && url.size() > scheme.size()) return true;
  return false;
}

platform::HttpCall StartGet(const std::string& url, std::size_t maxBytes, std::string_view who) {
  if (!IsFetchableUrl(url)) {
    engine::Log().error("{}: refused to fetch '{}': only http and https addresses are fetched", who, url);
    return nullptr;
  }
  if (!platform::HttpClient::Exists()) {
    engine::Log().error("{}: no HTTP client to fetch {}", who, url);
    return nullptr;
  }
  platform::HttpRequest request;
  request.url = url;
  request.reply = platform::ReplyKind::Bytes;
  request.limits = platform::HttpLimits::Download();
  // Set after the Download preset, which would otherwise overwrite the caller's cap.
  request.limits.maxBodyBytes = maxBytes;
  return platform::HttpClient::Get().Start(std::move(request));
}

std::optional<engine::Image> DecodePicture(std::span<const uint8_t> bytes, std::string_view name) {
  if (bytes.empty()) return std::nullopt;
  auto picture = engine::Image::Decode(bytes, name);
  // A picture that decodes but is empty counts as a failed decode, so callers need only one test.
  if (!picture || picture->empty()) return std::nullopt;
  return picture;
}

std::optional<engine::Image> DecodePicture(std::string_view bytes, std::string_view name) {
  return DecodePicture(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), name);
}

engine::TexturePtr MakeTexture(const engine::Image& picture, std::string_view name) {
  if (!engine::RenderSystem::Exists()) {
    engine::Log().warn("{}: no renderer to make a texture", name);
    return nullptr;
  }
  return engine::Texture::FromImage(engine::RenderSystem::Get().device(), picture, std::string(name));
}

}  // namespace game::fetch
