// TradeCalendar::load: the official calendar file, the provisional one
// beside it and the closures table, read with the LineReader of the
// data-file loaders so that their faults read alike ("file:line: reason").
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "calendar/calendar_file.h"
#include "calendar/closure_checks.h"
#include "calendar/closures_file.h"
#include "ttservice/trade_calendar.h"
#include "ttutils/line_reader.h"

namespace ttservice {
namespace {

bool readCalendarFile(const std::string& path, const std::string& key, CalendarFile& file, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = LineReader::cannotOpen(path);
    return false;
  }
  LineReader lines(in, path);
  std::string line;
  while (lines.next(line)) {
    const std::string reason = readCalendarLine(line, lines.lineNumber(), key, file);
    if (!reason.empty()) {
      *error = lines.atLine(reason);
      return false;
    }
  }
  if (!lines.error().empty()) {
    *error = lines.error();
    return false;
  }
  const std::string fault = finishCalendarFile(path, key, file);
  if (fault.empty()) return true;
  *error = fault;
  return false;
}

bool readClosuresFile(const std::string& path, ClosuresFile& file, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = LineReader::cannotOpen(path);
    return false;
  }
  LineReader lines(in, path);
  std::string line;
  while (lines.next(line)) {
    const std::string reason = readClosuresLine(line, lines.lineNumber(), file);
    if (!reason.empty()) {
      *error = lines.atLine(reason);
      return false;
    }
  }
  *error = lines.error().empty() ? finishClosuresFile(path, file) : lines.error();
  return error->empty();
}

bool fileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

}  // namespace

boost::shared_ptr<const TradeCalendar> TradeCalendar::load(const std::string& path, const std::string& provisionalPath,
                                                           std::string* error) {
  return load(path, provisionalPath, std::string(), error);
}

boost::shared_ptr<const TradeCalendar> TradeCalendar::load(const std::string& path, const std::string& provisionalPath,
                                                           const std::string& closuresPath, std::string* error) {
  std::string ignored;
  if (error == nullptr) error = &ignored;
  CalendarFile official;
  if (!readCalendarFile(path, "official", official, error)) return nullptr;
  CalendarFile provisional;
  const bool withProvisional = !provisionalPath.empty() && fileExists(provisionalPath);
  if (withProvisional && !readCalendarFile(provisionalPath, "provisional", provisional, error)) return nullptr;
  ClosuresFile closures;
  if (!closuresPath.empty() && !readClosuresFile(closuresPath, closures, error)) return nullptr;
  std::string source = withProvisional ? path + " + " + provisionalPath : path;
  if (!closuresPath.empty()) source += " + " + closuresPath;
  try {
    return build(official.dates, official.span, provisional.dates, provisional.span, source,
                 std::move(closures.closures));
  } catch (const ClosureRefused& e) {
    *error = closuresPath + ":" + std::to_string(closures.lineOf[e.index()]) + ": " + e.reason();
    return nullptr;
  } catch (const std::invalid_argument& e) {
    // What the lines cannot show: spans that do not fit together.
    *error = (withProvisional ? provisionalPath : path) + ": " + e.what();
    return nullptr;
  }
}

}  // namespace ttservice
