#include "calendar/calendar_from_records.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/date_text.h"
#include "calendar/trade_calendar_index.h"

namespace ttservice {

boost::shared_ptr<const TradeCalendar> calendarFromRecords(const SCalcOverdue::TradeDateInfoMap& dateInfo) {
  std::vector<std::int32_t> days;
  std::string latest;
  for (const auto& entry : dateInfo) {
    const boost::shared_ptr<CMarketTradeDateInfo>& info = entry.second;
    if (!info || !info->isTradeDateSet()) continue;
    const std::string& text = info->getTradeDate();
    if (const auto day = CalendarDay::fromIso(text)) days.push_back(day->dayNumber());
    if (text > latest) latest = text;
  }
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());

  // In day numbers: the day before the first one may lie before the range.
  const std::optional<CalendarDay> firstDayAfter = firstDayWithTextAfter(latest);
  const std::int32_t lastDay = firstDayAfter ? firstDayAfter->dayNumber() - 1 : CalendarDay::last().dayNumber();
  const std::int32_t firstDay = days.empty() ? CalendarDay::first().dayNumber() : days.front();
  if (lastDay < firstDay) return TradeCalendar::empty();  // every text sorts before every day's
  const TradeCalendar::Span span{*CalendarDay::fromDayNumber(firstDay), *CalendarDay::fromDayNumber(lastDay)};
  return TradeCalendarIndex::make(std::move(days), firstDay, lastDay, lastDay + 1, span, std::nullopt,
                                  "trade-date records");
}

}  // namespace ttservice
