#include "tttradedate/trade_calendar_loader.h"

#include <cctype>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/make_shared.hpp>

namespace ttservice {
namespace {

// A line with its comment and surrounding blanks (CR of CRLF files included) removed.
std::string significantPart(const std::string& line) {
  const std::string text = line.substr(0, line.find('#'));
  const char* blanks = " \t\r\f\v";
  const std::string::size_type first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool digitsAt(const std::string& text, std::string::size_type from, std::string::size_type count) {
  for (std::string::size_type i = from; i < from + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

bool hasIsoDateForm(const std::string& text) {
  return text.size() == 10 && digitsAt(text, 0, 4) && text[4] == '-' && digitsAt(text, 5, 2) &&
         text[7] == '-' && digitsAt(text, 8, 2);
}

// Empty when `text` names a real YYYY-MM-DD date, otherwise why it does not.
std::string dateProblem(const std::string& text) {
  if (!hasIsoDateForm(text)) return "not a date of the form YYYY-MM-DD";
  try {
    boost::gregorian::date(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                           std::stoi(text.substr(8, 2)));
  } catch (const std::out_of_range& e) {
    return std::string("not a real date (") + e.what() + ")";
  }
  return std::string();
}

TTError lineError(const std::string& path, int lineNo, const std::string& reason, const std::string& text) {
  return TTError(TRADE_CALENDAR_BAD_LINE,
                 path + ":" + std::to_string(lineNo) + ": " + reason + ": '" + text + "'");
}

}  // namespace

std::string tradeCalendarKey(const std::string& market, const std::string& tradeDate) {
  return market + ":" + tradeDate;
}

TTError loadTradeCalendar(const std::string& path, const std::string& market, MarketTradeDateMap& out) {
  if (market.empty()) return TTError(TRADE_CALENDAR_BAD_MARKET, path + ": no market code given for the calendar");
  std::ifstream in(path);
  if (!in) return TTError(TRADE_CALENDAR_UNREADABLE, path + ": cannot open the trade calendar");

  // Read everything first so that a bad line leaves `out` untouched.
  MarketTradeDateMap loaded;
  std::map<std::string, int> firstLineOf;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    const std::string text = significantPart(line);
    if (text.empty()) continue;
    const std::string problem = dateProblem(text);
    if (!problem.empty()) return lineError(path, lineNo, problem, text);
    const auto seen = firstLineOf.emplace(text, lineNo);
    if (!seen.second) {
      return lineError(path, lineNo, "date already listed on line " + std::to_string(seen.first->second), text);
    }
    loaded[tradeCalendarKey(market, text)] = boost::make_shared<CMarketTradeDateInfo>(market, text);
  }
  if (in.bad()) return TTError(TRADE_CALENDAR_UNREADABLE, path + ": read error");

  for (auto& entry : loaded) out[entry.first] = std::move(entry.second);
  return TTError();
}

}  // namespace ttservice
