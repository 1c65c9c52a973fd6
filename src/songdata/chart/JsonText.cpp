#include "songdata/chart/JsonText.h"

#include <string_view>

namespace game {
namespace {

namespace od = simdjson::ondemand;

std::string Minified(std::string_view raw) {
  std::string out(raw.size(), '\0');
  std::size_t length = 0;
  const auto error = simdjson::minify(raw.data(), raw.size(), out.data(), length);
  if (error != simdjson::SUCCESS) throw simdjson::simdjson_error(error);
  out.resize(length);
  return out;
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

std::string JsonText(od::value& value) {
  switch (value.type()) {
    case od::json_type::null:
      value.is_null();  // consume the token
      return {};
    case od::json_type::array: {
      od::array array = value.get_array();
      return Minified(array.raw_json());
    }
    case od::json_type::object: {
      od::object object = value.get_object();
      return Minified(object.raw_json());
    }
    default:
      return std::string(TrimRight(value.raw_json_token()));
  }
}

std::string PlainText(od::value& value) {
  if (value.type() == od::json_type::string) return std::string(std::string_view(value.get_string()));
  return JsonText(value);
}

}  // namespace game
