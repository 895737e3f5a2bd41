// Dates in: str, datetime.date (datetime and pandas.Timestamp are dates too),
// numpy.datetime64; out: YYYYMMDD for the library, day numbers for numpy.
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "columns.h"  // Python.h, which datetime.h needs first

#include <datetime.h>

#include "row_calls.h"
#include "ttservice/calendar_date.h"
#include "without_interpreter.h"

namespace ttservice {
namespace python_module {
namespace {

// numpy's "not a time".
constexpr std::int64_t kNaT = std::numeric_limits<std::int64_t>::min();

// Pads the year to four digits and month and day to two, so 1399, 1, 5 reads 1399-01-05.
std::string isoText(std::int64_t year, unsigned month, unsigned day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04lld-%02u-%02u", static_cast<long long>(year), month, day);
  return text;
}

// Starts with the caller's argument name, as the other refusals here do, so a Python user sees
// which parameter held the bad date.
[[noreturn]] void refuseDay(const char* argument, const std::string& shown) {
  throw py::value_error(std::string(argument) + ": " + shown +
                        " is not a date of the calendar's range 1400-01-01..9999-12-31");
}

// Day 0 gives 19700101. Also the slow path of ymdOfDayNumbers, which calls it again on a refused
// value just for the exception it raises.
std::int32_t ymdOfDayNumber(std::int64_t days, const char* argument) {
  // kNaT is the smallest int64, so without this test it would be reported as a day out of range
  // instead of as NaT.
  if (days == kNaT) throw py::value_error(std::string(argument) + ": NaT is not a date");
  const std::optional<CalendarDay> day = CalendarDay::fromDayNumber(days);
  if (!day) {
    // A day beyond the range is named as numpy writes it.
    static const py::object datetime64 = py::module_::import("numpy").attr("datetime64");
    // Day -208189, one before the range, is shown as 1399-12-31. This calls Python, so the
    // interpreter lock must be held.
    refuseDay(argument, py::str(datetime64(days, "D")).cast<std::string>());
  }
  return day->ymd();
}

// The UTF-8 bytes belong to the str object and are copied before parsing. A str that has no UTF-8
// form, such as one with a lone surrogate, leaves a Python error set, which is passed on
// unchanged.
std::int32_t ymdOfText(PyObject* item, const char* argument) {
  Py_ssize_t size = 0;
  const char* text = PyUnicode_AsUTF8AndSize(item, &size);
  if (text == nullptr) throw py::error_already_set();
  std::string error;
  // The length is passed on so that an embedded NUL reaches the parser instead of silently ending
  // the text early.
  const std::optional<CalendarDay> day = parseDayText(std::string(text, static_cast<std::size_t>(size)), &error);
  if (!day) throw py::value_error(std::string(argument) + ": " + error);
  return day->ymd();
}

// Compares the type's name, so pandas need not be imported to recognise its NaT.
bool isNaT(PyObject* item) { return std::strcmp(Py_TYPE(item)->tp_name, "NaTType") == 0; }

// A moment with a zone, as its day in Beijing; a naive one is read as
// Beijing's wall time already.
py::object beijingMoment(PyObject* item) {
  // A plain date has no time or zone to shift and is returned as it is. The check reads
  // PyDateTimeAPI, which parseDates and parseDateSpans fill before any item is looked at.
  if (!PyDateTime_Check(item)) return py::reinterpret_borrow<py::object>(item);
  py::handle moment(item);
  if (moment.attr("tzinfo").is_none()) return py::reinterpret_borrow<py::object>(item);
  // Held by a pointer that is never deleted, so no reference is dropped at process exit, when the
  // interpreter may already be gone.
  static const py::object* const beijing =
      new py::object(py::module_::import("zoneinfo").attr("ZoneInfo")("Asia/Shanghai"));
  // The shift can change the day: 2024-02-28 17:00 UTC is 2024-02-29 01:00 in Beijing, so the
  // answer is 20240229.
  return moment.attr("astimezone")(*beijing);
}

// The item must have passed PyDate_Check, because the PyDateTime_GET macros read the object's
// fields directly without checking its type.
std::int32_t ymdOfDate(PyObject* item, const char* argument) {
  // pandas derives NaT from datetime, so it passes PyDate_Check and has to be refused before its
  // fields are read as a date.
  if (isNaT(item)) throw py::value_error(std::string(argument) + ": NaT is not a date");
  const py::object day = beijingMoment(item);
  const int year = PyDateTime_GET_YEAR(day.ptr());
  const unsigned month = PyDateTime_GET_MONTH(day.ptr()), dayOfMonth = PyDateTime_GET_DAY(day.ptr());
  const std::optional<CalendarDay> date =
      CalendarDay::fromCivil(year, static_cast<int>(month), static_cast<int>(dayOfMonth));
  // Python dates start at year 1, so a valid datetime.date such as 1399-12-31 can still lie before
  // the calendar's range.
  if (!date) refuseDay(argument, isoText(year, month, dayOfMonth));
  return date->ymd();
}

// A numpy.datetime64 scalar of a day or a finer unit, as days; months,
// years and weeks name spans, not days.
std::int32_t ymdOfDatetime64(PyObject* item, const char* argument) {
  // datetime_data answers a (unit, count) pair; item 0 is the unit's name.
  static const py::object* const numpy = new py::object(py::module_::import("numpy"));
  const std::string unit =
      numpy->attr("datetime_data")(py::handle(item).attr("dtype"))[py::int_(0)].cast<std::string>();
  if (unit == "Y" || unit == "M" || unit == "W") {
    throw py::value_error(std::string(argument) + ": numpy.datetime64 in unit " + unit +
                          " names a span, not a day: convert it to datetime64[D] first");
  }
  // Converting to days drops the time: 2024-02-29T23:59 becomes 2024-02-29. A datetime64 carries
  // no zone, so nothing is shifted to Beijing here, unlike in ymdOfDate.
  const py::object days = numpy->attr("datetime64")(py::handle(item), "D").attr("astype")("int64");
  return ymdOfDayNumber(days.cast<std::int64_t>(), argument);
}

// Looks numpy's type up once and keeps it for later calls.
bool isDatetime64(PyObject* item) {
  static const py::object type = py::module_::import("numpy").attr("datetime64");
  return PyObject_IsInstance(item, type.ptr()) == 1;
}

// numpy's isnat raises TypeError for types it does not know, so call this only once isDatetime64
// has said yes, as both callers do.
bool isNaTDatetime64(PyObject* item) {
  static const py::object* const isnat = new py::object(py::module_::import("numpy").attr("isnat"));
  return (*isnat)(py::handle(item)).cast<bool>();
}

// What a wrong value was, and how a date is written instead.
[[noreturn]] void refuseDateType(PyObject* object, const char* argument) {
  std::string message = std::string(argument) +
                        " must be a date (datetime.date, pandas.Timestamp, numpy.datetime64, "
                        "'YYYYMMDD' or 'YYYY-MM-DD'), not " +
                        Py_TYPE(object)->tp_name;
  const std::string shown = py::repr(py::handle(object)).cast<std::string>();
  // bool is a subclass of int in Python, so it is excluded to keep True from being advised as a
  // date text. The int 20240229 is told to be written as '20240229'.
  if (PyLong_Check(object) && !PyBool_Check(object)) {
    message += " " + shown + ": write it as the text '" + shown + "', a datetime.date or a numpy.datetime64";
  } else if (PyBytes_Check(object)) {
    message += " " + shown + ": decode it to str first";
  } else if (PyFloat_Check(object)) {
    message += " " + shown;
  }
  throw py::type_error(message);
}

// A missing value of a date column (None, NaN, pandas.NA, NaT): refused with
// one message, or 0 (no date) where missing values are answered as missing.
std::int32_t missingDate(PyObject* object, const char* argument, bool missingAllowed) {
  // 0 cannot be mistaken for a date, since the smallest YYYYMMDD in the range is 14000101.
  if (missingAllowed) return 0;
  const std::string shown =
      isNaT(object) || isDatetime64(object) ? "NaT" : py::str(py::handle(object)).cast<std::string>();
  throw py::value_error(std::string(argument) + ": " + shown + " is not a date");
}

// The order of the tests matters. Missing values come before PyDate_Check because pandas NaT is a
// datetime by type, and ymdOfDate refuses it even where missingAllowed is set. A datetime64 NaT
// gets its own test further down, so that it follows missingAllowed too.
std::int32_t ymdOfItem(PyObject* object, const char* argument, bool missingAllowed) {
  if (PyUnicode_Check(object)) return ymdOfText(object, argument);
  if (isMissingValue(object)) return missingDate(object, argument, missingAllowed);
  if (PyDate_Check(object)) return ymdOfDate(object, argument);
  if (isDatetime64(object)) {
    return isNaTDatetime64(object) ? missingDate(object, argument, missingAllowed) : ymdOfDatetime64(object, argument);
  }
  refuseDateType(object, argument);
}

py::array parseDates(const py::list& items, const char* argument, bool missingAllowed) {
  // PyDateTimeAPI is a pointer private to this source file, null until imported; the PyDate and
  // PyDateTime checks go through it. A failed import leaves it null with the Python error set,
  // which the next line raises.
  if (PyDateTimeAPI == nullptr) PyDateTime_IMPORT;
  if (PyDateTimeAPI == nullptr) throw py::error_already_set();
  auto out = newColumn<std::int32_t>(items.size());
  std::int32_t* dates = out.mutable_data();
  std::size_t row = 0;
  // The first item refused throws, and the whole column is given up with it; no partial result
  // reaches Python.
  for (const py::handle item : items) dates[row++] = ymdOfItem(item.ptr(), argument, missingAllowed);
  return std::move(out);
}

// The days a range's end names (parseDateSpanText): from a str or an int
// written as its digits (2027, 202702, 20270205); a date is its own day;
// none for a missing value where missing values are answered as missing.
std::optional<DateSpan> spanOf(PyObject* item, const char* argument, bool missingAllowed) {
  // Both kinds of missing value are handled first, so the date branches below never see one they
  // would refuse despite missingAllowed.
  if (isMissingValue(item) || (isDatetime64(item) && isNaTDatetime64(item))) {
    missingDate(item, argument, missingAllowed);  // raises unless missing values are allowed
    return std::nullopt;
  }
  std::string text;
  if (PyUnicode_Check(item)) {
    Py_ssize_t size = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(item, &size);
    if (utf8 == nullptr) throw py::error_already_set();
    text.assign(utf8, static_cast<std::size_t>(size));
  } else if (PyLong_Check(item) && !PyBool_Check(item)) {
    // The int's decimal digits go through the same parser as a str, so 202702 and '202702' mean
    // the same month.
    text = py::str(py::handle(item)).cast<std::string>();
  } else if (PyDate_Check(item)) {
    // The optional is dereferenced unchecked because ymdOfDate returns only what a CalendarDay
    // produced, or throws.
    const CalendarDay date = *CalendarDay::fromYmd(ymdOfDate(item, argument));
    return DateSpan{date, date, DateSpanKind::kDay};
  } else if (isDatetime64(item)) {
    const CalendarDay date = *CalendarDay::fromYmd(ymdOfDatetime64(item, argument));
    return DateSpan{date, date, DateSpanKind::kDay};
  } else {
    // Reached by bool, float and bytes among others; bool was kept out of the int branch above.
    throw py::type_error(std::string(argument) +
                         " must be a date, a year or a month (datetime.date, pandas.Timestamp, numpy.datetime64, "
                         "'YYYYMMDD', 'YYYY-MM-DD', 'today', 2027, '2027', 202702, '2027-02'), not " +
                         Py_TYPE(item)->tp_name);
  }
  std::string error;
  const std::optional<DateSpan> span = parseDateSpanText(text, &error);
  if (!span) throw py::value_error(std::string(argument) + ": " + error);
  return *span;
}

// (first days, last days, whether each names one day), YYYYMMDD columns.
py::tuple parseDateSpans(const py::list& items, const char* argument, bool missingAllowed) {
  if (PyDateTimeAPI == nullptr) PyDateTime_IMPORT;
  if (PyDateTimeAPI == nullptr) throw py::error_already_set();
  // Three parallel columns, one row an item: the month 202702 gives 20270201, 20270228 and false,
  // while a single day gives the same date twice and true.
  auto firsts = newColumn<std::int32_t>(items.size());
  auto lasts = newColumn<std::int32_t>(items.size());
  auto days = newColumn<bool>(items.size());
  std::size_t row = 0;
  for (const py::handle item : items) {
    const std::optional<DateSpan> span = spanOf(item.ptr(), argument, missingAllowed);
    // A missing one names no day: 0 at both ends.
    firsts.mutable_data()[row] = span ? span->first.ymd() : 0;
    lasts.mutable_data()[row] = span ? span->last.ymd() : 0;
    // The row advances here, in the last of the three stores, so the two above must stay before
    // it.
    days.mutable_data()[row++] = span && span->kind == DateSpanKind::kDay;
  }
  return py::make_tuple(std::move(firsts), std::move(lasts), std::move(days));
}

// Converts in bulk without the interpreter lock. No Python exception can be raised there, so the
// loop only remembers the row it refused and the error is raised once the lock is held again.
py::array ymdOfDayNumbers(const py::array_t<std::int64_t, py::array::c_style>& days, const char* argument) {
  const std::int64_t* in = days.data();
  const std::size_t rows = static_cast<std::size_t>(days.size());
  auto out = newColumn<std::int32_t>(rows);
  std::int32_t* dates = out.mutable_data();
  // rows, one past the last index, stands for no row refused; the loop runs on only while it holds
  // this value.
  std::size_t refused = rows;
  withoutInterpreter(AtExit::kWaitForIt, [&] {
    for (std::size_t row = 0; row < rows && refused == rows; ++row) {
      const std::optional<CalendarDay> day = CalendarDay::fromDayNumber(in[row]);
      if (!day)
        refused = row;  // NaT too
      else
        dates[row] = day->ymd();
    }
  });
  // The entries after the refused row were never written, so the column must not be returned; this
  // call throws for the same value the loop refused.
  if (refused < rows) ymdOfDayNumber(in[refused], argument);  // raises, naming the day
  return std::move(out);
}

// YYYYMMDD to day numbers; 0 (no date), or any other that names no day, becomes NaT.
py::array dayNumbersOfYmd(const py::array_t<std::int32_t, py::array::c_style>& ymd) {
  const std::int32_t* in = ymd.data();
  const std::size_t rows = static_cast<std::size_t>(ymd.size());
  auto out = newColumn<std::int64_t>(rows);
  std::int64_t* days = out.mutable_data();
  withoutInterpreter(AtExit::kWaitForIt, [&] {
    for (std::size_t row = 0; row < rows; ++row) {
      const std::optional<CalendarDay> day = CalendarDay::fromYmd(in[row]);
      // Unlike ymdOfDayNumbers this never refuses a row: 19700101 gives 0, while 20240230 gives
      // NaT.
      days[row] = day ? day->dayNumber() : kNaT;
    }
  });
  return std::move(out);
}

}  // namespace

// Registers the functions on the module. The lambdas take the argument name as a std::string,
// which lives until the call ends, so the char pointer handed down stays valid.
void defineDateFunctions(py::module_& m) {
  using namespace pybind11::literals;
  m.def(
      "parse_dates",
      [](const py::list& items, const std::string& argument, bool missingAllowed) {
        return parseDates(items, argument.c_str(), missingAllowed);
      },
      "items"_a, "argument"_a, "missing_allowed"_a = false);
  m.def(
      "ymd_of_day_numbers",
      [](const py::array_t<std::int64_t, py::array::c_style>& days, const std::string& argument) {
        return ymdOfDayNumbers(days, argument.c_str());
      },
      "days"_a, "argument"_a);
  m.def(
      "parse_date_spans",
      [](const py::list& items, const std::string& argument, bool missingAllowed) {
        return parseDateSpans(items, argument.c_str(), missingAllowed);
      },
      "items"_a, "argument"_a, "missing_allowed"_a = false);
  m.def("day_numbers_of_ymd", dayNumbersOfYmd, "ymd"_a);
  m.def("today", [] {
    const std::optional<CalendarDay> today = todayDate();
    // Answers 0, the same no-date value the columns use, when todayDate has no day to give.
    return today ? today->ymd() : 0;
  });
}

}  // namespace python_module
}  // namespace ttservice
