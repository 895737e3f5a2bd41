// The bundled trade calendar against a second, independent source for the
// years it covers: QuantLib's calendar of the Shanghai exchange (its rules
// end with 2023).
#include <ql/time/calendars/china.hpp>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "tttradedate/trade_calendar_loader.h"

namespace ttservice {
namespace {

std::string isoText(const QuantLib::Date& day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year(), static_cast<int>(day.month()), day.dayOfMonth());
  return text;
}

TEST(CalendarCrossCheckTest, AgreesWithQuantLibOnEveryDayOf2008To2023) {
  MarketTradeDateMap map;
  const TTError error = loadTradeCalendar(TTSERVICE_DATA_DIR "/calendar.txt", "SH", map);
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  const QuantLib::China sse(QuantLib::China::SSE);
  int days = 0;
  for (QuantLib::Date day(1, QuantLib::January, 2008); day <= QuantLib::Date(31, QuantLib::December, 2023); ++day) {
    const std::string text = isoText(day);
    EXPECT_EQ(map.count(tradeCalendarKey("SH", text)) == 1, sse.isBusinessDay(day)) << text;
    ++days;
  }
  EXPECT_EQ(days, 5844);
}

}  // namespace
}  // namespace ttservice
