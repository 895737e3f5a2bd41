#ifndef TTDATACENTER_DATA_FOLDER_H_
#define TTDATACENTER_DATA_FOLDER_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ttdatacenter/memory_data_center.h"
#include "ttservice/trade_calendar.h"
#include "ttutils/tt_error.h"

namespace ttservice {

// Where the data of a run lies: a folder holding stocktypes.csv (the
// stock-type registry rules), instruments.csv (the instrument details),
// calendar.txt (the Shanghai exchange's trade dates) and, when there is one,
// calendar_provisional.txt (the provisional trade dates after them), any of
// which may be named apart.
struct DataFolder {
  std::string folder;    // where the files not named below are found
  std::string registry;  // empty: folder/stocktypes.csv
  std::string details;   // empty: folder/instruments.csv
  std::string calendar;  // empty: folder/calendar.txt
  std::string tradeDate;  // the current trade date YYYYMMDD; empty: today by utils::getTime()
  std::string provisionalCalendar;  // empty: calendar_provisional.txt beside the calendar, read when it exists
  TextEncoding detailsEncoding = TextEncoding::kAuto;  // of the details file
};

// What loadDataFolder loaded.
struct LoadedDataFolder {
  std::string registry;  // the paths read
  std::string details;
  std::string calendar;
  std::vector<std::string> ignoredDetailColumns;  // columns of the details file that no field reads
  TextEncoding detailsEncoding = TextEncoding::kUtf8;  // what the details file was read as
  std::string tradeDate;                          // the current trade date set, YYYYMMDD
  std::string provisionalCalendar;                // the provisional calendar read (empty: none, or no span in it)
  std::string calendarFirstDate;                  // the first and last trade date, YYYY-MM-DD
  std::string calendarLastDate;                   // (empty for a calendar without dates)
  boost::shared_ptr<const TradeCalendar> tradeCalendar;  // the calendar handed to the calculator
  boost::shared_ptr<MemoryDataCenter> dataCenter;  // the data centre registered
};

// Loads the data the market rules and the calculator answer from, in one
// step: the registry rules into CSingletonT<StockTypeCenter>, the details
// and the current trade date into a new MemoryDataCenter registered with
// TraderCenter, and one TradeCalendar of calendar.txt and the provisional
// calendar into both that data centre and CSingletonT<SCalcOverdue>
// (setTradeCalendar: the calculator object stays the same). All or nothing: every file is read and
// checked before anything changes, so when one file is refused the error
// names it (file, line and reason, as the single loaders give it) and the
// registry, TraderCenter and the calculator are left as they were.
// Belongs to single-threaded start-up, like the single loaders and
// SCalcOverdue's release().
__attribute__((visibility("default"))) TTError loadDataFolder(const DataFolder& data,
                                                              LoadedDataFolder* loaded = nullptr);

}  // namespace ttservice

#endif  // TTDATACENTER_DATA_FOLDER_H_
