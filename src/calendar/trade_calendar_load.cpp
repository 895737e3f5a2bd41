// TradeCalendar::load: the official calendar file, the provisional one
// beside it and the closures table. The calendar files are read by the
// platform's one calendar-file reader, the closures with the LineReader of
// the data-file loaders, so that their faults read alike ("file:line: reason").
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calendar/closure_checks.h"
#include "calendar/closures_file.h"
#include "ttservice/trade_calendar.h"
#include "tttradedate/calendar_file.h"
#include "ttutils/data_file.h"
#include "ttutils/line_reader.h"

namespace ttservice {
namespace {

TTError readClosuresFile(const std::string& path, ClosuresFile& file) {
  std::string text;
  TTError error = readDataFile(path, text);
  if (!error.isSuccess()) return error;
  TextStream in(text);
  LineReader lines(in, path);
  std::string line;
  while (lines.next(line)) {
    const std::string reason = readClosuresLine(line, lines.lineNumber(), file);
    if (!reason.empty()) return TTError(TradeCalendar::kFileMalformed, lines.atLine(reason));
  }
  if (!lines.error().empty()) {
    return TTError(lines.readFailed() ? TradeCalendar::kFileUnreadable : TradeCalendar::kFileMalformed, lines.error());
  }
  const std::string fault = finishClosuresFile(path, file);
  return fault.empty() ? TTError() : TTError(TradeCalendar::kFileMalformed, fault);
}

bool fileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

// The platform reader speaks YYYYMMDD; every date it hands over is a real day
// of 1400-01-01 to 9999-12-31, so the conversions cannot fail.
CalendarDay dayOf(int yyyymmdd) { return *CalendarDay::fromYmd(yyyymmdd); }

std::vector<CalendarDay> daysOf(const CalendarFile& file) {
  std::vector<CalendarDay> days;
  days.reserve(file.dates.size());
  for (const int date : file.dates) days.push_back(dayOf(date));
  return days;
}

TradeCalendar::Declaration declarationOf(const CalendarFile& file) {
  return TradeCalendar::Declaration{file.spanGiven, file.declaredDates >= 0};
}

std::optional<TradeCalendar::Span> spanOf(const CalendarFile& file) {
  if (file.span.first == 0) return std::nullopt;
  return TradeCalendar::Span{dayOf(file.span.first), dayOf(file.span.last)};
}

}  // namespace

TTError TradeCalendar::load(const std::string& path, const std::string& provisionalPath,
                            boost::shared_ptr<const TradeCalendar>& calendar) {
  return load(path, provisionalPath, std::string(), calendar);
}

TTError TradeCalendar::load(const std::string& path, const std::string& provisionalPath,
                            const std::string& closuresPath, boost::shared_ptr<const TradeCalendar>& calendar) {
  CalendarFile official;
  TTError error = readCalendarFile(path, "official", official);
  if (!error.isSuccess()) return error;
  CalendarFile provisional;
  const bool withProvisional = !provisionalPath.empty() && fileExists(provisionalPath);
  if (withProvisional) error = readCalendarFile(provisionalPath, "provisional", provisional);
  if (!error.isSuccess()) return error;
  ClosuresFile closures;
  if (!closuresPath.empty()) error = readClosuresFile(closuresPath, closures);
  if (!error.isSuccess()) return error;
  std::string source = withProvisional ? path + " + " + provisionalPath : path;
  if (!closuresPath.empty()) source += " + " + closuresPath;
  try {
    // Built here and seen by no one else yet: the declarations are set
    // before it is handed out, immutable from then on.
    const auto built =
        boost::const_pointer_cast<TradeCalendar>(build(daysOf(official), spanOf(official), daysOf(provisional),
                                                       spanOf(provisional), source, std::move(closures.closures)));
    built->officialDeclaration_ = declarationOf(official);
    built->provisionalDeclaration_ = declarationOf(provisional);
    calendar = built;
    return TTError();
  } catch (const ClosureRefused& e) {
    return TTError(kFileMalformed, closuresPath + ":" + std::to_string(closures.lineOf[e.index()]) + ": " + e.reason());
  } catch (const std::invalid_argument& e) {
    // What the lines cannot show: spans that do not fit together.
    return TTError(kFileMalformed, (withProvisional ? provisionalPath : path) + ": " + e.what());
  }
}

}  // namespace ttservice
