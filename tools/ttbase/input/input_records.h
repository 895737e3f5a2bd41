#ifndef TTSERVICE_TOOLS_TTBASE_INPUT_INPUT_RECORDS_H_
#define TTSERVICE_TOOLS_TTBASE_INPUT_INPUT_RECORDS_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ttdatacenter/csv_reader.h"

namespace ttbase_tool {

// One record to answer, from an input file or from the command line.
class InputRecord {
 public:
  InputRecord(std::int64_t line, const std::vector<std::string>* columns, std::vector<std::string> fields)
      : line_(line), columns_(columns), fields_(std::move(fields)) {}

  // The input line; 0 for the command line.
  std::int64_t line() const { return line_; }
  // The field of the column (lower case); empty when there is none.
  std::string get(const std::string& column) const;
  // The field of the column, or null when the record has no such column:
  // an empty field given is not the same as none given (a name).
  const std::string* find(const std::string& column) const;

 private:
  std::int64_t line_;
  const std::vector<std::string>* columns_;
  std::vector<std::string> fields_;
};

// The columns a command reads from its input: those it needs and those it
// reads when present. Any other column is reported once and ignored.
struct InputColumns {
  std::vector<std::string> required;
  std::vector<std::string> optional;
};

// "source:N: no column 'C' in the header": how readInputRecords refuses a
// header, on line N, without the required column C.
std::string noColumnMessage(const std::string& source, std::int64_t lineNumber, const std::string& column);

// Calls `each` for every record of the CSV file `path` ("-" for standard
// input), read in `encoding` (under kAuto, a text read as GBK is said once
// on standard error), in order, and `fault` with the line and a "file:line: reason"
// message for a line that is no record, then reads on after it. Throws a
// runtime error, before any record, for an unreadable file or a header
// without a required column.
void readInputRecords(const std::string& path, ttservice::TextEncoding encoding, const InputColumns& columns,
                      const std::function<void(const InputRecord&)>& each,
                      const std::function<void(std::int64_t, const std::string&)>& fault);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_INPUT_INPUT_RECORDS_H_
