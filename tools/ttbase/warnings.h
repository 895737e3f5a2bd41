#ifndef TTBASE_TOOL_WARNINGS_H_
#define TTBASE_TOOL_WARNINGS_H_

#include <set>
#include <string>
#include <vector>

namespace ttbase_tool {

// What an answer rests on that the data does not cover.
enum class WarningKind {
  kDateOutsideCalendar,  // the date lies before or after the loaded trade dates
  kNotATradeDate,        // the date lies inside them but is not one
  kUnknownMarket,        // no market family of the rules knows the code
  kUndefinedStockType,   // isTypedStock has no rule for the number
};

// Warnings of one run: each kind is printed once on standard error, the
// first time it happens; with --strict each is an error instead.
class Warnings {
 public:
  explicit Warnings(bool strict = false) : strict_(strict) {}
  void setStrict(bool strict) { strict_ = strict; }

  // Prints "ttbase: warning: MESSAGE" unless this kind was printed before;
  // under --strict throws a runtime error with the message instead.
  void warn(WarningKind kind, const std::string& message);

 private:
  bool strict_;
  std::set<WarningKind> printed_;
};

// Prints "ttbase: warning: SOURCE: ignoring the unknown column(s) ..." for
// the columns of a CSV file that nothing reads, or nothing when there are
// none. The same for the details file and for --input, under --strict too:
// a column nobody reads changes no answer.
void warnUnknownColumns(const std::string& source, const std::vector<std::string>& columns);

}  // namespace ttbase_tool

#endif  // TTBASE_TOOL_WARNINGS_H_
