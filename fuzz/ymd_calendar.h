#ifndef TTSERVICE_FUZZ_YMD_CALENDAR_H_
#define TTSERVICE_FUZZ_YMD_CALENDAR_H_

// The calendar asked in YYYYMMDD integers, real or not, as a caller that
// holds them asks it: each date converted at the edge with
// CalendarDay::fromYmd, one that names no day answered kInvalidDate (no
// date, a count of 0, empty lists). The checks pick such integers so that
// the edges of the range and the unreal dates around them are asked too.

#include <optional>
#include <vector>

#include "ttservice/trade_calendar.h"

namespace fuzzing {

using ttservice::CalendarDay;
using ttservice::DayStanding;

struct YmdAnswer {
  int date;  // 0: none
  DayStanding standing;
};

struct YmdSpan {
  int first;  // {0, 0}: none
  int last;
};

class YmdCalendar {
 public:
  explicit YmdCalendar(const ttservice::TradeCalendar& calendar) : calendar_(calendar) {}

  DayStanding standing(int date) const {
    const auto day = CalendarDay::fromYmd(date);
    return day ? calendar_.standing(*day) : DayStanding::kInvalidDate;
  }
  ttservice::TradeFlagAnswer isTradeDate(int date) const {
    const auto day = CalendarDay::fromYmd(date);
    return day ? calendar_.isTradeDate(*day) : ttservice::TradeFlagAnswer{false, DayStanding::kInvalidDate};
  }
  YmdAnswer nextTradeDate(int date, int n = 1) const {
    return ask(date, [&](CalendarDay day) { return calendar_.nextTradeDate(day, n); });
  }
  YmdAnswer previousTradeDate(int date, int n = 1) const {
    return ask(date, [&](CalendarDay day) { return calendar_.previousTradeDate(day, n); });
  }
  YmdAnswer advance(int date, int n) const {
    return ask(date, [&](CalendarDay day) { return calendar_.advance(day, n); });
  }
  YmdAnswer roll(int date, ttservice::TradeCalendar::Roll direction) const {
    return ask(date, [&](CalendarDay day) { return calendar_.roll(day, direction); });
  }
  ttservice::TradeCountAnswer count(int from, int to) const {
    const auto first = CalendarDay::fromYmd(from), last = CalendarDay::fromYmd(to);
    if (!first || !last) return {0, DayStanding::kInvalidDate};
    return calendar_.count(*first, *last);
  }
  std::vector<int> tradeDates(int from, int to) const { return list(from, to, &ttservice::TradeCalendar::tradeDates); }
  std::vector<int> holidays(int from, int to) const { return list(from, to, &ttservice::TradeCalendar::holidays); }

  YmdSpan knownSpan() const { return ymd(calendar_.knownSpan()); }
  YmdSpan officialSpan() const { return ymd(calendar_.officialSpan()); }
  YmdSpan provisionalSpan() const { return ymd(calendar_.provisionalSpan()); }
  std::vector<std::pair<int, int>> yearCounts() const { return calendar_.yearCounts(); }

 private:
  template <class Ask>
  static YmdAnswer ask(int date, Ask question) {
    const auto day = CalendarDay::fromYmd(date);
    if (!day) return {0, DayStanding::kInvalidDate};
    const ttservice::TradeDateAnswer found = question(*day);
    return {found.day ? found.day->ymd() : 0, found.standing};
  }

  using Pick = std::vector<CalendarDay> (ttservice::TradeCalendar::*)(CalendarDay, CalendarDay) const;
  std::vector<int> list(int from, int to, Pick pick) const {
    std::vector<int> dates;
    const auto first = CalendarDay::fromYmd(from), last = CalendarDay::fromYmd(to);
    if (!first || !last) return dates;
    for (const CalendarDay day : (calendar_.*pick)(*first, *last)) dates.push_back(day.ymd());
    return dates;
  }

  static YmdSpan ymd(const std::optional<ttservice::TradeCalendar::Span>& span) {
    return span ? YmdSpan{span->first.ymd(), span->last.ymd()} : YmdSpan{0, 0};
  }

  const ttservice::TradeCalendar& calendar_;
};

}  // namespace fuzzing

#endif  // TTSERVICE_FUZZ_YMD_CALENDAR_H_
