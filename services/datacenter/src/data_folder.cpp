#include "ttdatacenter/data_folder.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include <boost/make_shared.hpp>

#include "ttservice/calc_overdue.h"
#include "ttservice/trader_center.h"
#include "tttradedate/trade_calendar_loader.h"
#include "ttutils/clock.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

// The market whose trade dates calendar.txt holds.
const char kCalendarMarket[] = "SH";

std::string pathIn(const std::string& folder, const std::string& given, const char* name) {
  if (!given.empty()) return given;
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string todayText() {
  int date = 0;
  int time = 0;
  utils::d8_secondToDateTime(static_cast<std::int64_t>(std::floor(utils::getTime())), date, time);
  char text[16];
  std::snprintf(text, sizeof text, "%08d", date);
  return text;
}

// The dates of a calendar map as YYYY-MM-DD, in order (the map's keys are
// one market's "SH:YYYY-MM-DD"), with the first and the last.
void calendarRange(const MarketTradeDateMap& dates, LoadedDataFolder& loaded) {
  loaded.calendarDates.reserve(dates.size());
  for (const auto& entry : dates) loaded.calendarDates.push_back(entry.second->getTradeDate());
  if (loaded.calendarDates.empty()) return;
  loaded.calendarFirstDate = loaded.calendarDates.front();
  loaded.calendarLastDate = loaded.calendarDates.back();
}

}  // namespace

TTError loadDataFolder(const DataFolder& data, LoadedDataFolder* loaded) {
  LoadedDataFolder result;
  result.registry = pathIn(data.folder, data.registry, "stocktypes.csv");
  result.details = pathIn(data.folder, data.details, "instruments.csv");
  result.calendar = pathIn(data.folder, data.calendar, "calendar.txt");
  result.tradeDate = data.tradeDate.empty() ? todayText() : data.tradeDate;

  // Read the details and the calendar aside first ...
  result.dataCenter = boost::make_shared<MemoryDataCenter>();
  TTError error = result.dataCenter->load(result.details, &result.ignoredDetailColumns, data.detailsEncoding,
                                          &result.detailsEncoding);
  if (!error.isSuccess()) return error;
  result.dataCenter->setCurrentTradeDate(result.tradeDate);
  MarketTradeDateMap dates;
  error = loadTradeCalendar(result.calendar, kCalendarMarket, dates);
  if (!error.isSuccess()) return error;
  calendarRange(dates, result);

  // ... then the registry, whose load keeps its old rules when it refuses a
  // file, and only then what cannot fail for a reason of the data.
  error = CSingletonT<StockTypeCenter>::instance()->load(result.registry);
  if (!error.isSuccess()) return error;
  TraderCenter::instance()->setDataCenter(result.dataCenter);
  // The calculator takes its dates once in its life: a fresh one takes these.
  CSingletonT<SCalcOverdue>::release();
  CSingletonT<SCalcOverdue>::instance()->initDateInfo(std::move(dates));
  if (loaded != nullptr) *loaded = std::move(result);
  return TTError();
}

}  // namespace ttservice
