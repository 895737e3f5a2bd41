#ifndef TTUTILS_LOAD_ERRORS_H_
#define TTUTILS_LOAD_ERRORS_H_

namespace ttservice {

// The error identifiers of every loader of files and data folders, in one
// place, so that an id means one thing per loader and the two shared ones
// mean the same everywhere. Each loader spells the ids it returns beside
// itself, defined from these: a class's as static members
// (StockTypeCenter::kFileUnreadable), a free function's in a namespace named
// after it (trade_calendar::kNoMarket). The messages are "file:line: reason"
// for a line, "file: reason" otherwise.
//
//   loader                                    1  2  own ids
//   StockTypeCenter::load                     x  x
//   MemoryDataCenter::load                    x  x
//   loadTradeCalendar (via readCalendarFile)  x  x  3 trade_calendar::kNoMarket
//   TradeCalendar::load (and closures.csv)    x  x
//   loadDataFolder, ...IntoEmptyProcess       x  x  3 load_data_folder::kDataAlreadyLoaded,
//                                                   4 load_data_folder::kBadTradeDate,
//                                                   5 load_data_folder::kOutOfMemory
// (loadDataFolder hands on the 1 and 2 of the loaders it calls.)
namespace load_errors {

// The file cannot be opened or read: missing, a directory, no permission, a
// symbolic-link loop, a read error; the message gives the system's reason.
constexpr int kFileUnreadable = 1;
// The file's text is refused: a bad line (an over-long one included), a file
// larger than a data file may be (ttutils/data_file.h), or, for the trade
// calendar, a file that does not hold the dates it declares or a provisional
// file whose span does not follow the official one (named without a line: no
// one line is at fault).
constexpr int kFileMalformed = 2;

// loadTradeCalendar: the market code is empty.
constexpr int kNoMarket = 3;
// loadDataFolder: refused, an earlier load won or the host registered its own.
constexpr int kDataAlreadyLoaded = 3;
// loadDataFolder: DataFolder::tradeDate is not a real date.
constexpr int kBadTradeDate = 4;
// loadDataFolder: memory ran out while reading; nothing was changed.
constexpr int kOutOfMemory = 5;

}  // namespace load_errors
}  // namespace ttservice

#endif  // TTUTILS_LOAD_ERRORS_H_
