/*
 * Gives reply kinds and errors their short fixed words, and looks headers up by name without
 * regard to case. HttpResult::header passes its own headers to the free FindHeader, so the
 * matching rule stands in one place.
 */
#include "platform/net/HttpTypes.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool IsFileReply(ReplyKind kind) {
  return kind == ReplyKind::Picture || kind == ReplyKind::Audio || kind == ReplyKind::File;
}

std::string_view ToString(ReplyKind kind) {
  switch (kind) {
    case ReplyKind::Json: return "json";
    case ReplyKind::Text: return "text";
    case ReplyKind::Bytes: return "bytes";
    case ReplyKind::Picture: return "picture";
    case ReplyKind::Audio: return "audio";
    case ReplyKind::File: return "file";
  }
  return "?";
}

std::string_view ToString(HttpError e) {
  switch (e) {
    case HttpError::None: return "ok";
    case HttpError::InvalidRequest: return "invalid request";
    case HttpError::Connection: return "connection error";
    case HttpError::Timeout: return "timeout";
    case HttpError::Status: return "http status";
    case HttpError::TooLarge: return "too large";
    case HttpError::Redirect: return "redirect";
    case HttpError::BadContent: return "bad content";
    case HttpError::File: return "file error";
    case HttpError::Cancelled: return "cancelled";
  }
  return "?";
}

std::string HttpResult::header(std::string_view name) const { return FindHeader(headers, name); }

// The first match wins, so a repeated header gives its earliest value. A header present with an
// empty value and an absent one both come back as an empty string.
std::string FindHeader(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    // Equal sizes are checked first because std::equal reads as many characters from name as key
    // has.
    if (key.size() == name.size() &&
        std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
      return value;
  }
  return {};
}

}  // namespace platform
