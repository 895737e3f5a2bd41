#ifndef TTSERVICE_BENCH_COMMON_BUNDLED_CALENDAR_H_
#define TTSERVICE_BENCH_COMMON_BUNDLED_CALENDAR_H_

#include <cstdio>
#include <cstdlib>

#include "tttradedate/trade_calendar_loader.h"

namespace ttservice {

// The Shanghai dates of the calendar file at `path`, for the benchmarks that
// count over it (they link tttradedate). A figure measured without the
// calendar would mean nothing, so a file that does not load stops the
// program with the loader's message.
inline MarketTradeDateMap loadShanghaiCalendarOrExit(const char* path) {
  MarketTradeDateMap calendar;
  const TTError error = loadTradeCalendar(path, "SH", calendar);
  if (!error.isSuccess()) {
    std::fprintf(stderr, "%s\n", error.errorMsg().c_str());
    std::exit(1);
  }
  return calendar;
}

}  // namespace ttservice

#endif  // TTSERVICE_BENCH_COMMON_BUNDLED_CALENDAR_H_
