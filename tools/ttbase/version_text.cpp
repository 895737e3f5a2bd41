#include "version_text.h"

#include <filesystem>

#include "input/data_paths.h"
#include "ttservice/calendar_date.h"
#include "ttservice/trade_calendar.h"

namespace ttbase_tool {
namespace {

// "official 1990-12-19 to 2026-12-31 (path)"
std::string spanLine(const char* kind, ttservice::TradeCalendar::Span span, const std::string& path) {
  return std::string("bundled calendar: ") + kind + " " + ttservice::formatIsoDate(span.first) + " to " +
         ttservice::formatIsoDate(span.last) + " (" + path + ")";
}

// Read as every command reads it: the same loader, so that --version names
// the spans the answers rest on.
std::string bundledCalendarSpans() {
  const std::string path = resolveDataFiles(DataOptions()).calendar;
  const std::string provisionalPath = (std::filesystem::path(path).parent_path() / "calendar_provisional.txt").string();
  boost::shared_ptr<const ttservice::TradeCalendar> calendar;
  const ttservice::TTError error = ttservice::TradeCalendar::load(path, provisionalPath, calendar);
  if (!error.isSuccess()) return "bundled calendar: " + error.errorMsg();
  if (!calendar->officialSpan()) return "bundled calendar: no trade date (" + path + ")";
  std::string text = spanLine("official", *calendar->officialSpan(), path);
  if (calendar->provisionalSpan())
    text += "\n" + spanLine("provisional", *calendar->provisionalSpan(), provisionalPath);
  return text;
}

}  // namespace

std::string versionText() {
  // The tool is built with the library it ships with: one version for both.
  return std::string("ttbase " TTBASE_VERSION " (trader base library " TTBASE_VERSION ")\n") + bundledCalendarSpans();
}

}  // namespace ttbase_tool
