// The one reader of calendar files: its dates, its span comment, and the
// checks of the whole file once its lines are read.
#include "tttradedate/calendar_file.h"

#include <algorithm>
#include <stdexcept>

#include <boost/date_time/gregorian/formatters.hpp>
#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "iso_date_text.h"
#include "ttutils/data_file.h"
#include "ttutils/line_reader.h"
#include "ttutils/shown_text.h"

namespace ttservice {
namespace {

namespace greg = boost::gregorian;

// Text of blanks alone gives an empty string, which readCalendarLine takes as a line without a
// date.
std::string trimmed(const std::string& text) {
  const char* blanks = " \t\r\f\v";
  const std::string::size_type first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The caller must make sure that from + count does not pass the end of the text; there is no check
// here. Only ASCII digits pass, whatever the locale.
bool digitsAt(const std::string& text, std::string::size_type from, std::string::size_type count) {
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                     text.begin() + static_cast<std::ptrdiff_t>(from + count),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// The date of a real YYYY-MM-DD text (the date library holds 1400..9999);
// not a date otherwise.
greg::date isoDate(const std::string& text) {
  // The length is tested first, so the fixed positions after it are all in range.
  const bool isoForm = text.size() == 10 && digitsAt(text, 0, 4) && text[4] == '-' && digitsAt(text, 5, 2) &&
                       text[7] == '-' && digitsAt(text, 8, 2);
  if (!isoForm) return greg::date(boost::date_time::not_a_date_time);
  try {
    // The digits are already checked, so stoi cannot fail here. A text such as 2023-02-30 has the
    // right form, but the date constructor throws for it.
    return greg::date(static_cast<unsigned short>(std::stoi(text.substr(0, 4))),
                      static_cast<unsigned short>(std::stoi(text.substr(5, 2))),
                      static_cast<unsigned short>(std::stoi(text.substr(8, 2))));
  } catch (const std::out_of_range&) {  // the date library's bad year, month or day
    return greg::date(boost::date_time::not_a_date_time);
  }
}

// 2024-01-02 becomes 2024 * 10000 + 1 * 100 + 2 = 20240102. Number order is therefore date order,
// which the sorted map and the span checks rely on.
int compactDate(const greg::date& date) {
  const greg::date::ymd_type ymd = date.year_month_day();
  return ymd.year * 10000 + ymd.month * 100 + ymd.day;
}

bool isWeekend(const greg::date& date) {
  const int weekday = date.day_of_week().as_number();  // Sunday 0 .. Saturday 6
  return weekday == 0 || weekday == 6;
}

// Reads the span of a `<key>: YYYY-MM-DD to YYYY-MM-DD` comment; false with
// *reason set when the comment names the key but not a span.
bool readSpanComment(const std::string& comment, const std::string& key, CalendarFile& file, std::string* reason) {
  const std::string text = trimmed(comment);
  // The colon is part of the match, so with the key "official" a comment starting "official
  // dates:" passes on to readDatesComment.
  if (text.compare(0, key.size() + 1, key + ":") != 0) return true;  // another comment
  const std::string span = trimmed(text.substr(key.size() + 1));
  // The 24 characters are a date of 10, " to " of 4 and a second date of 10, which starts at
  // position 14.
  const bool spanForm = span.size() == 24 && span.compare(10, 4, " to ") == 0;
  const greg::date first = spanForm ? isoDate(span.substr(0, 10)) : greg::date(boost::date_time::not_a_date_time);
  const greg::date last = spanForm ? isoDate(span.substr(14, 10)) : first;
  // Equal dates are accepted, so a span may cover a single day.
  if (first.is_not_a_date() || last.is_not_a_date() || last < first) {
    *reason = "not a span of the form '# " + key + ": YYYY-MM-DD to YYYY-MM-DD': '#" + shownText(comment) + "'";
    return false;
  }
  if (file.spanGiven) {
    *reason = "the " + key + " span is given twice";
    return false;
  }
  file.span = {compactDate(first), compactDate(last)};
  file.spanGiven = true;
  return true;
}

// Reads the count of a `<key> dates: N` comment; false with *reason set when
// the comment names it but not a count.
bool readDatesComment(const std::string& comment, const std::string& key, CalendarFile& file, std::string* reason) {
  const std::string text = trimmed(comment);
  const std::string name = key + " dates:";
  if (text.compare(0, name.size(), name) != 0) return true;  // another comment
  const std::string count = trimmed(text.substr(name.size()));
  // Nine digits at most keep the conversion below within range. A grouped count such as 8,797 is
  // refused because of its comma, while 0 is a valid count.
  if (count.empty() || count.size() > 9 || !digitsAt(count, 0, count.size())) {
    *reason = "not a count of the form '# " + name + " N': '#" + shownText(comment) + "'";
    return false;
  }
  // The unset value is -1, so a declared 0 also counts as declared.
  if (file.declaredDates >= 0) {
    *reason = "the " + key + " dates are declared twice";
    return false;
  }
  file.declaredDates = std::stoll(count);
  return true;
}

// Empty when the file holds as many dates as it declares (or declares none).
std::string declarationFault(const std::string& path, const CalendarFile& file) {
  const auto has = static_cast<std::int64_t>(file.dates.size());
  if (file.declaredDates < 0 || has == file.declaredDates) return std::string();
  // The span starts at 0 only when the file has neither dates nor a span comment. It is left out
  // of the message then, because isoDateText cannot turn 0 into a date.
  const std::string span =
      file.span.first == 0 ? "" : " from " + isoDateText(file.span.first) + " to " + isoDateText(file.span.last);
  const std::string dates = file.declaredDates == 1 ? " date" : " dates";
  std::string fault =
      path + ": declares " + groupedDigits(file.declaredDates) + dates + span + "; has " + groupedDigits(has);
  if (has > file.declaredDates)
    return fault + ": " + groupedDigits(has - file.declaredDates) + " more than it declares";
  // lineOf is sorted by date, so this names the latest date even if the file lists its dates out
  // of order. The test on has keeps rbegin() off an empty map.
  if (has > 0) fault += ", the last " + isoDateText(file.lineOf.rbegin()->first);
  const std::int64_t missing = file.declaredDates - has;
  return fault + ": " + groupedDigits(missing) + (missing == 1 ? " is" : " are") + " missing (is the file cut short?)";
}

}  // namespace

// Reverses compactDate: 20240102 gives 2024, then 202401 % 100 = 1, then 2. A number that is no
// real date makes the date constructor throw.
std::string isoDateText(int date) {
  return greg::to_iso_extended_string(greg::date(static_cast<unsigned short>(date / 10000),
                                                 static_cast<unsigned short>(date / 100 % 100),
                                                 static_cast<unsigned short>(date % 100)));
}

std::string readCalendarLine(const std::string& line, std::int64_t lineNumber, const std::string& spanKey,
                             CalendarFile& file) {
  const std::string::size_type hash = line.find('#');
  std::string reason;
  // Each reader returns true for a comment that is not its own, so ordinary comments pass both. A
  // comment after a date on the same line is read too.
  if (hash != std::string::npos && (!readSpanComment(line.substr(hash + 1), spanKey, file, &reason) ||
                                    !readDatesComment(line.substr(hash + 1), spanKey, file, &reason))) {
    return reason;
  }
  // Without a '#', hash is npos and substr takes the whole line.
  const std::string text = trimmed(line.substr(0, hash));
  if (text.empty()) return std::string();
  const greg::date date = isoDate(text);
  if (date.is_not_a_date()) return "not a real date of the form YYYY-MM-DD: '" + shownText(text) + "'";
  if (isWeekend(date)) return "a weekend day is never a trade date: '" + shownText(text) + "'";
  // emplace leaves an existing entry alone, so for a repeated date seen.first still holds the line
  // that listed it first.
  const auto seen = file.lineOf.emplace(compactDate(date), lineNumber);
  if (!seen.second)
    return "date already listed on line " + std::to_string(seen.first->second) + ": '" + shownText(text) + "'";
  file.dates.push_back(seen.first->first);
  return std::string();
}

std::string finishCalendarFile(const std::string& path, const std::string& spanKey, CalendarFile& file) {
  // Without a span comment the smallest and largest dates bound the span, whatever their order in
  // the file. A file without dates keeps {0, 0}.
  if (!file.spanGiven && !file.dates.empty()) {
    file.span = {file.lineOf.begin()->first, file.lineOf.rbegin()->first};  // first to last date
  }
  // The search runs in date order, so the message names the earliest date outside the span, which
  // need not be on the earliest line.
  const auto outside = std::find_if(file.lineOf.begin(), file.lineOf.end(), [&](const auto& entry) {
    return entry.first < file.span.first || entry.first > file.span.last;
  });
  // The declared count is compared only once every date lies inside the span, so a stray date is
  // reported before a wrong count.
  if (outside == file.lineOf.end()) return declarationFault(path, file);
  return path + ":" + std::to_string(outside->second) + ": " + isoDateText(outside->first) + " lies outside the " +
         spanKey + " span " + isoDateText(file.span.first) + " to " + isoDateText(file.span.last);
}

// On a refusal, file keeps what was read before the fault, so callers must not use it unless the
// result is a success.
TTError readCalendarFile(const std::string& path, const std::string& spanKey, CalendarFile& file) {
  std::string text;
  TTError error = readDataFile(path, text);
  if (!error.isSuccess()) return error;
  TextStream in(text);
  LineReader lines(in, path);
  std::string line;
  while (lines.next(line)) {
    const std::string reason = readCalendarLine(line, lines.lineNumber(), spanKey, file);
    if (!reason.empty()) return TTError(calendar_file::kFileMalformed, lines.atLine(reason));
  }
  // next() also returns false on an error, so this check has to come before the final checks;
  // otherwise a partly read file could be taken as complete.
  if (!lines.error().empty()) {
    return TTError(lines.readFailed() ? calendar_file::kFileUnreadable : calendar_file::kFileMalformed, lines.error());
  }
  const std::string fault = finishCalendarFile(path, spanKey, file);
  return fault.empty() ? TTError() : TTError(calendar_file::kFileMalformed, fault);
}

}  // namespace ttservice
