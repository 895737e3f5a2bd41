#ifndef TTSERVICE_TOOLS_TTBASE_TOOL_CONTEXT_H_
#define TTSERVICE_TOOLS_TTBASE_TOOL_CONTEXT_H_

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "input/data_paths.h"
#include "input/fixed_now.h"
#include "output/warnings.h"
#include "ttdatacenter/csv_reader.h"
#include "ttservice/trade_calendar.h"

namespace ttbase_tool {

// What checking a trade date against the loaded calendar found (the day's
// DayStanding, reduced to what the record columns dateInCalendar and
// isTradeDate show).
struct TradeDateCheck {
  bool inCalendar = false;  // inside the calendar's known span
  bool tradeDate = false;   // a trade date inside it
};

// What every command of one run shares: the global options, the fixed
// moment, the set-up of the services the library calls back into, and what
// the answers rest on.
class ToolContext {
 public:
  // The global options as parsed.
  DataOptions data;
  std::string nowText;       // --now, empty for the real clock
  bool rawGbk = false;       // --gbk
  bool strict = false;       // --strict
  std::string encodingText;  // --encoding utf-8|gbk of --input; empty: as the file is
  Warnings warnings;

  // Set by the command that ran: its exit status when it did not fail, and
  // whether a failure has its own status (is --quiet).
  int exitStatus = 0;
  bool quietFailures = false;

  // Reads --now and fixes the utility clock to it. Throws a usage error for
  // a text that is not a real moment. Runs before every command.
  void applyNow();

  // Registers the in-memory data centre and the gateway in TraderCenter,
  // then loads the instrument details, the stock-type registry and the trade
  // calendar. Throws a runtime error naming the file and line of the first
  // bad file; nothing of that file is loaded. Warns about the columns of the
  // details file that no field reads.
  void loadMarketData();

  // The encoding --input is read in: --encoding, or kAuto. Throws a usage
  // error for another --encoding. (The details file is always read as it is.)
  ttservice::TextEncoding textEncoding() const;

  // Today's date, yyyymmdd: the fixed one under --now, else the real one.
  int today() const;

  // Today's date as the eight digits YYYYMMDD.
  std::string todayText() const;

  // The data files this run loaded, by role ({} when none was), for the
  // "dataFiles" member of every JSON answer.
  nlohmann::ordered_json dataFilesJson() const;

  // Where a date YYYYMMDD stands in the loaded calendar; warns (or, under
  // --strict, fails) when it lies outside it or is not a trade date.
  TradeDateCheck checkDate(const std::string& yyyymmdd);

  // The weakest standing of the days a repo's count traded on `yyyymmdd`
  // rests on (the trade date and every working day it steps over, so a count
  // that runs past the calendar's end is no official answer); warns (or,
  // under --strict, fails) when that is a provisional or an outside day.
  ttservice::DayStanding checkCountedDays(const std::string& market, const std::string& code,
                                          const std::string& yyyymmdd);

  // The days from `from` to `to` (YYYYMMDD, real dates, inclusive) the
  // calculator counts as working days, as YYYYMMDD: asked of its calendar.
  std::vector<std::string> workingDaysBetween(const std::string& from, const std::string& to) const;

  // Warns when no market family knows `market`, suggesting its upper-case
  // spelling when that one is known. Each distinct market is named once.
  void checkMarket(const std::string& market);

  // checkMarket and checkCode: what every command asks of an instrument.
  void checkInstrument(const std::string& market, const std::string& code) {
    checkMarket(market);
    checkCode(market, code);
  }

  // Warns when `code` is not of the form of the codes of `market` (see
  // codeFormFault), unless the loaded details have a row for it.
  void checkCode(const std::string& market, const std::string& code);

  // Warns when isTypedStock has no rule for `type`.
  void checkStockType(int type);

 private:
  std::optional<FixedNow> now_;
  std::optional<DataFiles> loaded_;
  mutable std::optional<std::pair<int, std::string>> todayText_;  // the day and its text, last written
};

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_TOOL_CONTEXT_H_
