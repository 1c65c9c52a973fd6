/*
 * Hides the notice at start, then shows it from the country lookup's callback if the configured
 * list holds the code; the callback goes through a Handle, since the component may be gone by
 * then.
 */
#include "services/support/screen/NoticeContactAdmin.h"

#include <string>

#include "engine/core/GameObject.h"
#include "frame/config/GameConfig.h"
#include "services/analytics/GeoCountry.h"

namespace game {
namespace {

std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool NoticeContactAdmin::IsListed(std::string_view list, std::string_view code) {
  // Without this an empty code would match an empty entry, such as the one between the commas of
  // "VN,,CN".
  if (code.empty()) return false;
  // For "VN, CN" and the code "CN", the first pass compares "VN" and drops three characters; the
  // second finds no comma, takes all of " CN" and matches it once trimmed.
  while (true) {
    const auto comma = list.find(',');
    if (Trimmed(list.substr(0, comma)) == code) return true;
    if (comma == std::string_view::npos) return false;
    list.remove_prefix(comma + 1);
  }
}

void NoticeContactAdmin::Start() {
  if (auto* notice = bg.get()) notice->SetActive(false);
  engine::Handle<NoticeContactAdmin> self(this);
  StartRoutine(GeoCountry::GetCurrentGeoCountry([self](bool ok, const std::string& code) {
    auto* me = self.get();
    // Set before the result is examined, so a failed lookup counts as answered too.
    if (me) me->answered_ = true;
    if (!me || !ok || !IsListed(GameConfig::noContactCountries, code)) return;
    if (auto* notice = me->bg.get()) notice->SetActive(true);
  }));
}

}  // namespace game
