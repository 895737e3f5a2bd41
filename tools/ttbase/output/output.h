#ifndef TTSERVICE_TOOLS_TTBASE_OUTPUT_OUTPUT_H_
#define TTSERVICE_TOOLS_TTBASE_OUTPUT_OUTPUT_H_

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace ttbase_tool {

// A labelled line of text output.
typedef std::pair<std::string, std::string> Field;

// How one command prints its answer: lines of text, or one JSON object with
// --json. The library's display texts are GBK; they are printed as UTF-8,
// or as the raw bytes with --gbk. JSON is always UTF-8.
class Output {
 public:
  // Throws a usage error for --json together with --gbk.
  Output(bool json, bool rawGbk);

  bool json() const { return json_; }

  // A GBK text of the library as text output shows it.
  std::string display(const std::string& gbk) const;

  // A GBK text of the library as a JSON string value.
  static nlohmann::ordered_json jsonText(const std::string& gbk);

  // One line.
  static void line(const std::string& text);

  // Label and value on one line each, the values aligned in one column.
  static void fields(const std::vector<Field>& rows);

  // One JSON object.
  static void object(const nlohmann::ordered_json& value);

 private:
  bool json_;
  bool rawGbk_;
};

// Standard output cannot be written. Not a ToolError on purpose: it is no
// fault of one record that the next record could get past, but the end of
// the run (status 1).
class OutputFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws OutputFailed, with the system's reason, once a write to standard
// output has failed (a full disk): the run stops there, as nothing that
// follows could be written either.
void checkStandardOutput();

// Hands what is written so far to the reader, then checks it as above.
void flushStandardOutput();

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_OUTPUT_OUTPUT_H_
