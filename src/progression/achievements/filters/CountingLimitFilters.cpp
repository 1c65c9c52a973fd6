#include "progression/achievements/filters/CountingLimitFilters.h"

#include "progression/achievements/filters/FilterColors.h"

namespace game {

template <typename T>
std::string CountingLimitFilter<T>::Description() const {
  return std::string(Word()) + " " + OperatorText(compareModes, FilterColors::Fail) + " " + NumberText(Limit()) +
         std::string(Unit());
}

template <typename T>
bool CountingLimitFilter<T>::IsBroke(const PlaySession& session) const {
  switch (compareModes) {
    case CompareOperator::LESS_THAN: return ValueOf(session) >= Limit();
    case CompareOperator::EQUALS: return ValueOf(session) > Limit();
    default: return false;
  }
}

template <typename T>
std::string CountingLimitFilter<T>::Standing(bool pass, const PlaySession& s, std::string_view unit) const {
  std::string text = std::string(Word()) + " " + OperatorText(compareModes) + " " + NumberText(Limit());
  text.append(unit).append(": ").append(NumberText(ValueOf(s))).append(unit);
  return FilterColors::Tag(FilterColors::For(pass), text);
}

template <typename T>
std::string CountingLimitFilter<T>::LiveUpdate(const PlaySession& session) const {
  return Standing(Holds(session), session, Unit());
}

template <typename T>
std::string CountingLimitFilter<T>::EndUpdate(const PlaySessionContext& context) const {
  static const PlaySession none;  // a context without a record reads as an unmet empty play
  if (!context.session) return Standing(false, none, {});
  return Standing(Holds(*context.session), *context.session, {});
}

template class CountingLimitFilter<int>;
template class CountingLimitFilter<float>;

std::string MissFilter::Description() const {
  if (totalMiss < 1) return "No miss";
  return CountingLimitFilter<int>::Description();
}

std::shared_ptr<MissFilter> MissFilter::UnlimitMissFilter() {
  auto f = std::make_shared<MissFilter>();
  f->name = "UnlimitMissFilter";
  f->totalMiss = std::numeric_limits<int>::max();
  f->compareModes = CompareOperator::LESS_THAN;
  return f;
}

}  // namespace game
