#include "record_format.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "tool_error.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;

const std::pair<const char*, RecordFormat> kFormatNames[] = {
    {"table", RecordFormat::kTable},
    {"csv", RecordFormat::kCsv},
    {"tsv", RecordFormat::kTsv},
    {"jsonl", RecordFormat::kJsonl},
};

// The column every record ends with: the reason a record got no answer.
const char kErrorColumn[] = "error";

std::string dumped(const Json& value) {
  // Texts typed by the user may be any bytes: replace what is not UTF-8 rather than fail.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string scalarText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return std::string();
  return dumped(value);
}

std::string cellText(const Json& value) {
  if (!value.is_array()) return scalarText(value);
  std::string text;
  for (const Json& item : value) {
    if (!text.empty()) text += ' ';
    text += scalarText(item);
  }
  return text;
}

// The member `key` of the answer or of one of its nested objects.
const Json* member(const Json& answer, const std::string& key) {
  const auto found = answer.find(key);
  if (found != answer.end()) return &*found;
  for (const Json& value : answer) {
    if (!value.is_object()) continue;
    const auto nested = value.find(key);
    if (nested != value.end()) return &*nested;
  }
  return nullptr;
}

std::string csvQuoted(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// TSV has no quoting: a tab or a line break inside a cell becomes a blank.
std::string tsvCell(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

// Columns a UTF-8 text takes on a terminal: one per character, two for the
// Chinese characters of the unit words and names (U+3000 to U+D7FF, whose
// lead bytes are E3 to ED), so that the table stays aligned after them.
std::size_t displayWidth(const std::string& text) {
  std::size_t width = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte
    width += c >= 0xE3 && c <= 0xED ? 2 : 1;
  }
  return width;
}

}  // namespace

RecordFormat parseRecordFormat(const std::string& name) {
  for (const auto& entry : kFormatNames) {
    if (name == entry.first) return entry.second;
  }
  throw usageError("--format '" + name + "' is not one of table, csv, tsv, jsonl");
}

RecordWriter::RecordWriter(RecordFormat format, std::vector<std::string> columns)
    : format_(format), columns_(std::move(columns)) {
  columns_.push_back(kErrorColumn);
  if (format_ != RecordFormat::kJsonl) emit(columns_);
}

std::vector<std::string> RecordWriter::cells(const Json& answer) const {
  std::vector<std::string> row;
  for (const std::string& column : columns_) {
    const Json* value = member(answer, column);
    row.push_back(value != nullptr ? cellText(*value) : std::string());
  }
  return row;
}

void RecordWriter::add(const Json& answer) {
  if (format_ == RecordFormat::kJsonl) {
    std::cout << dumped(answer) << '\n';
  } else {
    emit(cells(answer));
  }
}

void RecordWriter::addError(std::int64_t line, const Json& known, const std::string& message) {
  Json error = {{"line", line}, {kErrorColumn, message}};
  if (format_ == RecordFormat::kJsonl) {
    std::cout << dumped(error) << '\n';
    return;
  }
  Json shown = known;
  shown[kErrorColumn] = message;
  emit(cells(shown));
}

void RecordWriter::emit(const std::vector<std::string>& row) {
  if (format_ == RecordFormat::kTable) {
    table_.push_back(row);
    return;
  }
  const char separator = format_ == RecordFormat::kCsv ? ',' : '\t';
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i > 0) std::cout << separator;
    std::cout << (format_ == RecordFormat::kCsv ? csvQuoted(row[i]) : tsvCell(row[i]));
  }
  std::cout << '\n';
}

void RecordWriter::finish() {
  if (format_ != RecordFormat::kTable) return;
  std::vector<std::size_t> widths(columns_.size(), 0);
  for (const auto& row : table_) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], displayWidth(row[i]));
  }
  for (const auto& row : table_) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += tsvCell(row[i]);
      if (i + 1 < row.size()) line += std::string(widths[i] - displayWidth(row[i]) + 2, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    std::cout << line << '\n';
  }
  table_.clear();
}

}  // namespace ttbase_tool
