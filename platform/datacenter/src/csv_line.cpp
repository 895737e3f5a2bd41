/*
 * Splits one CSV line into fields in a single pass, answering an empty string on success or the
 * reason it stopped.
 */
#include "csv_line.h"

namespace ttservice {

std::string splitCsvLine(const std::string& line, std::vector<std::string>& fields) {
  fields.assign(1, std::string());
  std::size_t i = 0;
  while (i < line.size()) {
    // Bound anew on each pass, because emplace_back may move the fields.
    std::string& field = fields.back();
    const char c = line[i++];
    if (c == ',') {
      fields.emplace_back();
    } else if (c == '"' && field.empty()) {
      // A quoted field runs to the closing quote; "" inside is one quote.
      for (;;) {
        if (i >= line.size()) return "unterminated quoted field";
        if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') {
          field.push_back('"');
          i += 2;
        } else if (line[i] == '"') {
          ++i;
          break;
        } else {
          field.push_back(line[i++]);
        }
      }
      // Only a comma or the line's end may follow, so "a"b is refused.
      if (i < line.size() && line[i] != ',') return "text after a closing quote";
    } else {
      field.push_back(c);
    }
  }
  return std::string();
}

}  // namespace ttservice
