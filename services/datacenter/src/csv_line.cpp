#include "csv_line.h"

namespace ttservice {
namespace {

// The registry file's blanks, so that both files trim a field alike.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void skipBlanks(const std::string& line, std::size_t& i) {
  while (i < line.size() && isBlank(line[i])) ++i;
}

// Reads the quoted field that starts at line[i] == '"'; "" inside is one quote.
std::string readQuoted(const std::string& line, std::size_t& i, std::string& field) {
  for (++i;; ++i) {
    if (i >= line.size()) return "unterminated quoted field";
    if (line[i] != '"') {
      field.push_back(line[i]);
    } else if (i + 1 < line.size() && line[i + 1] == '"') {
      field.push_back('"');
      ++i;
    } else {
      ++i;
      return std::string();
    }
  }
}

// Reads a plain field up to the next ',' and drops its trailing blanks.
void readPlain(const std::string& line, std::size_t& i, std::string& field) {
  const std::size_t start = i;
  while (i < line.size() && line[i] != ',') ++i;
  std::size_t end = i;
  while (end > start && isBlank(line[end - 1])) --end;
  field.assign(line, start, end - start);
}

}  // namespace

std::string splitCsvLine(const std::string& line, std::vector<std::string>& fields) {
  fields.clear();
  std::size_t i = 0;
  for (;;) {
    fields.emplace_back();
    std::string& field = fields.back();
    skipBlanks(line, i);
    if (i < line.size() && line[i] == '"') {
      std::string reason = readQuoted(line, i, field);
      if (!reason.empty()) return reason;
      skipBlanks(line, i);
      if (i < line.size() && line[i] != ',') return "text after a closing quote";
    } else {
      readPlain(line, i, field);
    }
    if (i >= line.size()) return std::string();
    ++i;  // the ','
  }
}

}  // namespace ttservice
