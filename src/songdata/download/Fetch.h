// What the picture and text downloads share: the GET request they send, the URL rule, and
// turning received bytes into a picture or a texture. Main thread only.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "platform/net/HttpOperation.h"

namespace game::fetch {

/// http:// or https:// (any letter case) with something after it.
bool IsFetchableUrl(std::string_view url);

/// Starts a GET of url into memory, capped at `maxBytes`; null (logged, naming `who`) when
/// there is no HTTP client or the URL is refused.
platform::HttpCall StartGet(const std::string& url, std::size_t maxBytes, std::string_view who);

/// The bytes as a decoded picture; none for bytes that are not a PNG or JPEG picture.
std::optional<engine::Image> DecodePicture(std::span<const uint8_t> bytes, std::string_view name);
std::optional<engine::Image> DecodePicture(std::string_view bytes, std::string_view name);

/// A texture of the picture; null (logged) without a render system.
engine::TexturePtr MakeTexture(const engine::Image& picture, std::string_view name);

}  // namespace game::fetch
