#include "tttradedate/trade_calendar_loader.h"

#include <utility>

#include <boost/make_shared.hpp>

#include "iso_date_text.h"
#include "tttradedate/calendar_file.h"

namespace ttservice {
namespace {

// Moves every record of `loaded` into `out`, replacing a record `out` holds
// under the same key. Nothing here allocates, so it cannot fail half-way.
void mergeInto(MarketTradeDateMap& loaded, MarketTradeDateMap& out) noexcept {
  out.merge(loaded);  // moves the nodes of the keys `out` lacks; the others stay in `loaded`
  for (auto& entry : loaded) out.find(entry.first)->second = std::move(entry.second);
}

}  // namespace

std::string tradeCalendarKey(const std::string& market, const std::string& tradeDate) {
  return market + ":" + tradeDate;
}

TTError loadTradeCalendar(const std::string& path, const std::string& market, MarketTradeDateMap& out) {
  if (market.empty()) return TTError(trade_calendar::kNoMarket, path + ": no market code given for the calendar");
  // Read everything aside first so that a bad line, a read error or a failed
  // allocation leaves `out` untouched.
  CalendarFile file;
  TTError error = readCalendarFile(path, "official", file);
  if (!error.isSuccess()) return error;
  MarketTradeDateMap loaded;
  for (const int date : file.dates) {
    const std::string text = isoDateText(date);
    loaded[tradeCalendarKey(market, text)] = boost::make_shared<CMarketTradeDateInfo>(market, text);
  }
  mergeInto(loaded, out);
  return TTError();
}

}  // namespace ttservice
