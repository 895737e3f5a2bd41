#include "version_text.h"

#include "data_paths.h"
#include "tttradedate/trade_calendar_loader.h"

namespace ttbase_tool {
namespace {

std::string bundledCalendarRange() {
  const std::string path = resolveDataFiles(DataOptions()).calendar;
  ttservice::MarketTradeDateMap dates;
  const ttservice::TTError result = ttservice::loadTradeCalendar(path, "SH", dates);
  if (!result.isSuccess()) return "bundled calendar: " + result.errorMsg();
  // One market's keys "SH:YYYY-MM-DD" sort by date.
  if (dates.empty()) return "bundled calendar: no trade date (" + path + ")";
  return "bundled calendar: " + dates.begin()->second->getTradeDate() + " to " +
         dates.rbegin()->second->getTradeDate() + " (" + path + ")";
}

}  // namespace

std::string versionText() {
  // The tool is built with the library it ships with: one version for both.
  return std::string("ttbase " TTBASE_VERSION " (trader base library " TTBASE_VERSION ")\n") + bundledCalendarRange();
}

}  // namespace ttbase_tool
