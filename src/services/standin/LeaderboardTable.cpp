/*
 * Keeps score rows in one flat list and answers the leaderboard requests from it. Handle checks a
 * request, a post goes through Keep, and both kinds end in Board, which filters, sorts and cuts
 * the list through Top each time. Posted, reloaded and made-up rows all enter through Keep, so its
 * checks and its one row per player and board hold for all of them. A board is simply the rows
 * that share a package and a mode name.
 */
#include "services/standin/LeaderboardTable.h"

#include <algorithm>
#include <array>
#include <random>

#include "engine/ui/TextLayout.h"
#include "platform/text/Uuid.h"

namespace game {
namespace {

std::string QueryValue(const platform::QueryParams& query, std::string_view key) {
  for (const auto& [k, v] : query)
    if (k == key) return v;
  return {};
}

// Gives null for a value that is not an object, including the discarded value of a failed parse,
// so callers need no check of their own.
const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

bool ReadText(const nlohmann::json& object, const char* key, std::string& out) {
  const nlohmann::json* v = Member(object, key);
  if (!v || !v->is_string()) return false;
  out = v->get<std::string>();
  return true;
}

// The range is tested before narrowing: 3000000000 is refused rather than wrapped to a negative
// number. `out` is untouched on failure.
bool ReadInt(const nlohmann::json& object, const char* key, int& out) {
  const nlohmann::json* v = Member(object, key);
  if (!v || !v->is_number_integer()) return false;
  const auto value = v->get<int64_t>();
  if (value < INT32_MIN || value > INT32_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

// Leaves out the mode, which a board's reply states once for all its rows; ToJson adds it for the
// file.
nlohmann::json RowJson(const LeaderboardTable::Row& r) {
  return {{"name", r.name}, {"playerId", r.playerId}, {"gamePackageId", r.gamePackageId}, {"score", r.score}};
}

}  // namespace

LeaderboardTable::Answer LeaderboardTable::Refuse(long status, std::string_view why) {
  return {status, {{"success", false}, {"error", std::string(why)}}};
}

LeaderboardTable::Answer LeaderboardTable::Board(std::string_view package, std::string_view modeName, int mode) const {
  nlohmann::json top = nlohmann::json::array();
  for (const Row& r : Top(package, modeName)) top.push_back(RowJson(r));
  return {200, {{"gameMode", mode}, {"topPlayers", std::move(top)}}};
}

LeaderboardTable::Answer LeaderboardTable::Handle(std::string_view method, std::string_view path,
                                                  const platform::QueryParams& query, const std::string& body) {
  if (method == "GET" && path == "/") {
    const std::string package = QueryValue(query, "gamePackageId");
    const std::string mode = QueryValue(query, "gameModeName");
    if (package.empty() || mode.empty()) return Refuse(400, "gamePackageId and gameModeName are needed");
    // The query gives only the mode's name, so its number is taken from the rows of any package:
    // the last match wins, and 0 stands when there is none.
    int value = 0;
    for (const Row& r : rows_)
      if (r.gameModeName == mode) value = r.gameMode;
    return Board(package, mode, value);
  }
  if (method == "POST" && path == "/player") {
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    Row row;
    const nlohmann::json* player = Member(json, "player");
    if (!player || !ReadText(json, "gameModeName", row.gameModeName) || !ReadInt(json, "gameMode", row.gameMode) ||
        !ReadInt(json, "score", row.score) || !ReadText(*player, "name", row.name) ||
        !ReadText(*player, "playerId", row.playerId) || !ReadText(*player, "gamePackageId", row.gamePackageId))
      return Refuse(400, "not a score post");
    // Copied out before the move below, because the reply still needs them.
    const std::string package = row.gamePackageId, modeName = row.gameModeName;
    const int mode = row.gameMode;
    if (!Keep(std::move(row))) return Refuse(400, "not a score post");
    return Board(package, modeName, mode);
  }
  return Refuse(404, "no such path");
}

bool LeaderboardTable::Keep(Row row) {
  if (row.playerId.empty() || row.gamePackageId.empty() || row.gameModeName.empty() || row.score < 0) return false;
  // The limit counts letters while resize counts bytes, hence the offset lookup.
  row.name.resize(engine::ui::Utf8Offset(row.name, kMaxNameLetters));
  for (Row& r : rows_)
    if (r.playerId == row.playerId && r.gamePackageId == row.gamePackageId && r.gameModeName == row.gameModeName) {
      r.name = std::move(row.name);
      // A lower score still renames: 500 held by "Ann", then 300 posted as "Bo", leaves 500 under
      // "Bo". The row also keeps its place in rows_, which settles ties.
      r.score = std::max(r.score, row.score);
      return true;
    }
  rows_.push_back(std::move(row));
  return true;
}

std::vector<LeaderboardTable::Row> LeaderboardTable::Top(std::string_view package, std::string_view modeName) const {
  std::vector<Row> board;
  for (const Row& r : rows_)
    if (r.gamePackageId == package && r.gameModeName == modeName) board.push_back(r);
  // Stable, so arrival order decides ties: scores 50, 90, 50 come out as 90, the first 50, the
  // second 50. The cut must follow the sort, or it would drop late arrivals instead of low scores.
  std::stable_sort(board.begin(), board.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
  if (board.size() > kTopRows) board.resize(kTopRows);
  return board;
}

nlohmann::json LeaderboardTable::ToJson() const {
  nlohmann::json rows = nlohmann::json::array();
  for (const Row& r : rows_) {
    nlohmann::json j = RowJson(r);
    j["gameModeName"] = r.gameModeName;
    j["gameMode"] = r.gameMode;
    rows.push_back(std::move(j));
  }
  return {{"rows", std::move(rows)}};
}

bool LeaderboardTable::FromJson(const nlohmann::json& json) {
  rows_.clear();
  const nlohmann::json* rows = Member(json, "rows");
  if (!rows || !rows->is_array()) return false;
  // All or nothing: one row with a missing or mistyped field, or one that Keep refuses, empties
  // the table. File order becomes arrival order again, so ties rank as before the restart.
  for (const nlohmann::json& j : *rows) {
    Row r;
    if (!ReadText(j, "name", r.name) || !ReadText(j, "playerId", r.playerId) ||
        !ReadText(j, "gamePackageId", r.gamePackageId) || !ReadText(j, "gameModeName", r.gameModeName) ||
        !ReadInt(j, "gameMode", r.gameMode) || !ReadInt(j, "score", r.score) || !Keep(std::move(r))) {
      rows_.clear();
      return false;
    }
  }
  return true;
}

void LeaderboardTable::Seed(int count, const std::string& package,
                            const std::vector<std::pair<std::string, int>>& modes) {
  static constexpr std::array<const char*, 16> kFirst = {"Nova", "Pixel", "Echo", "Tempo", "Vinyl", "Lumen",
                                                         "Rook", "Juno",  "Kite", "Mango", "Orbit", "Quill",
                                                         "Sable", "Taro", "Wren", "Zest"};
  static constexpr std::array<const char*, 12> kSecond = {"Beat", "Drum", "Step", "Loop", "Riff", "Pulse",
                                                          "Chord", "Snap", "Groove", "Hop", "Bass", "Tap"};
  // The fixed seed repeats the same series of draws on each run; player ids come from NewUuid
  // instead.
  std::mt19937 random(20261231u);
  for (const auto& [modeName, mode] : modes) {
    int score = 2'400'000;
    for (int i = 0; i < count; ++i) {
      Row r;
      r.name = std::string(kFirst[random() % kFirst.size()]) + kSecond[random() % kSecond.size()] +
               std::to_string(random() % 100);
      r.playerId = platform::NewUuid();
      r.gamePackageId = package;
      r.gameModeName = modeName;
      r.gameMode = mode;
      r.score = score;
      Keep(std::move(r));
      // Each step takes off 1000 to 40999 points, so second place lies between 2359001 and
      // 2399000. The floor of 100 keeps a long list from reaching negative scores, which Keep
      // would refuse; players past that point tie at 100.
      score -= 1000 + static_cast<int>(random() % 40'000);
      score = std::max(score, 100);
    }
  }
}

}  // namespace game
