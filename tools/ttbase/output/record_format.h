#ifndef TTSERVICE_TOOLS_TTBASE_OUTPUT_RECORD_FORMAT_H_
#define TTSERVICE_TOOLS_TTBASE_OUTPUT_RECORD_FORMAT_H_

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "output/table_stream.h"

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
// names, lists joined by blanks, or by "; " when an item is empty or holds a
// blank, so that the items stay apart). Each record is written as it comes, except
// that the table holds its first rows to align them (TableStream); with
// `flushEach` every record is flushed to the reader at once, the table's too.
// A write to standard output that fails stops the run (a runtime error):
// nothing that follows could be seen.
class RecordWriter {
 public:
  RecordWriter(RecordFormat format, std::vector<std::string> columns, bool flushEach = false);

  void add(const nlohmann::ordered_json& answer);
  // Whether answers are shown as cells (csv, tsv, table) rather than JSON lines.
  bool showsCells() const { return format_ != RecordFormat::kJsonl; }
  // An answer already made into what add() would show of its JSON object: its
  // cells in the order of the columns, the error column left out, or its
  // JSON line without the line break. For a command that answers many
  // records and need not build each object.
  void addCells(const std::vector<std::string>& row);
  void addJsonLine(const std::string& line);
  // A record that could not be answered: an error line naming its input
  // line, with the fields of the record that are known and `message`
  // ("file:line: reason") in the error column.
  void addError(std::int64_t line, const nlohmann::ordered_json& known, const std::string& message);
  // A record of the command line that could not be answered: its known
  // fields and `message` in the error column (jsonl: the known fields and
  // "error").
  void addUnanswered(const nlohmann::ordered_json& known, const std::string& message);
  // Prints what the table still holds and checks that all was written.
  void finish();

 private:
  std::vector<std::string> cells(const nlohmann::ordered_json& answer) const;
  void emit(std::vector<std::string> row);
  void writeLine(const std::vector<std::string>& row, bool withErrorCell);
  void startRecord();
  void endRecord();

  RecordFormat format_;
  std::vector<std::string> columns_;
  bool flushEach_;
  bool headerDone_ = false;
  TableStream table_;
  std::string line_;  // the line being written, kept for its buffer
};

// Appends `text` as a JSON string, as RecordWriter writes it.
void appendJsonText(std::string& out, const std::string& text);

// Appends the items as one cell, as RecordWriter shows a list.
void appendListCell(std::string& out, const std::vector<const char*>& items);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_OUTPUT_RECORD_FORMAT_H_
