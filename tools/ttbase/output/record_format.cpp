#include "output/record_format.h"

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <string_view>
#include <utility>

#include "output/output.h"
#include "tool_error.h"
#include "ttutils/shown_text.h"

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

// Items that hold a blank, or are empty, could not be told apart if joined by blanks.
bool needsSemicolons(const Json& items) {
  return std::any_of(items.begin(), items.end(), [](const Json& item) {
    const std::string text = scalarText(item);
    return text.empty() || text.find(' ') != std::string::npos;
  });
}

std::string cellText(const Json& value) {
  if (!value.is_array()) return scalarText(value);
  const char* separator = needsSemicolons(value) ? "; " : " ";
  std::string text;
  for (const Json& item : value) {
    if (&item != &value.front()) text += separator;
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

void appendCsvCell(std::string& line, const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    line += text;
    return;
  }
  line += '"';
  for (char c : text) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

// TSV has no quoting: a tab or a line break inside a cell becomes a blank.
void appendTsvCell(std::string& line, const std::string& text) {
  if (text.find_first_of("\t\r\n") == std::string::npos) {
    line += text;
    return;
  }
  for (const char c : text) line += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
}

}  // namespace

void appendJsonText(std::string& out, const std::string& text) {
  // Printable ASCII but the quote and the backslash is written as it is.
  const bool plain =
      std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
  if (!plain) {
    out += dumped(Json(text));
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

void appendListCell(std::string& out, const std::vector<const char*>& items) {
  const bool semicolons = std::any_of(items.begin(), items.end(), [](const char* item) {
    return *item == '\0' || std::string_view(item).find(' ') != std::string_view::npos;
  });
  for (const char* const& item : items) {
    if (&item != &items.front()) out += semicolons ? "; " : " ";
    out += item;
  }
}

RecordFormat parseRecordFormat(const std::string& name) {
  for (const auto& entry : kFormatNames) {
    if (name == entry.first) return entry.second;
  }
  throw usageError("--format '" + ttservice::shownText(name) + "' is not one of table, csv, tsv, jsonl");
}

RecordWriter::RecordWriter(RecordFormat format, std::vector<std::string> columns, bool flushEach)
    : format_(format), columns_(std::move(columns)), flushEach_(flushEach), table_(std::cout) {
  columns_.push_back(kErrorColumn);
}

// The header waits for the first record: an input refused before any record
// (a missing column) prints nothing.
void RecordWriter::startRecord() {
  errno = 0;  // so that a failing write leaves its own reason for endRecord
  if (headerDone_) return;
  headerDone_ = true;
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
  startRecord();
  if (format_ == RecordFormat::kJsonl) {
    std::cout << dumped(answer) << '\n';
  } else {
    emit(cells(answer));
  }
  endRecord();
}

void RecordWriter::addCells(const std::vector<std::string>& row) {
  startRecord();
  if (format_ == RecordFormat::kTable) {
    std::vector<std::string> cells = row;
    cells.emplace_back();  // the error column
    table_.add(std::move(cells));
  } else {
    writeLine(row, true);
  }
  endRecord();
}

void RecordWriter::addJsonLine(const std::string& line) {
  startRecord();
  std::cout << line << '\n';
  endRecord();
}

void RecordWriter::addError(std::int64_t line, const Json& known, const std::string& message) {
  startRecord();
  if (format_ == RecordFormat::kJsonl) {
    std::cout << dumped(Json{{"line", line}, {kErrorColumn, message}}) << '\n';
  } else {
    Json shown = known;
    shown[kErrorColumn] = message;
    emit(cells(shown));
  }
  endRecord();
}

void RecordWriter::addUnanswered(const Json& known, const std::string& message) {
  startRecord();
  Json shown = known;
  shown[kErrorColumn] = message;
  if (format_ == RecordFormat::kJsonl) {
    std::cout << dumped(shown) << '\n';
  } else {
    emit(cells(shown));
  }
  endRecord();
}

void RecordWriter::emit(std::vector<std::string> row) {
  if (format_ == RecordFormat::kTable) {
    table_.add(std::move(row));
    return;
  }
  writeLine(row, false);
}

void RecordWriter::writeLine(const std::vector<std::string>& row, bool withErrorCell) {
  const bool csv = format_ == RecordFormat::kCsv;
  line_.clear();
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i > 0) line_ += csv ? ',' : '\t';
    csv ? appendCsvCell(line_, row[i]) : appendTsvCell(line_, row[i]);
  }
  if (withErrorCell) line_ += csv ? ',' : '\t';  // the error column, empty
  line_ += '\n';
  std::cout.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

void RecordWriter::endRecord() {
  if (flushEach_) {
    table_.show();
    flushStandardOutput();
  } else {
    checkStandardOutput();
  }
}

void RecordWriter::finish() {
  startRecord();  // no record at all still gets its header
  table_.show();
  checkStandardOutput();
}

}  // namespace ttbase_tool
