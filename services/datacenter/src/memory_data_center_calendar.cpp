// MemoryDataCenter's trade-date questions, answered from its TradeCalendar.
#include <mutex>
#include <optional>
#include <utility>

#include "ttdatacenter/memory_data_center.h"
#include "ttservice/calendar_date.h"

namespace ttservice {
namespace {

// The markets the single TradeCalendar answers for when Venues does not know the market. The match
// is exact, so "sh" is refused.
bool isCalendarMarket(const std::string& market) { return market == "SH" || market == "SZ"; }

// The day of an eight-digit text naming a real date; none otherwise.
std::optional<CalendarDay> compactDate(const std::string& text) {
  // A ten-character "2024-01-05" or an empty text stops here, before parseDateText sees it.
  if (text.size() != 8) return std::nullopt;
  return parseDateText(text, nullptr);
}

// No day becomes an empty string, the same answer callers get for a malformed date or an unset
// calendar.
std::string dateText(const TradeDateAnswer& answer) { return answer.day ? formatDate(*answer.day) : std::string(); }

}  // namespace

void MemoryDataCenter::setTradeCalendar(boost::shared_ptr<const TradeCalendar> calendar) {
  // The pointer is moved out of the parameter, which is captured by reference, so the lambda must
  // run once and before this method returns; a second run would store an empty pointer.
  update([&](Contents& next) { next.calendar = std::move(calendar); });
}

boost::shared_ptr<const TradeCalendar> MemoryDataCenter::tradeCalendar() const { return contents_.read()->calendar; }

std::string MemoryDataCenter::getPrevTradeDate(std::string date) {
  const auto contents = contents_.read();  // pinned: no lock, no count
  // Borrowed from `contents`, which must stay in scope until the last use of this pointer.
  const TradeCalendar* const calendar = contents->calendar.get();
  const std::optional<CalendarDay> day = compactDate(date);
  if (!calendar || !day) return std::string();
  return dateText(calendar->previousTradeDate(*day));
}

std::string MemoryDataCenter::getNextTradeDate(std::string date) {
  const auto contents = contents_.read();  // pinned: no lock, no count
  const TradeCalendar* const calendar = contents->calendar.get();
  const std::optional<CalendarDay> day = compactDate(date);
  if (!calendar || !day) return std::string();
  return dateText(calendar->nextTradeDate(*day));
}

void MemoryDataCenter::setVenues(std::shared_ptr<const Venues> venues) {
  update([&](Contents& next) { next.venues = std::move(venues); });
}

bool MemoryDataCenter::isTradeDate(std::string market, std::string date) {
  const auto contents = contents_.read();  // pinned: no lock, no count
  const Venues* const venues = contents->venues.get();
  // Venues come first: a "SH" that they know is answered by them, and the TradeCalendar is not
  // asked.
  if (venues != nullptr && venues->venueOf(market) != nullptr) {
    const std::optional<CalendarDay> day = compactDate(date);
    // The order matters: `*day` may be read only once `day` is known to hold a date.
    return day && venues->isTradeDate(market, *day)->value;
  }
  if (!isCalendarMarket(market)) return false;
  const TradeCalendar* const calendar = contents->calendar.get();
  const std::optional<CalendarDay> day = compactDate(date);
  return calendar && day && calendar->isTradeDate(*day).value;
}

IDataCenter::TextList MemoryDataCenter::getTradeDates(std::string market) {
  TextList dates;
  const auto contents = contents_.read();
  const Venues* const venues = contents->venues.get();
  std::vector<CalendarDay> days;
  if (venues != nullptr && venues->venueOf(market) != nullptr) {
    const std::optional<TradeCalendar::Span> known = venues->knownSpan(market);
    // Without a known span `days` stays empty, and so does the result.
    if (known) days = venues->tradeDates(market, known->first, known->last);
  } else {
    const TradeCalendar* const calendar = contents->calendar.get();
    // A span can be present only if the calendar is, so the test of `known` below also guards the
    // use of `calendar` after it.
    const std::optional<TradeCalendar::Span> known = calendar ? calendar->knownSpan() : std::nullopt;
    if (!isCalendarMarket(market) || !known) return dates;
    days = calendar->tradeDates(known->first, known->last);
  }
  dates.reserve(days.size());
  for (const CalendarDay day : days) dates.push_back(formatDate(day));
  return dates;
}

}  // namespace ttservice
