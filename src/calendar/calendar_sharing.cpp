#include "calendar/calendar_sharing.h"

#include <utility>

namespace ttservice {
namespace {

// The deleter of a std pointer made from a boost one: letting go of the
// deleter lets go of the boost pointer.
struct BoostOwner {
  boost::shared_ptr<const TradeCalendar> owner;
  void operator()(const TradeCalendar*) const {}
};

}  // namespace

std::shared_ptr<const TradeCalendar> toStdShared(boost::shared_ptr<const TradeCalendar> calendar) {
  if (!calendar) return nullptr;
  const TradeCalendar* raw = calendar.get();
  return std::shared_ptr<const TradeCalendar>(raw, BoostOwner{std::move(calendar)});
}

boost::shared_ptr<const TradeCalendar> toBoostShared(const std::shared_ptr<const TradeCalendar>& calendar) {
  if (const BoostOwner* made = std::get_deleter<BoostOwner>(calendar)) return made->owner;
  if (!calendar) return nullptr;
  // Not made by toStdShared: the boost pointer holds the std one instead.
  return boost::shared_ptr<const TradeCalendar>(calendar.get(), [calendar](const TradeCalendar*) {});
}

}  // namespace ttservice
