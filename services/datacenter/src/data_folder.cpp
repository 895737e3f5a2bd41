#include "ttdatacenter/data_folder.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <utility>

#include <boost/make_shared.hpp>

#include "folder_venues.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/calendar_date.h"
#include "ttservice/trade_calendar.h"
#include "ttservice/trader_center.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

// What the loads of this process share: one runs at a time.
struct LoadState {
  std::mutex mutex;
  DataProvenance provenance;  // guarded by mutex
  std::atomic<bool> firstUseSettled{false};
};

LoadState& loadState() {
  static LoadState* const state = new LoadState;  // never destroyed: loads may run late in exit
  return *state;
}

std::string pathIn(const std::string& folder, const std::string& given, const char* name) {
  if (!given.empty()) return given;
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The trade date to set, YYYYMMDD: the given one, or today.
TTError tradeDateOf(const std::string& text, std::string* date) {
  if (text.empty()) {
    const std::optional<CalendarDay> today = todayDate();
    *date = today ? formatDate(*today) : std::string();
    return TTError();
  }
  std::string error;
  const std::optional<CalendarDay> parsed = parseDateText(text, &error);
  if (!parsed) return TTError(load_data_folder::kBadTradeDate, "trade date: " + error);
  *date = formatDate(*parsed);
  return TTError();
}

// The file `name` in the folder of `calendar`.
std::string besideCalendar(const std::string& calendar, const char* name) {
  const std::string::size_type slash = calendar.rfind('/');
  return slash == std::string::npos ? name : calendar.substr(0, slash + 1) + name;
}

// The closures table to read: the one named, else closures.csv beside the
// calendar when it exists; empty for none.
std::string closuresOf(const DataFolder& data, const std::string& calendar) {
  if (!data.closures.empty()) return data.closures;
  const std::string beside = besideCalendar(calendar, "closures.csv");
  std::error_code ignored;
  return std::filesystem::exists(beside, ignored) ? beside : std::string();
}

// The first and last trade date of the calendar, YYYY-MM-DD.
void calendarRange(const TradeCalendar& calendar, LoadedDataFolder& loaded) {
  const std::optional<TradeCalendar::Span> known = calendar.knownSpan();
  if (!known || calendar.count(known->first, known->last).count == 0) return;
  loaded.calendarFirstDate = calendar.roll(known->first, TradeCalendar::Roll::kForward).day->iso();
  loaded.calendarLastDate = calendar.roll(known->last, TradeCalendar::Roll::kBackward).day->iso();
}

// Reads every file aside; nothing changes. The registry rules go to `registry`.
TTError readFolder(const DataFolder& data, LoadedDataFolder& result, StockTypeCenter& registry) {
  const std::string folder = data.folder.empty() ? installedDataFolder() : data.folder;
  result.registry = pathIn(folder, data.registry, "stocktypes.csv");
  result.details = pathIn(folder, data.details, "instruments.csv");
  result.calendar = pathIn(folder, data.calendar, "calendar.txt");
  TTError error = tradeDateOf(data.tradeDate, &result.tradeDate);
  if (!error.isSuccess()) return error;
  result.dataCenter = boost::make_shared<MemoryDataCenter>();
  error = result.dataCenter->load(result.details, &result.ignoredDetailColumns, data.detailsEncoding,
                                  &result.detailsEncoding);
  if (!error.isSuccess()) return error;
  result.dataCenter->setCurrentTradeDate(result.tradeDate);
  const std::string provisional = data.provisionalCalendar.empty()
                                      ? besideCalendar(result.calendar, "calendar_provisional.txt")
                                      : data.provisionalCalendar;
  result.closures = closuresOf(data, result.calendar);
  error = TradeCalendar::load(result.calendar, provisional, result.closures, result.tradeCalendar);
  if (!error.isSuccess()) return error;
  if (result.tradeCalendar->provisionalSpan()) result.provisionalCalendar = provisional;
  calendarRange(*result.tradeCalendar, result);
  result.dataCenter->setTradeCalendar(result.tradeCalendar);
  error = readFolderVenues(data, folder, result);
  if (!error.isSuccess()) return error;
  result.dataCenter->setVenues(result.venueTable);
  return registry.load(result.registry);
}

// Reads, then publishes; the caller holds the load lock.
TTError loadLocked(const DataFolder& data, LoadedDataFolder* loaded, bool bundledDefault) {
  LoadedDataFolder result;
  StockTypeCenter registry;
  TTError error = readFolder(data, result, registry);
  if (!error.isSuccess()) return error;
  // Nothing below can fail. The registry switches last: it tells which
  // instruments the rules know (a repo, a board), so a reader in between
  // answers as without the new data, not from new dates under old rules.
  // The calculator is never destroyed by a load: readers may hold it.
  CSingletonT<SCalcOverdue>::instance()->setTradeCalendar(result.tradeCalendar);
  publishVenues(result.venueTable);
  TraderCenter::instance()->setDataCenter(result.dataCenter);
  CSingletonT<StockTypeCenter>::instance()->takeRulesOf(registry);

  DataProvenance& provenance = loadState().provenance;
  provenance = DataProvenance{true,
                              bundledDefault,
                              result.registry,
                              result.details,
                              result.calendar,
                              result.provisionalCalendar,
                              result.closures,
                              result.tradeDate,
                              provenance.firstUseFailure};
  if (loaded != nullptr) *loaded = std::move(result);
  return TTError();
}

std::string loadedFrom(const DataProvenance& provenance) {
  return provenance.details + ", " + provenance.registry + " and " + provenance.calendar +
         (provenance.bundledDefault ? " (the installed data, loaded on first use)" : "");
}

// What a host registered of its own, named; empty when nothing.
std::string hostRegistered() {
  if (TraderCenter::instance()->getDataCenter()) return "a data centre";
  if (!CSingletonT<StockTypeCenter>::instance()->isEmpty()) return "stock-type registry rules";
  if (CSingletonT<SCalcOverdue>::instance()->tradeCalendar()->knownSpan()) return "trade dates";
  return std::string();
}

// Refuses when the process has data already; the caller holds the load lock.
TTError refuseUnlessEmpty() {
  const DataProvenance& provenance = loadState().provenance;
  if (provenance.loaded)
    return TTError(load_data_folder::kDataAlreadyLoaded, "data are loaded already from " + loadedFrom(provenance));
  const std::string registered = hostRegistered();
  if (!registered.empty()) {
    return TTError(load_data_folder::kDataAlreadyLoaded,
                   "the host registered " + registered + " of its own; they are not replaced");
  }
  return TTError();
}

}  // namespace

TTError loadDataFolder(const DataFolder& data, LoadedDataFolder* loaded) {
  LoadState& state = loadState();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (state.provenance.loaded && !data.replace) {
    return TTError(
        load_data_folder::kDataAlreadyLoaded,
        "data are loaded already from " + loadedFrom(state.provenance) + "; a load that replaces them must ask to");
  }
  return loadLocked(data, loaded, false);
}

TTError loadDataFolderIntoEmptyProcess(const DataFolder& data, LoadedDataFolder* loaded) {
  LoadState& state = loadState();
  std::lock_guard<std::mutex> lock(state.mutex);
  TTError refused = refuseUnlessEmpty();
  if (!refused.isSuccess()) return refused;
  return loadLocked(data, loaded, false);
}

void loadInstalledDataOnFirstUse() {
  LoadState& state = loadState();
  if (state.firstUseSettled.load(std::memory_order_acquire)) return;
  std::lock_guard<std::mutex> lock(state.mutex);
  if (state.firstUseSettled.load(std::memory_order_relaxed)) return;
  if (refuseUnlessEmpty().isSuccess()) {
    const TTError error = loadLocked(DataFolder(), nullptr, true);
    if (!error.isSuccess()) state.provenance.firstUseFailure = error.errorMsg();
  }
  state.firstUseSettled.store(true, std::memory_order_release);
}

DataProvenance loadedDataProvenance() {
  LoadState& state = loadState();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.provenance;
}

}  // namespace ttservice
