// Arbitrary date texts for MemoryDataCenter's trade-date operations and
// arbitrary dates, texts and clocks for SCalcOverdue's counts, over a
// calendar the input picks: none, an empty one, the bundled one, or a small
// one built from the input's bits. Each answer is checked against the
// calendar's own; getCapOccupationDaysBycode may throw its documented
// boost::bad_lexical_cast and std::out_of_range only (any other exception
// ends the run), capOccupationDays nothing.
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "calendar_checks.h"
#include "fuzz_input.h"
#include "ttdatacenter/memory_data_center.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/calendar_date.h"
#include "ttutils/clock.h"
#include "ttutils/stock_type_center.h"

namespace {

using namespace ttservice;
using fuzzing::YmdCalendar;

std::vector<CalendarDay> daysOf(const std::vector<int>& dates) {
  std::vector<CalendarDay> days;
  for (const int date : dates) days.push_back(*CalendarDay::fromYmd(date));
  return days;
}

TradeCalendar::Span spanOf(int first, int last) { return {*CalendarDay::fromYmd(first), *CalendarDay::fromYmd(last)}; }

// The digits of a picked date, real or not, as a person may write them:
// YYYYMMDD zero-filled, or YYYY-MM-DD; empty outside 0..99999999.
std::string digitsText(int date, bool iso) {
  if (date < 0 || date > 99999999) return std::string();
  char text[16];
  if (iso) {
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
  } else {
    std::snprintf(text, sizeof text, "%08d", date);
  }
  return text;
}

boost::shared_ptr<const TradeCalendar> bundledCalendar() {
  static const auto calendar = [] {
    boost::shared_ptr<const TradeCalendar> loaded;
    FUZZ_CHECK(
        TradeCalendar::load(TTSERVICE_DATA_DIR "/calendar.txt", TTSERVICE_DATA_DIR "/calendar_provisional.txt", loaded)
            .isSuccess());
    return loaded;
  }();
  return calendar;
}

// A span of up to 400 days from a date the input picks, trade dates where the
// input's bits say so, optionally split into an official and a provisional span.
boost::shared_ptr<const TradeCalendar> builtCalendar(fuzzing::QuestionReader& questions, fuzzing::ByteReader& in) {
  int first = questions.date();
  if (!fuzzing::isRealDate(first)) first = 20261201;
  const int last = fuzzing::addDays(first, in.raw<std::uint16_t>() % 400);
  if (last == 0) return TradeCalendar::empty();
  const long long officialDays = in.raw<std::uint16_t>() % (fuzzing::daysBetween(first, last) + 2);
  const int officialLast = fuzzing::addDays(first, officialDays);  // past `last`: no provisional span
  std::vector<int> official, provisional;
  for (int date = first; date != 0 && date <= last; date = fuzzing::addDays(date, 1)) {
    if (fuzzing::isWeekend(date) || !(in.byte() & 1)) continue;
    (officialLast == 0 || date <= officialLast ? official : provisional).push_back(date);
  }
  if (officialLast == 0 || officialLast >= last) return TradeCalendar::build(daysOf(official), spanOf(first, last));
  return TradeCalendar::build(daysOf(official), spanOf(first, officialLast), daysOf(provisional),
                              spanOf(fuzzing::addDays(officialLast, 1), last));
}

boost::shared_ptr<const TradeCalendar> pickCalendar(fuzzing::QuestionReader& questions, fuzzing::ByteReader& in) {
  switch (in.choice(4)) {
    case 0: return nullptr;
    case 1: return TradeCalendar::empty();
    case 2: return bundledCalendar();
    default: return builtCalendar(questions, in);
  }
}

// The repos the registry and the calculator's own table know; anything else is none.
bool isKnownRepo(const std::string& market, const std::string& code) {
  static const std::pair<const char*, const char*> kRepos[] = {{"SH", "204001"}, {"SH", "204007"}, {"SH", "204091"},
                                                               {"SH", "204182"}, {"SZ", "131805"}, {"SZ", "131806"}};
  for (const auto& repo : kRepos) {
    if (market == repo.first && code == repo.second) return true;
  }
  return false;
}

std::string pickMarket(fuzzing::ByteReader& in) {
  static const char* kMarkets[] = {"SH", "SZ", "sh", "HK", ""};
  const std::size_t picked = in.choice(6);
  return picked < 5 ? kMarkets[picked] : in.text();
}

std::string pickCode(fuzzing::ByteReader& in) {
  static const char* kCodes[] = {"204001", "204007", "204091", "204182", "131805", "131806", "131810", "600000"};
  const std::size_t picked = in.choice(9);
  return picked < 8 ? kCodes[picked] : in.text();
}

// A date text: either form of a picked date, the date's digits with one byte changed, or any text.
std::string pickText(fuzzing::QuestionReader& questions, fuzzing::ByteReader& in) {
  const int date = questions.date();
  switch (in.choice(4)) {
    case 0: return digitsText(date, false);
    case 1: return digitsText(date, true);
    case 2: {
      std::string text = digitsText(date, false);
      if (!text.empty()) text[in.choice(text.size())] = static_cast<char>(in.byte());
      return text;
    }
    default: return in.text();
  }
}

// How the data centre writes an answer: no text for none.
std::string answerText(const fuzzing::YmdAnswer& answer) {
  return answer.date == 0 ? "" : digitsText(answer.date, false);
}

// The YYYYMMDD of a text the data centre reads; 0 for any other.
int compactDate(const std::string& text) {
  const std::optional<CalendarDay> day = text.size() == 8 ? parseDateText(text, nullptr) : std::nullopt;
  return day ? day->ymd() : 0;
}

void checkDataCenter(MemoryDataCenter& center, const YmdCalendar* calendar, const std::string& market,
                     const std::string& text) {
  const int date = compactDate(text);
  const bool answers = calendar != nullptr && date != 0;
  const bool exchange = market == "SH" || market == "SZ";
  FUZZ_CHECK(center.isTradeDate(market, text) == (answers && exchange && calendar->isTradeDate(date).value));
  const std::string next = center.getNextTradeDate(text);
  const std::string previous = center.getPrevTradeDate(text);
  FUZZ_CHECK(next == (answers ? answerText(calendar->nextTradeDate(date)) : ""));
  FUZZ_CHECK(previous == (answers ? answerText(calendar->previousTradeDate(date)) : ""));
  for (const std::string& found : {next, previous}) {
    if (!found.empty()) FUZZ_CHECK(center.isTradeDate("SH", found) && center.isTradeDate("SZ", found));
  }
}

void checkTradeDates(MemoryDataCenter& center, const YmdCalendar* calendar, const std::string& market) {
  const IDataCenter::TextList dates = center.getTradeDates(market);
  const bool exchange = market == "SH" || market == "SZ";
  if (calendar == nullptr || !exchange || calendar->knownSpan().first == 0) {
    FUZZ_CHECK(dates.empty());
    return;
  }
  const fuzzing::YmdSpan known = calendar->knownSpan();
  FUZZ_CHECK(static_cast<long long>(dates.size()) == calendar->count(known.first, known.last).count);
  for (std::size_t i = 0; i < dates.size(); ++i) {
    FUZZ_CHECK(center.isTradeDate(market, dates[i]));
    if (i > 0) FUZZ_CHECK(dates[i - 1] < dates[i]);
  }
}

// Both counts of the calculator agree; only the documented exceptions leave the text form.
void checkOccupation(SCalcOverdue& calc, const std::string& market, const std::string& code, const std::string& text,
                     int date) {
  const std::optional<CalendarDay> day = CalendarDay::fromYmd(date);
  const TradeCountAnswer answer =
      day ? calc.capOccupationDays(market, code, *day) : TradeCountAnswer{0, DayStanding::kInvalidDate};
  const bool real = fuzzing::isRealDate(date);
  FUZZ_CHECK(day.has_value() == real);
  if (!real) FUZZ_CHECK(answer.count == 0 && answer.standing == DayStanding::kInvalidDate);
  if (!isKnownRepo(market, code)) {
    FUZZ_CHECK(answer.count == 0);
    if (real) FUZZ_CHECK(answer.standing == calc.tradeCalendar()->standing(*day));
  } else if (real) {
    // At least one day, unless a working day it needs lies beyond 9999-12-31.
    FUZZ_CHECK(answer.count >= 1 || (answer.count == 0 && answer.standing == DayStanding::kOutside));
  }
  for (const std::string& asText : {text, digitsText(date, false)}) {
    try {
      const int count = calc.getCapOccupationDaysBycode(market, code, asText);
      if (real && compactDate(asText) == date) FUZZ_CHECK(count == answer.count);
      if (!isKnownRepo(market, code)) FUZZ_CHECK(count == 0);
    } catch (const boost::bad_lexical_cast&) {
      FUZZ_CHECK(isKnownRepo(market, code));
    } catch (const std::out_of_range&) {
      FUZZ_CHECK(isKnownRepo(market, code));
      if (real && compactDate(asText) == date) FUZZ_CHECK(answer.count == 0);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = [] {
    StockTypeCenter* registry = CSingletonT<StockTypeCenter>::instance();
    registry->add(100040, "SH", "204001");
    registry->add(100044, "SH", "204007");
    return true;
  }();
  (void)registered;
  static MemoryDataCenter center;
  SCalcOverdue& calc = *CSingletonT<SCalcOverdue>::instance();

  fuzzing::ByteReader in(data, size);
  const auto empty = TradeCalendar::empty();
  const YmdCalendar emptyAsked(*empty);
  fuzzing::QuestionReader picker(in, emptyAsked);
  const boost::shared_ptr<const TradeCalendar> calendar = pickCalendar(picker, in);
  center.setTradeCalendar(calendar);
  calc.setTradeCalendar(calendar);
  // "Today" for texts of another length than eight: any moment, NaN and infinities too.
  utils::setFixedTime(in.raw<double>());

  const YmdCalendar asked(calendar ? *calendar : *empty);
  const YmdCalendar* const loaded = calendar ? &asked : nullptr;
  fuzzing::QuestionReader questions(in, asked);
  bool listed = false;
  for (int question = 0; question < 32 && !in.done(); ++question) {
    const std::string market = pickMarket(in);
    switch (in.choice(3)) {
      case 0: checkDataCenter(center, loaded, market, pickText(questions, in)); break;
      case 1: {
        const std::string code = pickCode(in);
        const std::string text = pickText(questions, in);
        checkOccupation(calc, market, code, text, in.choice(2) ? compactDate(text) : questions.date());
        break;
      }
      default:
        if (!listed) checkTradeDates(center, loaded, market);
        listed = true;
        break;
    }
  }
  return 0;
}
