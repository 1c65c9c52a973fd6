#include "services/standin/StandInService.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace game {
namespace {

const char* MethodName(platform::HttpMethod m) {
  switch (m) {
    case platform::HttpMethod::Get: return "GET";
    case platform::HttpMethod::Post: return "POST";
    case platform::HttpMethod::Put: return "PUT";
  }
  return "?";
}

}  // namespace

std::string StandInService::OriginOf(std::string_view section) {
  // The .invalid ending is reserved and does not resolve in public DNS, so a request that misses
  // the local route finds no real host.
  return "https://" + std::string(section) + ".standin.invalid";
}

std::optional<StandInService::Failure> StandInService::ParseFailure(std::string_view text) {
  if (text == "timeout") return Failure{Failure::Kind::Timeout, 0};
  if (text == "notJson") return Failure{Failure::Kind::NotJson, 200};
  constexpr std::string_view kStatus = "status:";
  if (!text.starts_with(kStatus)) return std::nullopt;
  const std::string_view digits = text.substr(kStatus.size());
  long status = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), status);
  // `end` must reach the last character, so "status:503x" is refused, as are "status:" and
  // "status:99"; "status:503" gives 503.
  if (ec != std::errc() || end != digits.data() + digits.size() || status < 100 || status > 599) return std::nullopt;
  return Failure{Failure::Kind::Status, status};
}

// The origin is built from section_, not from the moved-from parameter, which relies on section_
// being declared before origin_.
StandInService::StandInService(std::string section, nlohmann::json config, std::filesystem::path stateFolder,
                               platform::HttpHeaders keyHeaders)
    : section_(std::move(section)),
      origin_(OriginOf(section_)),
      config_(std::move(config)),
      stateFolder_(std::move(stateFolder)),
      keyHeaders_(std::move(keyHeaders)) {
  const auto fail = config_.find("fail");
  if (fail == config_.end()) return;
  if (!fail->is_object()) {
    engine::Log().warn("services.json: \"{}\".\"fail\" is not an object of path: failure; ignored", section_);
    return;
  }
  for (const auto& [path, value] : fail->items()) {
    const std::optional<Failure> failure = value.is_string() ? ParseFailure(value.get<std::string>()) : std::nullopt;
    if (failure)
      failures_[path] = *failure;
    else
      engine::Log().warn("services.json: \"{}\".\"fail\".\"{}\" is not \"status:<code>\", \"timeout\" or \"notJson\"; ignored",
                         section_, path);
  }
}

platform::LocalReply StandInService::Answer(const platform::LocalRequest& request) {
  // Counted before the checks, so requestsSeen() includes refused and failed requests.
  ++requests_;
  engine::Log().info("stand-in {}: {} {}", section_, MethodName(request.method), request.path);
  // With no key headers given, this loop checks nothing. It comes before the failures, so a wrong
  // key gets 401 even on a path set to fail.
  for (const auto& [name, value] : keyHeaders_)
    if (NeedsKey(request.path) && request.header(name) != value) return Json({{"success", false}, {"error", "bad key"}}, 401);
  // Matched on the exact path, whatever the method.
  if (const auto it = failures_.find(request.path); it != failures_.end()) {
    switch (it->second.kind) {
      case Failure::Kind::Status:
        return Json({{"success", false}, {"error", "failure tried by hand"}}, it->second.status);
      case Failure::Kind::Timeout:
        return {.status = 200, .body = "{}", .delaySeconds = platform::LocalReply::kNever};
      case Failure::Kind::NotJson:
        return {.status = 200, .body = "<html><body>stand-in page</body></html>", .contentType = "text/html"};
    }
  }
  return Serve(request);
}

platform::LocalReply StandInService::Serve(const platform::LocalRequest&) {
  return Json({{"success", false}, {"error", "no such path"}}, 404);
}

std::optional<std::string> StandInService::ReadAll(const std::filesystem::path& file) {
  // Binary mode keeps picture bytes free of newline translation. An empty file gives an empty
  // string, not nullopt.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

platform::LocalReply StandInService::PictureIn(const std::filesystem::path& folder, std::string_view name) {
  // Checked before the join, because in `folder / name` a ".." would climb out of the folder and
  // an absolute name would replace it.
  const bool plain = !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
                     name.find('\\') == std::string_view::npos;
  const std::optional<std::string> bytes = plain ? ReadAll(folder / name) : std::nullopt;
  if (!bytes) return Json({{"error", "no such file"}}, 404);
  const bool jpeg = name.ends_with(".jpg") || name.ends_with(".jpeg");
  return {.status = 200, .body = *bytes, .contentType = jpeg ? "image/jpeg" : "image/png"};
}

platform::LocalReply StandInService::Json(const nlohmann::json& body, long status) {
  return {.status = status, .body = body.dump()};
}

}  // namespace game
