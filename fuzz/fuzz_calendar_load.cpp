// Arbitrary bytes as calendar.txt and calendar_provisional.txt for
// TradeCalendar::load, then questions picked from the rest of the input with
// every answer checked (calendar_checks.h). The input is the official file, a
// NUL, the provisional file, a NUL, the questions; with one NUL there is no
// provisional file. A refused pair names one of its files and the questions go
// to an empty calendar. The platform's loadTradeCalendar reads the official
// file with the same answer, refusal and words as TradeCalendar::load.
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "calendar_checks.h"
#include "fuzz_input.h"
#include "ttservice/calendar_date.h"
#include "tttradedate/trade_calendar_loader.h"

namespace {

// The dates a file lists, read as simply as possible: the text of a line
// before any `#`, without blanks around it, when it is a date. A loaded
// calendar holds exactly these as its trade dates.
std::vector<int> listedDates(const std::string& file) {
  std::vector<int> dates;
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    line = line.substr(0, line.find('#'));
    const std::size_t first = line.find_first_not_of(" \t\r\f\v");
    if (first == std::string::npos) continue;
    const std::string text = line.substr(first, line.find_last_not_of(" \t\r\f\v") - first + 1);
    const std::optional<ttservice::CalendarDay> date =
        text.size() == 10 ? ttservice::parseDateText(text, nullptr) : std::nullopt;
    if (date) dates.push_back(date->ymd());
  }
  return dates;
}

void checkListedDates(const fuzzing::YmdCalendar& calendar, const std::string& official,
                      const std::string& provisional) {
  std::vector<int> dates = listedDates(official);
  const std::vector<int> more = listedDates(provisional);
  dates.insert(dates.end(), more.begin(), more.end());
  for (const int date : dates) FUZZ_CHECK(calendar.isTradeDate(date).value);
  const fuzzing::YmdSpan known = calendar.knownSpan();
  const long long counted = known.first == 0 ? 0 : calendar.count(known.first, known.last).count;
  FUZZ_CHECK(counted == static_cast<long long>(dates.size()));
}

// Both loaders of the official file alone: one reader, one answer.
void checkLoadersAgree(const std::string& officialPath) {
  ttservice::MarketTradeDateMap records;
  const ttservice::TTError platform = ttservice::loadTradeCalendar(officialPath, "SH", records);
  boost::shared_ptr<const ttservice::TradeCalendar> calendar;
  const ttservice::TTError library = ttservice::TradeCalendar::load(officialPath, "", calendar);
  FUZZ_CHECK(platform == library);
  if (!library.isSuccess()) return;
  const std::optional<ttservice::TradeCalendar::Span> known = calendar->knownSpan();
  const long long counted = known ? calendar->count(known->first, known->last).count : 0;
  FUZZ_CHECK(counted == static_cast<long long>(records.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ttservice;
  const std::string text = fuzzing::asText(data, size);
  const auto [officialText, rest] = fuzzing::splitAtNul(text);
  const bool withProvisional = rest.find('\0') != std::string::npos;
  std::string provisionalText;
  std::string questionBytes = rest;
  if (withProvisional) std::tie(provisionalText, questionBytes) = fuzzing::splitAtNul(rest);

  const std::string officialPath = fuzzing::writeMemoryFile(officialText, "calendar.txt");
  const std::string provisionalPath =
      withProvisional ? fuzzing::writeMemoryFile(provisionalText, "calendar_provisional.txt") : "/nonexistent/calendar";
  checkLoadersAgree(officialPath);
  boost::shared_ptr<const TradeCalendar> calendar;
  const TTError error = TradeCalendar::load(officialPath, provisionalPath, calendar);
  if (error.isSuccess()) {
    checkListedDates(fuzzing::YmdCalendar(*calendar), officialText, provisionalText);
  } else {
    const std::string& message = error.errorMsg();
    FUZZ_CHECK(message.rfind(officialPath + ":", 0) == 0 || message.rfind(provisionalPath + ":", 0) == 0);
    FUZZ_CHECK(error.errorID() == TradeCalendar::kFileUnreadable || error.errorID() == TradeCalendar::kFileMalformed);
    FUZZ_CHECK(!calendar);
    calendar = TradeCalendar::empty();
  }
  fuzzing::ByteReader in(reinterpret_cast<const std::uint8_t*>(questionBytes.data()), questionBytes.size());
  const fuzzing::YmdCalendar asked(*calendar);
  fuzzing::QuestionReader questions(in, asked);
  fuzzing::askQuestions(asked, questions);
  return 0;
}
