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
void CountingLimitFilter<T>::AppendStanding(bool pass, const PlaySession& s, std::string_view unit,
                                            std::string& out) const {
  // Written piece by piece: the live line is rewritten on every progress of a play, into a
  // buffer that keeps its room (the numbers are short enough to need none of their own).
  FilterColors::Open(out, FilterColors::For(pass));
  out.append(Word()).append(" ").append(OperatorText(compareModes)).append(" ").append(NumberText(Limit()));
  out.append(unit).append(": ").append(NumberText(ValueOf(s))).append(unit);
  FilterColors::Close(out);
}

template <typename T>
std::string CountingLimitFilter<T>::LiveUpdate(const PlaySession& session) const {
  return Standing(Holds(session), session, Unit());
}

template <typename T>
void CountingLimitFilter<T>::AppendLiveUpdate(const PlaySession& session, std::string& out) const {
  AppendStanding(Holds(session), session, Unit(), out);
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
