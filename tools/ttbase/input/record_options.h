#ifndef TTSERVICE_TOOLS_TTBASE_INPUT_RECORD_OPTIONS_H_
#define TTSERVICE_TOOLS_TTBASE_INPUT_RECORD_OPTIONS_H_

#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "input/input_records.h"
#include "output/record_format.h"
#include "tool_context.h"

namespace ttbase_tool {

// The options of a command that answers one instrument or a file of them.
struct RecordOptions {
  std::string input;   // --input FILE; "-" is standard input
  std::string format;  // --format; empty when not given
  bool json = false;   // --json
};

// Adds --input, --format and --json to `sub`.
void addRecordOptions(CLI::App* sub, RecordOptions& options);

// True when the answers are printed as JSON, csv, tsv or a table: never as
// the raw GBK bytes of --gbk.
bool usesJson(const RecordOptions& options);

// Throws a usage error showing `usage` unless each of `needed` was given.
void requireArguments(const std::string& usage, std::initializer_list<const CLI::Option*> needed);

// The format of many answers: --format, else jsonl under --json, else a
// table on a terminal and tsv (a header line, tab-separated) for a program.
RecordFormat recordFormat(const RecordOptions& options);

// What a record command does with one record: its answers (overdue gives one
// per date), each a JSON object. Throws ToolError when it cannot answer.
typedef std::function<std::vector<nlohmann::ordered_json>(const InputRecord&)> RecordAnswer;

// Answers every record of --input with `answer`, in input order, printed in
// `format` with `columns`. A record that cannot be answered, or a line that
// is no record, gives an error line and the run goes on. Each answer is
// written when it is ready; when the input is not a regular file (a pipe, a
// terminal) it is also flushed, so that a program feeding records one by one
// gets each answer at once. Returns the exit status: 0, or 1 when some
// record was not answered. The warnings of a record name its input line; the
// file is read in the context's encoding.
int answerInputFile(ToolContext& context, const RecordOptions& options, const InputColumns& input,
                    const std::vector<std::string>& columns, const RecordAnswer& answer);

// The same, for a command that writes each record's answers to the writer
// itself (RecordWriter::addCells, addJsonLine).
typedef std::function<void(const InputRecord&, RecordWriter&)> RecordWrite;
int writeInputFileAnswers(ToolContext& context, const RecordOptions& options, const InputColumns& input,
                          const std::vector<std::string>& columns, const RecordWrite& write);

// One of several records the command line asks about (overdue's dates): the
// fields its error line shows, and how to answer it.
struct AskedRecord {
  nlohmann::ordered_json known;
  std::function<nlohmann::ordered_json()> answer;
};

// Answers the records in order, printed in `format`, as answerInputFile
// does: one that cannot be answered gets its error line (and its message on
// standard error) and the others are still answered. Returns 0, or 1 when
// some record was not answered.
int answerRecords(RecordFormat format, const std::vector<std::string>& columns,
                  const std::vector<AskedRecord>& records);

// Prints the one answer to what the command line asked: as a record in
// --format, as --json's one object made by `toJson`, or else as the
// command's own text by `printText`. Each command shares this choice, so
// only what it computes and how its text reads are its own.
void printAnswer(const RecordOptions& options, const std::vector<std::string>& columns,
                 const std::function<nlohmann::ordered_json()>& toJson, const std::function<void()>& printText);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_INPUT_RECORD_OPTIONS_H_
