#ifndef TTSERVICE_SRC_CALENDAR_CALENDAR_SHARING_H_
#define TTSERVICE_SRC_CALENDAR_CALENDAR_SHARING_H_

#include <memory>

#include <boost/shared_ptr.hpp>

#include "ttservice/trade_calendar.h"

namespace ttservice {

// Calendars are shared as boost pointers by the contract and published as
// std pointers (ttutils/published.h). The std pointer holds the boost one in
// its deleter, so the host's pointer keeps counting every holder and is the
// one handed back.
std::shared_ptr<const TradeCalendar> toStdShared(boost::shared_ptr<const TradeCalendar> calendar);
boost::shared_ptr<const TradeCalendar> toBoostShared(const std::shared_ptr<const TradeCalendar>& calendar);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_CALENDAR_CALENDAR_SHARING_H_
