#ifndef TTSERVICE_SRC_CALENDAR_CALENDAR_FROM_RECORDS_H_
#define TTSERVICE_SRC_CALENDAR_CALENDAR_FROM_RECORDS_H_

#include <boost/shared_ptr.hpp>

#include "ttservice/calc_overdue.h"
#include "ttservice/trade_calendar.h"

namespace ttservice {

// The calendar of the trade-date records handed to SCalcOverdue::initDateInfo:
// every set text that names a real day (YYYY-MM-DD) is a trade date, listed
// weekends included. Its span runs from the first of them (1400-01-01 when
// none names a day) to the last day whose YYYY-MM-DD text does not sort after
// the greatest text set (byte-wise, real day or not): inside it an unlisted
// day is a holiday, after it the weekday rule holds. No set text: an empty
// calendar, the weekday rule everywhere.
boost::shared_ptr<const TradeCalendar> calendarFromRecords(const SCalcOverdue::TradeDateInfoMap& dateInfo);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_CALENDAR_CALENDAR_FROM_RECORDS_H_
