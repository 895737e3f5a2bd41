#ifndef TTBASE_TOOL_RECORD_FORMAT_H_
#define TTBASE_TOOL_RECORD_FORMAT_H_

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ttbase_tool {

// How answers to many records are printed (--format).
enum class RecordFormat {
  kTable,  // aligned columns under a header line
  kCsv,    // a header line, then one comma-separated line per record
  kTsv,    // the same with tabs
  kJsonl,  // one compact JSON object per line
};

// The format named NAME; a usage error for any other text.
RecordFormat parseRecordFormat(const std::string& name);

// Prints one answer per record, in the order given. Every answer is the JSON
// object that --json prints for one instrument; csv, tsv and table show the
// members named by the columns (members of nested objects by their own
// names, lists joined by blanks). The table is aligned, so it is printed by
// finish(); the other formats print each record as it comes.
class RecordWriter {
 public:
  RecordWriter(RecordFormat format, std::vector<std::string> columns);

  void add(const nlohmann::ordered_json& answer);
  // A record that could not be answered: an error line naming its input
  // line, with the fields of the record that are known and `message`
  // ("file:line: reason") in the error column.
  void addError(std::int64_t line, const nlohmann::ordered_json& known, const std::string& message);
  void finish();

 private:
  std::vector<std::string> cells(const nlohmann::ordered_json& answer) const;
  void emit(const std::vector<std::string>& row);

  RecordFormat format_;
  std::vector<std::string> columns_;
  std::vector<std::vector<std::string>> table_;  // kept for the alignment of kTable
};

}  // namespace ttbase_tool

#endif  // TTBASE_TOOL_RECORD_FORMAT_H_
