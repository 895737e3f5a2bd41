/*
 * Gives commands one way to answer a single instrument or a whole input file. The options bound by
 * addRecordOptions() decide the path: recordFormat() turns them into one format, answerInputFile()
 * passes records through a RecordWriter as they are read, and printAnswer() handles a single
 * answer. In an input file, a record that raises a ToolError becomes an error line, a message on
 * standard error and a runtime exit status, instead of ending the run.
 */
#include "record_options.h"

#include <iostream>

#include "output.h"
#include "tool_error.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;

// What an error line can show of a record: the input's own market and code.
Json knownFields(const InputRecord& record) {
  Json known = Json::object();
  for (const char* column : {"type", "market", "code", "name", "date"}) {
    // A column for which find() gives null is left out, not shown as empty.
    if (const std::string* field = record.find(column)) known[column] = *field;
  }
  return known;
}

// Error lines go to standard error too, where they are seen when the
// answers go to a file.
void reportOnStandardError(const std::string& message) {
  std::cout.flush();
  std::cerr << "ttbase: " << message << '\n';
}

std::string sourceName(const std::string& path) { return path == "-" ? "(standard input)" : path; }

}  // namespace

void addRecordOptions(CLI::App* sub, RecordOptions& options) {
  sub->add_option("--input", options.input,
                  "Answer every record of a CSV file whose header names the columns ('-' for standard input)")
      ->type_name("FILE");
  sub->add_option("--format", options.format, "Print answers as table, csv, tsv or jsonl (one line per answer)")
      ->type_name("FORMAT");
  sub->add_flag("--json", options.json, "Print JSON: one object, or with --input one object per line");
}

// True for --format table or csv too: the writer picks its cells out of JSON objects, so only the
// plain text answer does without them.
bool usesJson(const RecordOptions& options) {
  return options.json || !options.format.empty() || !options.input.empty();
}

void requireArguments(const std::string& usage, std::initializer_list<const CLI::Option*> needed) {
  for (const CLI::Option* option : needed) {
    // Stops at the first option not given, in the order of `needed`.
    if (option->count() == 0) throw usageError(option->get_name() + " is required: " + usage);
  }
}

RecordFormat recordFormat(const RecordOptions& options) {
  if (!options.format.empty()) {
    if (options.json) throw usageError("--json and --format cannot be combined: --format jsonl prints JSON");
    return parseRecordFormat(options.format);
  }
  return options.json ? RecordFormat::kJsonl : RecordFormat::kTable;
}

int answerInputFile(const RecordOptions& options, const InputColumns& input, const std::vector<std::string>& columns,
                    const RecordAnswer& answer) {
  // Made before any input is read, so a bad or conflicting format is refused first.
  RecordWriter writer(recordFormat(options), columns);
  int status = kExitOk;
  readInputRecords(
      options.input, input,
      [&](const InputRecord& record) {
        try {
          // answer() returns before the first add(), so a record it throws on shows its error line
          // and no partial answers.
          for (const Json& one : answer(record)) writer.add(one);
        } catch (const ToolError& error) {
          const std::string message =
              sourceName(options.input) + ":" + std::to_string(record.line()) + ": " + error.what();
          writer.addError(record.line(), knownFields(record), message);
          reportOnStandardError(message);
          status = kExitRuntime;
        }
      },
      [&](std::int64_t line, const std::string& message) {
        // No fields are known here, so the record part stays empty; the message is used as it
        // comes, without the prefix built above.
        writer.addError(line, Json::object(), message);
        reportOnStandardError(message);
        status = kExitRuntime;
      });
  writer.finish();
  return status;
}

void printRecords(RecordFormat format, const std::vector<std::string>& columns, const std::vector<Json>& answers) {
  RecordWriter writer(format, columns);
  for (const Json& one : answers) writer.add(one);
  writer.finish();
}

void printAnswer(const RecordOptions& options, const std::vector<std::string>& columns,
                 const std::function<Json()>& toJson, const std::function<void()>& printText) {
  // Tested before --json, so that the two given together reach recordFormat(), which refuses the
  // pair.
  if (!options.format.empty()) {
    const RecordFormat format = recordFormat(options);  // a bad --format is refused before any answer
    printRecords(format, columns, {toJson()});
  } else if (options.json) {
    Output::object(toJson());
  } else {
    printText();
  }
}

}  // namespace ttbase_tool
