#ifndef TTTRADEDATE_TRADE_CALENDAR_LOADER_H_
#define TTTRADEDATE_TRADE_CALENDAR_LOADER_H_

#include <map>
#include <string>

#include <boost/shared_ptr.hpp>

#include "tttradedate/market_trade_date_info.h"
#include "ttutils/load_errors.h"
#include "ttutils/tt_error.h"

namespace ttservice {

// Trade-date records keyed by tradeCalendarKey(market, date), so that the
// calendars of several markets can share one map.
typedef std::map<std::string, boost::shared_ptr<CMarketTradeDateInfo>> MarketTradeDateMap;

// Error identifiers of loadTradeCalendar (ttutils/load_errors.h lists every loader's).
namespace trade_calendar {
constexpr int kFileUnreadable = load_errors::kFileUnreadable;  // the file cannot be opened or read
constexpr int kFileMalformed = load_errors::kFileMalformed;    // a line is refused
constexpr int kNoMarket = load_errors::kNoMarket;              // the market code is empty
}  // namespace trade_calendar

// The key of a market's trade date in a MarketTradeDateMap: "SH:2024-01-02".
std::string tradeCalendarKey(const std::string& market, const std::string& tradeDate);

// Adds the trade dates of `market` read from the calendar file `path` to
// `out`. The file is read by readCalendarFile (tttradedate/calendar_file.h),
// as TradeCalendar::load reads it, with the span comment `# official: ...`:
// one real YYYY-MM-DD weekday a line, each once, inside the span; '#' starts
// a comment, blank lines and surrounding blanks are allowed. The first bad
// line, a line longer than LineReader::kMaxLineBytes or a read error refuses
// the whole file: the error's message names the file, the line number and
// the reason. `out` is left exactly as it was then, and also when an
// allocation fails (std::bad_alloc reaches the caller): the dates are read
// aside and moved into `out` only once all of them are.
TTError loadTradeCalendar(const std::string& path, const std::string& market, MarketTradeDateMap& out);

}  // namespace ttservice

#endif  // TTTRADEDATE_TRADE_CALENDAR_LOADER_H_
