#include "calendar/calendar_from_records.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/date_text.h"
#include "calendar/day_number.h"
#include "calendar/trade_calendar_builder.h"

namespace ttservice {
namespace {

// The date library counts days from the start of the Julian period; ours from 1970-01-01.
constexpr std::int64_t kJulianDayOf1970 = 2440588;

std::int32_t dayNumberOf(const boost::gregorian::date& day) {
  return static_cast<std::int32_t>(static_cast<std::int64_t>(day.day_number()) - kJulianDayOf1970);
}

}  // namespace

boost::shared_ptr<const TradeCalendar> calendarFromRecords(const SCalcOverdue::TradeDateInfoMap& dateInfo) {
  std::vector<std::int32_t> days;
  std::string latest;
  for (const auto& entry : dateInfo) {
    const boost::shared_ptr<CMarketTradeDateInfo>& info = entry.second;
    if (!info || !info->isTradeDateSet()) continue;
    const std::string& text = info->getTradeDate();
    if (const auto day = parseIsoDate(text)) days.push_back(dayNumberOf(*day));
    if (text > latest) latest = text;
  }
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());

  const boost::gregorian::date firstDayAfter = firstDayWithTextAfter(latest);
  const std::int32_t lastDay = firstDayAfter.is_pos_infinity() ? daynum::kLastDay : dayNumberOf(firstDayAfter) - 1;
  const std::int32_t firstDay = days.empty() ? daynum::kFirstDay : days.front();
  if (lastDay < firstDay) return TradeCalendar::empty();  // every text sorts before every day's
  const TradeCalendar::Span span{daynum::toDate(firstDay), daynum::toDate(lastDay)};
  return TradeCalendarBuilder::make(std::move(days), firstDay, lastDay, lastDay + 1, span, {0, 0},
                                    "trade-date records");
}

}  // namespace ttservice
