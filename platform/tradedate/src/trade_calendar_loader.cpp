#include "tttradedate/trade_calendar_loader.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/make_shared.hpp>

#include "ttutils/line_reader.h"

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
  return text.size() == 10 && digitsAt(text, 0, 4) && text[4] == '-' && digitsAt(text, 5, 2) && text[7] == '-' &&
         digitsAt(text, 8, 2);
}

// Empty when `text` names a real YYYY-MM-DD date, otherwise why it does not.
std::string dateProblem(const std::string& text) {
  if (!hasIsoDateForm(text)) return "not a date of the form YYYY-MM-DD";
  try {
    boost::gregorian::date(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2)));
  } catch (const std::out_of_range& e) {
    return std::string("not a real date (") + e.what() + ")";
  }
  return std::string();
}

TTError lineError(const LineReader& lines, const std::string& reason, const std::string& text) {
  return TTError(trade_calendar::kFileMalformed, lines.atLine(reason + ": '" + text + "'"));
}

// Moves every record of `loaded` into `out`, replacing a record `out` holds
// under the same key. Nothing here allocates, so it cannot fail half-way.
void mergeInto(MarketTradeDateMap& loaded, MarketTradeDateMap& out) noexcept {
  out.merge(loaded);  // moves the nodes of the keys `out` lacks; the others stay in `loaded`
  for (auto& entry : loaded) out.find(entry.first)->second = std::move(entry.second);
}

}  // namespace

std::string tradeCalendarKey(const std::string& market, const std::string& tradeDate) {
  return market + ":" + tradeDate;
}

TTError loadTradeCalendar(const std::string& path, const std::string& market, MarketTradeDateMap& out) {
  if (market.empty()) return TTError(trade_calendar::kNoMarket, path + ": no market code given for the calendar");
  std::ifstream in(path);
  if (!in) return TTError(trade_calendar::kFileUnreadable, LineReader::cannotOpen(path));

  // Read everything aside first so that a bad line, a read error or a failed
  // allocation leaves `out` untouched.
  MarketTradeDateMap loaded;
  std::map<std::string, std::int64_t> firstLineOf;
  LineReader lines(in, path);
  std::string line;
  while (lines.next(line)) {
    const std::string text = significantPart(line);
    if (text.empty()) continue;
    const std::string problem = dateProblem(text);
    if (!problem.empty()) return lineError(lines, problem, text);
    const auto seen = firstLineOf.emplace(text, lines.lineNumber());
    if (!seen.second) {
      return lineError(lines, "date already listed on line " + std::to_string(seen.first->second), text);
    }
    loaded[tradeCalendarKey(market, text)] = boost::make_shared<CMarketTradeDateInfo>(market, text);
  }
  if (!lines.error().empty()) {
    return TTError(lines.readFailed() ? trade_calendar::kFileUnreadable : trade_calendar::kFileMalformed,
                   lines.error());
  }
  mergeInto(loaded, out);
  return TTError();
}

}  // namespace ttservice
