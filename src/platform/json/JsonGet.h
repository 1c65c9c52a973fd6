// Typed reads from nlohmann::json nodes that never throw and never hit undefined behaviour:
// the kind and the range are checked before a value is taken (nlohmann's get<int>() on an
// out-of-range number is undefined). A missing key, a node of another kind or a value out of
// range gives the default. Numbers written as whole floats (3.0) count as integers.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<int64_t> AsInt64(const nlohmann::json& v);
std::optional<int> AsInt(const nlohmann::json& v);
std::optional<double> AsDouble(const nlohmann::json& v);
/// Any number inside the float range.
std::optional<float> AsFloat(const nlohmann::json& v);
std::optional<bool> AsBool(const nlohmann::json& v);
std::optional<std::string> AsString(const nlohmann::json& v);

/// The member `key` of an object node; null when `node` is not an object or has no such key.
const nlohmann::json* FindMember(const nlohmann::json& node, std::string_view key);

int GetInt(const nlohmann::json& node, std::string_view key, int fallback);
int64_t GetInt64(const nlohmann::json& node, std::string_view key, int64_t fallback);
float GetFloat(const nlohmann::json& node, std::string_view key, float fallback);
double GetDouble(const nlohmann::json& node, std::string_view key, double fallback);
bool GetBool(const nlohmann::json& node, std::string_view key, bool fallback);
std::string GetString(const nlohmann::json& node, std::string_view key, std::string_view fallback = {});

}  // namespace platform
