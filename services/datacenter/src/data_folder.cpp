#include "ttdatacenter/data_folder.h"

#include <pthread.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <utility>

#include <boost/make_shared.hpp>

#include "folder_venues.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/calendar_date.h"
#include "ttservice/trade_calendar.h"
#include "ttservice/trader_center.h"
#include "ttutils/loaded_generation.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

// What the loads of this process share. A load reads its files without
// either lock, so that loads read side by side and a fork never waits for a
// read; the lock is held only to decide and to publish.
struct LoadState {
  std::mutex mutex;
  DataProvenance provenance;  // guarded by mutex
  std::mutex firstUse;        // one load of the installed data on first use at a time
  std::atomic<bool> firstUseSettled{false};
};

LoadState& makeLoadState();

LoadState& loadState() {
  static LoadState* const state = &makeLoadState();  // never destroyed: loads may run late in exit
  return *state;
}

// A child forked while a load decides or publishes, or while the installed
// data are read on first use, would find a lock held by a thread it does not
// have: a fork waits for those (short) steps, and holds the locks across.
LoadState& makeLoadState() {
  // Fork handlers of the publishing machinery first: handlers made later run
  // first at a fork, so a fork waits for the load before it takes the lock a
  // load's publish needs.
  published_detail::reclaim();
  auto* state = new LoadState;
  pthread_atfork(
      [] {
        loadState().firstUse.lock();
        loadState().mutex.lock();
      },
      [] {
        loadState().mutex.unlock();
        loadState().firstUse.unlock();
      },
      [] {
        loadState().mutex.unlock();
        loadState().firstUse.unlock();
      });
  return *state;
}

// Made when the library is loaded, not by the first load: a fork while
// another thread ran the first initialisation would leave the child waiting
// on it for ever.
[[maybe_unused]] const LoadState& kLoadStateAtStart = loadState();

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

// What a load brings, read and checked aside: the generation to publish and
// the account of what was read.
struct FolderRead {
  LoadedDataFolder result;
  std::shared_ptr<LoadedGeneration> generation = std::make_shared<LoadedGeneration>();
};

// The calendar as a part of a generation, keeping the boost pointer handed out.
std::shared_ptr<const TradeCalendar> calendarPart(const boost::shared_ptr<const TradeCalendar>& calendar) {
  return std::shared_ptr<const TradeCalendar>(calendar.get(), [calendar](const TradeCalendar*) {});
}

// Reads every file aside; nothing the process answers from changes.
TTError readFolder(const DataFolder& data, FolderRead& read) {
  LoadedDataFolder& result = read.result;
  const std::string folder = data.folder.empty() ? installedDataFolder() : data.folder;
  result.registry = pathIn(folder, data.registry, "stocktypes.csv");
  result.details = pathIn(folder, data.details, "instruments.csv");
  result.calendar = pathIn(folder, data.calendar, "calendar.txt");
  TTError error = tradeDateOf(data.tradeDate, &result.tradeDate);
  if (!error.isSuccess()) return error;
  MemoryDataCenter details;
  error = details.load(result.details, &result.ignoredDetailColumns, data.detailsEncoding, &result.detailsEncoding);
  if (!error.isSuccess()) return error;
  details.setCurrentTradeDate(result.tradeDate);
  const std::string provisional = data.provisionalCalendar.empty()
                                      ? besideCalendar(result.calendar, "calendar_provisional.txt")
                                      : data.provisionalCalendar;
  result.closures = closuresOf(data, result.calendar);
  error = TradeCalendar::load(result.calendar, provisional, result.closures, result.tradeCalendar);
  if (!error.isSuccess()) return error;
  if (result.tradeCalendar->provisionalSpan()) result.provisionalCalendar = provisional;
  calendarRange(*result.tradeCalendar, result);
  details.setTradeCalendar(result.tradeCalendar);
  error = readFolderVenues(data, folder, result);
  if (!error.isSuccess()) return error;
  details.setVenues(result.venueTable);
  StockTypeCenter registry;
  error = registry.load(result.registry);
  if (!error.isSuccess()) return error;
  LoadedGeneration& generation = *read.generation;
  generation.setPart(LoadedGeneration::kStockTypeRules, registry.rulesAsGenerationPart());
  generation.setPart(LoadedGeneration::kDataCenterContents, details.contentsAsGenerationPart());
  generation.setPart(LoadedGeneration::kCalculatorCalendar, calendarPart(result.tradeCalendar));
  generation.setPart(LoadedGeneration::kVenues, result.venueTable ? result.venueTable : Venues::empty());
  return TTError();
}

// The data centre the loads of this process register: one object, which
// answers from whichever generation a call pinned.
boost::shared_ptr<MemoryDataCenter> loadersDataCenter() {
  static const boost::shared_ptr<MemoryDataCenter>* const dataCenter =
      new boost::shared_ptr<MemoryDataCenter>(boost::make_shared<MemoryDataCenter>());
  return *dataCenter;
}

// Publishes what was read; the caller holds the load lock.
TTError publishLocked(FolderRead& read, LoadedDataFolder* loaded, bool bundledDefault) {
  LoadedDataFolder& result = read.result;
  DataProvenance& provenance = loadState().provenance;
  DataProvenance next{true,
                      bundledDefault,
                      result.registry,
                      result.details,
                      result.calendar,
                      result.provisionalCalendar,
                      result.closures,
                      result.tradeDate,
                      provenance.firstUseFailure,
                      result.venues,
                      result.sessions};
  read.generation->setPart(LoadedGeneration::kProvenance, std::make_shared<const DataProvenance>(next));
  result.dataCenter = loadersDataCenter();
  GenerationPublisher publisher;
  // The registration is the last step that may fail; until the generation
  // is published the loader's data centre answers as an empty one.
  if (TraderCenter::instance()->getDataCenter() != result.dataCenter) {
    TraderCenter::instance()->setDataCenter(result.dataCenter);
  }
  // Nothing below can fail: the four followers switch together with the
  // one publish. The calculator is never destroyed by a load.
  result.dataCenter->followLoadedGeneration();
  CSingletonT<StockTypeCenter>::instance()->followLoadedGeneration();
  CSingletonT<SCalcOverdue>::instance()->followLoadedGeneration();
  followLoadedVenues();
  publisher.publish(std::move(read.generation));
  provenance = std::move(next);
  if (loaded != nullptr) *loaded = std::move(result);
  return TTError();
}

// Why the process's state refuses a load of `data` (success: it does not);
// the caller holds the load lock.
using Refusal = TTError (*)(const DataFolder& data);

// Asks `refusal`, reads aside without the lock, then asks again (a load
// beside this one may have won meanwhile) and publishes. A lack of memory is
// reported as such: whatever was read aside is let go, and the process
// answers as before.
TTError load(const DataFolder& data, LoadedDataFolder* loaded, bool bundledDefault, Refusal refusal) {
  LoadState& state = loadState();
  try {
    {
      std::lock_guard<std::mutex> lock(state.mutex);
      TTError refused = refusal(data);
      if (!refused.isSuccess()) return refused;
    }
    FolderRead read;
    TTError error = readFolder(data, read);
    if (!error.isSuccess()) return error;
    std::lock_guard<std::mutex> lock(state.mutex);
    TTError refused = refusal(data);
    if (!refused.isSuccess()) return refused;
    return publishLocked(read, loaded, bundledDefault);
  } catch (const std::bad_alloc&) {
    return TTError(load_data_folder::kOutOfMemory, "out of memory while loading the data; nothing was changed");
  }
}

// Keeps why the installed data could not be loaded, for readers too: the
// generation is published again with the reason in its record. The caller
// holds the load lock.
void recordFirstUseFailure(const std::string& reason) {
  DataProvenance& provenance = loadState().provenance;
  provenance.firstUseFailure = reason;
  auto next = std::make_shared<LoadedGeneration>(*loadedGeneration().current());
  next->setPart(LoadedGeneration::kProvenance, std::make_shared<const DataProvenance>(provenance));
  GenerationPublisher publisher;
  publisher.publish(std::move(next));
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

// Refuses a load that does not replace once data are loaded.
TTError refuseUnlessReplacing(const DataFolder& data) {
  const DataProvenance& provenance = loadState().provenance;
  if (!provenance.loaded || data.replace) return TTError();
  return TTError(load_data_folder::kDataAlreadyLoaded,
                 "data are loaded already from " + loadedFrom(provenance) + "; a load that replaces them must ask to");
}

TTError refuseUnlessEmptyProcess(const DataFolder&) { return refuseUnlessEmpty(); }

}  // namespace

TTError loadDataFolder(const DataFolder& data, LoadedDataFolder* loaded) {
  return load(data, loaded, false, refuseUnlessReplacing);
}

TTError loadDataFolderIntoEmptyProcess(const DataFolder& data, LoadedDataFolder* loaded) {
  return load(data, loaded, false, refuseUnlessEmptyProcess);
}

void loadInstalledDataOnFirstUse() {
  LoadState& state = loadState();
  if (state.firstUseSettled.load(std::memory_order_acquire)) return;
  std::lock_guard<std::mutex> once(state.firstUse);
  if (state.firstUseSettled.load(std::memory_order_relaxed)) return;
  const TTError error = load(DataFolder(), nullptr, true, refuseUnlessEmptyProcess);
  if (!error.isSuccess() && error.errorID() != load_data_folder::kDataAlreadyLoaded) {
    std::lock_guard<std::mutex> lock(state.mutex);
    recordFirstUseFailure(error.errorMsg());
  }
  state.firstUseSettled.store(true, std::memory_order_release);
}

DataProvenance loadedDataProvenance() {
  // From the generation, not the load lock: a reader never waits for a load.
  const LoadedGenerationPin generation = pinLoadedGeneration();
  const DataProvenance* provenance = generation->part<DataProvenance>(LoadedGeneration::kProvenance);
  return provenance != nullptr ? *provenance : DataProvenance();
}

}  // namespace ttservice
