#ifndef TTSERVICE_SRC_CALENDAR_PUBLISHED_CALENDAR_H_
#define TTSERVICE_SRC_CALENDAR_PUBLISHED_CALENDAR_H_

#include "ttservice/trade_calendar.h"
#include "ttutils/loaded_generation.h"

namespace ttservice {

// The calculator's calendar, replaced beside its readers: its own, or the
// loaded generation's. Only ttbase reads it, so nested reads on one thread
// answer the calendar of the outer one (see ttutils/published.h).
using PublishedCalendar = OwnOrLoaded<TradeCalendar>;

}  // namespace ttservice

#endif  // TTSERVICE_SRC_CALENDAR_PUBLISHED_CALENDAR_H_
