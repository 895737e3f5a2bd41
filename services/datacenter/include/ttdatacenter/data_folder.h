#ifndef TTDATACENTER_DATA_FOLDER_H_
#define TTDATACENTER_DATA_FOLDER_H_

#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ttdatacenter/memory_data_center.h"
#include "ttservice/trade_calendar.h"
#include "ttservice/venues.h"
#include "ttutils/load_errors.h"
#include "ttutils/tt_error.h"

namespace ttservice {

// Where the data of a run lies: a folder holding stocktypes.csv (the
// stock-type registry rules), instruments.csv (the instrument details),
// calendar.txt (the Shanghai exchange's trade dates) and, when there are,
// calendar_provisional.txt (the provisional trade dates after them) and
// closures.csv (why its weekdays are closed), any of which may be named apart.
struct DataFolder {
  std::string folder;               // where the files not named below are found; empty: installedDataFolder()
  std::string registry;             // empty: folder/stocktypes.csv
  std::string details;              // empty: folder/instruments.csv
  std::string calendar;             // empty: folder/calendar.txt
  std::string tradeDate;            // the current trade date, YYYYMMDD or YYYY-MM-DD; empty: today by utils::getTime()
  std::string provisionalCalendar;  // empty: calendar_provisional.txt beside the calendar, read when it exists
  TextEncoding detailsEncoding = TextEncoding::kAuto;  // of the details file
  bool replace = false;                                // true: replaces the data an earlier load of this process loaded
  std::string closures{};  // empty: closures.csv beside the calendar, read when it exists; else read, it must exist
  // The venues and their sessions (ttservice/venues.h). Empty: venues.csv and
  // sessions.csv of the folder, read when venues.csv exists; named: both must.
  std::string venues{};
  std::string sessions{};
};

// Error identifiers of loadDataFolder and loadDataFolderIntoEmptyProcess
// (ttutils/load_errors.h lists every loader's). The file errors are those of
// the loaders they call, handed on with their messages.
namespace load_data_folder {
constexpr int kFileUnreadable = load_errors::kFileUnreadable;  // a file cannot be opened or read
constexpr int kFileMalformed = load_errors::kFileMalformed;    // a file is refused
// Refused: an earlier load won, or the host registered its own.
constexpr int kDataAlreadyLoaded = load_errors::kDataAlreadyLoaded;
constexpr int kBadTradeDate = load_errors::kBadTradeDate;  // DataFolder::tradeDate is not a date
constexpr int kOutOfMemory = load_errors::kOutOfMemory;    // memory ran out; nothing changed
}  // namespace load_data_folder

// What loadDataFolder loaded.
struct LoadedDataFolder {
  std::string registry;  // the paths read
  std::string details;
  std::string calendar;
  std::vector<std::string> ignoredDetailColumns;       // columns of the details file that no field reads
  TextEncoding detailsEncoding = TextEncoding::kUtf8;  // what the details file was read as
  std::string tradeDate;                               // the current trade date set, YYYYMMDD
  std::string provisionalCalendar;                     // the provisional calendar read (empty: none, or no span in it)
  std::string calendarFirstDate;                       // the first and last trade date, YYYY-MM-DD
  std::string calendarLastDate;                        // (empty for a calendar without dates)
  boost::shared_ptr<const TradeCalendar> tradeCalendar;  // the calendar handed to the calculator
  boost::shared_ptr<MemoryDataCenter> dataCenter;        // the data centre registered (the same for every load)
  std::string closures;                                  // the closures table read (empty: none)
  std::string venues;                                    // the venues and sessions tables read (empty: none)
  std::string sessions;
  std::shared_ptr<const Venues> venueTable;  // handed to the data centre and published (publishVenues)
};

// Loads the data the market rules and the calculator answer from, in one
// step: the registry rules, the instrument details with the current trade
// date, and one TradeCalendar of calendar.txt, the provisional calendar and
// the closures, read and checked aside into one generation
// (ttutils/loaded_generation.h) and published at once. The process's
// CSingletonT<StockTypeCenter>, CSingletonT<SCalcOverdue> and the data centre
// the loader registers with TraderCenter (one MemoryDataCenter for the life
// of the process) answer from it; a call of the library pins one generation,
// so that no answer mixes two loads. All or nothing: when a file is refused
// the error names it (file, line and reason, as the single loaders give it),
// and when memory runs out the error says so (load_data_folder::kOutOfMemory);
// either way the process answers from what it had, and loadedDataProvenance()
// names it still.
//
// Loads are serialised process-wide and may run beside readers on other
// threads: readers neither wait for a load nor hold one up, keep what they
// started with, and an old generation is freed when its last reader lets it
// go. The first load that succeeds wins: a later one is refused
// (load_data_folder::kDataAlreadyLoaded, the message naming what was loaded)
// unless it asks to replace. A host that gives the registry, the calculator
// or that data centre data of its own (add, setTradeCalendar, a setter)
// takes that one out of the loads: it keeps the host's data.
__attribute__((visibility("default"))) TTError loadDataFolder(const DataFolder& data,
                                                              LoadedDataFolder* loaded = nullptr);

// As loadDataFolder, but only into a process that has no data yet: refused
// (kDataAlreadyLoaded) once a load has succeeded, and when the host
// registered anything of its own (a data centre, registry rules, trade
// dates), which is never overridden. What a script's loadData calls.
__attribute__((visibility("default"))) TTError loadDataFolderIntoEmptyProcess(const DataFolder& data,
                                                                              LoadedDataFolder* loaded = nullptr);

// Loads the installed data (installedDataFolder()) the first time it is
// called, when the process has no data yet (as loadDataFolderIntoEmptyProcess
// decides); later calls cost one atomic load. Bindings call it before a
// question, so that scripts answer from real data without set-up.
__attribute__((visibility("default"))) void loadInstalledDataOnFirstUse();

// Where the data of this process came from.
struct DataProvenance {
  bool loaded = false;          // a load of this process succeeded
  bool bundledDefault = false;  // it was the installed data, loaded on first use
  std::string registry;         // the paths read
  std::string details;
  std::string calendar;
  std::string provisionalCalendar;  // the provisional calendar read; empty: none
  std::string closures;             // the closures table read; empty: none
  std::string tradeDate;            // YYYYMMDD
  std::string firstUseFailure;      // why the installed data could not be loaded on first use, if they could not
  std::string venues{};             // the venues and their sessions read; empty: none
  std::string sessions{};
};
__attribute__((visibility("default"))) DataProvenance loadedDataProvenance();

// The installed data folder: share/ttservice/data of the prefix this library
// is installed in (found from where the library lies), else the data folder
// of the source tree it was built from.
__attribute__((visibility("default"))) std::string installedDataFolder();

}  // namespace ttservice

#endif  // TTDATACENTER_DATA_FOLDER_H_
