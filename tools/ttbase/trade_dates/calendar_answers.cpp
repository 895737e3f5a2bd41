#include "trade_dates/calendar_answers.h"

#include "input/decimal_number.h"
#include "output/output.h"
#include "tool_error.h"
#include "trade_dates/calendar_arguments.h"
#include "trade_dates/closure_answers.h"
#include "trade_dates/market_calendar.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/calendar_date.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;
using ttservice::CalendarDay;
using ttservice::DayStanding;
using ttservice::TradeCalendar;
using ttservice::TradeDateAnswer;

const char* questionName(CalendarQuestion question) {
  switch (question) {
    case CalendarQuestion::kIs: return "is";
    case CalendarQuestion::kNext: return "next";
    case CalendarQuestion::kPrev: return "prev";
    case CalendarQuestion::kAdd: return "add";
    case CalendarQuestion::kCount: return "count";
    case CalendarQuestion::kRange: return "range";
    case CalendarQuestion::kHolidays: return "holidays";
    case CalendarQuestion::kRoll: return "roll";
  }
  return "";
}

bool readsRange(CalendarQuestion question) {
  return question == CalendarQuestion::kCount || question == CalendarQuestion::kRange ||
         question == CalendarQuestion::kHolidays;
}

// "official 1990-12-19 to 2026-12-31, provisional 2027-01-01 to 2027-12-31"
std::string spansText(const TradeCalendar& calendar) {
  const std::optional<TradeCalendar::Span> official = calendar.officialSpan();
  const std::optional<TradeCalendar::Span> provisional = calendar.provisionalSpan();
  if (!official) return "no trade date loaded";
  std::string text = "official " + official->first.iso() + " to " + official->last.iso();
  if (provisional) text += ", provisional " + provisional->first.iso() + " to " + provisional->last.iso();
  return text;
}

// N of next and prev (at least 1, 1 when not given) and of add (any, required).
int stepCount(CalendarQuestion question, const std::string& text) {
  const std::string name = questionName(question);
  if (text.empty()) {
    if (question == CalendarQuestion::kAdd) {
      throw usageError("calendar add needs N, the trade dates to step (0 keeps a trade date, a negative N steps back)");
    }
    return 1;
  }
  const int n = decimalArgument(text, "N");
  if (question != CalendarQuestion::kAdd && n < 1) {
    throw usageError("calendar " + name + ": N " + text + " is less than 1 (calendar add steps either way)");
  }
  return n;
}

TradeDateAnswer step(CalendarQuestion question, const TradeCalendar& calendar, CalendarDay date, int n) {
  if (question == CalendarQuestion::kNext) return calendar.nextTradeDate(date, n);
  if (question == CalendarQuestion::kPrev) return calendar.previousTradeDate(date, n);
  return calendar.advance(date, n);
}

// The calendar has no answer: before its first date no day is a trade date,
// and no day lies beyond the dates it can represent.
ToolError noTradeDate(const std::string& asked, bool backwards, const TradeCalendar& calendar) {
  const std::optional<TradeCalendar::Span> known = calendar.knownSpan();
  if (backwards) {
    return runtimeError(asked + ": there is no such trade date: before " +
                        (known ? known->first : CalendarDay::first()).iso() +
                        ", the first date of the loaded calendar, no day is a trade date");
  }
  return runtimeError(asked +
                      ": there is no such trade date: it would lie beyond 9999-12-31, the last date the "
                      "calendar can represent");
}

Json stepAnswer(CalendarQuestion question, const CalendarAsk& ask, const std::string& asked, CalendarDay date,
                ToolContext& context) {
  const auto calendar = loadedCalendar();
  const int n = stepCount(question, ask.n);
  const TradeDateAnswer found = step(question, *calendar, date, n);
  if (!found.day) {
    throw noTradeDate(asked, question == CalendarQuestion::kPrev || (question == CalendarQuestion::kAdd && n < 0),
                      *calendar);
  }
  noteDayStanding(found.standing, asked, context);
  return {{"date", ttservice::formatDate(date)},
          {"n", n},
          {"tradeDate", ttservice::formatDate(*found.day)},
          {"dayStanding", ttservice::dayStandingName(found.standing)}};
}

Json rollAnswer(const CalendarAsk& ask, const std::string& asked, CalendarDay date, ToolContext& context) {
  const TradeCalendar::Roll direction = rollDirection(ask.direction);
  const auto calendar = loadedCalendar();
  const TradeDateAnswer found = calendar->roll(date, direction);
  if (!found.day) throw noTradeDate(asked, direction == TradeCalendar::Roll::kBackward, *calendar);
  noteDayStanding(found.standing, asked, context);
  return {{"date", ttservice::formatDate(date)},
          {"direction", rollDirectionName(direction)},
          {"tradeDate", ttservice::formatDate(*found.day)},
          {"dayStanding", ttservice::dayStandingName(found.standing)}};
}

// The trade dates or holidays of [from, to] and the standing of the range,
// warned about. The spans follow each other, so the weakest standing of a
// range is the weaker of its ends': count's.
struct RangeDays {
  ttservice::TradeCountAnswer counted;
  std::vector<CalendarDay> days;  // range and holidays only
};

RangeDays rangeDays(CalendarQuestion question, const CalendarAsk& ask, ToolContext& context) {
  const TradeCalendar::Span days = rangeArgument(questionName(question), ask.from, ask.to);
  const CalendarDay from = days.first;
  const CalendarDay to = days.last;
  const auto calendar = loadedCalendar();
  RangeDays result{calendar->count(from, to), {}};
  noteDayStanding(
      result.counted.standing,
      "calendar " + std::string(questionName(question)) + " " + ask.from + (ask.to.empty() ? "" : " ") + ask.to,
      context);
  if (question == CalendarQuestion::kRange) result.days = calendar->tradeDates(from, to);
  if (question == CalendarQuestion::kHolidays) result.days = calendar->holidays(from, to);
  return result;
}

Json rangeAnswer(CalendarQuestion question, const CalendarAsk& ask, ToolContext& context) {
  const RangeDays range = rangeDays(question, ask, context);
  const TradeCalendar::Span days = rangeArgument(questionName(question), ask.from, ask.to);
  Json answer = {{"from", ttservice::formatDate(days.first)}, {"to", ttservice::formatDate(days.last)}};
  if (question == CalendarQuestion::kCount) {
    answer["count"] = range.counted.count;
  } else {
    Json dates = Json::array();
    for (const CalendarDay day : range.days) dates.push_back(ttservice::formatDate(day));
    answer[answerMember(question)] = std::move(dates);
    if (question == CalendarQuestion::kHolidays) answer["reasons"] = closureReasons(*loadedCalendar(), range.days);
  }
  answer["dayStanding"] = ttservice::dayStandingName(range.counted.standing);
  return answer;
}

}  // namespace

boost::shared_ptr<const TradeCalendar> loadedCalendar() {
  // One calendar for the run: a venue's is built once.
  static std::string builtFor;
  static boost::shared_ptr<const TradeCalendar> venueCalendar;
  if (calendarMarket().empty()) return ttservice::CSingletonT<ttservice::SCalcOverdue>::instance()->tradeCalendar();
  if (!venueCalendar || builtFor != calendarMarket()) {
    venueCalendar = marketCalendar(calendarMarket());
    builtFor = calendarMarket();
  }
  return venueCalendar;
}

CalendarDay calendarDateArgument(const std::string& text) {
  std::string error;
  const std::optional<CalendarDay> date = ttservice::parseDayText(text, &error);
  if (!date) throw runtimeError("date: " + error);
  return *date;
}

void noteDayStanding(DayStanding standing, const std::string& asked, ToolContext& context) {
  const auto calendar = loadedCalendar();
  if (standing == DayStanding::kProvisional) {
    const TradeCalendar::Span provisional = *calendar->provisionalSpan();
    context.warnings.warn(
        WarningKind::kProvisionalDays,
        "the answer to '" + asked + "' rests on provisional trade dates (" + provisional.first.iso() + " to " +
            provisional.last.iso() +
            ": weekdays minus the statutory holidays and their make-up days; the exchange's notice is not out yet)");
  } else if (standing == DayStanding::kOutside) {
    context.warnings.warn(WarningKind::kDateOutsideCalendar,
                          "the answer to '" + asked + "' rests on days outside the loaded trade calendar (" +
                              spansText(*calendar) +
                              "): before it no day is a trade date, after it Monday to Friday are");
  }
}

Json answerCalendar(CalendarQuestion question, const CalendarAsk& ask, ToolContext& context) {
  const std::string name = questionName(question);
  Json answer;
  if (readsRange(question)) {
    answer = rangeAnswer(question, ask, context);
  } else {
    const CalendarDay date = calendarDateArgument(ask.date);
    const std::string& second = question == CalendarQuestion::kRoll ? ask.direction : ask.n;
    const std::string asked = "calendar " + name + " " + ask.date + (second.empty() ? "" : " " + second);
    if (question == CalendarQuestion::kRoll) {
      answer = rollAnswer(ask, asked, date, context);
    } else if (question == CalendarQuestion::kIs) {
      const ttservice::TradeFlagAnswer flag = loadedCalendar()->isTradeDate(date);
      noteDayStanding(flag.standing, asked, context);
      answer = {{"date", ttservice::formatDate(date)}, {"isTradeDate", flag.value}};
      addWhyClosed(*loadedCalendar(), date, flag.value, answer);
      answer["dayStanding"] = ttservice::dayStandingName(flag.standing);
    } else {
      answer = stepAnswer(question, ask, asked, date, context);
    }
  }
  answer["dataFiles"] = context.dataFilesJson();
  return answer;
}

void printRangeText(CalendarQuestion question, const CalendarAsk& ask, ToolContext& context) {
  const RangeDays range = rangeDays(question, ask, context);
  if (question == CalendarQuestion::kCount) {
    Output::line(std::to_string(range.counted.count));
    return;
  }
  const auto calendar = loadedCalendar();
  for (const CalendarDay day : range.days) {
    Output::line(question == CalendarQuestion::kHolidays ? dateWithReason(*calendar, day) : ttservice::formatDate(day));
  }
}

const char* answerMember(CalendarQuestion question) {
  switch (question) {
    case CalendarQuestion::kIs: return "isTradeDate";
    case CalendarQuestion::kCount: return "count";
    case CalendarQuestion::kRange: return "tradeDates";
    case CalendarQuestion::kHolidays: return "holidays";
    default: return "tradeDate";
  }
}

std::vector<std::string> questionColumns(CalendarQuestion question) {
  if (question == CalendarQuestion::kHolidays) return {"from", "to", "holidays", "reasons", "dayStanding"};
  if (readsRange(question)) return {"from", "to", answerMember(question), "dayStanding"};
  if (question == CalendarQuestion::kIs) return {"date", "isTradeDate", "dayStanding"};
  if (question == CalendarQuestion::kRoll) return {"date", "direction", "tradeDate", "dayStanding"};
  return {"date", "n", "tradeDate", "dayStanding"};
}

void printCalendarText(CalendarQuestion question, const Json& answer) {
  const Json& value = answer[answerMember(question)];
  if (value.is_boolean()) {
    Output::line(value.get<bool>() ? "true" : "false");
  } else if (value.is_number()) {
    Output::line(std::to_string(value.get<int>()));
  } else if (value.is_string()) {
    Output::line(value.get<std::string>());
  } else {
    for (const Json& date : value) Output::line(date.get<std::string>());
  }
}

}  // namespace ttbase_tool
