#ifndef TTTRADEDATE_TRADE_CALENDAR_LOADER_H_
#define TTTRADEDATE_TRADE_CALENDAR_LOADER_H_

#include <map>
#include <string>

#include <boost/shared_ptr.hpp>

#include "tttradedate/market_trade_date_info.h"
#include "ttutils/tt_error.h"

namespace ttservice {

// Trade-date records keyed by tradeCalendarKey(market, date), so that the
// calendars of several markets can share one map.
typedef std::map<std::string, boost::shared_ptr<CMarketTradeDateInfo>> MarketTradeDateMap;

// Error identifiers of loadTradeCalendar, spelt as every loader's are.
namespace trade_calendar {
constexpr int kFileUnreadable = 1;  // the file cannot be opened or read
constexpr int kFileMalformed = 2;   // a line is not a trade date
constexpr int kNoMarket = 3;        // the market code is empty
}  // namespace trade_calendar

// The key of a market's trade date in a MarketTradeDateMap: "SH:2024-01-02".
std::string tradeCalendarKey(const std::string& market, const std::string& tradeDate);

// Adds the trade dates of `market` read from the text file `path` to `out`.
// The file holds one date a line as YYYY-MM-DD (a real Gregorian date);
// '#' starts a comment, blank lines and surrounding blanks are allowed, and a
// date may appear only once. The first bad line, a line longer than
// LineReader::kMaxLineBytes or a read error refuses the whole file: the
// error's message names the file, the line number and the reason. `out` is
// left exactly as it was then, and also when an allocation fails
// (std::bad_alloc reaches the caller): the dates are read aside and moved
// into `out` only once all of them are.
TTError loadTradeCalendar(const std::string& path, const std::string& market, MarketTradeDateMap& out);

}  // namespace ttservice

#endif  // TTTRADEDATE_TRADE_CALENDAR_LOADER_H_
