#include "tool_context.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "tool_error.h"
#include "ttdatacenter/fixed_clock_primitive.h"
#include "ttdatacenter/memory_data_center.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/trader_center.h"
#include "tttradedate/trade_calendar_loader.h"
#include "ttutils/clock.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttbase_tool {
namespace {

// The market whose trade dates the calendar file holds.
const char kCalendarMarket[] = "SH";

void check(const ttservice::TTError& result) {
  if (!result.isSuccess()) throw runtimeError(result.errorMsg());
}

void loadRegistry(const std::string& path) {
  check(ttservice::CSingletonT<ttservice::StockTypeCenter>::instance()->load(path));
}

void loadCalendar(const std::string& path) {
  ttservice::MarketTradeDateMap dates;
  check(ttservice::loadTradeCalendar(path, kCalendarMarket, dates));
  ttservice::CSingletonT<ttservice::SCalcOverdue>::instance()->initDateInfo(dates);
}

}  // namespace

void ToolContext::applyNow() {
  if (nowText.empty()) return;
  now_ = parseFixedNow(nowText);
  if (!now_) throw usageError("--now " + nowText + " is not a local date YYYYMMDD or time YYYYMMDDHHMMSS");
  utils::setFixedTime(now_->seconds);
}

void ToolContext::loadMarketData() {
  const DataFiles files = resolveDataFiles(data);
  auto dataCenter = boost::make_shared<ttservice::MemoryDataCenter>();
  check(dataCenter->load(files.details));
  dataCenter->setCurrentTradeDate(todayText());
  auto gateway = boost::make_shared<ttservice::FixedClockPrimitive>();
  if (now_) gateway->setFixedTime(static_cast<std::int64_t>(now_->seconds));

  boost::shared_ptr<ttservice::TraderCenter> center = ttservice::TraderCenter::instance();
  center->setDataCenter(dataCenter);
  center->setPrimitive(gateway);
  loadRegistry(files.registry);
  loadCalendar(files.calendar);
}

int ToolContext::today() const {
  if (now_) return now_->date;
  int date = 0;
  int time = 0;
  utils::d8_secondToDateTime(static_cast<std::int64_t>(std::floor(utils::getTime())), date, time);
  return date;
}

std::string ToolContext::todayText() const {
  char text[16];
  std::snprintf(text, sizeof text, "%08d", today());
  return text;
}

}  // namespace ttbase_tool
