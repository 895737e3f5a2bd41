#ifndef TTSERVICE_TOOLS_TTBASE_OUTPUT_WARNINGS_H_
#define TTSERVICE_TOOLS_TTBASE_OUTPUT_WARNINGS_H_

#include <map>
#include <set>
#include <string>
#include <vector>

namespace ttbase_tool {

// What an answer rests on that the data does not cover.
enum class WarningKind {
  kDateOutsideCalendar,  // the date lies before or after the loaded trade dates
  kNotATradeDate,        // the date lies inside them but is not one
  kProvisionalDays,      // an answer rests on days of the provisional year
  kCountPastCalendar,    // a count runs past the known trade dates
  kCalendarEndingSoon,   // the official calendar ends within days of today, or has ended
  kUnknownMarket,        // no market family of the rules knows the code
  kMalformedCode,        // the code is not of the form of its market's codes
  kUndefinedStockType,   // isTypedStock has no rule for the number
  kHoursNotKnown,        // a phase or schedule is unknown, assumed, provisional or outside the calendar
};

// Warnings of one run, printed on standard error; with --strict each is an
// error instead. A date warning is printed once per kind, the first time it
// happens. A warning about a market, a code or a type is printed once for
// each distinct one, for the first few of each kind; finish() counts the rest,
// so that a file of many records names every fault without a flood.
class Warnings {
 public:
  // The distinct subjects of one kind named before they are only counted.
  static constexpr int kNamedSubjects = 5;

  explicit Warnings(bool strict = false) : strict_(strict) {}
  void setStrict(bool strict) { strict_ = strict; }

  // The record being answered ("sheet.csv:3"), which a warning names; empty
  // for the command line.
  void setPlace(std::string place) { place_ = std::move(place); }

  // Prints "ttbase: warning: [PLACE: ]MESSAGE" unless this kind was printed
  // before; under --strict throws a runtime error with the message instead.
  void warn(WarningKind kind, const std::string& message);

  // The same once for each distinct `subject` of the kind, the first
  // kNamedSubjects of them; the others are counted for finish().
  void warnAbout(WarningKind kind, const std::string& subject, const std::string& message);

  // Prints "ttbase: warning: and N more ..." for each kind whose subjects
  // were not all named. Called once, at the end of the run.
  void finish();

 private:
  void print(const std::string& message) const;

  bool strict_;
  std::string place_;
  std::set<WarningKind> printed_;
  std::map<WarningKind, std::set<std::string>> subjects_;
};

// Prints "ttbase: warning: SOURCE: ignoring the unknown column(s) ..." for
// the columns of a CSV file that nothing reads, or nothing when there are
// none. The same for the details file and for --input, under --strict too:
// a column nobody reads changes no answer.
void warnUnknownColumns(const std::string& source, const std::vector<std::string>& columns);

// Prints "ttbase: warning: SOURCE: not UTF-8 text; read as GBK", once for
// a file that was read so, under --strict too: the answers are the same.
// `chosenBy` names the option that would force the encoding, when one does.
void noteReadAsGbk(const std::string& source, const char* chosenBy = nullptr);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_OUTPUT_WARNINGS_H_
