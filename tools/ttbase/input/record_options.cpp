#include "input/record_options.h"

#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <iostream>

#include "output/output.h"
#include "tool_error.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;

// What an error line can show of a record: the input's own market and code.
Json knownFields(const InputRecord& record) {
  Json known = Json::object();
  for (const char* column : {"type", "market", "code", "name", "date", "n", "direction", "from", "to"}) {
    if (const std::string* field = record.find(column)) known[column] = *field;
  }
  return known;
}

// Error lines go to standard error too, where they are seen when the
// answers go to a file.
// The answers before it are flushed first, so that they are seen first; a
// dead standard output still lets the message through before the run ends.
void reportOnStandardError(const std::string& message) {
  std::exception_ptr outputFailed;
  try {
    flushStandardOutput();
  } catch (const OutputFailed&) {
    outputFailed = std::current_exception();
  }
  std::cerr << "ttbase: " << message << '\n';
  if (outputFailed) std::rethrow_exception(outputFailed);
}

std::string sourceName(const std::string& path) { return path == "-" ? "(standard input)" : path; }

// A regular file is read to its end at disk speed; anything else (a pipe, a
// terminal, /dev/stdin) may be a program or a person waiting on each answer.
bool isRegularFile(const std::string& path) {
  struct stat status {};
  const int got = path == "-" ? fstat(STDIN_FILENO, &status) : stat(path.c_str(), &status);
  return got == 0 && S_ISREG(status.st_mode);
}

}  // namespace

void addRecordOptions(CLI::App* sub, RecordOptions& options) {
  sub->add_option("--input", options.input,
                  "Answer every record of a CSV file whose header names the columns ('-' for standard input)")
      ->type_name("FILE");
  sub->add_option("--format", options.format,
                  "Print answers as table, csv, tsv or jsonl (one line per answer; default: "
                  "a table on a terminal, else tsv)")
      ->type_name("FORMAT");
  sub->add_flag("--json", options.json, "Print JSON: one object, or with --input one object per line");
}

bool usesJson(const RecordOptions& options) {
  return options.json || !options.format.empty() || !options.input.empty();
}

void requireArguments(const std::string& usage, std::initializer_list<const CLI::Option*> needed) {
  for (const CLI::Option* option : needed) {
    if (option->count() == 0) throw usageError(option->get_name() + " is required: " + usage);
  }
}

RecordFormat recordFormat(const RecordOptions& options) {
  if (!options.format.empty()) {
    if (options.json) throw usageError("--json and --format cannot be combined: --format jsonl prints JSON");
    return parseRecordFormat(options.format);
  }
  if (options.json) return RecordFormat::kJsonl;
  // Aligned columns are for eyes; a program (awk, cut) wants one tab between fields.
  return isatty(STDOUT_FILENO) != 0 ? RecordFormat::kTable : RecordFormat::kTsv;
}

int answerInputFile(ToolContext& context, const RecordOptions& options, const InputColumns& input,
                    const std::vector<std::string>& columns, const RecordAnswer& answer) {
  return writeInputFileAnswers(context, options, input, columns,
                               [&answer](const InputRecord& record, RecordWriter& writer) {
                                 for (const Json& one : answer(record)) writer.add(one);
                               });
}

int writeInputFileAnswers(ToolContext& context, const RecordOptions& options, const InputColumns& input,
                          const std::vector<std::string>& columns, const RecordWrite& write) {
  RecordWriter writer(recordFormat(options), columns, !isRegularFile(options.input));
  int status = kExitOk;
  Warnings& warnings = context.warnings;
  readInputRecords(
      options.input, context.textEncoding(), input,
      [&](const InputRecord& record) {
        warnings.setPlace(sourceName(options.input) + ":" + std::to_string(record.line()));
        try {
          write(record, writer);
        } catch (const ToolError& error) {
          const std::string message =
              sourceName(options.input) + ":" + std::to_string(record.line()) + ": " + error.what();
          writer.addError(record.line(), knownFields(record), message);
          reportOnStandardError(message);
          status = kExitRuntime;
        }
        warnings.setPlace(std::string());
      },
      [&](std::int64_t line, const std::string& message) {
        writer.addError(line, Json::object(), message);
        reportOnStandardError(message);
        status = kExitRuntime;
      });
  writer.finish();
  return status;
}

int answerRecords(RecordFormat format, const std::vector<std::string>& columns,
                  const std::vector<AskedRecord>& records) {
  RecordWriter writer(format, columns);
  int status = kExitOk;
  for (const AskedRecord& record : records) {
    try {
      writer.add(record.answer());
    } catch (const ToolError& error) {
      writer.addUnanswered(record.known, error.what());
      reportOnStandardError(error.what());
      status = kExitRuntime;
    }
  }
  writer.finish();
  return status;
}

void printAnswer(const RecordOptions& options, const std::vector<std::string>& columns,
                 const std::function<Json()>& toJson, const std::function<void()>& printText) {
  if (!options.format.empty()) {
    const RecordFormat format = recordFormat(options);  // a bad --format is refused before any answer
    RecordWriter writer(format, columns);
    writer.add(toJson());
    writer.finish();
  } else if (options.json) {
    Output::object(toJson());
  } else {
    printText();
  }
}

}  // namespace ttbase_tool
